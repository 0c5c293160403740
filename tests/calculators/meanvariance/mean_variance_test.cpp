// Mean-Variance Analysis results through the window: the setup check, every
// check of the grid on its box in order, the portfolio table and chart
// settings of the worked example, and the data that have no answer.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/calculators/meanvariance/mean_variance_fixture.h"

namespace {

using MeanVarianceResults = MeanVarianceTest;

// Each case retypes the count on the same setup screen; "x" and an empty entry are shown back as
// "0", so a count that is not a number is judged as zero.
TEST_F(MeanVarianceResults, SetupRejectsAnImpossibleCountInTheStrip) {
    // The warning strip lies 250 px below the last setup control; only that strip, 25 px high and
    // the window's full width, is expected to be repainted.
    const Int64 strip = w().gY(w().gLast(1)) + 250;
    const struct {
        const char* typed;
        const char* shown;
        const char* message;
    } cases[] = {
        {"9", "9", "No more than 8 risky assets, please."},
        {"1", "1", "The calculations are uninteresting with fewer than 2 risky assets."},
        {"0", "0", "There must be at least 2 risky assets."},
        {"x", "0", "There must be at least 2 risky assets."},
        {"", "0", "There must be at least 2 risky assets."},
    };
    for (const auto& c : cases) {
        // Clearing the recorded invalidations first lets lastRepaint report the area redrawn by
        // this Okay alone.
        tp.platform.invalidations.clear();
        w().editBox().setText("");
        type(c.typed);
        okay();
        // A check of 0 points at the count field itself rather than at a grid box.
        EXPECT_EQ(w().gCheck, 0) << c.typed;
        EXPECT_EQ(w().gWarning, c.message);
        EXPECT_EQ(w().editBox().text(), c.shown);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_TRUE(focused(w().editBox()));
        // The setup choices stay visible, so the user can correct the count without starting over.
        EXPECT_TRUE(w().choiceButton(3).visible());
        const Rect r = lastRepaint();
        EXPECT_EQ(r.y, strip);
        EXPECT_EQ(r.h, 25);
        EXPECT_EQ(r.w, w().width());
    }
}

// Each case restarts the application so that no grid or warning from an earlier case is carried
// into the next.
TEST_F(MeanVarianceResults, GridChecksOnTheirBoxesInOrder) {
    const struct {
        bool variances, covariances;
        std::vector<std::string> boxes;
        Int64 check;
        const char* message;
    } cases[] = {
        {false, false, {"1", "2", "3", "20", "-5", "0", ".2", ".2", ".2"}, 5, "A standard deviation cannot be negative!"},
        {false, false, {"1", "2", "3", "20", "", "10", ".2", ".2", ".2"}, 5,
         "A risky asset cannot have a zero standard deviation."},
        {true, false, {"1", "2", "3", "400", "100", "-4", ".2", ".2", ".2"}, 6, "A variance cannot be negative!"},
        {true, false, {"1", "2", "3", "0", "100", "4", ".2", ".2", ".2"}, 4, "A risky asset cannot have a zero variance."},
        // The standard deviation is reported before the impossible pair.
        {false, false, {"1", "2", "3", "20", "10", "0", "5", ".2", ".2"}, 6,
         "A risky asset cannot have a zero standard deviation."},
        {false, false, {"1", "2", "3", "20", "10", "10", ".2", ".2", "1.5"}, 9,
         "A correlation coefficient cannot be greater than 1"},
        {false, false, {"1", "2", "3", "20", "10", "10", ".2", "-1.01", "1.5"}, 8,
         "A correlation coefficient cannot be less than -1."},
        {true, true, {"1", "2", "3", "400", "100", "100", "200.5", "0", "0"}, 7,
         "A covariance's absolute value cannot be greater than the product of the standard deviations."},
        {false, false, {"1", "2", "3", "10", "20", "30", "-.9", "-.9", "-.9"}, 8,
         "Please choose correlation coefficients that can all hold at once."},
    };
    for (const auto& c : cases) {
        resetApplication();
        _EarlyStartup();
        _LateStartup();
        start("MeanVariance");
        setup("3", false, c.variances, c.covariances);
        ASSERT_EQ(w().gWindow, 2);
        // Only the repaints caused by filling the grid are kept, so lastRepaint shows the warning
        // strip redrawn after the check.
        tp.platform.invalidations.clear();
        fill(c.boxes);
        EXPECT_EQ(w().gCheck, c.check) << c.message;
        EXPECT_EQ(w().gWarning, c.message);
        EXPECT_EQ(w().gWindow, 2);
        // The edit box is moved onto the rejected box, its left edge 2 px inside that box, so the
        // user retypes that value.
        EXPECT_EQ(w().gBoxNumber, c.check);
        EXPECT_TRUE(w().editBox().visible());
        EXPECT_EQ(w().editBox().left(), w().gBoxLeft(c.check) + 2);
        const Rect r = lastRepaint();
        // The warning strip sits 20 px below the grid's lowest edge.
        EXPECT_EQ(r.y, w().gMaxY + 20);
        EXPECT_EQ(r.h, 25);
    }
}

// The frontier has 51 portfolios; the table lists every fifth, rows 1 to 11 for portfolios 1, 6,
// ... 51, so gType is 11.
TEST_F(MeanVarianceResults, WorkedExampleFillsTheTableAndTheChart) {
    threeAssets();
    ASSERT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gWindow, 3);
    EXPECT_EQ(w().gNum, 51);
    EXPECT_EQ(w().gType, 11);
    EXPECT_EQ(w().gR, 4);
    // Rows 1, 6 and 11 are frontier portfolios 1, 26 and 51; row 13 the
    // optimal portfolio.
    const struct {
        Int64 row;
        double w1, w2, w3, mean, sd, tol;
    } rows[] = {
        {1, 1, 0, 0, 6, 10, 1e-12},
        {6, 0.33, 0.35, 0.33, 10, 14.5, 0.05},
        {11, 0, 0, 1, 14, 30, 1e-12},
        {13, 0.42, 0.30, 0.27, 9.40, 13.0, 0.05},
    };
    for (const auto& r : rows) {
        EXPECT_NEAR(w().gResults(r.row, 1), r.w1, r.tol) << r.row;
        EXPECT_NEAR(w().gResults(r.row, 2), r.w2, r.tol) << r.row;
        EXPECT_NEAR(w().gResults(r.row, 3), r.w3, r.tol) << r.row;
        EXPECT_NEAR(w().gResults(r.row, 4), r.mean, r.tol) << r.row;
        EXPECT_NEAR(w().gResults(r.row, 5), r.sd, r.tol) << r.row;
    }
    // Row 2 is portfolio 6: the means run from 6 to 14 in 50 steps of 0.16, so its mean is 6 + 5 x
    // 0.16 = 6.8.
    EXPECT_NEAR(w().gResults(2, 4), 6 + 5 * 0.16, 1e-9);

