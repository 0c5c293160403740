// Term Structure: the forward rate implied by two zero-coupon bonds of
// different maturities.
#include <cmath>

#include "calculators/timevalue/forward_rate.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "calculators/timevalue/timevalue.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

// Boxes 1 to 4 are copied into gMean first, in prompt order (first maturity, first rate, second
// maturity, second rate), so the results screen can echo them; when applyVerdict rejects the
// outcome, gMean 5 to 7 keep their earlier values.
void TermStructureResults(MainWindow& w) {
    for (Int64 k = 1; k <= 4; ++k) w.gMean(k) = w.gBoxVal(k);
    timevalue::ForwardRate f{};
    if (!applyVerdict(w, timevalue::termStructure(w.gMean(1), w.gMean(2), w.gMean(3), w.gMean(4), f))) return;
    // The forward period's length, its start in years from now, and the rate, all read back by the
    // results screen's last line.
    w.gMean(5) = f.lengthYears;
    w.gMean(6) = f.startYears;
    w.gMean(7) = f.ratePercent;
}

namespace {

// "1 year", "10 years", "1.50 years".
std::string yearsText(double m) {
    // Only exactly 1 takes the singular; 1.00001 goes on to the fractional branch.
    if (m == 1) return "1 year";
    if (m > Floor(m)) return screens::formatNumber(m, 2) + " years";
    return screens::formatNumber(m, 0) + " years";
}

}  // namespace

void paintTermStructure(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 screen = w.gWindow;
    // Any other screen number draws nothing.
    if (screen != 1 && screen != 2) return;
    const Int64 l = flowblocks::paint(w, g, screen);

    if (screen == 1) {
        screens::textPrinter(w, g, "Number of years until maturity of first zero (e.g., 2):", w.gXpixel, w.width(), l + 35, 0);
        screens::textPrinter(w, g, "Annual interest rate on first zero (if 5.25%, enter 5.25):", w.gXpixel, w.width(), l + 65, 0);
        screens::textPrinter(w, g, "Number of years until maturity of second zero (e.g., 3):", w.gXpixel, w.width(), l + 95, 0);
        screens::textPrinter(w, g, "Annual interest rate on second zero (if 4.65%, enter 4.65):", w.gXpixel, w.width(), l + 125, 0);
        screens::showBoxes(w, g, page);
        if (w.gCheck >= 0) screens::printWarning(w, g, w.gMaxY + 30);
        return;
    }

    const Int64 right = w.width() - page.rightMargin;
    struct Row {
        std::string label, value;
    };
    const Row rows[] = {
        {"Number of years until maturity of first zero:", yearsText(w.gMean(1))},
        {"Annual interest rate on first zero:", screens::formatNumber(w.gMean(2), 2) + "%"},
        {"Number of years until maturity of second zero:", yearsText(w.gMean(3))},
        {"Annual interest rate on second zero:", screens::formatNumber(w.gMean(4), 2) + "%"},
    };
    for (Int64 k = 0; k < 4; ++k) {
        // Rows sit 30 pixels apart from l + 50 (50, 80, 110 and 140 below l); labels start at x
        // 30, and values are right-aligned to the page's right margin.
        screens::textPrinter(w, g, rows[k].label, 30, w.width(), l + 50 + 30 * k, 0);
        screens::textPrinter(w, g, rows[k].value, 30, right, l + 50 + 30 * k, 2);
    }

    // Only the length of the forward period is allowed a trace of rounding.
    const Int64 decimals = w.gMean(5) - Floor(w.gMean(5)) < 5e-5 ? 0 : 2;
    std::string start;
    if (w.gMean(6) == 1) start = "1 year from now:";
    else if (w.gMean(6) > Floor(w.gMean(6))) start = screens::formatNumber(w.gMean(6), 2) + " years from now:";
    else start = screens::formatNumber(w.gMean(6), 0) + " years from now:";
    // A length of 1 starting 2 years out reads "Implied forward rate on a 1-year zero 2 years from
    // now:"; a length of 1.00003 falls under 5e-5 and shows as 1.
    const std::string label = "Implied forward rate on a " + screens::formatNumber(w.gMean(5), decimals) + "-year zero " + start;

    // Blue marks the answer, as the results screen's help text says.
    g.setForeColor(kBlue);
    // The label echoes the maturities, which a huge number lengthens.
    screens::labelAndValue(w, g, label, 30, screens::formatNumber(w.gMean(7), 2) + "%", right, l + 170);
}
