#include "flow/result_blocks.h"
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
        flowblocks::layOut(*this, 2, gLast(1) + 1,
                           {"Here is the implicit forward rate such that the two bonds you specified will be equally",
                            "profitable.  If the actual future interest rate turns out to be higher than this implied",
                            "forward rate, the shorter maturity bond is more profitable; if the future interest rate",
                            "is lower than this forward rate, the longer maturity bond is more profitable."},
                           20, width() - 20, 32, 20, 40);
        invalidate();
        OkayButton().setCaption("Data");
        gPrint = 1;
    } else if (gWindow == 2) {
        doAgain();
    }
}
