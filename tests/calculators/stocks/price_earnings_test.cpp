// Stocks (Price/Earnings) in the window: the checks on their boxes in order,
// the results drawn under the boxes only while the last press was accepted,
// and the printed page.
#include <gtest/gtest.h>

#include "tests/calculators/stocks/stocks_fixture.h"

namespace {

// Each test starts with the Stocks (Price/Earnings) calculator opened afresh. The base fixture is
// set up first, then the calculator is started by its menu item name.
class PriceEarnings : public StocksTest {
protected:
    void SetUp() override {
        StocksTest::SetUp();
        start("StockPE");
    }
};

TEST_F(PriceEarnings, LabelsBesideTheirBoxes) {
    RecordingGraphics g = paint();
    // L is the baseline of the last description line, and everything below is placed from it.
    // Labels sit 30 apart from L+35. Each box's top is 15 above its label's baseline, so box k is
    // at L+20+30k; for example, box 0 is at L+20 beside the label at L+35.
    const Int64 L = w().gY(w().gLast(1));
    expectAt(g, "Horizon (if considering an investment for the next 10 years, enter 10):", 20, L + 35);
    expectAt(g, "Dividends over next 12 months as a percent of price (if 3%, enter 3):", 20, L + 65);
    expectAt(g, "Assumed annual growth rate of dividends (if 5% a year, enter 5):", 20, L + 95);
    expectAt(g, "Assumed annual growth rate of earnings, or other benchmark (e.g., 5):", 20, L + 125);
    expectAt(g, "Current ratio of the stock's price to this benchmark (e.g., 20):", 20, L + 155);
    expectAt(g, "Assumed price/benchmark ratio at end of horizon (e.g., 20):", 20, L + 185);
    const auto boxes = rects(g);
    ASSERT_EQ(boxes.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(boxes[k]->y, L + 20 + 30 * static_cast<Int64>(k));
    // Before any press, no result lines are drawn.
    EXPECT_EQ(g.findText("Current price (an index):"), nullptr);
}

TEST_F(PriceEarnings, ChecksOnTheirBoxesInOrder) {
    struct Case {
        const char *T, *y, *dg, *bg, *q0, *qT;
        Int64 box;
        const char* message;
    };
    // Each case leaves at least one box bad, and the reported box shows the order of the checks.
    // In the first case, horizon 0 and yield 0 report box 1, so the horizon is checked before the
    // yield. In the fourth case, 0 and -1 report box 5, so the current ratio is checked before the
    // end ratio. A growth rate of exactly -100 is rejected.
    const Case cases[] = {
        {"0", "0", "5", "5", "20", "20", 1, "The planning horizon must be a positive number."},
        {"1001", "3", "5", "5", "20", "20", 1, "Please choose a planning horizon of at most 1,000 years."},
        {"10", "", "5", "5", "20", "20", 2, "Please choose a positive value for the dividend yield."},
        {"10", "3", "5", "5", "0", "-1", 5, "Please choose a positive value for the current price/earnings ratio."},
        {"10", "3", "5", "5", "20", "-1", 6, "The end-of-horizon price/earnings ratio cannot be negative."},
        {"10", "3", "-100", "5", "20", "20", 3, "Please choose a growth rate that is larger than -100%."},
        {"10", "3", "5", "-101", "20", "20", 4, "Please choose a growth rate that is larger than -100%."},
    };
    for (const Case& c : cases) {
        // SetUp is rerun for every case so that entries and state from the previous case do not
        // carry over.
        SetUp();
        enterAll({c.T, c.y, c.dg, c.bg, c.q0, c.qT});
        // Cleared so that expectRejected's last repaint can only come from this press.
        tp.platform.invalidations.clear();
        press();
        // The warning strip starts 10 below gMaxY and is 25 high. The warning text's baseline is
        // 30 below gMaxY.
        expectRejected(c.box, c.message, w().gMaxY + 10);
        EXPECT_EQ(w().gType, 1);
        RecordingGraphics g = paint();
        expectWarning(g, w().gMaxY + 30);
        EXPECT_EQ(g.findText("Current price (an index):"), nullptr);
    }
}

TEST_F(PriceEarnings, ResultsUnderTheBoxes) {
    struct Case {
        const char *T, *y, *dg, *bg, *q0, *qT;
        const char *after, *end, *rate;
    };
    // Worked example for the first case: an index price of 100 with both growth rates at 5% and an
    // unchanged ratio gives 100 × 1.05^10 = 162.89, and the return is 3% + 5% = 8.00%. In the last
    // case, 100 × 1.10 × 5/40 = 13.75. An end ratio of 0 gives an end price of $0.00.
    const Case cases[] = {
        {"10", "3", "5", "5", "20", "20", "Price after 10 years:", "$162.89", "8.00%"},
        {"7.5", "3", "5", "5", "20", "15", "Price after 7.5 years:", "$108.14", "4.44%"},
        {"10", "3", "5", "5", "20", "0", "Price after 10 years:", "$0.00", "-13.95%"},
        {"1", "3", "0", "10", "40", "5", "Price after 1 years:", "$13.75", "-83.25%"},
    };
    for (const Case& c : cases) {
        SetUp();
        enterAll({c.T, c.y, c.dg, c.bg, c.q0, c.qT});
        press();
        // gCheck is -1 when no box failed; otherwise the streamed warning explains the failure.
        ASSERT_EQ(w().gCheck, -1) << w().gWarning;
        EXPECT_EQ(w().gType, 2);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().gPrint, 1);
        EXPECT_TRUE(w().editBox().visible());
        RecordingGraphics g = paint();
        const Int64 L = w().gY(w().gLast(1));
        expectAt(g, "Current price (an index):", 20, L + 215);
        // Values are right-aligned at x 610. The current price is always the $100.00 index.
        expectRightAt(g, "$100.00", 610, L + 215);
        expectAt(g, c.after, 20, L + 245, kBlue);
        expectRightAt(g, c.end, 610, L + 245, kBlue);
        expectAt(g, "Implicit rate of return provided by cash flow and terminal price:", 20, L + 275, kBlue);
        expectRightAt(g, c.rate, 610, L + 275, kBlue);
        // The last drawing colour must be black again after the blue result lines.
        expectEndsBlack(g);
    }
}

TEST_F(PriceEarnings, ResultsStayUntilTheNextPress) {
    enterAll({"10", "3", "5", "5", "20", "20"});
    press();
    enterBox(1, "5");
    clickBox(2);
    // Typing into a box and moving to another box without pressing keeps the last accepted results
    // on screen.
    EXPECT_NE(paint().findText("$162.89"), nullptr);
    enterBox(1, "0");
    press();
    EXPECT_EQ(w().gType, 1);
    EXPECT_EQ(paint().findText("$162.89"), nullptr);
    // A rejected press removes the results, but printing stays available.
    EXPECT_EQ(w().gPrint, 1);
}

TEST_F(PriceEarnings, PrintedPage) {
    enterAll({"10", "3", "5", "5", "20", "20"});
    press();
    RecordingGraphics& g = print();
    const Int64 L = w().gY(w().gLast(1));
    // On the printed page, results are right-aligned at 490 instead of 610, at size 9.
    expectRightAt(g, "8.00%", 490, L + 275, kBlue);
    EXPECT_EQ(text(g, "8.00%").size, 9);
    const auto boxes = rects(g);
    ASSERT_FALSE(boxes.empty());
    // The first printed box is placed at 640 - 30 - 70 - 120 = 420.
    EXPECT_EQ(boxes[0]->x, 640 - 30 - 70 - 120);
}

TEST_F(PriceEarnings, RejectionAfterResultsRepaintsTheirWholeLines) {
    // The result lines reach from 203 to 278 below the description (size
    // 12 at baselines 215, 245 and 275), past the warning strip: a rejection
    // must repaint all of them, or their remains stay under the warning.
    enterAll({"10", "3", "5", "5", "20", "20"});
    press();
    ASSERT_EQ(w().gType, 2);
    const Int64 L = w().gY(w().gLast(1));
    enterBox(1, "0");
    // Cleared so that only the rejection's invalidations are examined.
    tp.platform.invalidations.clear();
    press();
    ASSERT_EQ(w().gCheck, 1);
    bool whole = false;
    for (const Rect& r : tp.platform.invalidations)
        whole = whole || (r.x == 0 && r.w == w().width() && r.y <= L + 203 && r.y + r.h >= L + 278);
    EXPECT_TRUE(whole);
}

}  // namespace
