// Technical Analysis: its first screen, and what the main button, the example
// buttons, the reason buttons and a click on a chart do on its intro, test
// and closing screens.
#include "calculators/technical/technical.h"
#include "calculators/technical/technical_texts.h"
#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/text_layout.h"

namespace technical {

namespace {

// Round 1: the instructions, the reason buttons in place of the example
// buttons, a hidden "Okay", and the two chart boxes one above the other.
void startTest(MainWindow& w) {
    const auto& text = testInstructions();
    writeBlock(w, kTestScreen, {text.begin(), text.end()}, w.gXpixel + 245, w.width() - 20);
    screens::textFixer(w, 40, 20, w.gXpixel + 245);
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
    screens::textFixer(w, 32, 20, 50);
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
    showExample(w);
    w.invalidate();
}


void technicalFirstScreen(MainWindow& w) {
    w.gXpixel = 40;
    w.OkayButton().setCaption("Begin");
    const char* captions[4] = {"Bull", "Bear", "Support", "Resist"};
    for (Int64 i = 0; i <= 3; ++i) {
        PushButton& b = w.ColorButton(i);
        b.setWidth(80);
        b.setLeft(toInt64(Round(static_cast<double>(w.width() - 395) / 2.0 + 105.0 * static_cast<double>(i))));
        b.setVisible(true);
        b.setCaption(captions[i]);
    }
    for (Int64 i = 0; i <= 5; ++i) {
        w.choiceButton(i).setLeft(w.gXpixel + 265);
        w.choiceButton(i).setTop(130 + 25 * i);
    }
    w.gNum = 5;
    w.gMoves = 0;
    graphModule.gN = 0;
    graphModule.gFirstObs = 1;
    graphModule.gLastObs = 100;
    graphModule.gXaxis = 18;
    graphModule.gYaxis = 20;
    graphModule.gGraphLeft(1) = (w.width() - 300) / 2;
    graphModule.gGraphTop(1) = 150;
    graphModule.gGraphRight(1) = graphModule.gGraphLeft(1) + 300;
    graphModule.gGraphBottom(1) = 415;
    if (w.height() - 50 < graphModule.gGraphBottom(1)) graphModule.gGraphBottom(1) = w.height() - 50;
    for (Int64 n = 1; n <= 2; ++n) {
        graphModule.gMinPlotX(n) = 0;
        graphModule.gMaxPlotX(n) = 100;
        graphModule.gMajorXMarks(n) = 5;
        graphModule.gXDecimals(n) = 0;
        graphModule.gMinPlotY(n) = 40;
        graphModule.gMaxPlotY(n) = 60;
        graphModule.gMajorYMarks(n) = 4;
        graphModule.gYDecimals(n) = 0;
        graphModule.gMinorXMarks(n) = 0;
        graphModule.gMinorYMarks(n) = 0;
        graphModule.gChartType(n) = 5;
        graphModule.gXAxisLabel(n) = "Day";
        graphModule.gYAxisLabel(n) = " Price";
        graphModule.gGraphTitle(n) = "";
    }
    w.gType = 0;
    showExample(w);
    w.gBoxShow = 0;
}

void technicalChoice(MainWindow& w, Int64 index) {
    // 6 is "no idea".
    if (index <= 5) {
        w.gM = index + 1;
        if (w.gChoice > 0) w.OkayButton().setVisible(true);
    }
}

void technicalMouseDown(MainWindow& w, Int64 x, Int64 y) {
    // A chart is picked only in the test rounds, whose button reads "Okay"
    // (the intro screen's reads "Begin"). The closing screen keeps that
    // caption on its hidden button, and a click there must not bring the
    // button back. The screens have no input boxes.
    if (w.OkayButton().caption() != "Okay" || w.gWindow == kClosingScreen) return;
    for (Int64 k = 1; k <= 2; ++k) {
        if (graphModule.gGraphLeft(k) < x && x < graphModule.gGraphRight(k) && graphModule.gGraphTop(k) < y &&
            y < graphModule.gGraphBottom(k)) {
            w.gChoice = k;
            w.invalidate();
            if (w.gM > 0) w.OkayButton().setVisible(true);
        }
    }
}

}  // namespace technical