    const GraphModule& gm = graphModule;
    EXPECT_EQ(gm.gMinPlotX(1), 0);
    // The deviation axis ends at 30 in 6 major marks of 5; the mean axis runs from 0 to 15 in 3
    // marks of 5.
    EXPECT_EQ(gm.gMaxPlotX(1), 30);  // steps of 5 up to the largest deviation
    EXPECT_EQ(gm.gMajorXMarks(1), 6);
    EXPECT_EQ(gm.gMinPlotY(1), 0);
    EXPECT_EQ(gm.gMaxPlotY(1), 15);
    EXPECT_EQ(gm.gMajorYMarks(1), 3);
    EXPECT_EQ(gm.gChartType(1), 2);
    EXPECT_EQ(gm.gChartType(2), 0);
    EXPECT_EQ(gm.gMaxPlotY(2), 15);
    EXPECT_EQ(gm.gGraphTitle(2), "Markowitz Frontier");
    EXPECT_EQ(gm.gXAxisLabel(1), "Standard Deviation");
    EXPECT_EQ(gm.gYAxisLabel(1), "Mean");
    EXPECT_EQ(gm.gXaxis, 40);
    EXPECT_EQ(gm.gYaxis, 20);
    EXPECT_EQ(gm.gLastObs, 3);
    // Portfolio 51 is plotted at deviation 30 and mean 14 on the first series; point 2 of the
    // second series sits at 20 and 10.
    EXPECT_EQ(gm.gXToGraph(51, 1), 30);
    EXPECT_EQ(gm.gYToGraph(51, 1), 14);
    EXPECT_EQ(gm.gXToGraph(2, 2), 20);
    EXPECT_EQ(gm.gYToGraph(2, 2), 10);
    EXPECT_NEAR(gm.gTobinMean, 9.40, 0.005);
    EXPECT_NEAR(gm.gTobinSD, 13.0, 0.05);
}

