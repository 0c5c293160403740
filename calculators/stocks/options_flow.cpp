// What the main button does on the two screens of Options: data (1) to
// results (2) on accepted inputs, and "Data" back.
#include "calculators/stocks/stocks.h"
#include "flow/okay_button.h"
#include "flow/result_blocks.h"
#include "mainwindow/main_window.h"

void flowOptions(MainWindow& w) {
    if (w.gWindow == 1) {
        if (!flow::validationStep(w, optionResults)) return flow::rejectionStep(w, w.gY(w.gLast(1)) + 205);
        w.gWindow = 2;
        w.gBoxShow = 0;
        flowblocks::layOut(w, 2, w.gLast(1) + 1, {"Here are the results for the option you analyzed:"}, 30,
                           w.width() - 30, 32, 15, 50);
        w.invalidate();
        w.choiceButton(0).setVisible(false);
        w.choiceButton(1).setVisible(false);
        w.OkayButton().setCaption("Data");
        w.gPrint = 1;
    } else if (w.gWindow == 2) {
        flow::doAgain(w);
        w.choiceButton(0).setVisible(true);
        w.choiceButton(1).setVisible(true);
    }
}
