// Implicit Return on the recording surface: the data screen with its grid
// labels and warning, the results sentence by the number of rates, the chart
// with its price line, and both screens on the printed page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/drawn_chart.h"
#include "tests/calculators/timevalue/timevalue_paint_fixture.h"

namespace {

constexpr Color kRed = RGB(237, 23, 31);

class ImplicitReturnPaint : public TimeValuePaintTest {
protected:
    void SetUp() override {
        TimeValuePaintTest::SetUp();
        start("IRR");
    }
    // 110 a year from now for a price of 100: one rate of 10%.
    void tenPercent() {
        enterBox(1, "1");
        enterBox(21, "110");
        enterBox(41, "100");
        press();
        ASSERT_EQ(w().gWindow, 2);
    }
    static bool hasLine(const RecordingGraphics& g, Int64 x1, Int64 y1, Int64 x2, Int64 y2, Color c) {
        for (const DrawOp* op : g.lines())
            if (op->x == x1 && op->y == y1 && op->x2 == x2 && op->y2 == y2 && op->color == c) return true;
        return false;
    }
    // Centred between left and right at baseline 25, in blue.
    static void expectSentence(const RecordingGraphics& g, const std::string& s, Int64 left, Int64 right) {
        const DrawOp& op = text(g, s);
        EXPECT_EQ(op.x, std::lround(static_cast<double>(left + right - textWidth(s, op.size)) / 2));
        EXPECT_EQ(op.y, 25);
        EXPECT_EQ(op.color, kBlue);
    }
};

TEST_F(ImplicitReturnPaint, DataScreenLabelsBoxesAndPriceLabel) {
    const RecordingGraphics g = paint();
    const Int64 y0 = w().gY(w().gLast(1)) + 30;
    EXPECT_EQ(y0, w().gMinY + 13);
    std::vector<Int64> years, flows;
    for (const DrawOp* op : g.texts()) {
        if (op->text == "Years from now:") years.push_back(op->y);
        if (op->text == "Cash flow:") flows.push_back(op->y);
        if (op->text == "Years from now:" || op->text == "Cash flow:") {
            EXPECT_EQ(op->x, 20);
        }
    }
    EXPECT_EQ(years, (std::vector<Int64>{y0, y0 + 50, y0 + 100, y0 + 150}));
    EXPECT_EQ(flows, (std::vector<Int64>{y0 + 20, y0 + 70, y0 + 120, y0 + 170}));
    expectAt(g, "Current price of this cash flow (if $50,000, enter 50000):", 20, w().gBoxTop(40) + w().gHeight + 43);
    const auto boxes = rects(g);
    ASSERT_EQ(boxes.size(), 41u);
    EXPECT_EQ(boxes[40]->x, 490);
    EXPECT_EQ(boxes[4]->x, 490);
    EXPECT_EQ(boxes[0]->x2, 90);
}

TEST_F(ImplicitReturnPaint, RejectedPressDrawsTheWarning) {
    enterBox(1, "3");
    enterBox(41, "100");
    press();
    ASSERT_EQ(w().gCheck, 21);
    const RecordingGraphics g = paint();
    expectWarning(g, w().gMaxY + 40);
    EXPECT_EQ(w().gWarning, "Please choose at least one nonzero value for the cash flow.");
}

TEST_F(ImplicitReturnPaint, ResultsScreenSentenceAndChart) {
    tenPercent();
    const RecordingGraphics g = paint();
    expectSentence(g, "The implicit (or internal) rate of return: 10.00%", 10, 600);
    EXPECT_EQ(chartBoxDrawn(g), "40 40 600 440");
    // Plot area 80..560 by 60..420; y from 0 to 200, x from 0 to 30.
    // Price line at 100: 420 - 100 x 360 / 200 = 240, in red.
    EXPECT_TRUE(hasLine(g, 80, 240, 560, 240, kRed));
    // The curve starts at 110 for 0%: y = 420 - 198; the next point (1%)
    // joins it in blue.
    const double pv1 = 110 / 1.01;
    const Int64 y1 = 420 - std::lround(pv1 * 1.8);
    EXPECT_TRUE(hasLine(g, 96, y1, 80, 222, kBlue));
    // No boxes on the results screen.
    EXPECT_TRUE(rects(g).empty());
}

TEST_F(ImplicitReturnPaint, SentenceFollowsTheNumberOfRates) {
    tenPercent();
    const double rates[12] = {1.5, -2, 3.25, 4, 5, 6, 7, 8, 9, 1234.5, 11, 12};
    for (Int64 i = 1; i <= 10; ++i) w().gAlph(i) = rates[i - 1];
    struct Case {
        Int64 k;
        std::string sentence;
    };
    const Case cases[] = {
        {0, "There is no solution for the implicit (or internal) rate of return!"},
        {1, "The implicit (or internal) rate of return: 1.50%"},
        {3, "The 3 implicit (or internal) rates of return: 1.50%; -2.00%; 3.25%"},
        {5, "The 5 implicit (or internal) rates of return: 1.50%; -2.00%; 3.25%; 4.00%; 5.00%"},
        {7, "The 7 implicit returns: 1.50%; -2.00%; 3.25%; 4.00%; 5.00%; 6.00%; 7.00%"},
        {12, "Here are 10 of the 12 implicit (or internal) rates of return: 1.50%; -2.00%; 3.25%; 4.00%; 5.00%; "
             "6.00%; 7.00%; 8.00%; 9.00%; 1,234.50%"},
        {-1, "The present value equals the price at every rate, so no rate of return is unique."},
    };
    for (const Case& c : cases) {
        w().gK = c.k;
        const RecordingGraphics g = paint();
        expectSentence(g, c.sentence, 10, 600);
    }
}

// Ten rates of 1,234,567.89% make a sentence of 210 characters: 945 pixels
// even at size 9 (4.5 a character here), wider than the window. It wraps at
// the page's own size onto lines centred in the band 10..right, 15 apart
// from baseline 25, and the chart's box starts 5 below the last line.
TEST_F(ImplicitReturnPaint, SentenceTooWideAtTheSmallestSizeWraps) {
    tenPercent();
    w().gK = 12;
    for (Int64 i = 1; i <= 10; ++i) w().gAlph(i) = 1234567.89;
    std::string sentence = "Here are 10 of the 12 implicit (or internal) rates of return: ";
    for (Int64 i = 1; i <= 10; ++i) sentence += std::string(i > 1 ? "; " : "") + "1,234,567.89%";
    struct Surface {
        const char* what;
        Int64 size, right, chartTop;
    };
    for (const Surface& s : {Surface{"window", 12, 600, 40}, Surface{"page", 9, 480, 100}}) {
        SCOPED_TRACE(s.what);
        const RecordingGraphics g = std::string(s.what) == "window" ? paint() : print();
        std::string joined;
        Int64 last = 0;
        for (const DrawOp* op : g.texts()) {
            if (op->color != kBlue) continue;
            EXPECT_EQ(op->y, last == 0 ? 25 : last + 15) << op->text;
            EXPECT_EQ(op->size, s.size) << op->text;
            const Int64 w = textWidth(op->text, op->size);
            EXPECT_LT(w, s.right - 10) << op->text;
            EXPECT_EQ(op->x, std::lround(static_cast<double>(10 + s.right - w) / 2)) << op->text;
            joined += (joined.empty() ? "" : " ") + op->text;
            last = op->y;
        }
        EXPECT_EQ(joined, sentence);
        EXPECT_GT(last, 25) << "more than one line";
        const std::optional<ChartBox> box = drawnChartBox(g, graphModule.gXaxis, graphModule.gYaxis);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->top, std::max(s.chartTop, last + 5));
    }
}

