// Stocks (Dividend-Discount) in the window: the checks on their boxes in
// order, the worked examples as drawn, the solved value kept out of its box,
// and the printed page.
#include <gtest/gtest.h>

#include "tests/calculators/stocks/stocks_fixture.h"

namespace {

// Fixture that starts the Stocks calculator. choose clicks the radio button for the solved
// quantity, as the tests below enter their boxes: 0 for growth, 1 for return, 2 for price.
class DividendDiscount : public StocksTest {
protected:
    void SetUp() override {
        StocksTest::SetUp();
        start("Stocks");
    }
    void choose(Int64 index) { w().choiceButton(index).userClick(); }
};

TEST_F(DividendDiscount, DataScreenLabelsBesideTheirBoxes) {
    RecordingGraphics g = paint();
    const Int64 top = w().gMinY;
    // The box column starts 30 below the data screen's last message, and each label sits 30 below
    // the one before it, at top + 12 + 30k.
    EXPECT_EQ(top, w().gY(w().gLast(1)) + 30);
    expectAt(g, "Number of dividends per year (if quarterly, enter 4):", 30, top + 12);
    expectAt(g, "Size of the next dividend (if $2.65, enter 2.65):", 30, top + 42);
    // The labels of boxes 3 to 5 start at x 60; those of boxes 1 and 2 start at 30.
    expectAt(g, "Annual growth rate of dividends (if 4.50%, enter 4.50):", 60, top + 72);
    expectAt(g, "Shareholders' annual required return (if 9.25%, enter 9.25):", 60, top + 102);
    expectAt(g, "Price of stock (if $56.75, enter 56.75):", 60, top + 132);
    // Box 5, the price, is solved and not drawn.
    EXPECT_EQ(rects(g).size(), 4u);
    expectEndsBlack(g);
}

TEST_F(DividendDiscount, ChecksOnTheirBoxesInOrder) {
    struct Case {
        Int64 choice;
        const char *n, *d, *g, *r, *p;
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {2, "", "1", "4", "10", "", 1, "Please choose a positive value for the number of dividends per year."},
        {2, "2.5", "1", "4", "10", "", 1, "The number of dividends per year must be an integer (whole) number."},
        {2, "4", "-1", "4", "10", "", 2, "Dividends cannot be negative."},
        {2, "4", "0", "4", "10", "", 2, "The intrinsic value of a stock that never pays dividends is zero."},
        {2, "4", "1", "-100", "10", "", 3, "Please choose a growth rate that is larger than -100%."},
        {0, "4", "1", "", "-100", "40", 4, "Please choose a required return that is larger than -100%."},
        {2, "4", "1", "10", "10", "", 4, "The value is infinite if the required return is not larger than the growth rate."},
        {1, "4", "1", "4", "", "0", 5, "The stock's price must be a positive number."},
    };
    for (const Case& c : cases) {
        // SetUp runs again for each case, so every case starts from a fresh Stocks screen with no
        // earlier entries or choice.
        SetUp();
        choose(c.choice);
        // The solved quantity's box gets nullptr and is left untouched: growth for choice 0,
        // return for 1, price for 2.
        enterAll({c.n, c.d, c.choice == 0 ? nullptr : c.g, c.choice == 1 ? nullptr : c.r, c.choice == 2 ? nullptr : c.p});
        press();
        expectRejected(c.box, c.message, w().gMaxY + 10);
        EXPECT_EQ(w().gWindow, 1);
        RecordingGraphics g = paint();
        // The warning is drawn 195 below the data screen's last message, and the data screen stays
        // up.
        expectWarning(g, w().gY(w().gLast(1)) + 195);
    }
}

TEST_F(DividendDiscount, PriceSolvedQuarterly) {
    enterAll({"4", "0.50", "4", "10"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    RecordingGraphics g = paint();
    const Int64 L = w().gY(w().gLast(2));
    // With the example entered, the last results message lies at y 32, and the rows below it are
    // 25 apart, starting at L + 30.
    EXPECT_EQ(L, 32);
    expectAt(g, w().gMsg(w().gFirst(2)), 30, 32);
    expectAt(g, "Number of dividends per year:", 30, L + 30);
    expectRightAt(g, "4", 610, L + 30);
    expectAt(g, "Size of the next dividend:", 30, L + 55);
    expectRightAt(g, "$0.50", 610, L + 55);
    expectAt(g, "Annual growth rate of dividends:", 30, L + 80);
    expectRightAt(g, "4.00%", 610, L + 80);
    expectAt(g, "Shareholders' annual required return:", 30, L + 105);
    expectRightAt(g, "10.00%", 610, L + 105);
    // Only the solved row is blue; the typed rows stand right-aligned in black at 610.
    expectAt(g, "Price of stock", 30, L + 130, kBlue);
    expectRightAt(g, "$33.33", 610, L + 130, kBlue);
    // 17.08 years is the duration of dividends that grow 1% a quarter, discounted at 2.5% a
    // quarter.
    expectDuration(g, "17.08");
    expectEndsBlack(g);
    EXPECT_TRUE(rects(g).empty());
}

TEST_F(DividendDiscount, GrowthOrReturnSolvedFromAPrice) {
    choose(0);
    enterAll({"4", "0.50", nullptr, "10", "40"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    RecordingGraphics g = paint();
    const Int64 L = w().gY(w().gLast(2));
    // Growth is solved as 4 × (2.5% − 0.50 / 40) = 4 × 1.25 = 5.00% a year and drawn blue, while
    // the typed price stays black.
    expectRightAt(g, "5.00%", 610, L + 80, kBlue);
    expectRightAt(g, "$40.00", 610, L + 130);
    expectDuration(g, "20.50");

    // L from the first half is reused, since the rows keep the same positions when the return is
    // solved instead.
    SetUp();
    choose(1);
    enterAll({"4", "0.50", "4", nullptr, "40"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    RecordingGraphics h = paint();
    expectAt(h, "Shareholders' annual required return:", 30, L + 105, kBlue);
    expectRightAt(h, "9.00%", 610, L + 105, kBlue);
    expectDuration(h, "20.45");
}

TEST_F(DividendDiscount, SolvedPriceIsNotWrittenIntoItsBox) {
    enterAll({"4", "0.50", "4", "10"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    press();  // "Data"
    ASSERT_EQ(w().gWindow, 1);
    // Choosing growth hides box 3 and shows box 5, which still has no entry and a value of 0; the
    // solved price 0.5 / 0.015 went only to gPV.
    choose(0);
    EXPECT_EQ(w().gBoxVisible(3), 0);
    EXPECT_EQ(w().gBoxVisible(5), 1);
    EXPECT_EQ(w().gBoxEntry(5), 0);
    EXPECT_EQ(w().gBoxVal(5), 0);
    EXPECT_DOUBLE_EQ(w().gPV, 0.5 / 0.015);
}

TEST_F(DividendDiscount, RejectionKeepsTheLastAnswers) {
    enterAll({"4", "0.50", "4", "10"});
    press();
    press();
    // A non-integer dividend count is rejected at box 1, and gPV must still hold the earlier
    // price.
    enterBox(1, "2.5");
    press();
    EXPECT_EQ(w().gCheck, 1);
    EXPECT_EQ(w().gK, 4);
    EXPECT_DOUBLE_EQ(w().gPV, 0.5 / 0.015);
}

TEST_F(DividendDiscount, PrintedResultsEndAtTheWiderMargin) {
    enterAll({"4", "0.50", "4", "10"});
    press();
    RecordingGraphics& g = print();
    const Int64 L = w().gY(w().gLast(2));
    expectAt(g, "Price of stock", 30, L + 130, kBlue);
    // On the printed page the values end at 490 instead of 610, and the duration line sits at y
    // 235.
    expectRightAt(g, "$33.33", 490, L + 130, kBlue);
    expectRightAt(g, "10.00%", 490, L + 105);
    EXPECT_EQ(text(g, "Price of stock").size, 9);
    expectAt(g, "Duration of this stock:  17.08 years", 30, 235);
}

TEST_F(DividendDiscount, PrintedDataScreenMovesOnlyTheBoxes) {
    enterAll({"4", "0.50", "4", "10"});
    press();
    press();  // back to the data screen, printing enabled
    ASSERT_EQ(w().gWindow, 1);
    RecordingGraphics& g = print();
    const Int64 top = w().gMinY;
    expectAt(g, "Number of dividends per year (if quarterly, enter 4):", 30, top + 12);
    expectAt(g, "Price of stock (if $56.75, enter 56.75):", 60, top + 132);
    const auto boxes = rects(g);
    ASSERT_EQ(boxes.size(), 4u);
    // Printing the data screen moves only the four boxes, each to x 640 − 30 − 70 − 120 = 420; the
    // labels keep their screen positions.
    for (const DrawOp* b : boxes) EXPECT_EQ(b->x, 640 - 30 - 70 - 120);
}

}  // namespace
