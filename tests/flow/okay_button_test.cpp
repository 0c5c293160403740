// The main button: dispatch, commit of the typed entry, rejection, the
// return to the data screen, and the table scroll bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/table.h"
#include "calculators/timevalue/timevalue.h"
#include "flow/okay_button.h"
#include "tests/screens/calculator_fixture.h"

namespace {

using OkayButtonTest = CalculatorTest;

// One commit case: the text typed into the field, then the entry flag and the value the box should
// hold after `getValue`.
struct Commit {
    const char* text;
    Int64 entry;
    double value;
};

TEST_F(OkayButtonTest, GetValueCommitsTheFieldIntoTheCurrentBox) {
    // A blank or empty text leaves the box unentered at 0. Any other text marks it entered, even
    // "abc", which commits 0. "$1,000" gives 1000, "1.2.3" stops at 1.2, and "(4)" reads as -4.
    const Commit cases[] = {
        {"", 0, 0},     {" ", 0, 0},      {"abc", 1, 0},  {"$1,000", 1, 1000}, {"1.2.3", 1, 1.2},
        {"12.5", 1, 12.5}, {"-3", 1, -3}, {"1e5", 1, 1e5}, {"(4)", 1, -4},
    };
    for (const Commit& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        choose("Bonds");
        clickBox(3);
        // Box 3 starts entered at 99, so every case shows that the commit overwrites the old value
        // rather than keeping it.
        w().gBoxVal(3) = 99;
        w().gBoxEntry(3) = 1;
        w().editBox().userSetText(c.text);
        // Earlier repaints are dropped, so the one invalidation counted below is the commit's own.
        tp.platform.invalidations.clear();
        flow::getValue(w());
        EXPECT_EQ(w().gBoxEntry(3), c.entry);
        EXPECT_DOUBLE_EQ(w().gBoxVal(3), c.value);
        EXPECT_EQ(w().gBoxNumber, 3);
        EXPECT_FALSE(w().editBox().visible());
        // The commit hides the field but leaves its text as typed.
        EXPECT_EQ(w().editBox().text(), c.text);
        ASSERT_EQ(tp.platform.invalidations.size(), 1u);
        // Only box 3's own strip is repainted: x 539, one pixel above the box's top, 72 wide and
        // 20 high.
        EXPECT_EQ(tp.platform.invalidations[0], (Rect{539, w().gBoxTop(3) - 1, 72, 20}));
    }
}

TEST_F(OkayButtonTest, BadEntryPutsTheFieldOnTheRejectedBox) {
    choose("Bonds");
    w().editBox().setVisible(false);
    w().gBoxVal(2) = 20;
    w().gBoxEntry(2) = 1;
    w().gCheck = 2;
    // The rejected box is `gCheck`. The field moves onto it, 542 across and 2 below the box's top,
    // and shows the box's committed value, here "20".
    flow::badEntry(w());
    EXPECT_EQ(w().gBoxNumber, 2);
    EXPECT_EQ(w().editBox().left(), 542);
    EXPECT_EQ(w().editBox().top(), w().gBoxTop(2) + 2);
    EXPECT_EQ(w().editBox().text(), "20");
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_TRUE(focused(w().editBox()));

    w().gBoxVal(4) = 3;  // a value without an entry: the box is empty
    w().gCheck = 4;
    flow::badEntry(w());
    EXPECT_EQ(w().gBoxNumber, 4);
    EXPECT_EQ(w().editBox().text(), " ");
}

// With `gCheck` 0, no box is rejected: the field keeps its place, its text, the current box and
// focus, and nothing is committed.
TEST_F(OkayButtonTest, RejectionOfNoBoxLeavesTheFieldWhereItIs) {
    // The number of risky assets is typed into the field itself.
    choose("MeanVariance");
    type("9");
    w().editBox().setVisible(false);
    w().gBoxVal(0) = 0;
    w().gBoxEntry(0) = 0;
    const Int64 left = w().editBox().left(), top = w().editBox().top(), current = w().gBoxNumber;
    w().gCheck = 0;
    w().gWarning = "Please enter a whole number from 2 to 8.";
    tp.platform.invalidations.clear();
    // The second argument is the y of the warning strip, here 250 below the baseline of group 1's
    // last line; the one repaint is that full-width strip, 25 high.
    flow::rejectionStep(w(), w().gY(w().gLast(1)) + 250);
    EXPECT_EQ(w().editBox().left(), left);
    EXPECT_EQ(w().editBox().top(), top);
    EXPECT_EQ(w().editBox().text(), "9");
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_TRUE(focused(w().editBox()));
    EXPECT_EQ(w().gBoxNumber, current);
    EXPECT_EQ(w().gBoxVal(0), 0);
    EXPECT_EQ(w().gBoxEntry(0), 0);
    EXPECT_EQ(w().gCheck, 0);
    ASSERT_EQ(tp.platform.invalidations.size(), 1u);
    EXPECT_EQ(tp.platform.invalidations[0], (Rect{0, w().gY(w().gLast(1)) + 250, 640, 25}));
}

// `validationStep` commits the field into the current box before the checks judge the boxes.
TEST_F(OkayButtonTest, ValidationCommitsThenJudges) {
    choose("FutureValue");
    // Every amount 0: the first amount box (11) is rejected.
    type("2");
    // Box 1 gets the typed 2, and the checks reject box 11, the first amount, because every amount
    // is still 0.
    EXPECT_FALSE(flow::validationStep(w(), FVresults));
    EXPECT_EQ(w().gBoxEntry(1), 1);
    EXPECT_EQ(w().gBoxVal(1), 2);
    EXPECT_EQ(w().gCheck, 11);

    // 110 a year from now at 10%: worth 100 today.
    w().gBoxVal(1) = 1;
    w().gBoxVal(11) = 110;
    w().gBoxEntry(11) = 1;
    w().gBoxVal(21) = 10;
    w().gBoxEntry(21) = 1;
    w().gBoxNumber = 22;
    w().editBox().userSetText("0");
    EXPECT_TRUE(flow::validationStep(w(), FVresults));
    EXPECT_NEAR(w().gPV, 100, 1e-9);

    // Without the commit, the field's text stays out of the box.
    w().gBoxNumber = 21;
    w().editBox().userSetText("-200");
    // With the third argument false there is no commit, so box 21 keeps 10 even though the field
    // stands on it with "-200".
    EXPECT_TRUE(flow::validationStep(w(), FVresults, false));
    EXPECT_EQ(w().gBoxVal(21), 10);
}

TEST_F(OkayButtonTest, RejectedPressShowsTheWarningStripOnly) {
    choose("FutureValue");
    type("1");
    tp.platform.invalidations.clear();
    // A rejected press moves the field, blanked, onto box 11 and repaints only the warning strip,
    // never the whole 640 by 480 window.
    w().OkayButton().userPush();
    EXPECT_EQ(w().gCheck, 11);
    EXPECT_EQ(w().gBoxNumber, 11);
    EXPECT_EQ(w().editBox().text(), " ");
    EXPECT_TRUE(w().editBox().visible());
    // The strip with the band of Present/Future Value's answer lines round it.
    EXPECT_EQ(lastRepaint(), (Rect{0, w().gMaxY + 15, 640, 45}));
    for (const Rect& r : tp.platform.invalidations) EXPECT_NE(r, (Rect{0, 0, 640, 480}));
}

// Each case pretends a program with no main-button step. The press must leave the program, screen
// 1, box 1's uncommitted "5" and the field alone, and must repaint nothing.
TEST_F(OkayButtonTest, PressesWithoutABranchChangeNothing) {
    struct Case {
        Int64 program;
        const char* what;
    };
    std::vector<Case> cases = {Case{0, "no calculator"}, Case{1, "About screen"}, Case{9, "unassigned"},
                               Case{23, "unknown"}};
    // A calculator of the menus that has no main-button step yet, while
    // one is left.
    for (const calc::Row& r : calc::table())
        if (r.menu != calc::Menu::None && !r.okay) {
            cases.push_back(Case{r.code, "not built yet"});
            break;
        }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose("Accumulating");
        type("5");
        w().gProgram = c.program;
        tp.platform.invalidations.clear();
        w().OkayButton().userPush();
        EXPECT_EQ(w().gProgram, c.program);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().gBoxEntry(1), 0);
        EXPECT_TRUE(w().editBox().visible());
        EXPECT_TRUE(tp.platform.invalidations.empty());
    }
}

