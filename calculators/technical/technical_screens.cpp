/*
 * Sets up the Technical Analysis intro screen and handles the two picks of a test round: a reason
 * button sets gM, and a click inside a chart box sets gChoice. technicalFirstScreen places the
 * example buttons and the reason buttons, resets the round count and the counted answers, and
 * gives both graphs the same axes. The two pick handlers show the main button only once both gM
 * and gChoice are set, whichever of them comes first.
 */
#include "calculators/technical/technical_screens.h"

#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"

namespace technical {

void technicalFirstScreen(MainWindow& w) {
    w.gXpixel = 40;
    w.OkayButton().setCaption("Begin");
    const char* captions[4] = {"Bull", "Bear", "Support", "Resist"};
    for (Int64 i = 0; i <= 3; ++i) {
        PushButton& b = w.ColorButton(i);
        b.setWidth(80);
        // Four 80-pixel buttons set 105 apart span 3 × 105 + 80 = 395 pixels, so this centres the
        // row: in a window 795 wide the lefts are 200, 305, 410 and 515.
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
    // Keeps the box 50 pixels above the window's bottom: a height of 400 gives a bottom of 350
    // instead of 415.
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
    // Loading example chart 0 into graph 1 (technicalButton) arrives with the
    // Technical Analysis calculator.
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
    // (the intro screen's reads "Begin"). Its screens have no input boxes.
    if (w.OkayButton().caption() != "Okay") return;
    // The tests are strict, so a click exactly on a box's edge picks no chart.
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
