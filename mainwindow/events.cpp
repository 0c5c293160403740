// Paint dispatch and the window's mouse, key and scroll-bar events. Handlers
// never draw: they change state and ask for a repaint.
#include "charts/graph_module.h"
#include "framework/platform.h"
#include "mainwindow/about_text.h"
#include "mainwindow/main_window.h"

void MainWindow::Event_Paint(Graphics& g) {
    g.setForeColor(kBlack);
    g.setTextFont(gFont);
    g.setTextSize(12);
    graphModule.gRightMargin = 30;

    if (gProgram == 1) {
        paintAbout(g);
    } else if (gProgram == 11) {
        paintFutureValue(g);
    } else if (gProgram == 12) {
        paintIRR(g);
    } else if (gProgram == 13) {
        paintAnnuities(g);
    } else if (gProgram == 14) {
        paintAmortized(g);
    } else if (gProgram == 15) {
        paintBonds(g);
    } else if (gProgram == 16) {
        paintTermStructure(g);
    }
    // The Help screen (2), the planning calculators (3 to 8, 10), the stock
    // calculators (17 to 19), Technical Analysis (20), Mean-Variance Analysis
    // (21) and Options (22) get their branches together with their paint
    // routines. Code 0 and unknown codes draw nothing.
}

bool MainWindow::Event_MouseDown(Int64 x, Int64 y) {
    if (x >= width() || y >= height()) return false;
    if (gProgram == 0) {
        // Nothing on screen yet.
    } else if (gProgram == 1) {
        const Int64 base = gAboutY(about::kAddressLine);
        if (gURLleft < x && x < gURLright - 5 && base - 12 < y && y < base + 3)
            platform().openURL(about::kDownloadAddress);
        else if (gPrevProgram > 2)
            restoreWindow();
    } else if (gProgram == 20) {
        // A chart is picked only in the test rounds, whose button reads
        // "Okay" (the intro screen's reads "Begin"). Its screens have no
        // input boxes.
        if (OkayButton().caption() == "Okay") {
            for (Int64 k = 1; k <= 2; ++k) {
                if (graphModule.gGraphLeft(k) < x && x < graphModule.gGraphRight(k) && graphModule.gGraphTop(k) < y &&
                    y < graphModule.gGraphBottom(k)) {
                    gChoice = k;
                    invalidate();
                    if (gM > 0) OkayButton().setVisible(true);
                }
            }
        }
    } else if (gProgram >= 3 && gBoxShow == 1 && gMinX < x && x < gMaxX && gMinY < y && y < gMaxY) {
        EditBoxes(x, y);
    }
    return false;
}

bool MainWindow::Event_KeyDown(const std::string&) {
    if (gProgram == 1 && gPrevProgram > 2) restoreWindow();
    return false;
}

void MainWindow::ResultsScrollBar_ValueChanged(ScrollBar&) { invalidate(); }
