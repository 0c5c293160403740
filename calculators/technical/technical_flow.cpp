// Technical Analysis: what the main button and the example buttons do on its
// intro, test and closing screens.
#include "calculators/technical/technical.h"
#include "calculators/technical/technical_texts.h"
#include "charts/graph_module.h"
#include "mainwindow/main_window.h"

namespace technical {

namespace {

// Round 1: the instructions, the reason buttons in place of the example
// buttons, a hidden "Okay", and the two chart boxes one above the other.
void startTest(MainWindow& w) {
    const auto& text = testInstructions();
    writeBlock(w, kTestScreen, {text.begin(), text.end()}, w.gXpixel + 245, w.width() - 20);
    w.textFixer(40, 20, w.gXpixel + 245);
    for (Int64 i = 0; i <= 3; ++i) w.ColorButton(i).setVisible(false);
    for (Int64 i = 0; i <= 5; ++i) w.choiceButton(i).setVisible(true);
    w.OkayButton().setCaption("Okay");
    w.OkayButton().setVisible(false);
    const Int64 right = w.gXpixel + 2 * graphModule.gXaxis + 200;  // plots 200 pixels wide
    const Int64 tops[2] = {20, 168}, bottoms[2] = {157, 305};
    for (Int64 k = 1; k <= 2; ++k) {
        graphModule.gGraphLeft(k) = w.gXpixel;
        graphModule.gGraphTop(k) = tops[k - 1];
        graphModule.gGraphRight(k) = right;
        graphModule.gGraphBottom(k) = bottoms[k - 1];
    }
}

void showClosing(MainWindow& w) {
    w.gWindow = kClosingScreen;
    writeBlock(w, kClosingScreen, closingSourceLines(graphModule.gN), 30, w.width() - 30);
    w.textFixer(32, 20, 50);
    for (Int64 i = 0; i <= 5; ++i) w.choiceButton(i).setVisible(false);
    w.invalidate();
    w.OkayButton().setVisible(false);
}

}  // namespace

void technicalPlay(MainWindow& w) {
    // The button is hidden until a chart and a reason are picked, and on the
    // closing screen; a press that slips through anyway must neither count
    // a round nor switch off a reason button that was never picked.
    if (w.gWindow == kClosingScreen) return;
    const bool answered = w.gChoice >= 1 && w.gChoice <= 2 && w.gM >= 1 && w.gM <= kNoIdea;
    if (w.gMoves > 0 && !answered) return;

    if (w.gMoves > 0 && w.gM != kNoIdea) graphModule.gN = graphModule.gN + 1;
    if (w.gMoves >= w.gNum) {
        showClosing(w);
        return;
    }
    w.gWindow = kTestScreen;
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

}  // namespace technical
