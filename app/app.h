#pragma once
// The application object: menu handlers, menu enabling and the answer to
// operating-system events.
#include <functional>
#include <map>
#include <string>

#include "framework/menu.h"

class MenuBar1 : public MenuBar {
public:
    MenuBar1();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
};

class app {
public:
    app() { Constructor(); }

    bool Event_HandleAppleEvent(const std::string& eventClass, const std::string& eventID);
    void Event_EnableMenuItems();
    bool _AppleAboutQVL_Action();
    bool _Accumulating_Action();
    bool _Spending_Action();
    bool _Retirement_Action();
    bool _LoanShop_Action();
    bool _FutureValue_Action();
    bool _AmortizedLoans_Action();
    bool _Bonds_Action();
    bool _Stocks_Action();
    bool _MeanVariance_Action();
    bool _Options_Action();
    bool _Technical_Action();
    bool _StockPE_Action();
    bool _Annuities_Action();
    bool _Print_Action();
    bool _IRR_Action();
    bool _College_Action();
    bool _WindowHelp_Action();
    bool _BuyLease_Action();
    bool _StocksMulti_Action();
    bool _TermStructure_Action();
    bool _TaxRates_Action();
    void recordControls();
    void Constructor() {}

    MenuBar* menuBar = nullptr;

    // Menu handlers bound by item Name.
    void addMenuHandler(const std::string& name, std::function<bool()> handler) { handlers_[name] = std::move(handler); }
    bool hasMenuHandler(const std::string& name) const { return handlers_.count(name) != 0; }
    // Runs the handler bound to the item Name; false when none is bound.
    bool invokeMenu(const std::string& name);
    std::size_t menuHandlerCount() const { return handlers_.size(); }

private:
    std::map<std::string, std::function<bool()>> handlers_;
};

namespace shared {
// The one menu bar, built on first request.
::MenuBar1& MenuBar1();
}  // namespace shared

// The registered application object.
app& App();

// Start-up: application object, menu bar and handlers, then the window.
void _EarlyStartup();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();
void _MakeDefaultView();
// Drops the application object and menu bar (tests start afresh with it).
void resetApplication();

// Global item accessors: each finds its item by Name in the application's
// menu bar.
MenuItem& AppleAboutQVL();
MenuItem& WindowHelp();
MenuItem& Options();
MenuItem& MeanVariance();
MenuItem& Technical();
MenuItem& StockPE();
MenuItem& StocksMulti();
MenuItem& Stocks();
MenuItem& TermStructure();
MenuItem& Bonds();
MenuItem& AmortizedLoans();
MenuItem& Annuities();
MenuItem& IRR();
MenuItem& FutureValue();
MenuItem& LoanShop();
MenuItem& BuyLease();
MenuItem& Retirement();
MenuItem& College();
MenuItem& TaxRates();
MenuItem& Spending();
MenuItem& Accumulating();
MenuItem& Print();
