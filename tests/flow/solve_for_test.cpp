// The radio buttons: which box is solved for, and the plain choices.
#include <gtest/gtest.h>

#include <string>

#include "flow/solve_for.h"
#include "tests/screens/calculator_fixture.h"

namespace {

using SolveForTest = CalculatorTest;

void click(MainWindow& w, Int64 radio) { w.choiceButton(radio).userClick(); }

// Accumulating starts solving for box 5, which is hidden. Radio 1 hides box 2, where the field
// holds "20", so that text is committed first. The field then moves to the box just shown again,
// box 5.
TEST_F(SolveForTest, HidingTheBoxUnderTheFieldCommitsItFirst) {
    choose("Accumulating");
    // An earlier calculation solved for the wealth in box 5.
    w().gBoxVal(5) = 1234.56;
    w().gBoxEntry(5) = 1;
    clickBox(2);
    type("20");
    tp.platform.invalidations.clear();
    click(w(), 1);  // solve for the monthly saving, box 2
    EXPECT_EQ(w().gChoice, 1);
    EXPECT_EQ(w().gBoxEntry(2), 1);
    EXPECT_EQ(w().gBoxVal(2), 20);
    EXPECT_EQ(w().gBoxNumber, 5);
    EXPECT_EQ(w().editBox().top(), w().gBoxTop(5) + 2);
    EXPECT_EQ(w().editBox().left(), w().gBoxLeft(5) + 2);
    EXPECT_EQ(w().editBox().text(), "1234.56");
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_TRUE(focused(w().editBox()));
    for (Int64 k = 1; k <= 5; ++k) EXPECT_EQ(w().gBoxVisible(k), k == 2 ? 0 : 1) << k;
    // The whole column, with the radio buttons' rows below it.
    EXPECT_EQ(lastRepaint(), (Rect{509, w().gBoxTop(1) - 1, 102, 5 * 18 + 122}));
}

// Hiding box 2 does not touch the field on box 1, so its "7" stays typed but uncommitted, and
// focus stays there.
TEST_F(SolveForTest, FieldOnAnotherBoxStaysWithItsText) {
    choose("Accumulating");
    type("7");
    click(w(), 1);
    EXPECT_EQ(w().gBoxNumber, 1);
    EXPECT_EQ(w().editBox().text(), "7");
    EXPECT_EQ(w().gBoxEntry(1), 0);  // not committed yet
    EXPECT_TRUE(focused(w().editBox()));
    EXPECT_EQ(w().gBoxVisible(2), 0);
    EXPECT_EQ(w().gBoxVisible(5), 1);
}

TEST_F(SolveForTest, ChooseVariableBringsBackEveryOtherBox) {
    choose("AmortizedLoans");
    w().gBoxVisible(3) = 0;
    // `chooseVariable` hides only the chosen box and shows every other one, including box 3, which
    // had been hidden by hand.
    solvefor::chooseVariable(w(), 0);
    EXPECT_EQ(w().gChoice, 0);
    for (Int64 k = 1; k <= 5; ++k) EXPECT_EQ(w().gBoxVisible(k), k == 1 ? 0 : 1) << k;
}

struct PairCase {
    const char* item;
    Int64 radio;
    // Where the field stands before the click, with "6.5" typed into it.
    Int64 fieldBox;  // where the field stands, with "6.5" typed
    Int64 choice;
    Int64 hidden;
    Int64 fieldAfter;
    const char* textAfter;
    // The range of boxes the radios choose between: exactly one of them is hidden after the click.
    Int64 firstCandidate, lastCandidate;
};

TEST_F(SolveForTest, TwoAndThreeBoxSwitches) {
    // Radio numbers map to `gChoice` differently per calculator: radio 0 gives choice 1 for Bonds
    // but 0 for Stocks. When the field was on the box that gets hidden, it moves to the box shown
    // again, which shows a blank or that box's value.
    const PairCase cases[] = {
        // Bonds, price solved: solve for the yield while the field is on it.
        {"Bonds", 0, 5, 1, 5, 6, " ", 5, 6},
        {"Options", 0, 5, 1, 5, 6, " ", 5, 6},
        // Back to the price while the field is elsewhere.
        {"Bonds", 1, 2, 2, 6, 2, "6.5", 5, 6},
        // Stocks, price solved (box 5): solve for the required return, box 4.
        {"Stocks", 1, 4, 1, 4, 5, "50", 3, 5},
        {"Stocks", 0, 1, 0, 3, 1, "6.5", 3, 5},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " radio " + std::to_string(c.radio));
        choose(c.item);
        // Stocks gets a price in box 5 beforehand, so the field that moves there shows "50".
        if (std::string(c.item) == "Stocks") {
            w().gBoxVal(5) = 50;  // a price typed before this calculator solved for it
            w().gBoxEntry(5) = 1;
        }
        // After `choose`, the field already stands on box 1.
        if (c.fieldBox != 1) clickBox(c.fieldBox);
        type("6.5");
        click(w(), c.radio);
        EXPECT_EQ(w().gChoice, c.choice);
        for (Int64 k = c.firstCandidate; k <= c.lastCandidate; ++k) EXPECT_EQ(w().gBoxVisible(k), k == c.hidden ? 0 : 1) << k;
        EXPECT_EQ(w().gBoxNumber, c.fieldAfter);
        EXPECT_EQ(w().editBox().top(), w().gBoxTop(c.fieldAfter) + 2);
        EXPECT_EQ(w().editBox().text(), c.textAfter);
        EXPECT_TRUE(w().editBox().visible());
        // When the field stood on the box being hidden, the typed 6.5 is committed into that box
        // before the box is hidden.
        if (c.fieldBox == c.hidden) {
            EXPECT_EQ(w().gBoxEntry(c.hidden), 1);
            EXPECT_EQ(w().gBoxVal(c.hidden), 6.5);
        }
        const Int64 count = c.lastCandidate - c.firstCandidate + 1;
        // The repaint is the candidate boxes' column, count*18 + 32 high: 68 for Bonds' boxes 5
        // and 6, 86 for Stocks' boxes 3 to 5.
        EXPECT_EQ(lastRepaint(), (Rect{539, w().gBoxTop(c.firstCandidate) - 1, 72, count * 18 + 32}));
    }
}

