// Loan Shopper on the window: the results routine, which keeps the
// prepayment table in graph 1 of the chart state, the data screen and the
// table.
#include "calculators/planning/loan_shopper.h"

#include <cmath>
#include <limits>

#include "calculators/planning/labelled_screens.h"
#include "calculators/planning/loan_shopper_values.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "mainwindow/main_window.h"
#include "screens/formatting.h"

namespace planning {

namespace {

// Columns of graph 1: dates and annual payments at 1.., balances at
// 101.., rates at 201...
constexpr Int64 kBalanceAt = 100;
constexpr Int64 kRateAt = 200;

// Shown in the rate column of a date for which no rate exists.
const char* const kNoRate = "no rate";

loanshop::Inputs boxes(const MainWindow& w) {
    loanshop::Inputs in;
    in.amount = w.gBoxVal(1);
    in.rate = w.gBoxVal(2);
    in.years = w.gBoxVal(3);
    in.perYear = w.gBoxVal(4);
    in.fees = w.gBoxVal(5);
    in.penalty = w.gBoxVal(6);
    return in;
}

}  // namespace

void loanShopResults(MainWindow& w) {
    const loanshop::Inputs in = boxes(w);
    const loanshop::Table tab = loanshop::table(in);
    if (!applyVerdict(w, tab.check)) return;

    GraphModule& gm = graphModule;
    gm.gFirstObs = 1;
    gm.gLastObs = static_cast<Int64>(tab.rows.size());
    for (Int64 i = 1; i <= gm.gLastObs; ++i) {
        const loanshop::Row& row = tab.rows[static_cast<std::size_t>(i - 1)];
        gm.gXToGraph(i, 1) = row.date;
        gm.gYToGraph(i, 1) = row.annual;
        gm.gYToGraph(kBalanceAt + i, 1) = row.balance;
        // A date without a rate is marked by NaN here and never shown as a
        // number.
        gm.gYToGraph(kRateAt + i, 1) = row.rateFound ? row.rate : std::numeric_limits<double>::quiet_NaN();
        if (row.rateFound) {
            // The search's registers: the last rate found and its worth.
            w.gR = row.periodic;
            w.gPV = row.worth;
        }
    }
}

void paintLoanShop(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 screen = w.gWindow;
    if (screen != 1 && screen != 2) return;
    const Int64 L = flowblocks::paint(w, g, screen);

    if (screen == 1) {
        static const char* const labels[6] = {
            "Amount borrowed (e.g., 100000):",
            "Annual interest rate on loan (if 7.75%, enter 7.75):",
            "Length of loan, in years (e.g., 30):",
            "Number of payments per year (if monthly, enter 12):",
            "Points, closing costs, and other loan fees (e.g., 4500):",
            "Prepayment penalty on loan (e.g., 5000):",
        };
        paintLabelledBoxes(w, g, page, L, labels);
        return;
    }

    FourColumnTable table(w, g, page);
    static const char* const heads[4][2] = {
        {"year", "repaid"}, {"annual", "payment ($)"}, {"loan", "balance ($)"}, {"implicit loan", "rate (%)"}};
    table.heads(L + 30, heads);
    const GraphModule& gm = graphModule;
    const double t = std::trunc(w.gBoxVal(4));
    Int64 y = L + 60;
    for (Int64 i = gm.gFirstObs; i <= gm.gLastObs; ++i, y += 15) {
        table.cell(0, screens::formatNumber(gm.gXToGraph(i, 1) / t, 0), y);
        table.cell(1, screens::formatNumber(gm.gYToGraph(i, 1), 2), y);
        table.cell(2, screens::formatNumber(gm.gYToGraph(kBalanceAt + i, 1), 2), y);
        const double rate = gm.gYToGraph(kRateAt + i, 1);
        table.cell(3, std::isfinite(rate) ? screens::formatNumber(rate, 2) : kNoRate, y);
    }
}

}  // namespace planning
