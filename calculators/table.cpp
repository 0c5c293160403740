/*
 * Builds the table that ties each screen code to its calculator's routines and settings, and looks
 * rows up by code. buildTable lists the rows with designated initializers, so any field a row
 * leaves out keeps Row's default. table() builds the list once, and every lookup goes through it.
 * row() scans for a code and falls back to the front row, isCalculator treats a row with a menu as
 * a calculator, and screenOverlay calls a row's overlay only when one is set.
 */
#include "calculators/table.h"

#include "calculators/meanvariance/mean_variance_screens.h"
#include "calculators/meanvariance/mean_variance_texts.h"
#include "calculators/planning/accumulating_wealth.h"
#include "calculators/planning/buy_or_lease.h"
#include "calculators/planning/college_planner.h"
#include "calculators/planning/income_taxes.h"
#include "calculators/planning/loan_shopper.h"
#include "calculators/planning/planning_screens.h"
#include "calculators/planning/planning_texts.h"
#include "calculators/planning/retirement.h"
#include "calculators/planning/spending_wealth.h"
#include "calculators/stocks/stocks.h"
#include "calculators/stocks/stocks_texts.h"
#include "calculators/technical/technical.h"
#include "calculators/technical/technical_texts.h"
#include "calculators/timevalue/timevalue.h"
#include "calculators/timevalue/timevalue_texts.h"
#include "flow/solve_for.h"
#include "help/help_screen.h"
#include "mainwindow/main_window.h"
#include "mainwindow/shell.h"
#include "screens/first_screen.h"

// One row per screen code. A calculator not built yet has its menu command,
// title and first screen; its other routines stay null until it arrives.

