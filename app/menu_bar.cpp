// The menu bar and its items, built once; the handler table binds the 22
// items that have handlers by Name.
#include <memory>
#include <stdexcept>

#include "app/app.h"

namespace {

struct ItemDef {
    const char* name;
    const char* text;
    MenuItem::Kind kind;
};

void setUp(MenuItem& item, const char* name, const char* text) {
    item.name = name;
    item.autoEnable = true;
    item.text = text;
    item.visible = true;
    item.keyboardShortcut = "";
}

void buildMenu(MenuBar& bar, const char* name, const char* text, std::initializer_list<ItemDef> items) {
    auto menu = std::make_unique<MenuItem>();
    setUp(*menu, name, text);
    bar.append(std::move(menu));
    for (const ItemDef& d : items) {
        auto item = std::make_unique<MenuItem>(d.kind);
        setUp(*item, d.name, d.text);
        MenuItem* parent = bar.child(name);
        if (!parent) throw std::logic_error(std::string("no menu named ") + name);
        parent->append(std::move(item));
    }
}

constexpr auto Plain = MenuItem::Kind::Plain;

}  // namespace

MenuBar1::MenuBar1() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

void MenuBar1::Untitled0() {
    buildMenu(*this, "File", "File", {{"Print", "Print", Plain}, {"FileQuit", "Quit", MenuItem::Kind::Quit}});
}

void MenuBar1::Untitled1() {
    buildMenu(*this, "Planning", "Planning",
              {{"Accumulating", "Accumulating Wealth", Plain},
               {"Spending", "Spending Wealth", Plain},
               {"TaxRates", "Federal Income Taxes", Plain},
               {"College", "College Planner", Plain},
               {"Retirement", "Retirement Planner", Plain},
               {"BuyLease", "Buy or Lease a Car?", Plain},
               {"LoanShop", "Loan Shopper", Plain}});
}

void MenuBar1::Untitled2() {
    buildMenu(*this, "Valuation", "Valuation",
              {{"FutureValue", "Present/Future Value", Plain},
               {"IRR", "Implicit Return", Plain},
               {"Annuities", "Annuities", Plain},
               {"AmortizedLoans", "Amortized Loans", Plain},
               {"Bonds", "Bonds", Plain},
               {"TermStructure", "Term Structure", Plain},
               {"Stocks", "Stocks (Dividend-Discount)", Plain},
               {"StocksMulti", "Stocks (Multi-Stage)", Plain},
               {"StockPE", "Stocks (Price/Earnings)", Plain},
               {"Technical", "Technical Analysis", Plain},
               {"MeanVariance", "Mean-Variance Analysis", Plain},
               {"Options", "Options", Plain}});
}

void MenuBar1::Untitled3() {
    buildMenu(*this, "HelpMenu", "Help",
              {{"WindowHelp", "Help With this Window", Plain},
               {"UntitledMenu4", "", Plain},
               {"AppleAboutQVL", "About Quorvel's Financial Package ...", MenuItem::Kind::ApplicationAbout}});
}

void _ApplicationAddMenuHandlers() {
    app& a = App();
    // The order is the order in which the application declares its handlers.
    a.addMenuHandler("AppleAboutQVL", [&a] { return a._AppleAboutQVL_Action(); });
    a.addMenuHandler("Accumulating", [&a] { return a._Accumulating_Action(); });
    a.addMenuHandler("Spending", [&a] { return a._Spending_Action(); });
    a.addMenuHandler("Retirement", [&a] { return a._Retirement_Action(); });
    a.addMenuHandler("LoanShop", [&a] { return a._LoanShop_Action(); });
    a.addMenuHandler("FutureValue", [&a] { return a._FutureValue_Action(); });
    a.addMenuHandler("AmortizedLoans", [&a] { return a._AmortizedLoans_Action(); });
    a.addMenuHandler("Bonds", [&a] { return a._Bonds_Action(); });
    a.addMenuHandler("Stocks", [&a] { return a._Stocks_Action(); });
    a.addMenuHandler("MeanVariance", [&a] { return a._MeanVariance_Action(); });
    a.addMenuHandler("Options", [&a] { return a._Options_Action(); });
    a.addMenuHandler("Technical", [&a] { return a._Technical_Action(); });
    a.addMenuHandler("StockPE", [&a] { return a._StockPE_Action(); });
    a.addMenuHandler("Annuities", [&a] { return a._Annuities_Action(); });
    a.addMenuHandler("Print", [&a] { return a._Print_Action(); });
    a.addMenuHandler("IRR", [&a] { return a._IRR_Action(); });
    a.addMenuHandler("College", [&a] { return a._College_Action(); });
    a.addMenuHandler("WindowHelp", [&a] { return a._WindowHelp_Action(); });
    a.addMenuHandler("BuyLease", [&a] { return a._BuyLease_Action(); });
    a.addMenuHandler("StocksMulti", [&a] { return a._StocksMulti_Action(); });
    a.addMenuHandler("TermStructure", [&a] { return a._TermStructure_Action(); });
    a.addMenuHandler("TaxRates", [&a] { return a._TaxRates_Action(); });
}

namespace {
MenuItem& item(const char* name) {
    MenuItem* m = App().menuBar ? App().menuBar->find(name) : nullptr;
    if (!m) throw std::logic_error(std::string("no menu item named ") + name);
    return *m;
}
}  // namespace

MenuItem& AppleAboutQVL() { return item("AppleAboutQVL"); }
MenuItem& WindowHelp() { return item("WindowHelp"); }
MenuItem& Options() { return item("Options"); }
MenuItem& MeanVariance() { return item("MeanVariance"); }
MenuItem& Technical() { return item("Technical"); }
MenuItem& StockPE() { return item("StockPE"); }
MenuItem& StocksMulti() { return item("StocksMulti"); }
MenuItem& Stocks() { return item("Stocks"); }
MenuItem& TermStructure() { return item("TermStructure"); }
MenuItem& Bonds() { return item("Bonds"); }
MenuItem& AmortizedLoans() { return item("AmortizedLoans"); }
MenuItem& Annuities() { return item("Annuities"); }
MenuItem& IRR() { return item("IRR"); }
MenuItem& FutureValue() { return item("FutureValue"); }
MenuItem& LoanShop() { return item("LoanShop"); }
MenuItem& BuyLease() { return item("BuyLease"); }
MenuItem& Retirement() { return item("Retirement"); }
MenuItem& College() { return item("College"); }
MenuItem& TaxRates() { return item("TaxRates"); }
MenuItem& Spending() { return item("Spending"); }
MenuItem& Accumulating() { return item("Accumulating"); }
MenuItem& Print() { return item("Print"); }
