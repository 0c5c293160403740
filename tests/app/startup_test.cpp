// Start-up order, the menu bar and its handler table, operating-system events.
#include <gtest/gtest.h>

#include "app/app.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

// Each test starts from and leaves behind a reset application, so menus, handlers and windows
// built by one test never reach the next; tp is built before SetUp and outlives TearDown.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
    ScopedTestPlatform tp;
};

// _EarlyStartup must build the menu bar and its handlers while no window is open, and only
// _LateStartup opens the main window.
TEST_F(StartupTest, MenuBarAndHandlersExistBeforeTheWindow) {
    _EarlyStartup();
    EXPECT_FALSE(shared::mainWindowOpen());
    // The menus listed in the next test hold 2 + 7 + 12 + 3 = 24 items, and that test checks that
    // two of them, FileQuit and UntitledMenu4, have no handler.
    EXPECT_EQ(App().menuHandlerCount(), 22u);
    EXPECT_EQ(App().menuBar, &shared::MenuBar1());
    _LateStartup();
    EXPECT_TRUE(shared::mainWindowOpen());
}

TEST_F(StartupTest, MenusHoldTheirItemsInOrder) {
    _EarlyStartup();
    const MenuBar& bar = shared::MenuBar1();
    struct Expect {
        const char* menu;
        const char* text;
        std::vector<std::string> items;
    };
    // Each entry gives the menu's name, its shown text and its items' texts in order; the Help
    // menu's second item has empty text.
    const std::vector<Expect> expected = {
        {"File", "File", {"Print", "Quit"}},
        {"Planning", "Planning",
         {"Accumulating Wealth", "Spending Wealth", "Federal Income Taxes", "College Planner", "Retirement Planner",
          "Buy or Lease a Car?", "Loan Shopper"}},
        {"Valuation", "Valuation",
         {"Present/Future Value", "Implicit Return", "Annuities", "Amortized Loans", "Bonds", "Term Structure",
          "Stocks (Dividend-Discount)", "Stocks (Multi-Stage)", "Stocks (Price/Earnings)", "Technical Analysis",
          "Mean-Variance Analysis", "Options"}},
        {"HelpMenu", "Help", {"Help With this Window", "", "About Quorvel's Financial Package ..."}},
    };
    // ASSERT rather than EXPECT, since the loop below indexes both lists by the same m and i and
    // must stop on a size mismatch.
    ASSERT_EQ(bar.children().size(), expected.size());
    for (std::size_t m = 0; m < expected.size(); ++m) {
        const MenuItem& menu = *bar.children()[m];
        EXPECT_EQ(menu.name, expected[m].menu);
        EXPECT_EQ(menu.text, expected[m].text);
        ASSERT_EQ(menu.children().size(), expected[m].items.size());
        for (std::size_t i = 0; i < expected[m].items.size(); ++i) {
            EXPECT_EQ(menu.children()[i]->text, expected[m].items[i]);
            EXPECT_TRUE(menu.children()[i]->keyboardShortcut.empty());
        }
    }
    // Quit and About are told apart by their kind, not by a handler.
    EXPECT_EQ(bar.find("FileQuit")->kind(), MenuItem::Kind::Quit);
    EXPECT_EQ(AppleAboutQVL().kind(), MenuItem::Kind::ApplicationAbout);
    EXPECT_FALSE(App().hasMenuHandler("FileQuit"));
    EXPECT_FALSE(App().hasMenuHandler("UntitledMenu4"));
    EXPECT_EQ(&Print(), bar.find("Print"));
}

// Only the class "aevt" with the id "quit" is handled; the same id under another class is refused.
TEST_F(StartupTest, OnlyTheQuitRequestIsHandled) {
    _EarlyStartup();
    struct Case {
        const char* cls;
        const char* id;
        bool handled;
    };
    for (const Case& c : {Case{"aevt", "quit", true}, Case{"aevt", "odoc", false}, Case{"aevt", "pdoc", false},
                          Case{"aevt", "oapp", false}, Case{"misc", "quit", false}})
        EXPECT_EQ(App().Event_HandleAppleEvent(c.cls, c.id), c.handled) << c.cls << " " << c.id;
}

}  // namespace
