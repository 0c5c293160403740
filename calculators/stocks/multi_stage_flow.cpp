// What the main button does on the three screens of Stocks (Multi-Stage):
// the setup screen (1) builds the data screen (2) for the chosen number of
// growth rates; accepted data lead to the results screen (3); "Data" back.
#include "calculators/stocks/multi_stage_model.h"
#include "calculators/stocks/stocks.h"
#include "charts/graph_module.h"
#include "flow/okay_button.h"
#include "flow/result_blocks.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"

using stocks::kSolveValue;

namespace {

// Boxes shown for 1 to 5 growth rates besides boxes 1 and 11: the lengths
// of the finite stages and every growth rate, the last one the final rate.
bool stageBoxShown(Int64 box, Int64 rates) {
    if (rates < 1 || rates > 5) return false;
    if (box == 10) return rates == 5;
    if (box % 2 == 1) return (box - 1) / 2 <= rates;  // growth rate of stage (box - 1) / 2
    return box / 2 < rates;                           // length of stage box / 2
}

void buildDataScreen(MainWindow& w) {
    const Int64 width = w.width();
    flowblocks::layOut(w, 2, w.gLast(1) + 1,
                       {"Please select the required return or stock price, whichever is to be",
                        "calculated, and enter numerical values for the various other factors:"},
                       30, width - 30, 25, 16, 30);
    const Int64 x0 = toInt64(Round(static_cast<double>(width - 575) / 2));
    graphModule.gNumBoxes = 12;
    w.gHeight = w.editBox().height() + 3;
    w.gWidth = 65;
    for (Int64 k = 1; k <= 12; ++k) {
        w.gBoxEntry(k) = 0;
        w.gBoxVal(k) = 0;
    }
    w.gBoxLeft(1) = x0 + 410;
    w.gBoxTop(1) = 60;
    w.gBoxVisible(1) = 1;
    for (Int64 k = 2; k <= 10; ++k) {
        w.gBoxLeft(k) = x0 + 230 + 70 * (k / 2 - 1);
        w.gBoxTop(k) = k % 2 == 0 ? 128 : 168;
        w.gBoxVisible(k) = stageBoxShown(k, w.gChoice) ? 1 : 0;
    }
    w.gBoxTop(10) = 168;  // the fifth column has its growth rate only
    RadioButton& returnButton = w.choiceButton(0);
    returnButton.setLeft(x0);
    returnButton.setTop(216);
    returnButton.setValue(false);
    w.gBoxLeft(11) = x0 + 420;
    w.gBoxTop(11) = 216;
    w.gBoxVisible(11) = 1;
    RadioButton& priceButton = w.choiceButton(1);
    priceButton.setLeft(x0);
    priceButton.setTop(241);
    priceButton.setValue(true);
    w.gBoxLeft(12) = x0 + 420;
    w.gBoxTop(12) = 241;
    w.gBoxVisible(12) = 0;
    w.gMinX = w.gBoxLeft(2);
    w.gMaxX = w.gBoxLeft(10) + w.gWidth;
    w.gMinY = 60;
    w.gMaxY = w.gBoxTop(12) + w.gHeight;
    TextField& field = w.editBox();
    field.setText("");
    field.setLimitText(8);
    field.setLeft(w.gBoxLeft(1) + 2);
    field.setTop(w.gBoxTop(1) + 2);
    field.setWidth(w.gWidth - 3);
    field.setVisible(true);
    w.gBoxNumber = 1;
    for (Int64 i = 2; i <= 8; ++i) w.choiceButton(i).setVisible(false);
    for (Int64 i = 0; i <= 2; ++i) w.GroupBox1(i).setEnabled(false);
    field.setFocus();
    w.gM = kSolveValue;
    w.gBoxShow = 1;
    w.invalidate();
}

}  // namespace

void flowStocksMulti(MainWindow& w) {
    if (w.gWindow == 1) {
        buildDataScreen(w);
    } else if (w.gWindow == 2) {
        if (!flow::validationStep(w, stockMultiResults)) return flow::rejectionStep(w, w.gY(w.gLast(2)) + 250);
        w.gWindow = 3;
        w.gBoxShow = 0;
        w.invalidate();
        w.editBox().setVisible(false);
        w.choiceButton(0).setVisible(false);
        w.choiceButton(1).setVisible(false);
        w.OkayButton().setCaption("Data");
        w.gPrint = 1;
    } else if (w.gWindow == 3) {
        flow::doAgain(w);
        w.choiceButton(0).setVisible(true);
        w.choiceButton(1).setVisible(true);
    }
}