// Pressed while program 2 is showing, the button goes back to the program in `gPrevProgram` and
// clears `gPrint`.
TEST_F(OkayButtonTest, OkayOnTheHelpScreenReturnsToTheCalculator) {
    choose("Bonds");
    w().gPrevProgram = 15;
    w().gProgram = 2;
    w().OkayButton().userPush();
    EXPECT_EQ(w().gProgram, 15);
    EXPECT_EQ(w().gPrint, 0);
}

TEST_F(OkayButtonTest, DataReturnsToTheDataScreenWithEveryValueKept) {
    choose("IRR");
    type("1");
    clickBox(21);
    type("100");
    clickBox(41);
    type("95");
    ASSERT_TRUE(w().OkayButton().visible());
    // Box 1 holds 1, box 21 holds 100 and box 41 holds 95. The first press solves, moves to screen
    // 2 and turns the caption into "Data". The second press comes back.
    w().OkayButton().userPush();  // "Okay": the rate is found
    ASSERT_EQ(w().gCheck, -1);
    ASSERT_EQ(w().gWindow, 2);
    ASSERT_EQ(w().OkayButton().caption(), "Data");
    ASSERT_EQ(w().gPrint, 1);
    tp.platform.invalidations.clear();
    w().OkayButton().userPush();  // "Data"
    // The data screen comes back with the field on box 41, the last one typed into, showing its
    // "95". Every value and `gPrint` is kept, and the whole window is repainted.
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gBoxShow, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_TRUE(focused(w().editBox()));
    EXPECT_EQ(w().gBoxNumber, 41);
    EXPECT_EQ(w().editBox().text(), "95");
    EXPECT_EQ(w().gBoxVal(1), 1);
    EXPECT_EQ(w().gBoxVal(21), 100);
    EXPECT_EQ(w().gBoxVal(41), 95);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
}

