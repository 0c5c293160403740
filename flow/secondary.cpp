#include "calculators/table.h"
#include "mainwindow/main_window.h"

// The secondary push buttons ("Data" and the calculators' other buttons):
// the calculator's own step from the table.

void MainWindow::ColorButton_Action(PushButton& sender) {
    if (sender.name() != "ColorButton" || sender.index() < 0 || sender.index() > 3) return;
    if (const auto step = calc::row(gProgram).secondary) step(*this, sender.index());
}
