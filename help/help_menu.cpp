// Help > "Help With this Window": the Help screen covers the calculator that
// is open, keeping all of its state, until "Okay" brings it back.
#include "app/app.h"
#include "calculators/table.h"
#include "mainwindow/main_window.h"
#include "mainwindow/shell.h"

bool app::_WindowHelp_Action() {
    MainWindow& w = shared::MainWindow();
    // The item is disabled on the About and Help screens: opening Help there
    // would record the overlay's own controls and lose the way back.
    if (!calc::isCalculator(w.gProgram)) return false;
    w.gPrevProgram = w.gProgram;
    w.gProgram = calc::Help;
    w.gPrint = 0;
    recordControls();
    mainwindow::closeControls(w);
    w.setTitle("Help");
    PushButton& ok = w.OkayButton();
    ok.setCaption("Okay");
    ok.setLeft(w.width() - 70);
    ok.setWidth(60);
    ok.setVisible(true);
    w.invalidate();
    return false;
}
