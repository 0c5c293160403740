// Retirement Planner on the window: the results routine that fills the
// chart state, and the data screen, age table and chart.
#include "calculators/planning/retirement.h"

#include <optional>

#include "calculators/planning/labelled_screens.h"
#include "calculators/planning/planning_screens.h"
#include "calculators/planning/retirement_values.h"
#include "calculators/timevalue/tables.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "mainwindow/main_window.h"
#include "screens/formatting.h"

namespace planning {

namespace {

// Series of graph 1: income at 1.., spending at 301.., wealth at 601...
constexpr Int64 kSpendingAt = ChartOverlay::kSeriesStride;
// The three series share one index space, offset by the stride; for age 40 and death at 80 there
// are 41 rows, so income sits at 1..41 and spending at kSpendingAt+1..kSpendingAt+41, which fits
// because check keeps death ages below kMaxRows.
constexpr Int64 kWealthAt = 2 * ChartOverlay::kSeriesStride;

}  // namespace

// Copies boxes 1 to 10 in order into the inputs; when project rejects them, applyVerdict takes the
// verdict and graph 1 is left untouched.
void retirementResults(MainWindow& w) {
    retirement::Inputs in;
    in.wealth = w.gBoxVal(1);
    in.income = w.gBoxVal(2);
    in.spending = w.gBoxVal(3);
    in.incomeGrowth = w.gBoxVal(4);
    in.spendingBefore = w.gBoxVal(5);
    in.spendingAfter = w.gBoxVal(6);
    in.age = w.gBoxVal(7);
    in.retirementAge = w.gBoxVal(8);
    in.deathAge = w.gBoxVal(9);
    in.rate = w.gBoxVal(10);
    // The return is kept even when an input is rejected.
    w.gR = in.rate;

    const retirement::Projection p = retirement::project(in);
    if (!applyVerdict(w, p.check)) return;

    GraphModule& gm = graphModule;
    const Int64 n = static_cast<Int64>(p.rows.size());
    // The age table on screen 2 pages through gN rows and reads them back out of the chart state
    // rather than from the projection.
    gm.gN = n;
    gm.gFirstObs = 1;
    // Projection row i, counting from 1, goes to index i of each series, with the age as its x
    // value in all three.
    for (Int64 i = 1; i <= n; ++i) {
        const retirement::Row& row = p.rows[static_cast<std::size_t>(i - 1)];
        gm.gXToGraph(i, 1) = row.age;
        gm.gXToGraph(kSpendingAt + i, 1) = row.age;
        gm.gXToGraph(kWealthAt + i, 1) = row.age;
        gm.gYToGraph(i, 1) = row.income;
        gm.gYToGraph(kSpendingAt + i, 1) = row.spending;
        gm.gYToGraph(kWealthAt + i, 1) = row.wealth;
    }
    // gFirstObs to gLastObs bound the income series; paintRetirement draws the other two by adding
    // their offsets to the same n.
    gm.gLastObs = n;

    // Example: age 43 and death at 90 give an axis from 40 to 90 with marks every 5 years.
    const retirement::Axis ages = retirement::ageAxis(in.age, in.deathAge);
    gm.gMinPlotX(1) = ages.min;
    gm.gMaxPlotX(1) = ages.max;
    gm.setMajorMarks(ages.min, ages.max, ages.step, 1, 1);
    // low and high start from the current wealth, so the dollar axis reaches it even when every
    // row lies above or below it.
    const retirement::Axis dollars = retirement::dollarAxis(p.low, p.high);
    gm.gMinPlotY(1) = dollars.min;
    gm.gMaxPlotY(1) = dollars.max;
    gm.setMajorMarks(dollars.min, dollars.max, dollars.step, 0, 1);

    gm.gXaxis = 40;
    gm.gYaxis = 20;
    gm.gXDecimals(1) = 0;
    gm.gYDecimals(1) = 0;
    gm.gMinorXMarks(1) = 0;
    gm.gMinorYMarks(1) = 0;
    gm.gChartType(1) = 2;
    gm.gXAxisLabel(1) = "Age";
    gm.gYAxisLabel(1) = "Dollars";
    gm.gGraphTitle(1) = "Income, Spending, and Wealth";
}

// Screen 3 draws the three series into one box; screens 1 and 2 first paint the message blocks and
// place their content below the vertical position L that returns.
void paintRetirement(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 screen = w.gWindow;
    // Any other screen draws nothing.
    if (screen < 1 || screen > 3) return;
    const Int64 width = w.width();
    const GraphModule& gm = graphModule;

    if (screen == 3) {
        const ChartBox box = page.chartBox(width, w.height());
        const Int64 n = gm.gLastObs;
        const std::optional<WindowChart> window = page.windowChart(width, w.height());
        gm.drawGraph(g, box, 1, 1, n, w.gFont, {}, window);
        gm.drawGraph(g, box, 1, kSpendingAt + 1, n + kSpendingAt, w.gFont, {}, window);
        // Only the wealth series carries the overlay, so the three names are drawn once.
        gm.drawGraph(g, box, 1, kWealthAt + 1, n + kWealthAt, w.gFont, retirementOverlay(w), window);
        return;
    }

    const Int64 L = flowblocks::paint(w, g, screen);

    if (screen == 1) {
        static const char* const labels[10] = {
            "Current wealth (e.g., 100000):",
            "Current annual after-tax income (e.g., 40000):",
            "Current annual spending (e.g., 30000):",
            "Assumed annual growth rate of income (if 5% a year, enter 5):",
            "Assumed annual growth rate of spending before retirement (if 5% a year, enter 5):",
            "Assumed annual growth rate of spending after retirement (if 5% a year, enter 5):",
            "Your current age (e.g., 25):",
            "Assumed age at retirement(e.g., 65):",
            "Assumed age at death (e.g., 80):",
            "Assumed annual rate of return on investments (if 7%, enter 7):",
        };
        // The ten labels follow the box order that retirementResults reads, box 1 first.
        paintLabelledBoxes(w, g, page, L, labels);
        return;
    }

    // The age table.
    FourColumnTable table(w, g, page);
    static const char* const heads[4][2] = {
        {"your", "age"}, {"annual", "income ($)"}, {"annual", "spending ($)"}, {"end-of-year", "wealth ($)"}};
    table.heads(L + 30, heads);
    // V starts 50 below the blocks and drops 15 before each row is drawn; pagedRows picks the
    // first and last rows of the visible page out of gN.
    Int64 V = L + 50;
    const auto [first, last] = timevalue::pagedRows(w, g, gm.gN, V);
    for (Int64 i = first; i <= last; ++i) {
        V += 15;
        // Cells come back from the chart state at the same offsets retirementResults wrote,
        // formatted with 0 decimals.
        const double cells[4] = {gm.gXToGraph(i, 1), gm.gYToGraph(i, 1), gm.gYToGraph(kSpendingAt + i, 1),
                                 gm.gYToGraph(kWealthAt + i, 1)};
        for (int c = 0; c < 4; ++c) table.cell(c, screens::formatNumber(cells[c], 0), V);
    }
}

}  // namespace planning
