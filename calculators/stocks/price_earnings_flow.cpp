// What the main button does on the one screen of Stocks (Price/Earnings): the
// results appear under the boxes, which stay editable.
#include "calculators/stocks/stocks.h"
#include "mainwindow/main_window.h"

void flowStocksPE(MainWindow& w) {
    if (!w.validationStep(stockPEResults)) {
        // No results are drawn under a warning.
        w.gType = 1;
        return w.rejectionStep(w.gMaxY + 10);
    }
    w.gType = 2;
    w.doAgain();
    w.gPrint = 1;
}
