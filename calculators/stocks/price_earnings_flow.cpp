// What the main button does on the one screen of Stocks (Price/Earnings): the
// results appear under the boxes, which stay editable.
#include "calculators/stocks/stocks.h"
#include "flow/okay_button.h"
#include "mainwindow/main_window.h"

void flowStocksPE(MainWindow& w) {
    if (!flow::validationStep(w, stockPEResults)) {
        // No results are drawn under a warning: the three result lines
        // (baselines 215 to 275 below the description) go as a whole, not
        // only the part of them inside the warning strip.
        if (w.gType == 2) w.invalidate(0, w.gY(w.gLast(1)) + 200, w.width(), 80);
        w.gType = 1;
        return flow::rejectionStep(w, w.gMaxY + 10);
    }
    w.gType = 2;
    flow::doAgain(w);
    w.gPrint = 1;
}