TEST_F(ImplicitReturnPaint, NegativeRateKeepsItsSign) {
    enterBox(1, "1");
    enterBox(21, "85");
    enterBox(41, "100");
    press();
    const RecordingGraphics g = paint();
    expectSentence(g, "The implicit (or internal) rate of return: -15.00%", 10, 600);
}

TEST_F(ImplicitReturnPaint, FlatCashFlowDrawsItsMessageAndAChart) {
    // 100 now for a price of 100: every rate fits.
    enterBox(1, "0");
    enterBox(21, "100");
    enterBox(41, "100");
    press();
    const RecordingGraphics g = paint();
    expectSentence(g, "The present value equals the price at every rate, so no rate of return is unique.", 10, 600);
    EXPECT_FALSE(g.lines().empty());
}

TEST_F(ImplicitReturnPaint, ZeroCurveAtZeroPriceDraws) {
    enterBox(1, "2");
    enterBox(2, "2");
    enterBox(21, "50");
    enterBox(22, "-50");
    enterBox(41, "0");
    press();
    ASSERT_EQ(w().gWindow, 2);
    const RecordingGraphics g = paint();
    EXPECT_TRUE(tp.platform.errors.empty());
    // The curve and the price line lie on the x axis.
    EXPECT_TRUE(hasLine(g, 80, 420, 560, 420, kRed));
}

