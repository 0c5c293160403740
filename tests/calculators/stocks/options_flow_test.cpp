// The main button of Options: data screen to results and "Data" back.
#include <gtest/gtest.h>

#include "tests/screens/calculator_fixture.h"

namespace {

// Walks Options once through its main button. The test switches to solving the volatility, types
// boxes 1–4 and 6, and presses Okay to reach the results in window 2. It then checks the button
// caption, the hidden controls, the full repaint and the solved figures. A second press on "Data"
// brings back window 1 with the radio choice kept.
class OptionsFlow : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        choose("Options");
    }
};

TEST_F(OptionsFlow, ResultsAndBack) {
    // Box 5 is not typed, because this radio makes it the solved value.
    w().choiceButton(0).userClick();
    enterBox(1, "50");
    enterBox(2, "50");
    enterBox(3, "365");
    enterBox(4, "5");
    enterBox(6, "5.2253");
    tp.platform.invalidations.clear();
    press();
    // This is asserted first, so no further checks run after a refusal.
    ASSERT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 0);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Data");
    EXPECT_FALSE(w().choiceButton(0).visible());
    EXPECT_FALSE(w().choiceButton(1).visible());
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(blockText(2), "Here are the results for the option you analyzed: ");
    EXPECT_EQ(w().gRight(w().gFirst(2)), 610);
    // The cost 5.2253 is what 20% gives on these inputs (5.22529 in SolvedBoxKeepsWhatWasTyped),
    // so the solved deviation comes back near 20. gFV keeps the typed cost exactly.
    EXPECT_NEAR(w().gSD(1), 20, 0.005);
    EXPECT_EQ(w().gFV, 5.2253);

    press();
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_TRUE(w().choiceButton(0).visible());
    EXPECT_TRUE(w().choiceButton(0).value());
    EXPECT_EQ(w().gChoice, 1);
    // Box 5 stays hidden and empty, since it was solved rather than typed.
    EXPECT_EQ(w().gBoxVisible(5), 0);
    EXPECT_EQ(w().gBoxEntry(5), 0);
    EXPECT_TRUE(w().editBox().visible());
}

}  // namespace
