#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "calculators/timevalue/timevalue.h"

// What the main button does on each screen of Annuities: data (1) to results
// (2), results to the annuity table (5) and back.
void MainWindow::flowAnnuities() {
    const Int64 w = width();
    if (gWindow == 1) {
        if (!validationStep(&MainWindow::annuityResults)) {
            rejectionStep(gMaxY + 10);
            return;
        }
        gWindow = 2;
        gBoxShow = 0;
        flowblocks::layOut(*this, 2, gLast(1) + 1,
                           {"The present value and future value of an annuity that pays a specified",
                            "amount each period, beginning at the end of the current period:"},
                           30, w - 30, 32, 15, 50);
        // Block 3 is wrapped only to break it into lines: the paint routine
        // places it under the duration note.
        flowblocks::layOut(*this, 3, gLast(2) + 1,
                           {"If you want to see a table showing the growing value of this",
                            "annuity over time, click the Table button."},
                           30, w - 30, 100, 15, 20);
        gWindow = 2;
        invalidate();
        ColorButton(0).setVisible(true);
        OkayButton().setCaption("Table");
        gPrint = 1;
    } else if (gWindow == 2) {
        flowblocks::layOut(*this, 5, gLast(3) + 1,
                           {"The future value of a $" + formatNumber(gX, 2) + " annuity with " + Str(graphModule.gN) +
                                " " + gName1 + "payments,",
                            "at a " + formatNumber(gR, 2) + "% interest rate:"},
                           20, w - 20, 24, 15, 20);
        tableScrollSetUp(5, graphModule.gN);
        invalidate();
        OkayButton().setCaption("Results");
        ColorButton(0).setVisible(false);
    } else if (gWindow == 5) {
        gWindow = 2;
        invalidate();
        ResultsScrollBar().setVisible(false);
        ColorButton(0).setVisible(true);
        OkayButton().setCaption("Table");
    }
}

namespace timevalue {

void annuitiesData(MainWindow& w, Int64) {
    w.doAgain();
    w.invalidate();
    w.ColorButton(0).setVisible(false);
}

}  // namespace timevalue
