// College Planner in the window: the two saving plans from typed boxes, the
// checks on their boxes in their order, and both screens drawn on the
// recording surface and on paper.
#include <gtest/gtest.h>

#include "tests/calculators/planning/planning_paint_fixture.h"

namespace {

// Each test starts on the College data screen: after the base setup, start("College") opens the
// calculator, so the boxes are fresh and no plan has been solved yet.
class CollegePlanner : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        start("College");
    }
};

// The plan is a cost of 25000 growing 5% a year, 17 years away, 7500 saved and a 7% return.
// gDuration carries the first year's cost, gFV the level monthly saving and gX the first saving of
// the growing plan.
TEST_F(CollegePlanner, WorkedExample) {
    enterAndPress({"25000", "5", "17", "7500", "7"});
    ASSERT_EQ(w().gWindow, 2);
    EXPECT_NEAR(w().gDuration, 57300.46, 0.005);
    EXPECT_NEAR(w().gFV, 480.72, 0.005);
    EXPECT_NEAR(w().gX, 316.92, 0.005);
    EXPECT_EQ(w().gMean(1), 17);
    // The boxes keep what was typed.
    EXPECT_EQ(w().gBoxVal(3), 17);
}

// The cases are listed in check order: cost, then growth, then years, then return. Box 4, the
// amount saved, has no check of its own.
TEST_F(CollegePlanner, ChecksOnTheirBoxesInOrder) {
    struct Case {
        std::vector<const char*> boxes;
        Int64 box;
        const char* message;
    } cases[] = {
        {{"", "-100", "", "", "-100"}, 1, "The current cost must be a positive number."},
        {{"25000", "-100", "", "", "-100"}, 2, "Please choose a growth rate larger than -100%."},
        {{"25000", "5", "0", "", "-100"}, 3, "Please choose a positive value for the number of years until college."},
        {{"25000", "5", "17", "-5", "-100"}, 5, "Please choose a rate of return larger than -100%."},
        {{"25000", "5", "99999999", "0", "7"}, 3,
         "Please choose fewer years until college."},
    };
    // SetUp() runs again for each case so that no box or warning carries over. Every case except
    // the last also types an invalid return of -100 in box 5, so an earlier failure has to be the
    // one reported.
    for (const Case& c : cases) {
        SetUp();
        enterAndPress(c.boxes);
        // The years of 99999999 pass the checks and are only refused when the plan is solved. The
        // refusal is still reported on box 3, and the window stays on the data screen.
        EXPECT_EQ(w().gCheck, c.box) << c.message;
        EXPECT_EQ(w().gWarning, c.message);
        EXPECT_EQ(w().gBoxNumber, c.box);
        EXPECT_EQ(w().gWindow, 1);
    }
}

// Each label's baseline is at L + 35 + 30k and each box top at L + 20 + 30k, so every label sits
// 15 pixels below its box top. The boxes start at x = 540.
TEST_F(CollegePlanner, DataScreenLabelsFifteenPixelsBelowTheBoxTops) {
    const RecordingGraphics g = paint();
    const Int64 L = w().gY(w().gLast(1));
    expectAt(g, "Current cost of one year of college (e.g., 25000):", 20, L + 35);
    expectAt(g, "Assumed annual growth rate of cost (if 5% a year, enter 5):", 20, L + 65);
    expectAt(g, "Number of years until begin college (e.g., 17):", 20, L + 95);
    expectAt(g, "Amount already saved for college (e.g., 7500):", 20, L + 125);
    expectAt(g, "Assumed after-tax annual rate of return on investments (if 7%, enter 7):", 20, L + 155);
    const auto boxes = rects(g);
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0]->y, L + 20);
    EXPECT_EQ(boxes[0]->x, 540);
}

TEST_F(CollegePlanner, WarningInTheStrip) {
    enterAndPress({"25000", "5", "0"});
    // With zero years the data screen stays up, and its warning is drawn 30 pixels below gMaxY.
    expectWarning(paint(), w().gMaxY + 30);
}

