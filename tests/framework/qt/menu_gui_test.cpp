// The Qt menu bar built from the program's menu model: menus and items by
// text and Name, roles, no shortcuts, enabling, and choosing an item.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "tests/support/gui_harness.h"

namespace {

struct Item {
    const char* name;
    const char* text;
};

struct Menu {
    const char* name;
    const char* text;
    std::vector<Item> items;
};

// Built once, on the first call, as a function-local static, so every test gets the same vector by
// reference. Its order is the order of the bar and of each menu, and an item with empty text still
// counts toward the item sizes checked below.
const std::vector<Menu>& expectedMenus() {
    static const std::vector<Menu> menus = {
        {"File", "File", {{"Print", "Print"}, {"FileQuit", "Quit"}}},
        {"Planning",
         "Planning",
         {{"Accumulating", "Accumulating Wealth"},
          {"Spending", "Spending Wealth"},
          {"TaxRates", "Federal Income Taxes"},
          {"College", "College Planner"},
          {"Retirement", "Retirement Planner"},
          {"BuyLease", "Buy or Lease a Car?"},
          {"LoanShop", "Loan Shopper"}}},
        {"Valuation",
         "Valuation",
         {{"FutureValue", "Present/Future Value"},
          {"IRR", "Implicit Return"},
          {"Annuities", "Annuities"},
          {"AmortizedLoans", "Amortized Loans"},
          {"Bonds", "Bonds"},
          {"TermStructure", "Term Structure"},
          {"Stocks", "Stocks (Dividend-Discount)"},
          {"StocksMulti", "Stocks (Multi-Stage)"},
          {"StockPE", "Stocks (Price/Earnings)"},
          {"Technical", "Technical Analysis"},
          {"MeanVariance", "Mean-Variance Analysis"},
          {"Options", "Options"}}},
        {"HelpMenu",
         "Help",
         {{"WindowHelp", "Help With this Window"},
          {"UntitledMenu4", ""},
          {"AppleAboutQVL", "About Quorvel's Financial Package ..."}}},
    };
    return menus;
}

// The counts are checked with ASSERT before the loops, so indexing menuActions and items by the
// expected positions never runs past the end.
TEST(MenuGui, BarHoldsTheFourMenusWithTheirItemsInOrder) {
    auto& h = gui::Harness::start();
    const QList<QAction*> menuActions = h.menuBar().actions();
    const auto& expected = expectedMenus();
    ASSERT_EQ(menuActions.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        // menu() is null for an action that does not open a submenu, so the ASSERT stops before
        // title() is called on it.
        QMenu* menu = menuActions[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title().toStdString(), expected[m].text);
        EXPECT_EQ(menu->objectName().toStdString(), expected[m].name);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].items.size())) << expected[m].name;
        for (std::size_t i = 0; i < expected[m].items.size(); ++i) {
            QAction* a = items[static_cast<qsizetype>(i)];
            const Item& want = expected[m].items[i];
            EXPECT_EQ(a->text().toStdString(), want.text);
            EXPECT_EQ(a->objectName().toStdString(), want.name);
            // The empty item is a plain item, not a separator.
            EXPECT_FALSE(a->isSeparator()) << want.name;
            // Both forms are checked: shortcut() gives only the first key sequence, while
            // shortcuts() gives the whole list.
            EXPECT_TRUE(a->shortcut().isEmpty()) << want.name;
            EXPECT_TRUE(a->shortcuts().isEmpty()) << want.name;
            const std::string name = want.name;
            // Only two items carry a role: AppleAboutQVL gets AboutRole and FileQuit gets
            // QuitRole. Every other item must be NoRole, so an action left at Qt's default
            // TextHeuristicRole fails here.
            const QAction::MenuRole role = name == "AppleAboutQVL" ? QAction::AboutRole
                                           : name == "FileQuit"    ? QAction::QuitRole
                                                                   : QAction::NoRole;
            EXPECT_EQ(a->menuRole(), role) << want.name;
        }
    }
}

// Both directions are checked, so a mirror that only ever disables, or only reads the state once,
// fails.
TEST(MenuGui, ItemsFollowTheModelsEnabledState) {
    auto& h = gui::Harness::start();
    MenuItem& bonds = menuItem("Bonds");
    bonds.setEnabled(false);
    EXPECT_FALSE(h.host().actionFor("Bonds")->isEnabled());
    bonds.setEnabled(true);
    EXPECT_TRUE(h.host().actionFor("Bonds")->isEnabled());
}

TEST(MenuGui, OpeningAMenuRunsTheProgramsMenuEnabling) {
    auto& h = gui::Harness::start();
    // On the About screen right after start-up the program disables Print.
    Print().setEnabled(true);
    ASSERT_TRUE(h.host().actionFor("Print")->isEnabled());
    // Index 0 is File, as in expectedMenus. Emitting aboutToShow runs the enabling without opening
    // the menu on screen.
    QMenu* file = h.menuBar().actions().at(0)->menu();
    emit file->aboutToShow();
    EXPECT_FALSE(Print().enabled());
    EXPECT_FALSE(h.host().actionFor("Print")->isEnabled());
}

TEST(MenuGui, ChoosingAnItemRunsItsHandlerByName) {
    auto& h = gui::Harness::start();
    int runs = 0;
    App().addMenuHandler("TaxRates", [&runs] {
        ++runs;
        return false;
    });
    // True here means the item was delivered; the handler's own return value is not what
    // triggerMenu reports.
    EXPECT_TRUE(h.triggerMenu("TaxRates"));
    EXPECT_EQ(runs, 1);
    // The item without a handler runs nothing and harms nothing.
    EXPECT_TRUE(h.triggerMenu("UntitledMenu4"));
    EXPECT_TRUE(h.errors.empty());
}

TEST(MenuGui, ADisabledItemIsNotDelivered) {
    auto& h = gui::Harness::start();
    int runs = 0;
    App().addMenuHandler("Print", [&runs] {
        ++runs;
        return false;
    });
    // Nothing has been calculated yet, so the program keeps Print disabled.
    EXPECT_FALSE(h.triggerMenu("Print"));
    h.host().actionFor("Print")->trigger();
    EXPECT_EQ(runs, 0);
}

TEST(MenuGui, ACalculatorCommandRetitlesTheWindow) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    // The title is the chosen item's text.
    EXPECT_EQ(h.host().windowTitle().toStdString(), "Bonds");
    // Menu enabling runs after each handler, so Help follows at once.
    EXPECT_TRUE(h.host().actionFor("WindowHelp")->isEnabled());
}

}  // namespace
