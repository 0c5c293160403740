#include "app/app.h"
#include "mainwindow/main_window.h"

// Menu enabling and the calculator commands.

void app::Event_EnableMenuItems() {
    ::MainWindow& w = shared::MainWindow();
    Print().setEnabled(w.gPrint == 1);
    // The calculator commands can always be chosen.
    for (MenuItem* item : {&Accumulating(), &Spending(), &TaxRates(), &College(), &Retirement(), &BuyLease(),
                           &LoanShop(), &FutureValue(), &IRR(), &Annuities(), &AmortizedLoans(), &Bonds(),
                           &TermStructure(), &Stocks(), &StocksMulti(), &StockPE(), &Technical(), &MeanVariance(),
                           &Options()})
        item->setEnabled(true);
    // Help exists only for a calculator's screens; About never covers Help.
    WindowHelp().setEnabled(w.gProgram > 2);
    AppleAboutQVL().setEnabled(w.gProgram != 2);
}

namespace {
// Every calculator command: select the calculator, title the window after
// it, and build its first screen.
bool startCalculator(Int64 code, const char* title) {
    ::MainWindow& w = shared::MainWindow();
    w.gProgram = code;
    w.setTitle(title);
    w.startProgram();
    return false;
}
}  // namespace

bool app::_Accumulating_Action() { return startCalculator(3, "Accumulating Wealth"); }
bool app::_Spending_Action() { return startCalculator(4, "Spending Wealth"); }
bool app::_TaxRates_Action() { return startCalculator(5, "Federal Income Taxes"); }
bool app::_College_Action() { return startCalculator(6, "College Planner"); }
bool app::_Retirement_Action() { return startCalculator(7, "Retirement Planner"); }
bool app::_BuyLease_Action() { return startCalculator(8, "Buy or Lease a Car?"); }
bool app::_LoanShop_Action() { return startCalculator(10, "Loan Shopper"); }
bool app::_FutureValue_Action() { return startCalculator(11, "Present Value"); }
bool app::_IRR_Action() { return startCalculator(12, "Implicit Rate of Return"); }
bool app::_Annuities_Action() { return startCalculator(13, "Annuities"); }
bool app::_AmortizedLoans_Action() { return startCalculator(14, "Amortized Loans"); }
bool app::_Bonds_Action() { return startCalculator(15, "Bonds"); }
bool app::_TermStructure_Action() { return startCalculator(16, "Term Structure of Interest Rates"); }
bool app::_Stocks_Action() { return startCalculator(17, "The Constant-Dividend-Growth Model"); }
bool app::_StocksMulti_Action() { return startCalculator(18, "The Multi-Stage Dividend-Discount Model"); }
bool app::_StockPE_Action() { return startCalculator(19, "A Price-Earnings Model"); }
bool app::_Technical_Action() { return startCalculator(20, "Technical Analysis"); }
bool app::_MeanVariance_Action() { return startCalculator(21, "Mean-Variance Analysis"); }
bool app::_Options_Action() { return startCalculator(22, "Option Valuation"); }

// The Help screen arrives with the help texts; until then the command does nothing.
bool app::_WindowHelp_Action() { return false; }