namespace calc {

namespace {

using screens::kAtXpixel;
using screens::kCentredXpixel;
using screens::kNoXpixel;
using screens::radioColumn;

// A first screen made of one box column (see screens::ColumnScreen).
#define QFP_COLUMN(...) [](MainWindow& w) { screens::boxColumnScreen(w, {__VA_ARGS__}); }

// Rows name their routines directly or through small lambdas. The About and Help lambdas adapt
// helpers that take no Page to the paint signature. QFP_COLUMN wraps its arguments in braces and
// passes them as the ColumnScreen of screens::boxColumnScreen, so their order must match that
// struct's fields. Calculators without their own first-screen routine use the macro, and those
// with radio buttons pass their radio layout inside it.
std::vector<Row> buildTable() {
    // Designated initializers must follow the order in which Row declares its fields, so a field
    // set out of order will not compile. Every row with a print routine reuses its paint routine,
    // which receives the Page it draws on. FutureValue and StockPE also name a helpScreen routine
    // that picks among their help texts from the window's state; for StockPE that state is gType
    // and gCheck. Technical sets no description and no results routine, and its Okay runs
    // technicalPlay.
    return {
        {.code = None},
        {.code = About, .paint = [](const MainWindow& w, Graphics& g, const screens::Page&) { mainwindow::paintAbout(w, g); }},
        {.code = Help, .paint = [](const MainWindow& w, Graphics& g, const screens::Page&) { paintHelp(w, g); }, .okay = [](MainWindow& w) { mainwindow::restoreWindow(w); }},

        // ---- Planning
        {.code = Accumulating, .menuItem = "Accumulating", .menu = Menu::Planning,
         .menuText = "Accumulating Wealth", .title = "Accumulating Wealth",
         .description = planning::accumulatingDescription, .help = planning::accumulatingHelp,
         .firstScreen = QFP_COLUMN(Accumulating, kCentredXpixel, 30, 5, 5, radioColumn(0, 5, kAtXpixel, 0), 4, 4),
         .results = planning::accumulatingResults, .paint = planning::paintAccumulating,
         .okay = planning::flowAccumulating, .choice = solvefor::chooseOfFive,
         .print = planning::paintAccumulating, .boxWidth = 100, .boxDigits = 10},
        {.code = Spending, .menuItem = "Spending", .menu = Menu::Planning,
         .menuText = "Spending Wealth", .title = "Spending Wealth",
         .description = planning::spendingDescription, .help = planning::spendingHelp,
         .firstScreen = QFP_COLUMN(Spending, kCentredXpixel, 30, 5, 5, radioColumn(0, 5, kAtXpixel, 0), 4, 4),
         .results = planning::spendingResults, .paint = planning::paintSpending, .okay = planning::flowSpending,
         .choice = solvefor::chooseOfFive, .print = planning::paintSpending, .boxWidth = 100, .boxDigits = 10},
        {.code = TaxRates, .menuItem = "TaxRates", .menu = Menu::Planning,
         .menuText = "Federal Income Taxes", .title = "Federal Income Taxes",
         .description = planning::taxesDescription, .help = planning::taxesHelp,
         .firstScreen = planning::taxesFirstScreen,
         .results = planning::taxResults, .paint = planning::paintTaxes, .okay = planning::flowTaxes,
         .choice = planning::taxRatesChoice, .print = planning::paintTaxes, .boxDigits = 12},
        {.code = College, .menuItem = "College", .menu = Menu::Planning,
         .menuText = "College Planner", .title = "College Planner",
         .description = planning::collegeDescription, .help = planning::collegeHelp,
         .firstScreen = QFP_COLUMN(College, 20, 20, 5, 0, {}, -1, 0),
         .results = planning::collegeResults, .paint = planning::paintCollege, .okay = planning::flowCollege,
         .print = planning::paintCollege},
        {.code = Retirement, .menuItem = "Retirement", .menu = Menu::Planning,
         .menuText = "Retirement Planner", .title = "Retirement Planner",
         .description = planning::retirementDescription, .help = planning::retirementHelp,
         .firstScreen = QFP_COLUMN(Retirement, 20, 20, 10, 0, {}, -1, 0),
         .results = planning::retirementResults,
         .paint = planning::paintRetirement,
         .okay = planning::flowRetirement,
         .secondary = planning::retirementData,
         .print = planning::paintRetirement,
         .overlay = planning::retirementOverlay},
        {.code = BuyLease, .menuItem = "BuyLease", .menu = Menu::Planning,
         .menuText = "Buy or Lease a Car?", .title = "Buy or Lease a Car?",
         .description = planning::buyLeaseDescription, .help = planning::buyLeaseHelp,
         .firstScreen = QFP_COLUMN(BuyLease, 20, 20, 6, 0, {}, -1, 0),
         .results = planning::buyLeaseResults,
         .paint = planning::paintBuyLease,
         .okay = planning::flowBuyLease,
         .print = planning::paintBuyLease},
        {.code = LoanShop, .menuItem = "LoanShop", .menu = Menu::Planning,
         .menuText = "Loan Shopper", .title = "Loan Shopper",
         .description = planning::loanShopDescription, .help = planning::loanShopHelp,
         .firstScreen = QFP_COLUMN(LoanShop, 20, 20, 6, 0, {}, -1, 0),
         .results = planning::loanShopResults,
         .paint = planning::paintLoanShop,
         .okay = planning::flowLoanShop,
         .print = planning::paintLoanShop},

        // ---- Valuation: time value
        {.code = FutureValue, .menuItem = "FutureValue", .menu = Menu::Valuation,
         .menuText = "Present/Future Value", .title = "Present Value",
         .description = timevalue::futureValueDescription, .help = timevalue::futureValueHelp,
         .helpScreen = timevalue::futureValueHelpScreen,
         .firstScreen = timevalue::futureValueFirstScreen,
         .results = FVresults,
         .paint = paintFutureValue,
         .okay = flowFutureValue,
         .print = paintFutureValue},
        {.code = IRR, .menuItem = "IRR", .menu = Menu::Valuation,
         .menuText = "Implicit Return", .title = "Implicit Rate of Return",
         .description = timevalue::irrDescription, .help = timevalue::irrHelp,
         .firstScreen = timevalue::irrFirstScreen,
         .results = IRRResults,
         .paint = paintIRR,
         .okay = flowIRR,
         .print = paintIRR,
         .overlay = timevalue::irrOverlay},
        {.code = Annuities, .menuItem = "Annuities", .menu = Menu::Valuation,
         .menuText = "Annuities", .title = "Annuities",
         .description = timevalue::annuitiesDescription, .help = timevalue::annuitiesHelp,
         .firstScreen = QFP_COLUMN(Annuities, kNoXpixel, 17, 5, 0, {}, -1, 0),
         .results = annuityResults,
         .paint = paintAnnuities,
         .okay = flowAnnuities,
         .secondary = timevalue::annuitiesData,
         .print = paintAnnuities, .durationNote = true},
        {.code = AmortizedLoans, .menuItem = "AmortizedLoans", .menu = Menu::Valuation,
         .menuText = "Amortized Loans", .title = "Amortized Loans",
         .description = timevalue::amortizedDescription, .help = timevalue::amortizedHelp,
         .firstScreen = QFP_COLUMN(AmortizedLoans, kNoXpixel, 30, 5, 5, radioColumn(0, 5, 30, 0), 4, 4),
         .results = loanResults,
         .paint = paintAmortized,
         .okay = flowAmortized,
         .secondary = timevalue::amortizedData,
         .choice = solvefor::chooseOfFive,
         .print = paintAmortized,
         .boxWidth = 100, .boxDigits = 10, .durationNote = true},
        {.code = Bonds, .menuItem = "Bonds", .menu = Menu::Valuation,
         .menuText = "Bonds", .title = "Bonds",
         .description = timevalue::bondsDescription, .help = timevalue::bondsHelp,
         .firstScreen = QFP_COLUMN(Bonds, kNoXpixel, 20, 6, 6, {{0, 30, 120}, {1, 30, 150}}, 1, 2),
         .results = bondResults,
         .paint = paintBonds,
         .okay = flowBonds,
         .secondary = timevalue::bondsData,
         .choice = solvefor::switchFiveSix,
         .print = paintBonds, .durationNote = true},
        {.code = TermStructure, .menuItem = "TermStructure", .menu = Menu::Valuation,
         .menuText = "Term Structure", .title = "Term Structure of Interest Rates",
         .description = timevalue::termStructureDescription, .help = timevalue::termStructureHelp,
         .firstScreen = QFP_COLUMN(TermStructure, 20, 20, 4, 0, {}, -1, 0),
         .results = TermStructureResults,
         .paint = paintTermStructure,
         .okay = flowTermStructure,
         .print = paintTermStructure},

        // ---- Valuation: stocks, technical analysis, portfolios, options
        {.code = Stocks, .menuItem = "Stocks", .menu = Menu::Valuation,
         .menuText = "Stocks (Dividend-Discount)", .title = "The Constant-Dividend-Growth Model",
         .description = stocks::dividendDiscountDescription, .help = stocks::dividendDiscountHelp,
         .firstScreen = QFP_COLUMN(Stocks, kNoXpixel, 30, 5, 5, radioColumn(0, 3, 30, 2), 2, 2),
         .results = stockDivResults, .paint = paintStocks, .okay = flowStocks,
         .choice = stocks::stocksDividendChoice, .print = paintStocks, .durationNote = true},
        {.code = StocksMulti, .menuItem = "StocksMulti", .menu = Menu::Valuation,
         .menuText = "Stocks (Multi-Stage)", .title = "The Multi-Stage Dividend-Discount Model",
         .description = stocks::multiStageDescription, .help = stocks::multiStageHelp,
         .firstScreen = stocks::stocksMultiFirstScreen,
         .results = stockMultiResults, .paint = paintStocksMulti, .okay = flowStocksMulti,
         .choice = stocks::stocksMultiChoice, .print = paintStocksMulti, .dataWindow = 2,
         .durationNote = true},
        {.code = StockPE, .menuItem = "StockPE", .menu = Menu::Valuation,
         .menuText = "Stocks (Price/Earnings)", .title = "A Price-Earnings Model",
         .description = stocks::priceEarningsDescription, .help = stocks::priceEarningsHelp,
         .helpScreen = stocks::priceEarningsHelpScreen,
         .firstScreen = stocks::stockPEFirstScreen,
         .results = stockPEResults, .paint = paintStocksPE, .okay = flowStocksPE, .print = paintStocksPE},
        {.code = Technical, .menuItem = "Technical", .menu = Menu::Valuation,
         .menuText = "Technical Analysis", .title = "Technical Analysis",
         .help = technical::technicalHelp,
         .firstScreen = technical::technicalFirstScreen, .paint = technical::paintTechnical,
         .okay = technical::technicalPlay, .secondary = technical::technicalExample,
         .choice = technical::technicalChoice, .mouseDown = technical::technicalMouseDown},
        {.code = MeanVariance, .menuItem = "MeanVariance", .menu = Menu::Valuation,
         .menuText = "Mean-Variance Analysis", .title = "Mean-Variance Analysis",
         .description = meanvariance::meanVarianceDescription, .help = meanvariance::meanVarianceHelp,
         .firstScreen = meanvariance::meanVarianceFirstScreen,
         .results = meanvariance::meanVarCalculation,
         .paint = meanvariance::paintMeanVariance,
         .okay = meanvariance::flowMeanVariance,
         .secondary = meanvariance::meanVarianceData, .choice = meanvariance::meanVarianceChoice,
         .print = meanvariance::paintMeanVariance,
         .overlay = meanvariance::meanVarianceOverlay, .dataWindow = 2, .boxDecimals = 4},
        {.code = Options, .menuItem = "Options", .menu = Menu::Valuation,
         .menuText = "Options", .title = "Option Valuation",
         .description = stocks::optionsDescription, .help = stocks::optionsHelp,
         .firstScreen = QFP_COLUMN(Options, kNoXpixel, 20, 6, 6, {{0, 30, 120}, {1, 30, 150}}, 1, 2),
         .results = optionResults, .paint = paintOptions, .okay = flowOptions,
         .choice = solvefor::switchFiveSix, .print = paintOptions},
    };
}

#undef QFP_COLUMN

}  // namespace

// The function-local static is built on the first call, with initialization that C++ makes
// thread-safe. The same vector then lives for the rest of the program, so the references that
// row() returns never dangle.
const std::vector<Row>& table() {
    static const std::vector<Row> rows = buildTable();
    return rows;
}

// Linear scan in table order, where the first row with a matching code wins, so a code listed
// twice would only ever reach its first row.
const Row& row(Int64 code) {
    for (const Row& r : table())
        if (r.code == code) return r;
    // An unknown code returns the front row, the None row, so callers always get a row and never
    // need a null check.
    return table().front();
}

// The None, About and Help rows set no menu, so they keep Row's default; an unknown code is judged
// by the None row.
bool isCalculator(Int64 code) { return row(code).menu != Menu::None; }

ChartOverlay screenOverlay(const MainWindow& w) {
    // Only the Retirement, IRR and MeanVariance rows set an overlay. Every other screen, and any
    // unknown gProgram through the None row, gets a default-constructed ChartOverlay.
    const auto overlay = row(w.gProgram).overlay;
    return overlay ? overlay(w) : ChartOverlay{};
}

}  // namespace calc
