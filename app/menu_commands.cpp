#include "app/app.h"
#include "calculators/table.h"
#include "mainwindow/main_window.h"
#include "screens/first_screen.h"

// Menu enabling and the calculator commands, read from the calculator table.

void app::Event_EnableMenuItems() {
    ::MainWindow& w = shared::MainWindow();
    Print().setEnabled(w.gPrint == 1);
    // The calculator commands can always be chosen.
    for (const calc::Row& r : calc::table())
        if (calc::isCalculator(r.code)) menuItem(r.menuItem).setEnabled(true);
    // Help exists only for a calculator's screens; About never covers Help.
    WindowHelp().setEnabled(calc::isCalculator(w.gProgram));
    AppleAboutQVL().setEnabled(w.gProgram != calc::Help);
}

// Every calculator command: select the calculator, title the window after
// it, and build its first screen.
bool app::startCalculator(Int64 code) {
    ::MainWindow& w = shared::MainWindow();
    w.gProgram = code;
    w.setTitle(calc::row(code).title);
    screens::startProgram(w);
    return false;
}
