// Term Structure on the recording surface: data screen labels and warning,
// the results rows with the blue forward rate, and the printed page.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_paint_fixture.h"

namespace {

class TermStructurePaint : public TimeValuePaintTest {
protected:
    void SetUp() override {
        TimeValuePaintTest::SetUp();
        start("TermStructure");
    }
    // Unlike the flow fixture, this one presses the button once all four boxes are filled.
    void enterAll(const char* t1, const char* r1, const char* t2, const char* r2) {
        enterBox(1, t1);
        enterBox(2, r1);
        enterBox(3, t2);
        enterBox(4, r2);
        press();
    }
    // The baseline of the last line in the message block of the current screen; the labels, boxes
    // and result rows are all placed relative to it.
    Int64 blockBottom() { return w().gY(w().gLast(w().gWindow)); }
};

TEST_F(TermStructurePaint, DataScreenLabelsBesideTheirBoxes) {
    const RecordingGraphics g = paint();
    const Int64 l = blockBottom();
    // Labels start at x 20, with baselines 35 px below the block and then every 30 px.
    expectAt(g, "Number of years until maturity of first zero (e.g., 2):", 20, l + 35);
    expectAt(g, "Annual interest rate on first zero (if 5.25%, enter 5.25):", 20, l + 65);
    expectAt(g, "Number of years until maturity of second zero (e.g., 3):", 20, l + 95);
    expectAt(g, "Annual interest rate on second zero (if 4.65%, enter 4.65):", 20, l + 125);
    const auto boxes = rects(g);
    ASSERT_EQ(boxes.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(boxes[k]->y, l + 20 + 30 * static_cast<Int64>(k));
        // Each box is 15 px above its label's baseline and starts at x 540, written as 640 - 30 -
        // 70.
        EXPECT_EQ(boxes[k]->x, 640 - 30 - 70);
    }
}

TEST_F(TermStructurePaint, WarningsInTheStrip) {
    // The cases are empty boxes, a rate of exactly -100 and equal maturities; each one is refused.
    const char* cases[][4] = {{"", "", "", ""}, {"1", "-100", "2", "4"}, {"2", "5", "2", "4"}};
    for (const auto& c : cases) {
        SetUp();
        enterAll(c[0], c[1], c[2], c[3]);
        ASSERT_GE(w().gCheck, 1);
        const RecordingGraphics g = paint();
        // The warning baseline is 30 px below gMaxY, inside the strip that a rejection repaints.
        expectWarning(g, w().gMaxY + 30);
    }
}

TEST_F(TermStructurePaint, ResultsRowsWithTheForwardRateInBlue) {
    enterAll("2", "5", "1", "4");
    ASSERT_EQ(w().gWindow, 2);
    const RecordingGraphics g = paint();
    const Int64 l = blockBottom();
    // The first line of the explanation is drawn at (20, 32), the same place the flow test lays it
    // out.
    expectAt(g, w().gMsg(w().gFirst(2)), 20, 32);
    expectAt(g, "Number of years until maturity of first zero:", 30, l + 50);
    // Values are right-aligned so that they end at x 610, on the same baseline as their label, at
    // l + 50 and then every 30 px.
    expectRightAt(g, "2 years", 610, l + 50);
    expectAt(g, "Annual interest rate on first zero:", 30, l + 80);
    expectRightAt(g, "5.00%", 610, l + 80);
    expectAt(g, "Number of years until maturity of second zero:", 30, l + 110);
    expectRightAt(g, "1 year", 610, l + 110);
    expectAt(g, "Annual interest rate on second zero:", 30, l + 140);
    expectRightAt(g, "4.00%", 610, l + 140);
    expectAt(g, "Implied forward rate on a 1-year zero 1 year from now:", 30, l + 170, kBlue);
    expectRightAt(g, "6.01%", 610, l + 170, kBlue);
    // The results screen draws no input boxes.
    EXPECT_TRUE(rects(g).empty());
}

// Whole maturities appear without decimals, with "year" for exactly 1; any other maturity gets two
// decimals. The forward label takes the longer maturity minus the shorter one, starting at the
// shorter: 2.25 - 0.5 gives a 1.75-year zero 0.50 years from now.
TEST_F(TermStructurePaint, YearTexts) {
    struct Case {
        const char *t1, *r1, *t2, *r2;
        const char* first;
        const char* second;
        const char* forwardLabel;
        const char* forwardValue;
    };
    const Case cases[] = {
        {"0.5", "3", "2.25", "4", "0.50 years", "2.25 years",
         "Implied forward rate on a 1.75-year zero 0.50 years from now:", "4.29%"},
        {"1", "4", "3", "4", "1 year", "3 years", "Implied forward rate on a 2-year zero 1 year from now:", "4.00%"},
        {"10", "6", "1.5", "5", "10 years", "1.50 years",
         "Implied forward rate on a 8.50-year zero 1.50 years from now:", "6.18%"},
        {"2", "5", "12", "6", "2 years", "12 years", "Implied forward rate on a 10-year zero 2 years from now:",
         "6.20%"},
        // 1.4 - 0.4 lies just below 1 in double precision.
        {"1.4", "5", "0.4", "5", "1.40 years", "0.40 years",
         "Implied forward rate on a 1.00-year zero 0.40 years from now:", "5.00%"},
    };
    for (const Case& c : cases) {
        SetUp();
        enterAll(c.t1, c.r1, c.t2, c.r2);
        ASSERT_EQ(w().gWindow, 2) << w().gWarning;
        const RecordingGraphics g = paint();
        const Int64 l = blockBottom();
        expectRightAt(g, c.first, 610, l + 50);
        expectRightAt(g, c.second, 610, l + 110);
        expectAt(g, c.forwardLabel, 30, l + 170, kBlue);
        // The last text drawn is the forward rate (a rate row may show the
        // same text).
        const DrawOp& value = *g.texts().back();
        EXPECT_EQ(value.text, c.forwardValue);
        // The right edge of the value, measured at size 12, must fall exactly on 610.
        EXPECT_EQ(value.x + textWidth(value.text, 12), 610);
        EXPECT_EQ(value.y, l + 170);
        EXPECT_EQ(value.color, kBlue);
    }
}

TEST_F(TermStructurePaint, PrintedValuesEndFurtherLeft) {
    enterAll("2", "5", "1", "4");
    const RecordingGraphics& page = print();
    const Int64 l = blockBottom();
    expectAt(page, "Number of years until maturity of first zero:", 30, l + 50);
    // On paper the values end at 490, not 610, and the forward rate is drawn at size 9.
    expectRightAt(page, "2 years", 490, l + 50);
    expectRightAt(page, "6.01%", 490, l + 170, kBlue);
    EXPECT_EQ(text(page, "6.01%").size, 9);
}

TEST_F(TermStructurePaint, PrintedDataScreenMovesOnlyTheBoxes) {
    enterAll("2", "5", "1", "4");
    press();  // "Data"
    const RecordingGraphics& page = print();
    const Int64 l = blockBottom();
    expectAt(page, "Number of years until maturity of first zero (e.g., 2):", 20, l + 35);
    const auto boxes = rects(page);
    ASSERT_EQ(boxes.size(), 4u);
    // On the printed data screen the labels stay where they were while the boxes move left: the
    // first box starts at 420, written as 540 - 120.
    EXPECT_EQ(boxes[0]->x, 540 - 120);
}

// The answer cannot be represented, so the refusal is laid on the second maturity, box 3; the
// warning is drawn in blue, the platform reports no error, and no drawn text contains "Inf".
TEST_F(TermStructurePaint, OverflowingForwardRateIsRefusedNotShown) {
    // Maturities a millionth of a year apart: the one-year forward growth is
    // (1.5 / 1.01)^1000000, beyond the range of numbers. The data screen
    // stays, with the warning and without an answer.
    enterAll("1", "1", "1.000001", "50");
    ASSERT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gCheck, 3);
    const RecordingGraphics g = paint();
    EXPECT_TRUE(tp.platform.errors.empty());
    ASSERT_NE(g.findText(w().gWarning), nullptr);
    EXPECT_EQ(g.findText(w().gWarning)->color, kBlue);
    for (const DrawOp* op : g.texts()) EXPECT_EQ(op->text.find("Inf"), std::string::npos) << op->text;
}

TEST_F(TermStructurePaint, OtherScreenNumbersDrawNothing) {
    w().gWindow = 3;
    // Screen 3 belongs to none of this calculator's screens, so painting it records no operations.
    EXPECT_TRUE(paint().ops.empty());
}

}  // namespace
