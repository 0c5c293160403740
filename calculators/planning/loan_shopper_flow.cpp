// What the main button does on the two screens of Loan Shopper. The table
// has at most 20 rows and needs no scroll bar.
#include "calculators/planning/loan_shopper.h"
#include "calculators/planning/planning_flow.h"
#include "flow/result_blocks.h"
#include "mainwindow/main_window.h"

namespace planning {

namespace {

void loanShopBlock(MainWindow& w) {
    flowblocks::layOut(w, 2, w.gLast(1) + 1,
                       {"Here, for different horizons, are the annual loan payments, loan balance (before penalty),",
                        "and implicit annual loan rate taking into account any initial fees and final penalties:"},
                       20, w.width() - 20, 32, 15, 20);
}

}  // namespace

void flowLoanShop(MainWindow& w) {
    twoScreenOkay(w, {.results = loanShopResults, .resultsBlock = loanShopBlock, .hideField = true});
}

}  // namespace planning
