// Technical Analysis: loading the example charts and the random charts into
// the chart state as high-low-close charts in dollars, and drawing the intro
// screen with its example chart, the test screen with two random charts and
// the reason labels, and the closing text.
#include "calculators/technical/technical.h"

#include "calculators/technical/example_charts.h"
#include "calculators/technical/random_chart.h"
#include "calculators/technical/technical_texts.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/text_layout.h"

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

// A chart is drawn only where its box, with room for the plot, lies on the
// surface: in a window shrunk to a small display the fixed boxes of this
// calculator would otherwise reach past its edges.
void drawChart(Graphics& g, Int64 graph, const std::string& font) {
    const GraphModule& m = graphModule;
    const bool fits = m.gGraphLeft(graph) >= 0 && m.gGraphTop(graph) >= 0 && m.gGraphRight(graph) <= g.width() &&
                      m.gGraphBottom(graph) <= g.height() &&
                      m.gGraphRight(graph) - m.gGraphLeft(graph) > 2 * m.gXaxis &&
                      m.gGraphBottom(graph) - m.gGraphTop(graph) > 2 * m.gYaxis;
    if (fits) graphModule.drawGraph(g, graph, m.gFirstObs, m.gLastObs, font);
}

}  // namespace

void technicalButton(MainWindow& w) {
    if (w.gType < 0 || w.gType >= kExampleCount) return;
    loadChart(exampleChart(w.gType), 1);
}

void showExample(MainWindow& w) {
    technicalButton(w);
    // The intro text follows the example on view.
    const auto text = introSourceLines(w.gType);
    writeBlock(w, kIntroScreen, {text.begin(), text.end()}, 20, w.width() - 20);
    screens::textFixer(w, 20, 20, 40);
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


void paintTechnical(const MainWindow& w, Graphics& g, const screens::Page& page) {
    if (w.gWindow == kIntroScreen) {
        // The intro text, written by showExample for the example on view.
        flowblocks::paint(w, g, kIntroScreen);
        drawChart(g, 1, w.gFont);
    } else if (w.gWindow == kTestScreen) {
        flowblocks::paint(w, g, kTestScreen);
        // Each label beside its reason button.
        const auto& labels = reasonLabels();
        for (Int64 i = 0; i <= 5; ++i) {
            const RadioButton& b = w.choiceButton(i);
            screens::textPrinter(w, g, labels[static_cast<std::size_t>(i)], b.left() + 30, w.width() - page.rightMargin,
                          b.top() + 12, 0);
        }
        drawChart(g, 1, w.gFont);
        drawChart(g, 2, w.gFont);
        g.setForeColor(kBlue);
        if (w.gChoice == 1 || w.gChoice == 2) {
            const Int64 k = w.gChoice;
            g.drawRect(graphModule.gGraphLeft(k) - 12, graphModule.gGraphTop(k) - 2,
                       graphModule.gGraphRight(k) - graphModule.gGraphLeft(k) + 10,
                       graphModule.gGraphBottom(k) - graphModule.gGraphTop(k) + 13);
        }
    } else if (w.gWindow == kClosingScreen) {
        flowblocks::paint(w, g, kClosingScreen);
    }
}

}  // namespace technical
