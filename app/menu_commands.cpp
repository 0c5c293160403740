#include "app/app.h"
#include "mainwindow/main_window.h"

// Menu enabling and the calculator commands.
void app::Event_EnableMenuItems() {}
bool app::_Accumulating_Action() { return false; }
bool app::_Spending_Action() { return false; }
bool app::_Retirement_Action() { return false; }
bool app::_LoanShop_Action() { return false; }
bool app::_FutureValue_Action() { return false; }
bool app::_AmortizedLoans_Action() { return false; }
bool app::_Bonds_Action() { return false; }
bool app::_Stocks_Action() { return false; }
bool app::_MeanVariance_Action() { return false; }
bool app::_Options_Action() { return false; }
bool app::_Technical_Action() { return false; }
bool app::_StockPE_Action() { return false; }
bool app::_Annuities_Action() { return false; }
bool app::_IRR_Action() { return false; }
bool app::_College_Action() { return false; }
bool app::_WindowHelp_Action() { return false; }
bool app::_BuyLease_Action() { return false; }
bool app::_StocksMulti_Action() { return false; }
bool app::_TermStructure_Action() { return false; }
bool app::_TaxRates_Action() { return false; }