// A rejected grid leaves the earlier table, frontier count and print setting in place.
TEST_F(MeanVarianceResults, RejectionKeepsTheEarlierResults) {
    threeAssets();
    const double sd = w().gResults(6, 5);
    w().ColorButton(0).userPush();
    // In a three-asset grid box 5 holds the standard deviation of asset 2, so a zero there fails
    // the check on box 5.
    enterBox(5, "0");
    okay();
    ASSERT_EQ(w().gCheck, 5);
    EXPECT_EQ(w().gNum, 51);
    EXPECT_EQ(w().gResults(6, 5), sd);
    EXPECT_EQ(w().gSD(2), 0);  // the values read are kept
    EXPECT_EQ(w().gPrint, 1);
}

// Boxes hold the means 10 and 5, the deviations 20 and 10, a correlation of -1 and, in box 6, the
// safe return 4.
TEST_F(MeanVarianceResults, RisklessMixAboveTheSafeReturnIsRejectedOnIt) {
    setup("2", true);
    fill({"10", "5", "20", "10", "-1", "4"});
    EXPECT_EQ(w().gCheck, 6);
    EXPECT_EQ(w().gWarning, "A riskless mix of the risky assets earns more than the safe asset.");
    // Above the hedge's 6.67 the best mix is asset 1 alone.
    enterBox(6, "8");
    okay();
    ASSERT_EQ(w().gCheck, -1);
    EXPECT_NEAR(w().gResults(13, 1), 1, 1e-12);
}

// With equal means there is one target, so one frontier portfolio; uncorrelated deviations 20 and
// 10 give weight 100 / (400 + 100) = 0.2 on asset 1.
TEST_F(MeanVarianceResults, EqualMeansOfZeroStillGiveAnAxis) {
    setup("2", false);
    fill({"0", "0", "20", "10", "0"});
    ASSERT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gNum, 1);
    EXPECT_EQ(w().gType, 1);
    EXPECT_NEAR(w().gResults(1, 1), 0.2, 1e-12);
    const GraphModule& gm = graphModule;
    EXPECT_EQ(gm.gMinPlotY(1), 0);
    // An empty mean range still gives an axis from 0 to 1 in one mark.
    EXPECT_EQ(gm.gMaxPlotY(1), 1);
    EXPECT_EQ(gm.gMajorYMarks(1), 1);
    // Without a safe asset the optimal portfolio's mean and deviation stay 0.
    EXPECT_EQ(gm.gTobinMean, 0);
    EXPECT_EQ(gm.gTobinSD, 0);
}

TEST_F(MeanVarianceResults, EqualMeansPastTwoToThe53StillGiveAnAxis) {
    // One unit above -1e300 is -1e300 again: the axis runs up to 0 instead,
    // in at most 8 equal steps.
    setup("2", false);
    fill({"-1e300", "-1e300", "20", "10", "0"});
    ASSERT_EQ(w().gCheck, -1);
    const GraphModule& gm = graphModule;
    EXPECT_EQ(gm.gMinPlotY(1), -1e300);
    EXPECT_GE(gm.gMaxPlotY(1), 0);
    EXPECT_LT(gm.gMaxPlotY(1), 1e300);
    EXPECT_GE(gm.gMajorYMarks(1), 1);
    EXPECT_LE(gm.gMajorYMarks(1), 8);
    // Both charts share the mean axis, so its end and its marks are the same on each.
    EXPECT_EQ(gm.gMaxPlotY(2), gm.gMaxPlotY(1));
    EXPECT_EQ(gm.gMajorYMarks(2), gm.gMajorYMarks(1));
}

}  // namespace
