// Mean-Variance Analysis between its screens: the setup accepted into an
// empty grid, "Graph", "Results" and "Data", and a new calculation from the
// kept values.
#include <gtest/gtest.h>

#include "tests/calculators/meanvariance/mean_variance_fixture.h"

namespace {

using MeanVarianceFlow = MeanVarianceTest;

// With three risky assets and a safe asset, the grid has 3 means + 3 deviations + 3 correlations +
// 1 safe return = 10 boxes; gCheck -1 marks the setup as accepted.
TEST_F(MeanVarianceFlow, AcceptedSetupLaysOutAnEmptyGrid) {
    setup("3", true);
    ASSERT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 1);
    EXPECT_EQ(graphModule.gN, 3);
    EXPECT_EQ(graphModule.gNumBoxes, 10);
    EXPECT_EQ(w().gWidth, 70);
    EXPECT_EQ(w().gXpixel, 145);
    EXPECT_EQ(w().gBoxLeft(10), 395);
    EXPECT_EQ(w().gBoxTop(10), 171);
    EXPECT_EQ(w().gMaxX, 495);
    EXPECT_EQ(w().gMaxY, 189);
    for (Int64 k = 1; k <= 10; ++k) {
        EXPECT_EQ(w().gBoxEntry(k), 0);
        EXPECT_EQ(w().gBoxVisible(k), 1);
    }
    // The setup's six radio buttons are hidden and their group disabled, so only the grid takes
    // input.
    for (Int64 i = 0; i <= 5; ++i) EXPECT_FALSE(w().choiceButton(i).visible());
    EXPECT_FALSE(w().GroupBox1(0).enabled());
    // The edit field sits over box 1, empty and focused, ready for the first value.
    const TextField& field = w().editBox();
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(field.left(), 217);
    EXPECT_EQ(field.top(), 87);
    EXPECT_EQ(field.width(), 67);
    EXPECT_TRUE(focused(field));
    EXPECT_EQ(w().gBoxNumber, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_EQ(w().gPrint, 0);
}


// "Okay" steps from the grid to the table (window 3, "Graph"), then to the chart (window 4,
// "Results") and back to the table; its caption names the next screen.
TEST_F(MeanVarianceFlow, ScreensAndButtons) {
    threeAssets();
    EXPECT_EQ(w().OkayButton().caption(), "Graph");
    EXPECT_TRUE(w().ColorButton(0).visible());
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_EQ(w().gBoxShow, 0);
    EXPECT_EQ(w().gPrint, 1);
    okay();
    EXPECT_EQ(w().gWindow, 4);
    EXPECT_EQ(w().OkayButton().caption(), "Results");
    EXPECT_FALSE(w().ColorButton(0).visible());
    okay();
    EXPECT_EQ(w().gWindow, 3);
    EXPECT_EQ(w().OkayButton().caption(), "Graph");
    EXPECT_TRUE(w().ColorButton(0).visible());

    // "Data": back to the grid with its values, the field where it stood.
    w().ColorButton(0).userPush();
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_FALSE(w().ColorButton(0).visible());
    EXPECT_TRUE(w().editBox().visible());
    // The field returns to box 10, the last one typed, and box 6 still holds the third deviation,
    // 30.
    EXPECT_EQ(w().gBoxNumber, 10);
    EXPECT_EQ(w().gBoxVal(6), 30);

    // A new safe return is computed afresh.
    type("12");
    okay();
    ASSERT_EQ(w().gCheck, -1);
    EXPECT_NEAR(w().gResults(13, 3), 1, 1e-12);
    EXPECT_NEAR(w().gResults(13, 5), 30, 1e-12);
}

TEST_F(MeanVarianceFlow, MenuRestartsWithTheChoicesAndAnEmptyGrid) {
    // No safe asset, variances and covariances give 2 means + 2 variances + 1 covariance = 5
    // boxes.
    setup("2", false, true, true);
    fill({"10", "5", "400", "100", "0"});
    ASSERT_EQ(w().gWindow, 3);
    // Choosing the menu item again resets the window's choices to their starting values and shows
    // the setup screen.
    choose("MeanVariance");
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gChoice, 1);
    EXPECT_EQ(w().gK, 1);
    EXPECT_EQ(w().gM, 1);
    EXPECT_EQ(w().gPrint, 0);
    EXPECT_TRUE(w().choiceButton(0).value());
    EXPECT_TRUE(w().choiceButton(5).visible());
    EXPECT_FALSE(w().ColorButton(0).visible());
    type("2");
    press();
    // The default choices bring back the safe asset, so two assets now make 6 boxes; box 3, which
    // held 400 before, is empty.
    ASSERT_EQ(w().gWindow, 2);
    EXPECT_EQ(graphModule.gNumBoxes, 6);  // with the safe asset again
    for (Int64 k = 1; k <= 6; ++k) EXPECT_EQ(w().gBoxEntry(k), 0);
    EXPECT_EQ(w().gBoxVal(3), 0);
}

}  // namespace
