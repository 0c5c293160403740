#include "mainwindow/main_window.h"

// What the main button does on each screen of this calculator. It has one
// screen: the answers are drawn below the boxes, which stay editable.
void MainWindow::flowFutureValue() {
    if (validationStep(&MainWindow::FVresults)) {
        gType = 2;
        doAgain();
        gPrint = 1;
    } else {
        // No answers under the warning: they belong to an earlier press.
        gType = 1;
        rejectionStep(gMaxY + 20);
    }
}
