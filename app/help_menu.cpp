// The Help menu's commands. "Help With this Window" and "About ..." each
// cover the calculator that is open, keeping all of its state; the window
// goes back to it through mainwindow::restoreWindow, which reads the
// saved-controls record written here.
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

bool app::_AppleAboutQVL_Action() {
    MainWindow& w = shared::MainWindow();
    if (w.gProgram == calc::About) {
        // Chosen again while showing: there is nothing to go back to.
        w.gPrevProgram = calc::None;
    } else {
        w.gPrevProgram = w.gProgram;
        recordControls();
        mainwindow::closeControls(w);
    }
    w.gProgram = calc::About;
    w.gPrint = 0;
    w.setTitle("About Quorvel's Financial Package");
    w.invalidate();
    return false;
}

void app::recordControls() { mainwindow::recordControls(shared::MainWindow()); }
