// Spending Wealth in the window: typed boxes to the solved box and its
// field, the checks on their boxes in their order, the two truncations of a
// solved horizon, and both screens drawn on the recording surface and paper.
#include <gtest/gtest.h>

#include "tests/calculators/planning/planning_paint_fixture.h"

namespace {

// Each test opens a fresh Spending screen; the loops below call SetUp again before every case so
// that no earlier solve or warning carries into the next one.
class SpendingWealth : public PlanningTest {
protected:
    void SetUp() override {
        // The base fixture's setup runs before the Spending menu is opened.
        PlanningTest::SetUp();
        start("Spending");
    }
};

TEST_F(SpendingWealth, WorkedExamplesFillTheSolvedBox) {
    // A case names the box to solve by its index (0 horizon, 1 wealth, 2 return, 3 growth, 4
    // spending), gives null for that box, and leaves the trailing spending box off when spending
    // is the unknown.
    struct Case {
        Int64 choice;
        std::vector<const char*> boxes;
        double want, tol;
    } cases[] = {
        {1, {"20", nullptr, "7", "2", "3000"}, 464316.81, 0.005},
        {0, {nullptr, "464316.81", "7", "2", "3000"}, 20, 0},
        {2, {"20", "464316.81", nullptr, "2", "3000"}, 7.00, 0.005},
        {3, {"20", "464316.81", "7", nullptr, "3000"}, 2.00, 0.005},
        {4, {"20", "464316.81", "7", "2"}, 3000.00, 0.005},
        {1, {"10", nullptr, "0", "0", "1000"}, 120000, 1e-9},
        {1, {"20", nullptr, "5", "5", "3000"}, 720000, 0},
        // 119.999 months: 119 months, 9 years.
        {0, {nullptr, "119999", "0", "0", "1000"}, 9, 0},
        // 272.99 months: 272 months, 22 years.
        {0, {nullptr, "500000", "7", "2", "3000"}, 22, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        solve(c.choice, c.boxes);
        ASSERT_EQ(w().gCheck, -1) << w().gWarning;
        ASSERT_EQ(w().gWindow, 2);
        // The fields follow the order of the boxes, so the choice indexes both, and box numbers
        // start at 1: choice 1 (wealth) is box 2.
        const double fields[5] = {static_cast<double>(w().gM), w().gPV, w().gR, w().gRR, w().gX};
        EXPECT_NEAR(fields[c.choice], c.want, c.tol) << c.choice;
        // The solved box holds exactly the field's value, not a rounded copy.
        EXPECT_EQ(w().gBoxVal(c.choice + 1), fields[c.choice]);
        EXPECT_EQ(w().gBoxEntry(c.choice + 1), 1);
    }
}

TEST_F(SpendingWealth, ChecksOnTheirBoxesInOrder) {
    // Each case's box is the first one its check rejects, since the checks run in box order: a
    // horizon of 10 passes, so the negative wealth is reported on box 2 even though the rates are
    // also out of range.
    struct Case {
        Int64 choice;
        std::vector<const char*> boxes;
        Int64 box;
        const char* message;
    } cases[] = {
        {4, {"-0.5", "", "", ""}, 1, "The planning horizon cannot be negative!"},
        {4, {"", "", "", ""}, 1, "Please plan over a horizon of at least one year."},
        {4, {"10.5", "", "", ""}, 1, "Please choose an integer (whole) number for the horizon."},
        {4, {"1001", "", "", ""}, 1, "Please plan over a horizon of at most 1,000 years."},
        {4, {"10", "", "-100", "-100"}, 2, "Please choose a positive value for current wealth."},
        {4, {"10", "1000", "-100", "-100"}, 3, "Please choose a rate of return larger than -100%."},
        {4, {"10", "1000", "-99.99", "-100"}, 4, "Please choose a spending growth rate larger than -100%."},
        {1, {"10", nullptr, "0", "0", ""}, 5, "Please choose a positive value for monthly spending."},
        {0, {nullptr, "800000", "7", "2", "3000"}, 2,
         "This wealth is never used up: its return keeps up with the spending."},
        {2, {"20", "3000", nullptr, "2", "3000"}, 2, "Please choose a current wealth larger than the monthly spending."},
    };
    for (const Case& c : cases) {
        SetUp();
        solve(c.choice, c.boxes);
        // A rejected plan sets gCheck and gBoxNumber to the failing box and stays on the data
        // screen (window 1).
        EXPECT_EQ(w().gCheck, c.box) << c.message;
        EXPECT_EQ(w().gWarning, c.message);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().gBoxNumber, c.box);
    }
}

TEST_F(SpendingWealth, DataScreenLabelsOnTheRowsOfTheBoxes) {
    const RecordingGraphics g = paint();
    // The five labels sit 30 pixels apart from top + 12, starting 30 pixels right of gXpixel.
    const Int64 x = w().gXpixel + 30, top = w().gMinY;
    expectAt(g, "Horizon (if 20 years, enter 20):", x, top + 12);
    expectAt(g, "Current wealth (if $500,000, enter 500000):", x, top + 42);
    expectAt(g, "Annual rate of return earned on wealth (if 7%, enter 7):", x, top + 72);
    expectAt(g, "Annual rate of increase in spending (if 2%, enter 2):", x, top + 102);
    expectAt(g, "Current monthly spending (if $3000, enter 3000):", x, top + 132);
    EXPECT_EQ(rects(g).size(), 4u);
}

TEST_F(SpendingWealth, ResultsWithTheSolvedLineInBlue) {
    // 500,000 lasts 272.99 months, which is truncated to 272 months and then to 22 years, so the
    // horizon line reads 22 years.
    solve(0, {nullptr, "500000", "7", "2", "3000"});
    const RecordingGraphics g = paint();
    // Result rows are 25 pixels apart from 50 below the last line of the input area; only the
    // solved row is drawn in blue.
    const Int64 L = w().gY(w().gLast(2));
    expectAt(g, "Horizon:", 30, L + 50, kBlue);
    expectRightAt(g, "22 years", 610, L + 50, kBlue);
    expectAt(g, "Current Wealth:", 30, L + 75);
    expectRightAt(g, "$500,000.00", 610, L + 75);
    expectAt(g, "Annual rate of return earned on wealth:", 30, L + 100);
    expectRightAt(g, "7.00%", 610, L + 100);
    expectAt(g, "Annual rate of increase in spending:", 30, L + 125);
    expectRightAt(g, "2.00%", 610, L + 125);
    expectAt(g, "Current monthly spending:", 30, L + 150);
    expectRightAt(g, "$3,000.00", 610, L + 150);
}

// The solved rate's line and its box show the root (worked out in 40-digit
// arithmetic), not the first rate within 0.01% of the wealth.
TEST_F(SpendingWealth, SolvedRateShowsItsLastDigitRight) {
    // Each case gives the choice, the boxes, the root in annual percent and the text the solved
    // rate's line must show.
    expectSolvedRates({
        // The iteration settles at -54.97553 % after 43 steps.
        {2, {"5", "100000", nullptr, "7", "100"}, -54.9754548925, "-54.98%"},
        // It settles at -1.06524 %, which read -1.07%.
        {2, {"22", "1046944.45", nullptr, "5.07", "1908.78"}, -1.064739180433561, "-1.06%"},
        // It settles at 3.69585 %, which read 3.70%.
        {3, {"5", "1348469.55", "27", nullptr, "35458.26"}, 3.693470780389612, "3.69%"},
    });
}

TEST_F(SpendingWealth, PrintedPageAndWarning) {
    solve(1, {"20", nullptr, "7", "2", "3000"});
    const RecordingGraphics& page = print();
    const Int64 L = w().gY(w().gLast(2));
    expectAt(page, "Current Wealth:", 30, L + 75, kBlue);
    // On paper the values are right-aligned at 490 rather than 610, and the solved line is still
    // blue.
    expectRightAt(page, "$464,316.81", 490, L + 75, kBlue);
    // After printing, the foreground colour is back to black.
    EXPECT_EQ(page.foreColor(), kBlack);

    SetUp();
    // A half-year horizon is rejected, and its warning is drawn 30 pixels below gMaxY.
    solve(4, {"0.5"});
    expectWarning(paint(), w().gMaxY + 30);
}

}  // namespace
