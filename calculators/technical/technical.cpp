// Technical Analysis: loading the example charts and the random charts into
// the chart state as high-low-close charts in dollars.
#include "calculators/technical/technical.h"

#include "calculators/technical/example_charts.h"
#include "calculators/technical/random_chart.h"
#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"

namespace technical {

namespace {

// Writes a chart in cents into graph `graph`: x = d, the close at d, the low
// at 100 + d and the high at 200 + d. Quarters divided by 100 are exact.
void loadChart(const ExampleChart& days, Int64 graph) {
    for (Int64 d = 1; d <= kDays; ++d) {
        const DayPrices& p = days[static_cast<std::size_t>(d - 1)];
        graphModule.gXToGraph(d, graph) = static_cast<double>(d);
        graphModule.gYToGraph(d, graph) = static_cast<double>(p.close) / 100.0;
        graphModule.gYToGraph(100 + d, graph) = static_cast<double>(p.low) / 100.0;
        graphModule.gYToGraph(200 + d, graph) = static_cast<double>(p.high) / 100.0;
    }
}

}  // namespace

void technicalButton(MainWindow& w) {
    if (w.gType < 0 || w.gType >= kExampleCount) return;
    loadChart(exampleChart(w.gType), 1);
}

void techData(Int64 graph) {
    if (graph < 1 || graph > 2) return;
    loadChart(randomChart(Rnd).days, graph);
}

void writeBlock(MainWindow& w, Int64 block, const std::vector<std::string>& lines, Int64 left, Int64 right) {
    Int64 i = 0;
    for (const std::string& s : lines) {
        ++i;
        w.gMsg(i) = s;
        w.gLeft(i) = left;
        w.gRight(i) = right;
        w.gJustify(i) = 0;
    }
    w.gFirst(block) = 1;
    w.gLast(block) = i;
}

}  // namespace technical
