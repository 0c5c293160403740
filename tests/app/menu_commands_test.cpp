// The calculator commands of the Planning and Valuation menus, and which
// menu items can be chosen on each screen.
#include <gtest/gtest.h>

#include "tests/screens/calculator_fixture.h"

namespace {

using MenuCommandTest = CalculatorTest;

struct Command {
    const char* item;
    Int64 code;
    const char* title;
};

const Command kCommands[] = {
    {"Accumulating", 3, "Accumulating Wealth"},
    {"Spending", 4, "Spending Wealth"},
    {"TaxRates", 5, "Federal Income Taxes"},
    {"College", 6, "College Planner"},
    {"Retirement", 7, "Retirement Planner"},
    {"BuyLease", 8, "Buy or Lease a Car?"},
    {"LoanShop", 10, "Loan Shopper"},
    {"FutureValue", 11, "Present Value"},
    {"IRR", 12, "Implicit Rate of Return"},
    {"Annuities", 13, "Annuities"},
    {"AmortizedLoans", 14, "Amortized Loans"},
    {"Bonds", 15, "Bonds"},
    {"TermStructure", 16, "Term Structure of Interest Rates"},
    {"Stocks", 17, "The Constant-Dividend-Growth Model"},
    {"StocksMulti", 18, "The Multi-Stage Dividend-Discount Model"},
    {"StockPE", 19, "A Price-Earnings Model"},
    {"Technical", 20, "Technical Analysis"},
    {"MeanVariance", 21, "Mean-Variance Analysis"},
    {"Options", 22, "Option Valuation"},
};

// Each command must set gWindow to 1, gPrint to 0 and gCheck to -1, leave gPrevProgram as it was,
// and show the Okay button. For Technical Analysis (code 20) its caption is "Begin". It must also
// repaint the whole 640 x 480 window.
TEST_F(MenuCommandTest, EachCommandSelectsItsCalculatorAndBuildsScreenOne) {
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.item);
        // Leave a state behind that the command has to replace.
        w().gWindow = 3;
        w().gPrint = 1;
        w().gCheck = 2;
        w().gPrevProgram = 7;
        // Cleared so that lastRepaint sees only the repaint of this command.
        tp.platform.invalidations.clear();
        choose(c.item);
        EXPECT_EQ(w().gProgram, c.code);
        EXPECT_EQ(w().title(), c.title);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().gPrint, 0);
        EXPECT_EQ(w().gCheck, -1);
        EXPECT_EQ(w().gPrevProgram, 7);
        EXPECT_TRUE(w().OkayButton().visible());
        EXPECT_EQ(w().OkayButton().caption(), c.code == 20 ? "Begin" : "Okay");
        EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
    }
}

// Typing 7 and clicking box 2 accepts box 1 (gBoxEntry 1). Choosing Bonds again must forget that
// entry, put the edit field back on box 1 and clear gPrint.
TEST_F(MenuCommandTest, ChoosingTheOpenCalculatorStartsItAfresh) {
    choose("Bonds");
    w().editBox().userSetText("7");
    clickBox(2);
    ASSERT_EQ(w().gBoxEntry(1), 1);
    w().gPrint = 1;
    choose("Bonds");
    EXPECT_EQ(w().gBoxEntry(1), 0);
    EXPECT_EQ(w().gBoxNumber, 1);
    EXPECT_EQ(w().gPrint, 0);
}

// One case: a program code and gPrint value, with the enabled state expected of Print, Help and
// About.
struct Enabling {
    Int64 program;
    Int64 print;
    bool printEnabled, helpEnabled, aboutEnabled;
};

// In these cases Print follows gPrint, Help is on only for the calculators (code 3 and up), and
// About is off only on the Help screen (code 2).
TEST_F(MenuCommandTest, EnablingFollowsScreenAndAcceptedCalculation) {
    const Enabling cases[] = {
        {0, 0, false, false, true},   // before the window opened
        {1, 0, false, false, true},   // About screen
        {2, 0, false, false, false},  // Help screen
        {3, 0, false, true, true},    // a calculator before its first calculation
        {15, 1, true, true, true},    // after an accepted calculation
        {20, 0, false, true, true},   // Technical Analysis never prints
        {22, 1, true, true, true},
    };
    for (const Enabling& c : cases) {
        SCOPED_TRACE(c.program);
        w().gProgram = c.program;
        w().gPrint = c.print;
        // Start from the opposite state: every item is set, none left alone.
        Print().setEnabled(!c.printEnabled);
        WindowHelp().setEnabled(!c.helpEnabled);
        AppleAboutQVL().setEnabled(!c.aboutEnabled);
        // Two calculator items start disabled, so the loop below shows that the enabling event
        // turns every calculator command back on, whatever the screen.
        menuItem("Bonds").setEnabled(false);
        menuItem("Accumulating").setEnabled(false);
        App().Event_EnableMenuItems();
        EXPECT_EQ(Print().enabled(), c.printEnabled);
        EXPECT_EQ(WindowHelp().enabled(), c.helpEnabled);
        EXPECT_EQ(AppleAboutQVL().enabled(), c.aboutEnabled);
        for (const Command& cmd : kCommands) EXPECT_TRUE(shared::MenuBar1().find(cmd.item)->enabled()) << cmd.item;
    }
}

// gPrint is set by hand to stand for an accepted calculation. Choosing another calculator resets
// it to 0, so the next enabling pass turns Print off.
TEST_F(MenuCommandTest, StartingACalculatorDisablesPrintAgain) {
    choose("Options");
    w().gPrint = 1;  // an accepted calculation
    App().Event_EnableMenuItems();
    ASSERT_TRUE(Print().enabled());
    choose("Annuities");
    App().Event_EnableMenuItems();
    EXPECT_FALSE(Print().enabled());
    EXPECT_TRUE(WindowHelp().enabled());
}

// Help takes program code 2 and keeps the open calculator's code, 15 for Bonds, in gPrevProgram.
// It must also ask for a repaint.
TEST_F(MenuCommandTest, HelpCommandCoversTheCalculatorWithTheHelpScreen) {
    choose("Bonds");
    tp.platform.invalidations.clear();
    choose("WindowHelp");
    EXPECT_EQ(w().gProgram, 2);
    EXPECT_EQ(w().gPrevProgram, 15);
    EXPECT_EQ(w().title(), "Help");
    EXPECT_FALSE(tp.platform.invalidations.empty());
}

}  // namespace
