#include <algorithm>
#include "flow/okay_button.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "calculators/table.h"
#include "calculators/timevalue/timevalue.h"
#include "screens/first_screen.h"

// What the main button does on each screen of this calculator. It has one
// screen: the answers are drawn below the boxes, which stay editable.
void flowFutureValue(MainWindow& w) {
    if (flow::validationStep(w, FVresults)) {
        w.gType = 2;
        flow::doAgain(w);
        w.gPrint = 1;
    } else {
        // No answers under the warning: they belong to an earlier press.
        // The repaint takes in the warning strip and the whole of both
        // answer lines (baselines gMaxY + 30 and + 50), which reach past it.
        w.gType = 1;
        flow::badEntry(w);
        w.invalidate(0, w.gMaxY + 15, w.width(), 45);
    }
}

namespace timevalue {

// "Present/Future Value": a row of times, a row of amounts, and the rate and
// date boxes under the last column; as many columns as the width allows.
void futureValueFirstScreen(MainWindow& w) {
    w.gXpixel = 130;
    w.gHeight = w.editBox().height() + 3;
    w.gWidth = 45;
    // At least one cash flow, and no more than the box arrays hold.
    const Int64 n = std::clamp<Int64>(toInt64(Round(static_cast<double>(w.width() - w.gXpixel - 20)) /
                                              static_cast<double>(w.gWidth)),
                                      1, 24);
    graphModule.gN = n;
    screens::writeDescription(w, calc::FutureValue, n);
    graphModule.gNumBoxes = 2 * n + 2;
    screens::emptyBoxes(w);
    w.gMinX = w.gXpixel;
    w.gMaxX = w.gXpixel + n * w.gWidth;
    w.gMinY = w.gY(w.gLast(1)) + 30;
    for (Int64 k = 1; k <= n; ++k) {
        w.gBoxLeft(k) = (k - 1) * w.gWidth + w.gXpixel;
        w.gBoxTop(k) = w.gMinY;
        w.gBoxLeft(n + k) = w.gBoxLeft(k);
        w.gBoxTop(n + k) = w.gMinY + 50;
    }
    w.gBoxLeft(2 * n + 1) = w.gBoxLeft(n);
    w.gBoxTop(2 * n + 1) = w.gMinY + 95;
    w.gBoxLeft(2 * n + 2) = w.gBoxLeft(n);
    w.gBoxTop(2 * n + 2) = w.gMinY + 125;
    w.gMaxY = w.gBoxTop(2 * n + 2) + w.gHeight;
    screens::fieldOnFirstBox(w, 5);
    w.gBoxShow = 1;
    w.gBoxNumber = 1;
    w.gType = 1;
}

}  // namespace timevalue
