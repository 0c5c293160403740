// Spending Wealth: the five boxes read into the plan, the chosen quantity
// solved and written back into its box, and the two screens drawn.
#include "calculators/planning/spending_wealth.h"

#include <array>
#include <string>

#include "calculators/planning/spending_wealth_values.h"
#include "calculators/planning/five_box_planner.h"
#include "charts/graph_module.h"
#include "flow/verdict.h"
#include "mainwindow/main_window.h"
#include "screens/formatting.h"

namespace planning {

// Reads each box into its window field, except the one chosen as the unknown, which keeps whatever
// the field held; then it checks, solves, and writes the solved value back into both its field and
// its box.
void spendingResults(MainWindow& w) {
    const Int64 choice = w.gChoice;
    // Box 1 is tested as typed and kept as a whole number once accepted.
    const double typedHorizon = w.gBoxVal(1);
    // Boxes 2 to 5 map to gPV, gR, gRR and gX; box 1 goes through typedHorizon because gM is a
    // whole number.
    if (choice != kSpendWealth) w.gPV = w.gBoxVal(2);
    if (choice != kSpendReturn) w.gR = w.gBoxVal(3);
    if (choice != kSpendGrowth) w.gRR = w.gBoxVal(4);
    if (choice != kSpendSpending) w.gX = w.gBoxVal(5);

    SpendingPlan p{typedHorizon, w.gPV, w.gR, w.gRR, w.gX};
    Verdict r = checkSpendingPlan(p, choice);
    if (r.accepted()) {
        // The horizon is stored as a whole number only after acceptance; when it is the unknown,
        // gM comes from the solved value instead.
        if (choice != kSpendHorizon) w.gM = toInt64(typedHorizon);
        r = solveSpendingPlan(p, choice);
    }
    if (!applyVerdict(w, r)) return;
    // fields is in box order with the horizon first, so choice indexes it and choice+1 is its box;
    // for example, solving for the return picks p.ret and writes box 4 if kSpendReturn is 3.
    const double fields[5] = {p.horizon, p.wealth, p.ret, p.growth, p.spending};
    const double solved = fields[choice];
    switch (choice) {
    case kSpendHorizon: w.gM = toInt64(solved); break;
    case kSpendWealth: w.gPV = solved; break;
    case kSpendReturn: w.gR = solved; break;
    case kSpendGrowth: w.gRR = solved; break;
    // default covers the monthly spending.
    default: w.gX = solved; break;
    }
    w.gBoxEntry(choice + 1) = 1;
    w.gBoxVal(choice + 1) = solved;
}

namespace {

// The lines show the stored window fields rather than the plan, so they hold the four known values
// and the solved one, with the horizon taken from gM as whole years.
std::array<FiveBoxPlanner::Line, 5> resultLines(const MainWindow& w) {
    return {{
        {"Horizon:", screens::formatNumber(static_cast<double>(w.gM), 0) + " years"},
        {"Current Wealth:", "$" + screens::formatNumber(w.gPV, 2)},
        {"Annual rate of return earned on wealth:", screens::formatNumber(w.gR, 2) + "%"},
        {"Annual rate of increase in spending:", screens::formatNumber(w.gRR, 2) + "%"},
        {"Current monthly spending:", "$" + screens::formatNumber(w.gX, 2)},
    }};
}

// The five labels are in box order and pair with resultLines on the results screen.
const FiveBoxPlanner kPlanner = {
    {
        "Horizon (if 20 years, enter 20):",
        "Current wealth (if $500,000, enter 500000):",
        "Annual rate of return earned on wealth (if 7%, enter 7):",
        "Annual rate of increase in spending (if 2%, enter 2):",
        "Current monthly spending (if $3000, enter 3000):",
    },
    resultLines,
};

}  // namespace

void paintSpending(const MainWindow& w, Graphics& g, const screens::Page& page) { paintFiveBoxPlanner(w, g, page, kPlanner); }

}  // namespace planning
