// The About screen: opening it from the menu and drawing it.
#include "app/app.h"
#include "calculators/table.h"
#include "mainwindow/main_window.h"

bool app::_AppleAboutQVL_Action() {
    MainWindow& w = shared::MainWindow();
    if (w.gProgram == calc::About) {
        // Chosen again while showing: there is nothing to go back to.
        w.gPrevProgram = calc::None;
    } else {
        w.gPrevProgram = w.gProgram;
        recordControls();
        w.closeControls();
    }
    w.gProgram = calc::About;
    w.gPrint = 0;
    w.setTitle("About Quorvel's Financial Package");
    w.invalidate();
    return false;
}

void MainWindow::paintAbout(Graphics& g) {
    g.setForeColor(kBlue);
    g.setTextSize(36);
    g.setTextFont("Times");
    textPrinter(g, "Quorvel's Financial Package", 10, width() - 10, 50, 1);
    g.drawLine(gURLleft, gURLbottom + 3, gURLright, gURLbottom + 3);

    g.setTextSize(12);
    g.setTextFont(gFont);
    g.setForeColor(kBlack);
    for (Int64 i = gAboutFirst; i <= gAboutLast; ++i)
        textPrinter(g, gAboutMsg(i), gAboutLeft(i), gAboutRight(i), gAboutY(i), gAboutJustify(i));
}