TEST_F(ImplicitReturnPaint, PrintedResultsUseThePaperChartBox) {
    tenPercent();
    const RecordingGraphics& page = print();
    expectSentence(page, "The implicit (or internal) rate of return: 10.00%", 10, 480);
    EXPECT_EQ(chartBoxDrawn(page), "50 100 540 380");
    // Plot area 90..500 by 120..360: price line at 360 - 100 x 240 / 200.
    EXPECT_TRUE(hasLine(page, 90, 240, 500, 240, kRed));
    // The next paint on screen draws in the screen box again.
    EXPECT_EQ(chartBoxDrawn(paint()), "40 40 600 440");
}

// Three flows of 1e15 (or 1e300) at times 1, 2 and 3 for 2.5 times as much:
// 9.70%, and a curve of 30 points, 0% to 29%, on a y axis from 0 to 3
// times the scale. Every point is joined to the next by a blue segment at
// the pixels of its rate and present value, on screen and on paper, under
// the red price line.
TEST_F(ImplicitReturnPaint, LargeCashFlowsDrawTheirWholeCurve) {
    struct Surface {
        const char* what;
        Int64 right;                  // of the sentence's band
        Int64 x0, y0, width, height;  // the plot area's origin and size
    };
    const Surface surfaces[] = {{"window", 600, 80, 420, 480, 360}, {"page", 480, 90, 360, 410, 240}};
    for (const char* exponent : {"e15", "e300"}) {
        const double scale = std::stod(std::string("1") + exponent);
        start("IRR");
        for (Int64 j = 1; j <= 3; ++j) {
            enterBox(j, std::to_string(j));
            enterBox(20 + j, std::string("1") + exponent);
        }
        enterBox(41, std::string("2.5") + exponent);
        press();
        ASSERT_EQ(w().gWindow, 2);
        for (const Surface& s : surfaces) {
            SCOPED_TRACE(std::string(exponent) + " " + s.what);
            const RecordingGraphics g = std::string(s.what) == "window" ? paint() : print();
            expectSentence(g, "The implicit (or internal) rate of return: 9.70%", 10, s.right);
            auto px = [&](double percent) { return s.x0 + std::lround(percent * (static_cast<double>(s.width) / 30)); };
            auto py = [&](double value) {
                return s.y0 - std::lround(value * (static_cast<double>(s.height) / (3 * scale)));
            };
            auto pv = [&](double percent) {
                double sum = 0;
                for (int t = 1; t <= 3; ++t) sum += scale / std::pow(1 + 0.01 * percent, t);
                return sum;
            };
            Int64 segments = 0;
            for (const DrawOp* op : g.lines()) segments += op->color == kBlue ? 1 : 0;
            EXPECT_EQ(segments, 29);
            for (int x = 1; x < 30; ++x)
                EXPECT_TRUE(hasLine(g, px(x), py(pv(x)), px(x - 1), py(pv(x - 1)), kBlue)) << x << "%";
            EXPECT_TRUE(hasLine(g, s.x0, py(2.5 * scale), s.x0 + s.width, py(2.5 * scale), kRed));
        }
    }
}

TEST_F(ImplicitReturnPaint, PrintedDataScreenClosesUpTheGridAndRestoresIt) {
    tenPercent();
    press();  // back to the data screen
    ASSERT_EQ(w().gWindow, 1);
    const Int64 width = w().gWidth;
    std::vector<Int64> lefts;
    for (Int64 k = 1; k <= 41; ++k) lefts.push_back(w().gBoxLeft(k));

    const RecordingGraphics& page = print();
    const auto boxes = rects(page);
    ASSERT_EQ(boxes.size(), 41u);
    for (Int64 k = 1; k <= 40; ++k) {
        const Int64 column = (k - 1) % 5 + 1;
        EXPECT_EQ(boxes[static_cast<std::size_t>(k - 1)]->x, 110 + 80 * (column - 1)) << k;
        EXPECT_EQ(boxes[static_cast<std::size_t>(k - 1)]->x2, 80);
    }
    EXPECT_EQ(boxes[40]->x, 490 - 120);
    EXPECT_EQ(boxes[40]->x2, 80);
    expectAt(page, "Cash flow:", 20, w().gY(w().gLast(1)) + 50);
    // The value in box 21 is printed in its moved box.
    const DrawOp& amount = text(page, "110");
    EXPECT_EQ(amount.size, 9);
    EXPECT_EQ(amount.x, std::lround((110.0 + 110.0 + 80 - textWidth("110", 9)) / 2));

    EXPECT_EQ(w().gWidth, width);
    for (Int64 k = 1; k <= 41; ++k) EXPECT_EQ(w().gBoxLeft(k), lefts[static_cast<std::size_t>(k - 1)]);
}

TEST_F(ImplicitReturnPaint, OtherScreenNumbersDrawNothing) {
    w().gWindow = 3;
    EXPECT_TRUE(paint().ops.empty());
}

}  // namespace
