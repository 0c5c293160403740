#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "calculators/timevalue/timevalue.h"

// What the main button does on each screen of Amortized Loans: data (1) to
// results (2), results to the loan table (5) and back.
void MainWindow::flowAmortized() {
    const Int64 w = width();
    if (gWindow == 1) {
        if (!validationStep(&MainWindow::loanResults)) {
            rejectionStep(gY(gLast(1)) + 180);
            return;
        }
        gWindow = 2;
        gBoxShow = 0;
        flowblocks::layOut(*this, 2, gLast(1) + 1,
                           {"A conventional amortized loan (or other constant cash flow) has",
                            "several numerical attributes.  For the loan that you analyzed,"},
                           30, w - 30, 32, 15, 50);
        // Blocks 3 and 4 are wrapped only to break them into lines: the paint
        // routine places them under the duration note.
        flowblocks::layOut(*this, 3, gLast(2) + 1,
                           {"If you want to see how increased monthly payments will repay the loan early, click the Data",
                            "button to return to the previous window.  Then click the radio button for the total number",
                            "of payments and enter a larger amount in the box for the size of the monthly payment."},
                           30, w - 30, 20, 15, 50);
        flowblocks::layOut(*this, 4, gLast(3) + 1,
                           {"If you want to see a table showing the periodic interest payments,",
                            "principal payments, and unpaid balance, click the Table button."},
                           30, w - 30, 20, 15, 50);
        gWindow = 2;
        for (Int64 i = 0; i <= 4; ++i) choiceButton(i).setVisible(false);
        invalidate();
        OkayButton().setCaption("Table");
        ColorButton(0).setVisible(true);
        gPrint = 1;
    } else if (gWindow == 2) {
        flowblocks::layOut(*this, 5, gLast(4) + 1,
                           {"A $" + formatNumber(gPV, 2) + " loan at a " + formatNumber(gR, 2) + "% annual percentage rate,",
                            "repaid in " + Str(graphModule.gN) + " " + gName1 + "installments:"},
                           10, w - 10, 24, 15, 50);
        tableScrollSetUp(5, graphModule.gN + 1);
        invalidate();
        ColorButton(0).setVisible(false);
        OkayButton().setCaption("Results");
    } else if (gWindow == 5) {
        gWindow = 2;
        invalidate();
        OkayButton().setCaption("Table");
        ResultsScrollBar().setVisible(false);
        ColorButton(0).setVisible(true);
    }
}

namespace timevalue {

// The solve-for choice comes back with the data screen.
void amortizedData(MainWindow& w, Int64) {
    w.doAgain();
    for (Int64 i = 0; i <= 4; ++i) w.choiceButton(i).setVisible(true);
    w.ResultsScrollBar().setVisible(false);
    w.ColorButton(0).setVisible(false);
}

}  // namespace timevalue