TEST_F(SolveForTest, TheRadioAlreadyOnOnlyRepaints) {
    choose("Bonds");
    type("3");
    tp.platform.invalidations.clear();
    // Bonds starts on choice 2 with box 6 hidden, so radio 1 is already on. The click repaints
    // once and neither commits the field's "3" nor moves it.
    click(w(), 1);
    EXPECT_EQ(w().gChoice, 2);
    EXPECT_EQ(w().gBoxVisible(6), 0);
    EXPECT_EQ(w().gBoxVisible(5), 1);
    EXPECT_EQ(w().gBoxEntry(1), 0);
    EXPECT_EQ(w().editBox().text(), "3");
    EXPECT_EQ(tp.platform.invalidations.size(), 1u);
}

TEST_F(SolveForTest, SolveForRadiosActOnlyOnTheDataScreen) {
    for (const char* item : {"Bonds", "Stocks", "Options"}) {
        SCOPED_TRACE(item);
        choose(item);
        const Int64 choice = w().gChoice;
        // Off screen 1 the solve-for radios leave the choice alone and repaint nothing.
        w().gWindow = 2;
        tp.platform.invalidations.clear();
        click(w(), 0);
        EXPECT_EQ(w().gChoice, choice);
        EXPECT_TRUE(tp.platform.invalidations.empty());
    }
}

TEST_F(SolveForTest, FilingStatusOnlyRecords) {
    choose("TaxRates");
    tp.platform.invalidations.clear();
    // For TaxRates a radio only sets `gChoice`, hiding no box and repainting nothing.
    click(w(), 3);
    EXPECT_EQ(w().gChoice, 3);
    EXPECT_EQ(w().gBoxVisible(1), 1);
    EXPECT_TRUE(tp.platform.invalidations.empty());
}

TEST_F(SolveForTest, StocksMultiStageSetupRadios) {
    choose("StocksMulti");
    w().OkayButton().setVisible(false);
    // Radios 8, 6 and 7 set the frequency: `gK` 12, 2 and 4, with its two names. Choosing one
    // shows the Okay button.
    click(w(), 8);
    EXPECT_EQ(w().gK, 12);
    EXPECT_EQ(w().gName1, "monthly");
    EXPECT_EQ(w().gName2, "months");
    EXPECT_TRUE(w().OkayButton().visible());
    click(w(), 6);
    EXPECT_EQ(w().gK, 2);
    EXPECT_EQ(w().gName1, "semi-annual");
    EXPECT_EQ(w().gName2, "half-years");
    click(w(), 7);
    EXPECT_EQ(w().gK, 4);
    EXPECT_EQ(w().gName1, "quarterly");
    EXPECT_EQ(w().gName2, "quarters");
    // Radio 2 is a stage choice, giving `gChoice` 3, and leaves `gK` at 4.
    click(w(), 2);
    EXPECT_EQ(w().gChoice, 3);
    EXPECT_EQ(w().gK, 4);
    // Picking a stage leaves the frequency selected: the rows are separate groups.
    EXPECT_TRUE(w().choiceButton(7).value());
    EXPECT_TRUE(w().choiceButton(2).value());
    EXPECT_FALSE(w().choiceButton(0).value());
}

