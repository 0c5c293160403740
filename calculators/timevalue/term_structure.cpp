// Term Structure: the forward rate implied by two zero-coupon bonds of
// different maturities.
#include <cmath>

#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"

void MainWindow::TermStructureResults() {
    for (Int64 k = 1; k <= 4; ++k) gMean(k) = gBoxVal(k);
    const double t1 = gMean(1), r1 = gMean(2), t2 = gMean(3), r2 = gMean(4);

    struct Check {
        bool fails;
        Int64 box;
        const char* message;
    };
    const Check checks[] = {
        {t1 == 0, 1, "The number of years until maturity cannot be zero."},
        {t1 < 0, 1, "The number of years until maturity cannot be negative."},
        {r1 <= -100, 2, "Please choose an interest rate that is larger than -100%."},
        {t2 == 0, 3, "The number of years until maturity cannot be zero."},
        {t2 < 0, 3, "The number of years until maturity cannot be negative."},
        {r2 <= -100, 4, "Please choose an interest rate that is larger than -100%."},
        {t1 == t2, 3, "The two bonds must have different maturities."},
    };
    gCheck = -1;
    for (const Check& c : checks) {
        if (c.fails) {
            gCheck = c.box;
            gWarning = c.message;
            return;
        }
    }

    gMean(6) = std::min(t1, t2);
    const double g1 = std::pow(1 + 0.01 * r1, t1);
    const double g2 = std::pow(1 + 0.01 * r2, t2);
    double f;
    if (t1 > t2) {
        gMean(5) = t1 - t2;
        f = std::pow(g1 / g2, 1 / gMean(5));
    } else {
        gMean(5) = t2 - t1;
        f = std::pow(g2 / g1, 1 / gMean(5));
    }
    gMean(7) = 100 * f - 100;
}

namespace {

// "1 year", "10 years", "1.50 years".
std::string yearsText(MainWindow& w, double m) {
    if (m == 1) return "1 year";
    if (m > Floor(m)) return w.formatNumber(m, 2) + " years";
    return w.formatNumber(m, 0) + " years";
}

}  // namespace

void MainWindow::paintTermStructure(Graphics& g) {
    const Int64 w = gWindow;
    if (w != 1 && w != 2) return;
    for (Int64 i = gFirst(w); i <= gLast(w); ++i) textPrinter(g, gMsg(i), gLeft(i), gRight(i), gY(i), gJustify(i));
    const Int64 l = gY(gLast(w));

    if (w == 1) {
        textPrinter(g, "Number of years until maturity of first zero (e.g., 2):", gXpixel, width(), l + 35, 0);
        textPrinter(g, "Annual interest rate on first zero (if 5.25%, enter 5.25):", gXpixel, width(), l + 65, 0);
        textPrinter(g, "Number of years until maturity of second zero (e.g., 3):", gXpixel, width(), l + 95, 0);
        textPrinter(g, "Annual interest rate on second zero (if 4.65%, enter 4.65):", gXpixel, width(), l + 125, 0);
        showBoxes(g);
        if (gCheck >= 0) printWarning(g, gMaxY + 30);
        return;
    }

    const Int64 right = width() - graphModule.gRightMargin;
    struct Row {
        std::string label, value;
    };
    const Row rows[] = {
        {"Number of years until maturity of first zero:", yearsText(*this, gMean(1))},
        {"Annual interest rate on first zero:", formatNumber(gMean(2), 2) + "%"},
        {"Number of years until maturity of second zero:", yearsText(*this, gMean(3))},
        {"Annual interest rate on second zero:", formatNumber(gMean(4), 2) + "%"},
    };
    for (Int64 k = 0; k < 4; ++k) {
        textPrinter(g, rows[k].label, 30, width(), l + 50 + 30 * k, 0);
        textPrinter(g, rows[k].value, 30, right, l + 50 + 30 * k, 2);
    }

    // Only the length of the forward period is allowed a trace of rounding.
    const Int64 decimals = gMean(5) - Floor(gMean(5)) < 5e-5 ? 0 : 2;
    std::string start;
    if (gMean(6) == 1) start = "1 year from now:";
    else if (gMean(6) > Floor(gMean(6))) start = formatNumber(gMean(6), 2) + " years from now:";
    else start = formatNumber(gMean(6), 0) + " years from now:";
    const std::string label = "Implied forward rate on a " + formatNumber(gMean(5), decimals) + "-year zero " + start;

    g.setForeColor(kBlue);
    textPrinter(g, label, 30, width(), l + 170, 0);
    textPrinter(g, formatNumber(gMean(7), 2) + "%", 30, right, l + 170, 2);
}