// The rows are 30 apart from y0. Labels start at x = 30 and values end at x = 610. The last three
// rows are blue answer lines, with the saving lines indented to x = 50 and 20 apart. No boxes are
// drawn on this screen.
TEST_F(CollegePlanner, ResultsScreen) {
    enterAndPress({"25000", "5", "17", "7500", "7"});
    const RecordingGraphics g = paint();
    const Int64 y0 = w().gY(w().gLast(2)) + 50;
    expectAt(g, "Current cost of 1 year of college:", 30, y0);
    expectRightAt(g, "$25,000.00", 610, y0);
    expectAt(g, "Assumed annual growth rate of cost:", 30, y0 + 30);
    expectRightAt(g, "5.00%", 610, y0 + 30);
    expectAt(g, "Number of years until begin college:", 30, y0 + 60);
    expectRightAt(g, "17 years", 610, y0 + 60);
    expectAt(g, "Amount already saved for college:", 30, y0 + 90);
    expectRightAt(g, "$7,500.00", 610, y0 + 90);
    expectAt(g, "Assumed after-tax annual rate of return on investments:", 30, y0 + 120);
    expectRightAt(g, "7.00%", 610, y0 + 120);
    expectAt(g, "Cost of first year of college 17 years from now:", 30, y0 + 150, kBlue);
    expectRightAt(g, "$57,300.46", 610, y0 + 150, kBlue);
    expectAt(g, "Needed monthly saving, beginning one month from now", 30, y0 + 180, kBlue);
    // The heading line has no amount of its own: the text found at its height is the heading
    // itself.
    EXPECT_EQ(valueAt(g, y0 + 180)->text, "Needed monthly saving, beginning one month from now");
    expectAt(g, "if you save a constant amount every month:", 50, y0 + 200, kBlue);
    expectRightAt(g, "$480.72", 610, y0 + 200, kBlue);
    expectAt(g, "if you increase your saving each year at a 5.00% annual rate:", 50, y0 + 220, kBlue);
    expectRightAt(g, "$316.92", 610, y0 + 220, kBlue);
    EXPECT_TRUE(rects(g).empty());
}

// Fractional years show two decimals. Savings of 100000 exceed the cost of college, so the level
// saving is negative and prints as "$-".
TEST_F(CollegePlanner, FractionalYearsAndNegativeSavings) {
    enterAndPress({"10000", "3", "2.5", "100000", "6"});
    ASSERT_EQ(w().gWindow, 2);
    const RecordingGraphics g = paint();
    const Int64 y0 = w().gY(w().gLast(2)) + 50;
    expectRightAt(g, "2.50 years", 610, y0 + 60);
    expectAt(g, "Cost of first year of college 2.50 years from now:", 30, y0 + 150, kBlue);
    EXPECT_EQ(valueAt(g, y0 + 200)->text.substr(0, 2), "$-");
}

// When growth equals return, the growing plan uses its equal-rate limit and prints $386.99.
TEST_F(CollegePlanner, EqualRatesGiveTheLimitOfTheGrowingPlan) {
    enterAndPress({"25000", "5", "17", "7500", "5"});
    const RecordingGraphics g = paint();
    const Int64 y0 = w().gY(w().gLast(2)) + 50;
    expectRightAt(g, "$604.80", 610, y0 + 200, kBlue);
    expectRightAt(g, "$386.99", 610, y0 + 220, kBlue);
}

// 1.19e9 years at a return of -99.9999%: the growing plan's first saving
// is $16,758.03 (16758.026889586212426, the plan's formulas in mpmath at 60
// digits), the first year's cost and the level saving below 1e-83991474.
TEST_F(CollegePlanner, ABillionYearsAtAReturnNearMinus100Percent) {
    enterAndPress({"25000", "-15", "1.19e9", "0", "-99.9999"});
    ASSERT_EQ(w().gWindow, 2);
    const RecordingGraphics g = paint();
    const Int64 y0 = w().gY(w().gLast(2)) + 50;
    // Amounts far below a cent print as $0.00.
    EXPECT_EQ(valueAt(g, y0 + 150)->text, "$0.00");
    EXPECT_EQ(valueAt(g, y0 + 200)->text, "$0.00");
    EXPECT_EQ(valueAt(g, y0 + 220)->text, "$16,758.03");
}

// On paper the values keep their heights and colours but end at x = 490. The answer figures are
// drawn at size 9.
TEST_F(CollegePlanner, PrintedPage) {
    enterAndPress({"25000", "5", "17", "7500", "7"});
    const RecordingGraphics& page = print();
    const Int64 y0 = w().gY(w().gLast(2)) + 50;
    expectAt(page, "Current cost of 1 year of college:", 30, y0);
    expectRightAt(page, "$25,000.00", 490, y0);
    expectRightAt(page, "$316.92", 490, y0 + 220, kBlue);
    EXPECT_EQ(text(page, "$316.92").size, 9);
}

}  // namespace
