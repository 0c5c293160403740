// What the main button does on the two screens of Loan Shopper.
#include "calculators/planning/loan_shopper.h"
#include "flow/result_blocks.h"
#include "mainwindow/main_window.h"

namespace planning {

void flowLoanShop(MainWindow& w) {
    if (w.gWindow == 1) {
        if (!w.validationStep(loanShopResults)) {
            w.rejectionStep(w.gMaxY + 10);
            return;
        }
        w.gBoxShow = 0;
        w.editBox().setVisible(false);
        const Int64 width = w.width();
        // The table has at most 20 rows and needs no scroll bar.
        flowblocks::layOut(w, 2, w.gLast(1) + 1,
                           {"Here, for different horizons, are the annual loan payments, loan balance (before penalty),",
                            "and implicit annual loan rate taking into account any initial fees and final penalties:"},
                           20, width - 20, 32, 15, 20);
        w.invalidate();
        w.OkayButton().setCaption("Data");
        w.gPrint = 1;
    } else if (w.gWindow == 2) {
        w.doAgain();
    }
}

}  // namespace planning
