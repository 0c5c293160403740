#include "mainwindow/main_window.h"

// What the main button does on each screen of this calculator: "Okay" on the
// data screen leads to the rates and their chart, "Data" leads back.
void MainWindow::flowIRR() {
    if (gWindow == 1) {
        if (validationStep(&MainWindow::IRRResults)) {
            gBoxShow = 0;
            gWindow = 2;
            invalidate();
            OkayButton().setCaption("Data");
            gPrint = 1;
        } else {
            rejectionStep(gMaxY + 20);
        }
    } else if (gWindow == 2) {
        doAgain();
    }
}
