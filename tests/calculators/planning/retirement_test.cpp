// Retirement Planner: each rejected input named on its box with its message, in the
// order the checks run, and the warning drawn in the strip under the boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calculators/planning/labelled_screens_fixture.h"

namespace {

// Fixture that opens Retirement Planner before each test.
class RetirementResults : public LabelledScreenTest {
protected:
    void SetUp() override {
        LabelledScreenTest::SetUp();
        start("Retirement");
    }
};

TEST_F(RetirementResults, RejectionsOnTheirBoxesInOrder) {
    struct Case {
        std::vector<std::string> boxes;
        Int64 box;
        const char* message;
    };
    // Boxes 5 and 6 share this message, so only the box number tells the two spending growth
    // checks apart.
    const char* growth = "Please choose a spending growth rate larger than -100%.";
    // Each case puts a bad value in the named box and in later boxes, so the box reported shows
    // the order of the checks. In the first case income, spending and income growth are all wrong,
    // but box 2 (income) is the one named.
    const Case cases[] = {
        {{"", "-1", "-1", "-100", "", "", "", "", "", ""}, 2, "Your current income must be a nonegative number."},
        {{"", "", "-1", "-100", "", "", "", "", "", ""}, 3, "Your current spending must be a nonegative number."},
        {{"", "", "", "-100", "-100", "", "", "", "", ""}, 4, "Please choose an income growth rate larger than -100%."},
        {{"", "", "", "", "-100", "-100", "", "", "", ""}, 5, growth},
        {{"", "", "", "", "", "-101", "-1", "", "", ""}, 6, growth},
        {{"", "", "", "", "", "", "-1", "", "", ""}, 7, "Your current age cannot be negative!"},
        {{"", "", "", "", "", "", "25.5", "62.5", "", ""}, 7, "Please enter an integer (whole) number for your current age."},
        {{"", "", "", "", "", "", "25", "-1", "", ""}, 8, "Your retirement age cannot be negative!"},
        {{"", "", "", "", "", "", "25", "62.5", "80", ""}, 8,
         "Please enter an integer (whole) number for your retirement age."},
        {{"", "", "", "", "", "", "60", "65", "60", ""}, 9, "Are you already dead?"},
        {{"", "", "", "", "", "", "60", "65", "80.5", ""}, 9,
         "Please enter an integer (whole) number for your age at death."},
        {{"", "", "", "", "", "", "60", "65", "300", "-100"}, 9, "Please enter an age at death that is less than 300."},
        {{"", "", "", "", "", "", "60", "65", "80", "-100"}, 10, "Please choose a rate of return larger than -100%."},
        {{"1", "", "", "", "", "", "0", "299", "299", "99999999"}, 10,
         "Please choose a smaller rate of return."},
    };
    // The last case passes every earlier check and is refused on the rate. 99999999% multiplies
    // wealth by about 1e6 a year, and 300 years of that, about 1e1800, is far past the largest
    // double.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Calling SetUp again reopens the calculator, so each case starts on a fresh data screen
        // rather than the one the previous rejection left.
        SetUp();
        expectRejected(c.boxes, c.box, c.message);
    }
}

// Projections past the largest double, each named on the box that carried
// them there.
TEST_F(RetirementResults, ProjectionsPastTheLargestDoubleRefusedOnTheirBoxes) {
    struct Case {
        std::vector<std::string> boxes;
        Int64 box;
        const char* message;
    };
    // Every value here passes the input checks, and the refusal comes from the projection. Where
    // 1.7e308 of wealth and 1e307 of income pass the largest double, about 1.797e308, box 1 is
    // named rather than box 2.
    const Case cases[] = {
        {{"1e308", "1e308", "1e308", "", "", "", "25", "65", "80", ""}, 3, "Please choose a smaller current spending."},
        {{"", "1e308", "", "", "", "", "25", "65", "80", ""}, 2, "Please choose a smaller current income."},
        {{"1.7e308", "1e307", "", "", "", "", "25", "65", "80", ""}, 1, "Please choose a smaller current wealth."},
        {{"-1.7e308", "", "1e307", "", "", "", "25", "65", "80", ""}, 1, "Please choose a larger current wealth."},
        // Retired already: 1e305 divided by a year's growth before of 1e-6.
        {{"", "", "1e305", "", "-99.9999", "", "70", "65", "80", ""}, 5,
         "Please choose a larger spending growth rate."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        expectRejected(c.boxes, c.box, c.message);
    }
}

}  // namespace
