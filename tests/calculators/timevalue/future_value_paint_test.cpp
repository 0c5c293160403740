// Present/Future Value on the recording surface: labels, boxes, answers and
// their colours on screen, the warning strip, and the printed page.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_paint_fixture.h"

namespace {

class FutureValuePaint : public TimeValuePaintTest {
protected:
    void SetUp() override {
        TimeValuePaintTest::SetUp();
        start("FutureValue");
    }
    void example(const char* time, const char* amount, const char* rate, const char* date) {
        // The grid has ten columns, so box 1 is the first time, box 11 the first amount, box 21
        // the rate and box 22 the date; only the first column is filled.
        enterBox(1, time);
        enterBox(11, amount);
        enterBox(21, rate);
        enterBox(22, date);
        press();
        // A gCheck of -1 means the press was accepted; a rejected press leaves the number of the
        // box at fault, as the warning test checks.
        ASSERT_EQ(w().gCheck, -1);
    }
};

TEST_F(FutureValuePaint, DataScreenLabelsAndBoxes) {
    const RecordingGraphics g = paint();
    const Int64 t = w().gMinY;
    EXPECT_EQ(t, w().gY(w().gLast(1)) + 30);
    expectAt(g, "Years from now:", 15, t);
    expectAt(g, "(+ if future, 0 if", 15, t + 15);
    expectAt(g, "present, - if past)", 15, t + 30);
    expectAt(g, "Cash flow:", 15, t + 50);
    expectAt(g, "(+ if income,", 15, t + 65);
    expectAt(g, "- if payment)", 15, t + 80);
    expectAt(g, "Annual required return (if 14.25%, enter 14.25):", 20, t + 110);
    expectAt(g, "Date for present/future value calculation (enter 0 If present value,", 20, t + 130);
    expectAt(g, "10.5 if value in 10.5 years, -5 if value 5 years ago)", 20, t + 145);
    // The description comes first, line by line.
    expectAt(g, w().gMsg(1), w().gLeft(1), w().gY(1));
    const auto boxes = rects(g);
    // Twenty-two boxes: ten times, ten amounts, the rate and the date, with the times' row
    // starting at 130 and ending at 535.
    ASSERT_EQ(boxes.size(), 22u);
    EXPECT_EQ(boxes[0]->x, 130);
    EXPECT_EQ(boxes[9]->x, 535);
    EXPECT_EQ(boxes[20]->x, 535);
    EXPECT_EQ(boxes[21]->y, t + 125);
    // No answer lines are drawn before any press.
    EXPECT_EQ(g.findText("Present value of this cash flow:"), nullptr);
}

TEST_F(FutureValuePaint, FutureValueIsTheBlueAnswer) {
    // One dollar today at 10% for 50 years is 1 × 1.1^50 ≈ 117.39, and with time 0 its present
    // value is $1.00.
    example("0", "1", "10", "50");
    const RecordingGraphics g = paint();
    const Int64 y = w().gMaxY;
    // Right edge of the date box on screen.
    const Int64 r = w().gBoxLeft(22) + w().gWidth;
    // The date box starts at 535, so a width of 45 puts its right edge at 580, where the answers
    // are right-aligned.
    EXPECT_EQ(r, 580);
    expectAt(g, "Present value of this cash flow:", 20, y + 30, kBlack);
    expectRightAt(g, "$1.00", r, y + 30, kBlack);
    expectAt(g, "Future value of this cash flow in 50 years:", 20, y + 50, kBlue);
    expectRightAt(g, "$117.39", r, y + 50, kBlue);
}

TEST_F(FutureValuePaint, DateZeroShowsOnlyThePresentValueInBlue) {
    // A flow two years past at 10% is worth 100 × 1.1² = 121 today; with date 0 only this line is
    // drawn, in blue, and it is the last text drawn.
    example("-2", "100", "10", "0");
    const RecordingGraphics g = paint();
    expectAt(g, "Present value of this cash flow:", 20, w().gMaxY + 30, kBlue);
    expectRightAt(g, "$121.00", 580, w().gMaxY + 30, kBlue);
    EXPECT_EQ(g.texts().back()->text, "$121.00");
}

TEST_F(FutureValuePaint, PastDateIsWrittenWithoutItsSign) {
    // 100 today valued five years ago is 100 / 1.1^5 ≈ 62.09; the label says "5 years ago" rather
    // than repeating -5.
    example("0", "100", "10", "-5");
    const RecordingGraphics g = paint();
    expectRightAt(g, "$100.00", 580, w().gMaxY + 30, kBlack);
    expectAt(g, "Value of this cash flow 5 years ago:", 20, w().gMaxY + 50, kBlue);
    expectRightAt(g, "$62.09", 580, w().gMaxY + 50, kBlue);
}

TEST_F(FutureValuePaint, WarningsInTheStripWithoutAnswers) {
    struct Case {
        const char* amount;
        const char* rate;
        Int64 box;
    };
    // A zero amount is reported on box 11 even when the rate is also -100%, so the amount is
    // checked before the rate; only a nonzero amount reaches the rate check on box 21.
    const Case cases[] = {{"0", "10", 11}, {"0", "-100", 11}, {"100", "-100", 21}};
    for (const Case& c : cases) {
        // Each case restarts the screen so no state carries over from the case before.
        SetUp();
        // An accepted press first: its answers must not show under the warning.
        example("0", "5", "5", "0");
        enterBox(11, c.amount);
        enterBox(21, c.rate);
        press();
        ASSERT_EQ(w().gCheck, c.box);
        const RecordingGraphics g = paint();
        expectWarning(g, w().gMaxY + 40);
        EXPECT_EQ(g.findText("Present value of this cash flow:"), nullptr);
    }
}

TEST_F(FutureValuePaint, PrintedPageClosesUpTheGrid) {
    // The page squeezes each box to 35 wide from 110, so the tenth column sits at 110 + 35 × 9 =
    // 425, and the answers end at 460 instead of 580.
    example("0", "1", "10", "50");
    const Int64 width = w().gWidth;
    std::vector<Int64> lefts;
    for (Int64 k = 1; k <= 22; ++k) lefts.push_back(w().gBoxLeft(k));

    const RecordingGraphics& page = print();
    const auto boxes = rects(page);
    ASSERT_EQ(boxes.size(), 22u);
    for (Int64 j = 1; j <= 10; ++j) {
        const std::size_t i = static_cast<std::size_t>(j - 1);
        EXPECT_EQ(boxes[i]->x, 110 + 35 * (j - 1));
        EXPECT_EQ(boxes[i]->x2, 35);
        EXPECT_EQ(boxes[i + 10]->x, 110 + 35 * (j - 1));
    }
    EXPECT_EQ(boxes[20]->x, 415);
    EXPECT_EQ(boxes[21]->x, 415);
    EXPECT_EQ(boxes[21]->x2, 35);
    // Labels and answer lines keep their places; the values end at 460.
    const Int64 t = w().gMinY;
    expectAt(page, "Years from now:", 15, t);
    expectAt(page, "Annual required return (if 14.25%, enter 14.25):", 20, t + 110);
    expectAt(page, "Future value of this cash flow in 50 years:", 20, w().gMaxY + 50, kBlue);
    expectRightAt(page, "$117.39", 460, w().gMaxY + 50, kBlue);
    EXPECT_EQ(text(page, "$117.39").size, 9);

    // The stored layout is exactly as before, and printing mode has ended.
    EXPECT_EQ(w().gWidth, width);
    for (Int64 k = 1; k <= 22; ++k) EXPECT_EQ(w().gBoxLeft(k), lefts[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(w().gPrinting, 0);
    const RecordingGraphics g = paint();
    EXPECT_EQ(rects(g)[0]->x, 130);
}

}  // namespace
