// What the main button does on the two screens of Stocks (Dividend-Discount):
// data (1) to results (2) on accepted inputs, and "Data" back.
#include "calculators/stocks/stocks.h"
#include "flow/okay_button.h"
#include "flow/result_blocks.h"
#include "mainwindow/main_window.h"

void flowStocks(MainWindow& w) {
    if (w.gWindow == 1) {
        if (!flow::validationStep(w, stockDivResults)) return flow::rejectionStep(w, w.gMaxY + 10);
        w.gWindow = 2;
        w.gBoxShow = 0;
        flowblocks::layOut(w, 2, w.gLast(1) + 1, {"Here are the results with your assumptions:"}, 30, w.width(), 32, 15,
                           50);
        w.invalidate();
        w.OkayButton().setCaption("Data");
        for (Int64 i = 0; i <= 2; ++i) w.choiceButton(i).setVisible(false);
        w.gPrint = 1;
    } else if (w.gWindow == 2) {
        flow::doAgain(w);
        for (Int64 i = 0; i <= 2; ++i) w.choiceButton(i).setVisible(true);
    }
}
