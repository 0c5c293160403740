#include "flow/okay_button.h"
#include "flow/result_blocks.h"
#include "calculators/timevalue/timevalue.h"
#include "mainwindow/main_window.h"

// What the main button does on each screen of this calculator: "Okay" on the
// data screen leads to the forward rate, "Data" leads back.
void flowTermStructure(MainWindow& w) {
    if (w.gWindow == 1) {
        if (!flow::validationStep(w, TermStructureResults)) {
            flow::rejectionStep(w, w.gMaxY + 10);
            return;
        }
        w.gBoxShow = 0;
        flowblocks::layOut(w, 2, w.gLast(1) + 1,
                           {"Here is the implicit forward rate such that the two bonds you specified will be equally",
                            "profitable.  If the actual future interest rate turns out to be higher than this implied",
                            "forward rate, the shorter maturity bond is more profitable; if the future interest rate",
                            "is lower than this forward rate, the longer maturity bond is more profitable."},
                           20, w.width() - 20, 32, 20, 40);
        w.invalidate();
        w.OkayButton().setCaption("Data");
        w.gPrint = 1;
    } else if (w.gWindow == 2) {
        flow::doAgain(w);
    }
}
