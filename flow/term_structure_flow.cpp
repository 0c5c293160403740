#include "mainwindow/main_window.h"

// What the main button does on each screen of this calculator: "Okay" on the
// data screen leads to the forward rate, "Data" leads back.
void MainWindow::flowTermStructure() {
    if (gWindow == 1) {
        if (!validationStep(&MainWindow::TermStructureResults)) {
            rejectionStep(gMaxY + 10);
            return;
        }
        gBoxShow = 0;
        gWindow = 2;
        static const char* const lines[] = {
            "Here is the implicit forward rate such that the two bonds you specified will be equally",
            "profitable.  If the actual future interest rate turns out to be higher than this implied",
            "forward rate, the shorter maturity bond is more profitable; if the future interest rate",
            "is lower than this forward rate, the longer maturity bond is more profitable.",
        };
        gFirst(2) = gLast(1) + 1;
        Int64 i = gFirst(2);
        for (const char* line : lines) {
            gMsg(i) = line;
            gLeft(i) = 20;
            gRight(i) = width() - 20;
            gJustify(i) = 0;
            ++i;
        }
        gLast(2) = i - 1;
        textFixer(32, 20, 40);
        invalidate();
        OkayButton().setCaption("Data");
        gPrint = 1;
    } else if (gWindow == 2) {
        doAgain();
    }
}
