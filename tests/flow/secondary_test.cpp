// The "Data" button: back to the data screen from a results, table or graph
// screen, with every value kept.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/calculator_fixture.h"

namespace {

using SecondaryTest = CalculatorTest;

// What a results, table or graph screen leaves behind.
void leaveForResults(MainWindow& w, Int64 screen) {
    // Gives every box the value 10*k and marks it entered, so the test can check that the return
    // keeps each one. It also hides the field and all nine radios and shows the Data button and
    // the table bar, as a results screen would.
    for (Int64 k = 1; k <= graphModule.gNumBoxes; ++k) {
        w.gBoxVal(k) = 10 * k;
        w.gBoxEntry(k) = 1;
    }
    w.gWindow = screen;
    w.gBoxShow = 0;
    w.gPrint = 1;
    w.editBox().setVisible(false);
    for (Int64 i = 0; i <= 8; ++i) w.choiceButton(i).setVisible(false);
    w.ColorButton(0).setVisible(true);
    w.ResultsScrollBar().setVisible(true);
    w.OkayButton().setCaption("Table");
}

struct DataCase {
    const char* item;
    Int64 from;        // screen the button is pressed on
    Int64 back;        // data screen
    Int64 radios;      // radio buttons shown again: 0..radios-1
    bool barHidden;    // the table's scroll bar is hidden again
    // How many times the press invalidates the whole 640 by 480 window.
    Int64 fullRepaints;
};

TEST_F(SecondaryTest, DataKeepsEveryValue) {
    // MeanVariance goes back to its screen 2; the rest go back to screen 1. Annuities and
    // MeanVariance leave the table bar showing, while AmortizedLoans shows five radios again and
    // Bonds two.
    const DataCase cases[] = {
        {"Retirement", 2, 1, 0, true, 2},
        {"Annuities", 5, 1, 0, false, 2},
        {"AmortizedLoans", 5, 1, 5, true, 1},
        {"Bonds", 5, 1, 2, true, 1},
        {"MeanVariance", 3, 2, 0, false, 1},
    };
    for (const DataCase& c : cases) {
        SCOPED_TRACE(c.item);
        choose(c.item);
        const Int64 choice = w().gChoice;
        const Int64 current = w().gBoxNumber;
        leaveForResults(w(), c.from);
        // `gCheck` is -1 before the press, so the test can see that the Data button does not run
        // the checks again.
        w().gCheck = -1;
        tp.platform.invalidations.clear();
        w().ColorButton(0).userPush();
        EXPECT_EQ(w().gWindow, c.back);
        EXPECT_EQ(w().gBoxShow, 1);
        EXPECT_EQ(w().OkayButton().caption(), "Okay");
        EXPECT_TRUE(w().editBox().visible());
        EXPECT_TRUE(focused(w().editBox()));
        EXPECT_FALSE(w().ColorButton(0).visible());
        EXPECT_EQ(w().ResultsScrollBar().visible(), !c.barHidden);
        for (Int64 i = 0; i <= 8; ++i) EXPECT_EQ(w().choiceButton(i).visible(), i < c.radios) << i;
        for (Int64 k = 1; k <= graphModule.gNumBoxes; ++k) {
            EXPECT_EQ(w().gBoxVal(k), 10 * k) << k;
            EXPECT_EQ(w().gBoxEntry(k), 1) << k;
        }
        EXPECT_EQ(w().gChoice, choice);
        EXPECT_EQ(w().gBoxNumber, current);
        EXPECT_EQ(w().gPrint, 1);
        EXPECT_EQ(w().gCheck, -1);
        Int64 full = 0;
        // Only whole-window rectangles are counted; smaller repaints may come with them.
        for (const Rect& r : tp.platform.invalidations) full += r == Rect{0, 0, 640, 480};
        EXPECT_EQ(full, c.fullRepaints);
    }
}

TEST_F(SecondaryTest, BondsPutsTheFieldBackOnItsBox) {
    choose("Bonds");
    // Clicking box 4 commits the "1000" typed into box 3; clicking box 3 again puts the current
    // box back there.
    clickBox(3);
    type("1000");
    clickBox(4);
    clickBox(3);
    leaveForResults(w(), 2);
    w().gBoxVal(3) = 1000;
    // On the results screen the field took the reinvestment rate.
    w().editBox().setVisible(true);
    w().editBox().setTop(300);
    w().editBox().setLeft(30);
    w().editBox().setText("5");
    // The field leaves the results screen's reinvestment rate and its "5" behind, and shows box
    // 3's committed 1000 at the box's place.
    w().ColorButton(0).userPush();
    EXPECT_EQ(w().gBoxNumber, 3);
    EXPECT_EQ(w().editBox().left(), w().gBoxLeft(3) + 2);
    EXPECT_EQ(w().editBox().top(), w().gBoxTop(3) + 2);
    EXPECT_EQ(w().editBox().text(), "1000");
    EXPECT_TRUE(w().choiceButton(0).visible());
    EXPECT_TRUE(w().choiceButton(1).visible());

    // An empty current box gets the single blank.
    leaveForResults(w(), 2);
    // The current box now holds a value with no entry, so the field shows one blank instead of the
    // value.
    w().gBoxEntry(3) = 0;
    w().ColorButton(0).userPush();
    EXPECT_EQ(w().editBox().text(), " ");
}

// Accumulating has no results screen, so pressing the Data button changes nothing and repaints
// nothing.
TEST_F(SecondaryTest, OtherCalculatorsIgnoreTheButtons) {
    choose("Accumulating");
    w().ColorButton(0).setVisible(true);
    tp.platform.invalidations.clear();
    w().ColorButton(0).userPush();
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_TRUE(w().ColorButton(0).visible());
    EXPECT_TRUE(tp.platform.invalidations.empty());
}

}  // namespace
