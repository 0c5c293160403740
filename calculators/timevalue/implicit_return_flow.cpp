#include <algorithm>
#include "flow/okay_button.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "calculators/table.h"
#include "calculators/timevalue/timevalue.h"
#include "screens/first_screen.h"

// What the main button does on each screen of this calculator: "Okay" on the
// data screen leads to the rates and their chart, "Data" leads back.
void flowIRR(MainWindow& w) {
    if (w.gWindow == 1) {
        if (flow::validationStep(w, IRRResults)) {
            w.gBoxShow = 0;
            w.gWindow = 2;
            w.invalidate();
            w.OkayButton().setCaption("Data");
            w.gPrint = 1;
        } else {
            flow::rejectionStep(w, w.gMaxY + 20);
        }
    } else if (w.gWindow == 2) {
        flow::doAgain(w);
    }
}

namespace timevalue {

// "Implicit Return": four pairs of rows (times over amounts), gM cash flows
// to a pair, and the price box under the last column.
void irrFirstScreen(MainWindow& w) {
    w.gXpixel = 130;
    w.gHeight = w.editBox().height() + 3;
    w.gWidth = 90;
    // At least one column, and no more than the box arrays hold.
    w.gM = std::clamp<Int64>(
        toInt64(Round(static_cast<double>(w.width() - w.gXpixel - 30)) / static_cast<double>(w.gWidth)), 1, 6);
    graphModule.gN = 4 * w.gM;
    graphModule.gNumBoxes = 2 * graphModule.gN + 1;
    screens::writeDescription(w, calc::IRR, graphModule.gN);
    screens::emptyBoxes(w);
    w.gMinX = w.gXpixel;
    w.gMaxX = w.gXpixel + w.gM * w.gWidth;
    w.gMinY = w.gY(w.gLast(1)) + 17;
    for (Int64 i = 1; i <= w.gM; ++i) {
        for (Int64 r = 0; r < 4; ++r) {
            const Int64 time = r * w.gM + i;
            w.gBoxLeft(time) = w.gXpixel + (i - 1) * w.gWidth;
            w.gBoxTop(time) = w.gMinY + 50 * r;
        }
        for (Int64 r = 0; r < 4; ++r) {
            const Int64 amount = (4 + r) * w.gM + i;
            w.gBoxLeft(amount) = w.gXpixel + (i - 1) * w.gWidth;
            w.gBoxTop(amount) = w.gBoxTop(amount - 4 * w.gM) + w.gHeight;
        }
    }
    const Int64 price = graphModule.gNumBoxes;
    w.gBoxLeft(price) = w.gBoxLeft(price - 1);
    w.gBoxTop(price) = w.gBoxTop(price - 1) + w.gHeight + 30;
    w.gMaxY = w.gBoxTop(price) + w.gHeight;
    screens::fieldOnFirstBox(w, 10);
    w.gBoxNumber = 1;
    w.gBoxShow = 1;
}

}  // namespace timevalue
