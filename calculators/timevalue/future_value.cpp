// Present/Future Value: the value of up to gN dated cash flows today and at
// any other date, at an annual required return compounded once a year.
#include <cmath>

#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/box_layout_guard.h"

namespace {


}  // namespace

void MainWindow::FVresults() {
    const Int64 n = graphModule.gN;

    // The inputs are copied before any check, so they hold what was typed
    // even when the press is rejected.
    gCheck = n + 1;
    for (Int64 k = 1; k <= n; ++k) {
        gAlph(k) = gBoxVal(k);
        gBet(k) = gBoxVal(n + k);
        if (gCheck == n + 1 && gBet(k) != 0) gCheck = -1;
    }
    gR = gBoxVal(2 * n + 1);
    gX = gBoxVal(2 * n + 2);

    if (gCheck == n + 1) {
        gWarning = "Please choose at least one nonzero value for the cash flow.";
        return;
    }
    if (gR <= -100) {
        gCheck = 2 * n + 1;
        gWarning = "Please choose a required return that is larger than -100%.";
        return;
    }

    const double growth = 1 + 0.01 * gR;
    gPV = 0;
    for (Int64 k = 1; k <= n; ++k) {
        // An empty column contributes nothing, even where its time alone
        // would make the discount factor overflow (0 x infinity is undefined).
        if (gBet(k) == 0) continue;
        gPV = gPV + gBet(k) * std::pow(growth, -gAlph(k));
    }
    gFV = gX == 0 ? gPV : std::pow(growth, gX) * gPV;
}

void MainWindow::paintFutureValue(Graphics& g) {
    const Int64 w = gWindow;
    for (Int64 i = gFirst(w); i <= gLast(w); ++i) textPrinter(g, gMsg(i), gLeft(i), gRight(i), gY(i), gJustify(i));

    const Int64 windowWidth = width();
    const Int64 t = gY(gLast(w)) + 30;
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
    for (const Label& l : labels) textPrinter(g, l.text, l.x, windowWidth, t + l.dy, 0);

    const Int64 n = graphModule.gN;
    if (gPrinting == 1) {
        // On paper the columns close up from a pitch of 45 to 35; the rate
        // and date boxes stay where they are.
        const BoxLayoutGuard guard(*this);
        gWidth = gWidth - 10;
        for (Int64 j = 1; j <= n; ++j) {
            gBoxLeft(j) += 100 - 10 * (j - 1);
            gBoxLeft(n + j) += 100 - 10 * (j - 1);
        }
        showBoxes(g);
    } else {
        showBoxes(g);
    }

    if (gCheck >= 0) printWarning(g, gMaxY + 40);

    if (gType == 2) {
        const Int64 right = gBoxLeft(2 * n + 2) + gWidth + 30 - graphModule.gRightMargin;
        if (gX == 0) g.setForeColor(kBlue);
        textPrinter(g, "Present value of this cash flow:", 20, windowWidth, gMaxY + 30, 0);
        textPrinter(g, "$" + formatNumber(gPV, 2), 20, right, gMaxY + 30, 2);
        g.setForeColor(kBlack);
        if (gX != 0) {
            g.setForeColor(kBlue);
            const std::string label = gX > 0 ? "Future value of this cash flow in " + Str(gX) + " years:"
                                             : "Value of this cash flow " + Str(-gX) + " years ago:";
            textPrinter(g, label, 20, windowWidth, gMaxY + 50, 0);
            textPrinter(g, "$" + formatNumber(gFV, 2), 20, right, gMaxY + 50, 2);
            g.setForeColor(kBlack);
        }
    }
}