TEST_F(SolveForTest, StocksMultiStageDataScreenSwitch) {
    choose("StocksMulti");
    // The data screen: twelve boxes, the price (box 12) solved.
    w().gWindow = 2;
    // A data screen built by hand: twelve boxes 30 apart from y 100, box 12 hidden and `gM` 2.
    graphModule.gNumBoxes = 12;
    w().gWidth = 70;
    w().gHeight = 18;
    for (Int64 k = 1; k <= 12; ++k) {
        w().gBoxLeft(k) = 400;
        w().gBoxTop(k) = 100 + 30 * (k - 1);
        w().gBoxVisible(k) = 1;
        w().gBoxEntry(k) = 0;
    }
    w().gBoxVisible(12) = 0;
    w().gM = 2;
    w().gBoxNumber = 11;
    w().editBox().userSetText("8");
    click(w(), 0);  // solve for the required return, where the field stands
    EXPECT_EQ(w().gM, 1);
    EXPECT_EQ(w().gBoxVal(11), 8);
    EXPECT_EQ(w().gBoxVisible(11), 0);
    EXPECT_EQ(w().gBoxVisible(12), 1);
    EXPECT_EQ(w().gBoxNumber, 12);
    EXPECT_EQ(w().editBox().text(), " ");
    // The repaint spans boxes 11 and 12: left 400 - 1, top 400 - 1 (box 11's top is 100 + 30*10 =
    // 400), width 70 + 2 and height 2*18 + 32 = 68.
    EXPECT_EQ(lastRepaint(), (Rect{399, 399, 72, 68}));
}

TEST_F(SolveForTest, TechnicalAnalysisReasonShowsOkayOnceAChartIsPicked) {
    choose("Technical");
    w().OkayButton().setVisible(false);
    w().gChoice = 0;
    // In both presses `gM` is the radio's number plus one. The Okay button appears only when
    // `gChoice` is 2, not when it is 0.
    click(w(), 3);
    EXPECT_EQ(w().gM, 4);
    EXPECT_FALSE(w().OkayButton().visible());
    w().gChoice = 2;
    click(w(), 5);
    EXPECT_EQ(w().gM, 6);
    EXPECT_TRUE(w().OkayButton().visible());
}

TEST_F(SolveForTest, MeanVarianceSetupRecordsEachPair) {
    choose("MeanVariance");
    tp.platform.invalidations.clear();
    struct Case {
        Int64 radio;
        Int64 choice, k, m;
    };
    // The radios work in pairs: 0 and 1 set `gChoice`, 2 and 3 set `gK`, and 4 and 5 set `gM`. The
    // first radio of a pair sets 1 and the second sets 2, and the other values stay as they were.
    for (const Case& c : {Case{3, 1, 2, 1}, Case{1, 2, 2, 1}, Case{5, 2, 2, 2}, Case{0, 1, 2, 2}, Case{2, 1, 1, 2},
                          Case{4, 1, 1, 1}}) {
        click(w(), c.radio);
        EXPECT_EQ(w().gChoice, c.choice) << c.radio;
        EXPECT_EQ(w().gK, c.k) << c.radio;
        EXPECT_EQ(w().gM, c.m) << c.radio;
    }
    EXPECT_TRUE(tp.platform.invalidations.empty());
}

TEST_F(SolveForTest, ARadioButtonOutsideTheSetIsIgnored) {
    choose("Accumulating");
    // A radio button that is not one of the window's choice buttons leaves Accumulating's default
    // choice 4 and its hidden box 5 as they were.
    RadioButton stranger("otherButton", 1);
    w().choiceButton_Action(stranger);
    EXPECT_EQ(w().gChoice, 4);
    EXPECT_EQ(w().gBoxVisible(5), 0);
}

}  // namespace
