// The main button of Stocks (Multi-Stage): the setup screen builds the data
// screen, accepted data lead to the results screen, "Data" returns with every
// value kept.
#include <gtest/gtest.h>

#include "tests/screens/calculator_fixture.h"

namespace {

// Every test starts on the setup screen of the calculator chosen by the string passed to choose.
class MultiStageFlow : public CalculatorTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, so that the window exists before a calculator is
        // chosen on it.
        CalculatorTest::SetUp();
        choose("StocksMulti");
    }
};

TEST_F(MultiStageFlow, SetupScreenBuildsTheDataScreen) {
    // Choice button 2 is clicked before the first press, so the data screen is built from that
    // choice rather than from the default.
    w().choiceButton(2).userClick();
    press();
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(graphModule.gNumBoxes, 12);
    EXPECT_EQ(w().gWidth, 65);
    EXPECT_EQ(w().gBoxShow, 1);
    EXPECT_EQ(w().gBoxNumber, 1);
    EXPECT_EQ(w().gM, 2);
    EXPECT_EQ(w().gPrint, 0);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_TRUE(focused(w().editBox()));
    EXPECT_EQ(w().editBox().limitText(), 8);
    EXPECT_EQ(w().editBox().text(), "");
    EXPECT_EQ(w().editBox().left(), w().gBoxLeft(1) + 2);
    const Int64 x0 = 33;  // (640 - 575) / 2 = 32.5, rounded
    EXPECT_EQ(w().choiceButton(0).left(), x0);
    EXPECT_EQ(w().choiceButton(0).top(), 216);
    EXPECT_FALSE(w().choiceButton(0).value());
    EXPECT_EQ(w().choiceButton(1).top(), 241);
    EXPECT_TRUE(w().choiceButton(1).value());
    // The setup screen's choice buttons from 2 upward are hidden on the data screen; only buttons
    // 0 and 1 stay, as the radio pair for what to solve.
    for (Int64 i = 2; i <= 8; ++i) EXPECT_FALSE(w().choiceButton(i).visible()) << i;
    for (Int64 i = 0; i <= 2; ++i) EXPECT_FALSE(w().GroupBox1(i).enabled()) << i;
    EXPECT_EQ(w().gMinX, x0 + 230);
    EXPECT_EQ(w().gMaxX, x0 + 575);
    EXPECT_EQ(w().gMinY, 60);
    EXPECT_EQ(w().gMaxY, 241 + w().gHeight);
    EXPECT_EQ(blockText(2),
              "Please select the required return or stock price, whichever is to be calculated, and enter numerical "
              "values for the various other factors: ");
}

TEST_F(MultiStageFlow, ResultsAndBackWithEveryValueKept) {
    // The first press only leaves the setup screen; the boxes can be filled only once the data
    // screen exists.
    press();
    enterBox(1, "2");
    enterBox(3, "5");
    enterBox(11, "10");
    press();
    ASSERT_EQ(w().gWindow, 3);
    EXPECT_EQ(w().gBoxShow, 0);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Data");
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_FALSE(w().choiceButton(0).visible());
    EXPECT_FALSE(w().choiceButton(1).visible());
    // Dividend 2, growth 5%, return 10%: the price is 2 / (0.10 - 0.05) = 40 and the duration is
    // 1.10 / 0.05 = 22 years.
    EXPECT_NEAR(w().gPV, 40, 1e-9);
    EXPECT_NEAR(w().gDuration, 22, 1e-9);

    press();
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_TRUE(w().choiceButton(0).visible());
    EXPECT_TRUE(w().choiceButton(1).visible());
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_EQ(w().gBoxVal(11), 10);
    // Switching to the required return offers the solved price as input.
    w().choiceButton(0).userClick();
    EXPECT_EQ(w().gBoxVisible(12), 1);
    EXPECT_EQ(w().gBoxEntry(12), 1);
    EXPECT_NEAR(w().gBoxVal(12), 40, 1e-9);
    press();
    ASSERT_EQ(w().gWindow, 3);
    // Solving for the return from the carried-over price of 40 gives back the 10% that produced
    // it.
    EXPECT_NEAR(w().gR, 10, 1e-9);
}

TEST_F(MultiStageFlow, EmptyDataAreRejectedOnTheDividend) {
    press();
    press();
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gCheck, 1);
    // A second press with the data still empty is refused in the same way, so the screen never
    // moves on to the results.
    press();
    EXPECT_EQ(w().gCheck, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
}

}  // namespace
