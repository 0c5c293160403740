// Accumulating Wealth in the window: typed boxes to the solved box and its
// field, the checks on their boxes in their order, and both screens drawn
// on the recording surface and on paper.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/calculators/planning/planning_paint_fixture.h"

namespace {

// Each test in this fixture begins with the Accumulating Wealth program open on its data screen,
// because SetUp runs the shared planning setup and then starts that program.
class AccumulatingWealth : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        start("Accumulating");
    }
};

// A fresh start solves for wealth, which is choice 4. Its box, number 5, is hidden because it is
// the one being solved, and choice button 4 is selected.
TEST_F(AccumulatingWealth, StartsSolvingForWealth) {
    EXPECT_EQ(w().gProgram, 3);
    EXPECT_EQ(w().gChoice, 4);
    EXPECT_EQ(w().gBoxVisible(5), 0);
    EXPECT_TRUE(w().choiceButton(4).value());
}

// A choice indexes both `fields` and the boxes; the solved quantity's box is choice + 1. A nullptr
// marks the box left alone because it is solved. The horizon cases use a tolerance of 0 because
// the search counts whole months: 100 a month with no growth or return reaches 12000 after 119
// months, so 119/12 years.
TEST_F(AccumulatingWealth, WorkedExamplesFillTheSolvedBox) {
    struct Case {
        Int64 choice;
        std::vector<const char*> boxes;
        double want, tol;
    } cases[] = {
        {4, {"10", "100", "0", "0"}, 12000, 1e-9},
        {1, {"10", nullptr, "0", "0", "12000"}, 100, 1e-9},
        {4, {"1", "100", "0", "12"}, 1276.65, 0.005},
        {4, {"10", "100", "5", "7"}, 21529.41, 0.005},
        {3, {"10", "100", "5", nullptr, "21529.41"}, 7.00, 0.005},
        {2, {"10", "100", nullptr, "7", "21529.41"}, 5.00, 0.005},
        {0, {nullptr, "100", "5", "7", "21529.41"}, 10, 0},
        {0, {nullptr, "100", "0", "0", "12000"}, 119.0 / 12, 0},
    };
    for (const Case& c : cases) {
        // SetUp runs again for every case, so each case starts from a newly started window and not
        // from the previous case's results.
        SetUp();
        solve(c.choice, c.boxes);
        // A gCheck of -1 means every check passed; if one failed, the streamed gWarning shows
        // which message stopped the solve.
        ASSERT_EQ(w().gCheck, -1) << w().gWarning;
        ASSERT_EQ(w().gWindow, 2);
        const double fields[5] = {w().gFV, w().gX, w().gRR, w().gR, w().gWealth};
        EXPECT_NEAR(fields[c.choice], c.want, c.tol) << c.choice;
        // The solved box holds the field's exact value, and its entry flag is set to 1.
        EXPECT_EQ(w().gBoxVal(c.choice + 1), fields[c.choice]);
        EXPECT_EQ(w().gBoxEntry(c.choice + 1), 1);
    }
}

// Each case names the box whose check fails first. The window stays on screen 1, with the edit box
// visible on that box.
TEST_F(AccumulatingWealth, ChecksOnTheirBoxesInOrder) {
    struct Case {
        Int64 choice;
        std::vector<const char*> boxes;
        Int64 box;
        const char* message;
    } cases[] = {
        {4, {"-2", "", "", ""}, 1, "The planning horizon cannot be negative!"},
        {4, {"", "100", "", ""}, 1, "Please plan over a horizon of at least one year."},
        {4, {"0.5", "100", "", ""}, 1, "Please plan over a horizon of at least one year."},
        {4, {"10.5", "100", "", ""}, 1, "Please choose an integer (whole) number for the horizon."},
        {4, {"9999999999", "100", "", ""}, 1, "Please plan over a horizon of at most 1,000 years."},
        {4, {"10", "", "-100", "-100"}, 2, "You won't accumulate wealth unless your savings are positive."},
        {4, {"10", "100", "-100", "-100"}, 3, "Please choose a growth rate larger than -100%."},
        {4, {"10", "100", "-99.99", "-100"}, 4, "Please choose a rate of return larger than -100%."},
        {1, {"10", nullptr, "0", "0", ""}, 5, "Please choose a positive value for wealth at the end of the horizon."},
        // Both rates negative: the balance never reaches the target.
        {0, {nullptr, "100", "-50", "-50", "1000"}, 5,
         "Please choose a wealth that is reached within 1,000 years."},
        {2, {"10", "100", nullptr, "7", "150"}, 5,
         "Please choose a wealth larger than the first deposit grows to."},
        {4, {"1000", "9999999999", "0", "9999999999"}, 4,
         "Please choose a smaller rate of return."},
    };
    for (const Case& c : cases) {
        // SetUp runs again here for the same reason as in the case loop above.
        SetUp();
        solve(c.choice, c.boxes);
        EXPECT_EQ(w().gCheck, c.box) << c.message;
        EXPECT_EQ(w().gWarning, c.message);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().gBoxNumber, c.box);
        EXPECT_TRUE(w().editBox().visible());
    }
}

// Solving the horizon writes 119/12, about 9.92 years, into box 1. Going back with "Data" and then
// solving for wealth runs that fraction through the whole-number check on the horizon.
TEST_F(AccumulatingWealth, SolvedHorizonWithAFractionIsRejectedAsAnInput) {
    solve(0, {nullptr, "100", "0", "0", "12000"});
    ASSERT_EQ(w().gWindow, 2);
    press();  // "Data"
    solve(4, {});
    EXPECT_EQ(w().gCheck, 1);
    EXPECT_EQ(w().gWarning, "Please choose an integer (whole) number for the horizon.");
}

