// Present/Future Value: the value of up to gN dated cash flows today and at
// any other date, at an annual required return compounded once a year.
#include <cmath>
#include <vector>

#include "calculators/timevalue/present_value.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "calculators/timevalue/timevalue.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

void FVresults(MainWindow& w) {
    const Int64 n = graphModule.gN;

    // The inputs are copied before any check, so they hold what was typed
    // even when the press is rejected; the answers of the last accepted
    // press stay.
    std::vector<double> times, amounts;
    for (Int64 k = 1; k <= n; ++k) {
        w.gAlph(k) = w.gBoxVal(k);
        w.gBet(k) = w.gBoxVal(n + k);
        times.push_back(w.gAlph(k));
        amounts.push_back(w.gBet(k));
    }
    w.gR = w.gBoxVal(2 * n + 1);
    w.gX = w.gBoxVal(2 * n + 2);

    timevalue::CashFlowValues v{};
    if (!applyVerdict(w, timevalue::valueCashFlow(times, amounts, w.gR, w.gX, v))) return;
    w.gPV = v.today;
    w.gFV = v.atDate;
}

void paintFutureValue(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 screen = w.gWindow;
    flowblocks::paint(w, g, screen);

    const Int64 windowWidth = w.width();
    const Int64 t = w.gY(w.gLast(screen)) + 30;
    struct Label {
        const char* text;
        Int64 x, dy;
    };
    static const Label labels[] = {
        {"Years from now:", 15, 0},
        {"(+ if future, 0 if", 15, 15},
        {"present, - if past)", 15, 30},
        {"Cash flow:", 15, 50},
        {"(+ if income,", 15, 65},
        {"- if payment)", 15, 80},
        {"Annual required return (if 14.25%, enter 14.25):", 20, 110},
        {"Date for present/future value calculation (enter 0 If present value,", 20, 130},
        {"10.5 if value in 10.5 years, -5 if value 5 years ago)", 20, 145},
    };
    for (const Label& l : labels) screens::textPrinter(w, g, l.text, l.x, windowWidth, t + l.dy, 0);

    const Int64 n = graphModule.gN;
    if (page.paper) {
        // On paper the columns close up from a pitch of 45 to 35; the rate
        // and date boxes stay where they are.
        screens::BoxPlaces at = screens::boxPlaces(w);
        at.width -= 10;
        for (Int64 j = 1; j <= n; ++j) {
            at.left(j) += 100 - 10 * (j - 1);
            at.left(n + j) += 100 - 10 * (j - 1);
        }
        screens::showBoxes(w, g, at, page.shift(120));
    } else {
        screens::showBoxes(w, g, page);
    }

    if (w.gCheck >= 0) screens::printWarning(w, g, w.gMaxY + 40);

    // No answers under a warning: an entry refused since the press stands
    // where they would.
    if (w.gType == 2 && w.gCheck < 0) {
        const Int64 right = w.gBoxLeft(2 * n + 2) + w.gWidth + 30 - page.rightMargin;
        if (w.gX == 0) g.setForeColor(kBlue);
        screens::textPrinter(w, g, "Present value of this cash flow:", 20, windowWidth, w.gMaxY + 30, 0);
        screens::textPrinter(w, g, "$" + screens::formatNumber(w.gPV, 2), 20, right, w.gMaxY + 30, 2);
        g.setForeColor(kBlack);
        if (w.gX != 0) {
            g.setForeColor(kBlue);
            const std::string label = w.gX > 0 ? "Future value of this cash flow in " + Str(w.gX) + " years:"
                                             : "Value of this cash flow " + Str(-w.gX) + " years ago:";
            screens::textPrinter(w, g, label, 20, windowWidth, w.gMaxY + 50, 0);
            screens::textPrinter(w, g, "$" + screens::formatNumber(w.gFV, 2), 20, right, w.gMaxY + 50, 2);
            g.setForeColor(kBlack);
        }
    }
}