TEST_F(OkayButtonTest, DoAgainReturnsToScreenTwoOfTheSetupCalculators) {
    struct Case {
        const char* item;
        Int64 screen;
    };
    // Bonds and Annuities go back to screen 1; StocksMulti and MeanVariance go back to screen 2.
    for (const Case& c : {Case{"Bonds", 1}, Case{"StocksMulti", 2}, Case{"MeanVariance", 2}, Case{"Annuities", 1}}) {
        SCOPED_TRACE(c.item);
        choose(c.item);
        w().gWindow = 3;
        w().gBoxShow = 0;
        // `gCheck` is set to 4 so the test can show that `doAgain` leaves it untouched while it
        // resets the caption and the field.
        w().gCheck = 4;
        w().editBox().setVisible(false);
        w().OkayButton().setCaption("Graph");
        flow::doAgain(w());
        EXPECT_EQ(w().gWindow, c.screen);
        EXPECT_EQ(w().gBoxShow, 1);
        EXPECT_EQ(w().gCheck, 4);
        EXPECT_EQ(w().OkayButton().caption(), "Okay");
        EXPECT_TRUE(w().editBox().visible());
        EXPECT_TRUE(focused(w().editBox()));
    }
}

// Window height, the baseline of group 5's last line, and the table's row count; then the expected
// visible line count and the bar's state.
struct ScrollCase {
    Int64 height, baseline, rows;
    Int64 lines;
    bool shown;
    Int64 top, barHeight, maximum;
};

TEST_F(OkayButtonTest, TableScrollBarAppearsWhenRowsDoNotFit) {
    // In these numbers, lines = max(1, (height - 90 - baseline) / 15), and the bar shows only when
    // rows exceed lines. Its top is baseline + 50, its height is lines*15 + 5 and its maximum is
    // rows - lines + 1. For example, 24 rows give top 82, height 345 + 5 = 350 and maximum 24 - 23
    // + 1 = 2.
    const ScrollCase cases[] = {
        {480, 32, 23, 23, false, 0, 0, 0},  // (480 - 90 - 32) / 15 = 23.9: all 23 rows fit
        {480, 32, 24, 23, true, 82, 350, 2},
        {480, 100, 40, 19, true, 150, 290, 22},
        {300, 32, 20, 11, true, 82, 170, 10},  // a window shrunk to a small display
        {150, 100, 10, 1, true, 150, 20, 10},  // no room at all: still one row
        {150, 100, 1, 1, false, 0, 0, 0},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.baseline) + " " + std::to_string(c.rows));
        choose("Annuities");
        w().setHeight(c.height);
        ScrollBar& bar = w().ResultsScrollBar();
        // The bar starts hidden at top 7 and value 5, so the hidden cases show that the setup
        // leaves it untouched.
        bar.setVisible(false);
        bar.setTop(7);
        bar.setMaximum(30);
        bar.setValue(5);
        w().gFirst(5) = 10;
        w().gLast(5) = 11;
        w().gY(11) = c.baseline;
        flow::tableScrollSetUp(w(), 5, c.rows);
        EXPECT_EQ(w().gNumLines, c.lines);
        EXPECT_EQ(bar.visible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(bar.top(), c.top);
            EXPECT_EQ(bar.height(), c.barHeight);
            EXPECT_EQ(bar.maximum(), c.maximum);
            EXPECT_EQ(bar.value(), 1);
            EXPECT_EQ(bar.minimum(), 1);
        } else {
            EXPECT_EQ(bar.top(), 7);
            EXPECT_EQ(bar.value(), 5);
        }
    }
}

}  // namespace
