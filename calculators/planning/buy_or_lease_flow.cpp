// What the main button does on the two screens of Buy or Lease a Car?.
#include "calculators/planning/buy_or_lease.h"
#include "calculators/planning/planning_flow.h"
#include "flow/result_blocks.h"
#include "mainwindow/main_window.h"

namespace planning {

namespace {

void leaseBlock(MainWindow& w) {
    flowblocks::layOut(
        w, 2, w.gLast(1) + 1,
        {"Here is the implicit interest rate you will be paying with the lease.  If this interest rate is higher than",
         "the prevailing interest rate on a car loan of comparable length, you are better off with a car loan; if it is",
         "higher than the rate of return you can earn on your investments, you are better off paying cash for the car."},
        30, w.width() - 30, 32, 15, 50);
}

}  // namespace

void flowBuyLease(MainWindow& w) {
    twoScreenOkay(w, {.results = buyLeaseResults, .resultsBlock = leaseBlock, .hideField = true});
}

}  // namespace planning
