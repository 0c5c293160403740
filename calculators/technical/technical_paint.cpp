// Technical Analysis: the intro screen with its example chart, the test
// screen with two random charts and the reason labels, the closing text.
#include "calculators/technical/technical.h"
#include "calculators/technical/technical_texts.h"
#include "charts/graph_module.h"
#include "mainwindow/main_window.h"

namespace technical {

namespace {

void drawBlock(MainWindow& w, Graphics& g, Int64 block) {
    for (Int64 i = w.gFirst(block); i <= w.gLast(block); ++i)
        w.textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
}

// A chart is drawn only where its box, with room for the plot, lies on the
// surface: in a window shrunk to a small display the fixed boxes of this
// calculator would otherwise reach past its edges.
void drawChart(Graphics& g, Int64 graph) {
    const GraphModule& m = graphModule;
    const bool fits = m.gGraphLeft(graph) >= 0 && m.gGraphTop(graph) >= 0 && m.gGraphRight(graph) <= g.width() &&
                      m.gGraphBottom(graph) <= g.height() &&
                      m.gGraphRight(graph) - m.gGraphLeft(graph) > 2 * m.gXaxis &&
                      m.gGraphBottom(graph) - m.gGraphTop(graph) > 2 * m.gYaxis;
    if (fits) graphModule.drawGraph(g, graph, m.gFirstObs, m.gLastObs);
}

}  // namespace

void paintTechnical(MainWindow& w, Graphics& g) {
    if (w.gWindow == kIntroScreen) {
        // The intro text follows the example on view, so it is written and
        // wrapped anew on every paint.
        const auto text = introSourceLines(w.gType);
        writeBlock(w, kIntroScreen, {text.begin(), text.end()}, 20, w.width() - 20);
        w.textFixer(20, 20, 40);
        drawBlock(w, g, kIntroScreen);
        drawChart(g, 1);
    } else if (w.gWindow == kTestScreen) {
        drawBlock(w, g, kTestScreen);
        // Each label beside its reason button.
        const auto& labels = reasonLabels();
        for (Int64 i = 0; i <= 5; ++i) {
            const RadioButton& b = w.choiceButton(i);
            w.textPrinter(g, labels[static_cast<std::size_t>(i)], b.left() + 30, w.width() - graphModule.gRightMargin,
                          b.top() + 12, 0);
        }
        drawChart(g, 1);
        drawChart(g, 2);
        g.setForeColor(kBlue);
        if (w.gChoice == 1 || w.gChoice == 2) {
            const Int64 k = w.gChoice;
            g.drawRect(graphModule.gGraphLeft(k) - 12, graphModule.gGraphTop(k) - 2,
                       graphModule.gGraphRight(k) - graphModule.gGraphLeft(k) + 10,
                       graphModule.gGraphBottom(k) - graphModule.gGraphTop(k) + 13);
        }
    } else if (w.gWindow == kClosingScreen) {
        drawBlock(w, g, kClosingScreen);
    }
}

}  // namespace technical
