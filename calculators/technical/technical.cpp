#include "calculators/technical/technical.h"

#include "calculators/technical/example_charts.h"
#include "calculators/technical/random_chart.h"
#include "calculators/technical/technical_texts.h"
#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"

namespace {

using technical::DayPrices;
using technical::ExampleChart;

constexpr Int64 kIntro = 1, kTest = 2, kClosing = 3;

// Writes a chart in cents into graph `graph` as a high-low-close chart.
void loadChart(const ExampleChart& days, Int64 graph) {
    for (Int64 d = 1; d <= technical::kDays; ++d) {
        const DayPrices& p = days[static_cast<std::size_t>(d - 1)];
        graphModule.gXToGraph(d, graph) = static_cast<double>(d);
        graphModule.gYToGraph(d, graph) = static_cast<double>(p.close) / 100.0;
        graphModule.gYToGraph(100 + d, graph) = static_cast<double>(p.low) / 100.0;
        graphModule.gYToGraph(200 + d, graph) = static_cast<double>(p.high) / 100.0;
    }
}

// Lays out message block `block` from line 1 with the given source lines.
template <class Lines>
void writeBlock(MainWindow& w, Int64 block, const Lines& lines, Int64 left, Int64 right) {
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

void drawBlock(MainWindow& w, Graphics& g, Int64 block) {
    for (Int64 i = w.gFirst(block); i <= w.gLast(block); ++i)
        w.textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
}

// A chart is drawn only where its box, with room for the plot, lies on the
// surface: in a window shrunk to a small display the boxes of this
// calculator would otherwise reach past its edges.
void drawChart(Graphics& g, Int64 graph) {
    const GraphModule& m = graphModule;
    const bool fits = m.gGraphLeft(graph) >= 0 && m.gGraphTop(graph) >= 0 && m.gGraphRight(graph) <= g.width() &&
                      m.gGraphBottom(graph) <= g.height() &&
                      m.gGraphRight(graph) - m.gGraphLeft(graph) > 2 * m.gXaxis &&
                      m.gGraphBottom(graph) - m.gGraphTop(graph) > 2 * m.gYaxis;
    if (fits) graphModule.drawGraph(g, graph, m.gFirstObs, m.gLastObs);
}

void startTest(MainWindow& w) {
    w.gWindow = kTest;
    writeBlock(w, kTest, technical::testInstructions(), w.gXpixel + 245, w.width() - 20);
    w.textFixer(40, 20, w.gXpixel + 245);
    for (Int64 i = 0; i <= 3; ++i) w.ColorButton(i).setVisible(false);
    for (Int64 i = 0; i <= 5; ++i) w.choiceButton(i).setVisible(true);
    w.OkayButton().setCaption("Okay");
    w.OkayButton().setVisible(false);
    const Int64 right = w.gXpixel + 2 * graphModule.gXaxis + 200;
    const Int64 tops[2] = {20, 168}, bottoms[2] = {157, 305};
    for (Int64 k = 1; k <= 2; ++k) {
        graphModule.gGraphLeft(k) = w.gXpixel;
        graphModule.gGraphTop(k) = tops[k - 1];
        graphModule.gGraphRight(k) = right;
        graphModule.gGraphBottom(k) = bottoms[k - 1];
    }
}

void showClosing(MainWindow& w) {
    w.gWindow = kClosing;
    writeBlock(w, kClosing, technical::closingSourceLines(graphModule.gN), 30, w.width() - 30);
    w.textFixer(32, 20, 50);
    for (Int64 i = 0; i <= 5; ++i) w.choiceButton(i).setVisible(false);
    w.invalidate();
    w.OkayButton().setVisible(false);
}

}  // namespace

void technicalButton(MainWindow& w) {
    if (w.gType < 0 || w.gType >= technical::kExampleCount) return;
    loadChart(technical::exampleChart(w.gType), 1);
}

void techData(Int64 graph) {
    if (graph < 1 || graph > 2) return;
    loadChart(technical::randomChart(Rnd).days, graph);
}

void technicalPlay(MainWindow& w) {
    // The button is hidden until a chart and a reason are picked, and on the
    // closing screen; a press that slips through anyway (Return, a direct
    // call) must neither count a round nor switch off a button that is not
    // there.
    if (w.gWindow == kClosing) return;
    const bool answered = w.gChoice >= 1 && w.gChoice <= 2 && w.gM >= 1 && w.gM <= technical::kNoIdea;
    if (w.gMoves > 0 && !answered) return;

    if (w.gMoves > 0 && w.gM != technical::kNoIdea) graphModule.gN = graphModule.gN + 1;
    if (w.gMoves >= w.gNum) {
        showClosing(w);
        return;
    }
    w.gWindow = kTest;
    if (w.gMoves == 0) {
        startTest(w);
    } else {
        w.choiceButton(w.gM - 1).setValue(false);
        w.OkayButton().setVisible(false);
    }
    techData(1);
    techData(2);
    w.gChoice = 0;
    w.gM = 0;
    w.gMoves = w.gMoves + 1;
    w.invalidate();
}

void technicalExample(MainWindow& w, Int64 index) {
    if (index < 0 || index > 3) return;
    w.gType = index + 1;
    technicalButton(w);
    w.invalidate();
}

void paintTechnical(MainWindow& w, Graphics& g) {
    if (w.gWindow == kIntro) {
        // The intro text follows the example on view, so it is written and
        // wrapped anew on every paint.
        writeBlock(w, kIntro, technical::introSourceLines(w.gType), 20, w.width() - 20);
        w.textFixer(20, 20, 40);
        drawBlock(w, g, kIntro);
        drawChart(g, 1);
    } else if (w.gWindow == kTest) {
        drawBlock(w, g, kTest);
        const auto& labels = technical::reasonLabels();
        for (Int64 i = 0; i <= 5; ++i) {
            const RadioButton& b = w.choiceButton(i);
            w.textPrinter(g, labels[static_cast<std::size_t>(i)], b.left() + 30,
                          w.width() - graphModule.gRightMargin, b.top() + 12, 0);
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
    } else if (w.gWindow == kClosing) {
        drawBlock(w, g, kClosing);
    }
}