// The label column sits at gXpixel + 30 = 100, and the rows are 30 pixels apart starting at top +
// 12. The boxes are 130 pixels in from the 640 edge, at top + 30k.
TEST_F(AccumulatingWealth, DataScreenLabelsOnTheRowsOfTheBoxes) {
    const RecordingGraphics g = paint();
    const Int64 x = w().gXpixel + 30, top = w().gMinY;
    EXPECT_EQ(w().gXpixel, 70);
    expectAt(g, "Horizon (if 50 years, enter 50):", x, top + 12);
    expectAt(g, "Monthly saving (if $100, enter 100):", x, top + 42);
    expectAt(g, "Annual growth rate of saving (if 5% a year, enter 5):", x, top + 72);
    expectAt(g, "Annual rate of return earned on savings (if 7%, enter 7):", x, top + 102);
    expectAt(g, "Wealth at end of horizon (if $1,000,000, enter 1000000):", x, top + 132);
    const auto boxes = rects(g);
    ASSERT_EQ(boxes.size(), 4u);  // the wealth box is hidden
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(boxes[k]->x, 640 - 130);
        EXPECT_EQ(boxes[k]->y, top + 30 * static_cast<Int64>(k));
    }
}

// A horizon of -2 fails its check, and the warning is drawn in the strip 30 pixels below gMaxY.
TEST_F(AccumulatingWealth, WarningInTheStrip) {
    solve(4, {"-2"});
    expectWarning(paint(), w().gMaxY + 30);
}

// Results rows start at L + 50, 25 pixels apart, with values right-aligned at 610. Only the solved
// wealth row is in kBlue, and the results screen draws no boxes.
TEST_F(AccumulatingWealth, ResultsWithTheSolvedLineInBlue) {
    solve(4, {"10", "100", "5", "7"});
    const RecordingGraphics g = paint();
    const Int64 L = w().gY(w().gLast(2));
    EXPECT_EQ(L, 32);
    expectAt(g, w().gMsg(w().gFirst(2)), 30, 32);
    expectAt(g, "Horizon:", 30, L + 50);
    expectRightAt(g, "10 years", 610, L + 50);
    expectAt(g, "Monthly saving:", 30, L + 75);
    expectRightAt(g, "$100.00", 610, L + 75);
    expectAt(g, "Annual growth rate of saving:", 30, L + 100);
    expectRightAt(g, "5.00%", 610, L + 100);
    expectAt(g, "Annual rate of return earned on savings:", 30, L + 125);
    expectRightAt(g, "7.00%", 610, L + 125);
    expectAt(g, "Wealth at end of horizon:", 30, L + 150, kBlue);
    expectRightAt(g, "$21,529.41", 610, L + 150, kBlue);
    EXPECT_TRUE(rects(g).empty());
}

// The solved rate's line and its box show the root (worked out in 40-digit
// arithmetic), not the first rate within 0.1% of the wealth.
TEST_F(AccumulatingWealth, SolvedRateShowsItsLastDigitRight) {
    // Each case gives the root to more digits than shown and the text that must appear. The
    // comments note where the iteration settled on a value that rounds to a different figure.
    expectSolvedRates({
        // The iteration settles at 25.5684 % after 34 steps.
        {3, {"20", "1000", "0", nullptr, "5000000"}, 25.56823171591, "25.57%"},
        // It settles at 7.0374 %, which read 7.04%.
        {3, {"9", "1172.30", "3.1", nullptr, "198445.62"}, 7.030719782106303, "7.03%"},
        // It settles at 10.5389 %, which read 10.54%.
        {2, {"1", "638.15", nullptr, "7", "8316.21"}, 10.50674535739303, "10.51%"},
    });
}

// The solved horizon, 119/12, shows as "9.92 years" in blue, while the typed wealth line keeps the
// default color.
TEST_F(AccumulatingWealth, SolvedHorizonShowsItsFractionOfAYear) {
    solve(0, {nullptr, "100", "0", "0", "12000"});
    const RecordingGraphics g = paint();
    const Int64 L = w().gY(w().gLast(2));
    expectAt(g, "Horizon:", 30, L + 50, kBlue);
    expectRightAt(g, "9.92 years", 610, L + 50, kBlue);
    expectAt(g, "Wealth at end of horizon:", 30, L + 150);
}

// On paper the values right-align at 490 instead of 610, in size 9 text. The fore color ends the
// page as black, not as the solved line's blue.
TEST_F(AccumulatingWealth, PrintedPage) {
    solve(3, {"10", "100", "5", nullptr, "21529.41"});
    const RecordingGraphics& page = print();
    const Int64 L = w().gY(w().gLast(2));
    expectAt(page, "Annual rate of return earned on savings:", 30, L + 125, kBlue);
    expectRightAt(page, "7.00%", 490, L + 125, kBlue);
    expectRightAt(page, "$21,529.41", 490, L + 150);
    EXPECT_EQ(text(page, "7.00%").size, 9);
    EXPECT_EQ(page.foreColor(), kBlack);
}

// On the printed data screen the labels keep their on-screen x of 100, and only the boxes move, to
// 510 - 120.
TEST_F(AccumulatingWealth, PrintedDataScreenMovesOnlyTheBoxes) {
    solve(4, {"10", "100", "5", "7"});
    press();  // "Data"
    const RecordingGraphics& page = print();
    expectAt(page, "Horizon (if 50 years, enter 50):", 100, w().gMinY + 12);
    const auto boxes = rects(page);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0]->x, 510 - 120);
}

// Screen numbers other than the data screen and the results screen produce no drawing operations.
TEST_F(AccumulatingWealth, OtherScreenNumbersDrawNothing) {
    w().gWindow = 3;
    EXPECT_TRUE(paint().ops.empty());
}

}  // namespace
