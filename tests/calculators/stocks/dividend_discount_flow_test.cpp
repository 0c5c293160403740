// The main button of Stocks (Dividend-Discount): data screen to results and
// "Data" back, with the radio buttons hidden and shown again.
#include <gtest/gtest.h>

#include "tests/screens/calculator_fixture.h"

namespace {

// Fixture that opens Stocks before each test. enterExample types the quarterly case into boxes 1
// to 4 (4 dividends, next dividend 0.50, growth 4%, return 10%) and leaves box 5, the price, to be
// solved.
class DividendDiscountFlow : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        choose("Stocks");
    }
    void enterExample() {
        enterBox(1, "4");
        enterBox(2, "0.50");
        enterBox(3, "4");
        enterBox(4, "10");
    }
};

TEST_F(DividendDiscountFlow, AcceptedPressShowsTheResultsScreen) {
    enterExample();
    // Cleared so that lastRepaint below sees only what the press invalidated, here the whole 640
    // by 480 window.
    tp.platform.invalidations.clear();
    press();
    ASSERT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 0);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Data");
    for (Int64 i = 0; i <= 2; ++i) EXPECT_FALSE(w().choiceButton(i).visible());
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_FALSE(w().ColorButton(0).visible());
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
    // The results messages follow right after the data screen's last message, and the first one
    // reaches the right edge at 640.
    EXPECT_EQ(w().gFirst(2), w().gLast(1) + 1);
    EXPECT_EQ(blockText(2), "Here are the results with your assumptions: ");
    EXPECT_EQ(w().gRight(w().gFirst(2)), 640);
}

TEST_F(DividendDiscountFlow, DataReturnsWithTheChoiceAndBoxesKept) {
    // Choice 1 solves the required return, so box 4 stays empty and box 5 takes a price of 40.
    w().choiceButton(1).userClick();
    enterBox(1, "4");
    enterBox(2, "0.50");
    enterBox(3, "4");
    enterBox(5, "40");
    press();
    ASSERT_EQ(w().gWindow, 2);
    press();
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gBoxShow, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    for (Int64 i = 0; i <= 2; ++i) EXPECT_TRUE(w().choiceButton(i).visible());
    EXPECT_TRUE(w().choiceButton(1).value());
    EXPECT_EQ(w().gChoice, 1);
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_EQ(w().gBoxVal(5), 40);
    // Box 4, the quantity solved under choice 1, stays hidden after Data.
    EXPECT_EQ(w().gBoxVisible(4), 0);
    // A second press without changes gives the same results again.
    press();
    EXPECT_EQ(w().gWindow, 2);
    // The expected 9 follows from the boxes: a yield of 0.50 / 40 = 1.25% a quarter plus growth of
    // 1% a quarter gives 2.25%, times 4.
    EXPECT_NEAR(w().gR, 9, 1e-12);
}

}  // namespace
