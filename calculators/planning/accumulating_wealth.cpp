// Accumulating Wealth: the five boxes read into the plan, the chosen
// quantity solved and written back into its box, and the two screens drawn.
#include "calculators/planning/accumulating_wealth.h"

#include <array>
#include <string>

#include "calculators/planning/accumulating_wealth_values.h"
#include "calculators/planning/five_box_planner.h"
#include "charts/graph_module.h"
#include "flow/verdict.h"
#include "mainwindow/main_window.h"
#include "screens/formatting.h"

namespace planning {

// The unsolved boxes 1 to 5 are read into the window's fields, the plan is checked and, if
// accepted, solved, and the solved value is written back into both its field and its box.
void accumulatingResults(MainWindow& w) {
    const Int64 choice = w.gChoice;
    // The field of the solved quantity is not read.
    if (choice != kSaveHorizon) w.gFV = w.gBoxVal(1);
    if (choice != kSaveSaving) w.gX = w.gBoxVal(2);
    if (choice != kSaveGrowth) w.gRR = w.gBoxVal(3);
    if (choice != kSaveReturn) w.gR = w.gBoxVal(4);
    if (choice != kSaveWealth) w.gWealth = w.gBoxVal(5);

    SavingPlan p{w.gFV, w.gX, w.gRR, w.gR, w.gWealth};
    Verdict r = checkSavingPlan(p, choice);
    if (r.accepted()) r = solveSavingPlan(p, choice);
    // When applyVerdict returns false, nothing is written back and the solved quantity's field and
    // box keep their old values.
    if (!applyVerdict(w, r)) return;
    // fields[choice] and box choice + 1 rely on the choices numbering horizon, saving, growth,
    // return and wealth in that order.
    const double fields[5] = {p.horizon, p.saving, p.growth, p.ret, p.wealth};
    const double solved = fields[choice];
    switch (choice) {
    case kSaveHorizon: w.gFV = solved; break;
    case kSaveSaving: w.gX = solved; break;
    case kSaveGrowth: w.gRR = solved; break;
    case kSaveReturn: w.gR = solved; break;
    default: w.gWealth = solved; break;
    }
    // The solved box gets its entry flag set to 1 together with the solved value.
    w.gBoxEntry(choice + 1) = 1;
    w.gBoxVal(choice + 1) = solved;
}

namespace {

std::array<FiveBoxPlanner::Line, 5> resultLines(const MainWindow& w) {
    // The horizon is shown with two decimals only when fractional finds a fraction in it,
    // otherwise as a whole number of years.
    const bool fraction = fractional(w.gFV);
    return {{
        {"Horizon:", screens::formatNumber(w.gFV, fraction ? 2 : 0) + " years"},
        {"Monthly saving:", "$" + screens::formatNumber(w.gX, 2)},
        {"Annual growth rate of saving:", screens::formatNumber(w.gRR, 2) + "%"},
        {"Annual rate of return earned on savings:", screens::formatNumber(w.gR, 2) + "%"},
        {"Wealth at end of horizon:", "$" + screens::formatNumber(w.gWealth, 2)},
    }};
}

// The five prompts follow box order 1 to 5, matching the reads in accumulatingResults and the
// lines resultLines returns.
const FiveBoxPlanner kPlanner = {
    {
        "Horizon (if 50 years, enter 50):",
        "Monthly saving (if $100, enter 100):",
        "Annual growth rate of saving (if 5% a year, enter 5):",
        "Annual rate of return earned on savings (if 7%, enter 7):",
        "Wealth at end of horizon (if $1,000,000, enter 1000000):",
    },
    resultLines,
};

}  // namespace

void paintAccumulating(const MainWindow& w, Graphics& g, const screens::Page& page) { paintFiveBoxPlanner(w, g, page, kPlanner); }

}  // namespace planning
