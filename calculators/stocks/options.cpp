// Options: the Black-Scholes value of a European call and its hedge ratio,
// or the volatility implied by a call price; the put by parity, worked out
// while painting the results screen.
#include <string>

#include "calculators/stocks/black_scholes.h"
#include "calculators/stocks/stocks.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

using stocks::OptionResult;
using stocks::optionValuation;
using stocks::putValue;
using stocks::truncBox;
using stocks::kSolveCall;
using stocks::kSolveVolatility;

// Boxes 1 to 4 go into window fields, with the days in box 3 truncated by truncBox into
// graphModule.gN for display. Only the box of the input in use is read: box 6, the call price,
// when solving for volatility, and box 5, the standard deviation, into gSD(1) when solving for the
// call.
void optionResults(MainWindow& w) {
    w.gPV = w.gBoxVal(1);
    w.gX = w.gBoxVal(2);
    graphModule.gN = truncBox(w.gBoxVal(3));
    w.gR = w.gBoxVal(4);
    double p = 0;
    if (w.gChoice == kSolveVolatility) p = w.gBoxVal(6);
    if (w.gChoice == kSolveCall) w.gSD(1) = w.gBoxVal(5);

    OptionResult res;
    // optionValuation receives the untruncated days box, not gN. On a refused verdict nothing
    // below runs, so gSD(1), gFV and gRR keep their earlier values.
    if (!applyVerdict(w, optionValuation({w.gChoice, w.gPV, w.gX, w.gBoxVal(3), w.gR, w.gSD(1), p}, res))) return;
    // Neither answer is written into its box.
    w.gSD(1) = res.volatility;
    w.gFV = res.call;
    w.gRR = res.hedge;
}

// Only screen 1 (labels beside the boxes) and screen 2 (results) draw anything. Rows are placed at
// offsets from the L that flowblocks::paint returns.
void paintOptions(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 s = w.gWindow;
    if (s != 1 && s != 2) return;
    const Int64 L = flowblocks::paint(w, g, s);
    const Int64 width = w.width();
    const Int64 valueEdge = width - page.rightMargin;

    if (s == 1) {
        screens::textPrinter(w, g, "Market price of underlying stock (if $20 3/4, enter 20.75):", 30, width, L + 30, 0);
        screens::textPrinter(w, g, "Exercise price of the call option (if $20, enter 20):", 30, width, L + 60, 0);
        screens::textPrinter(w, g, "Number of days until option expires (for example, 47):", 30, width, L + 90, 0);
        screens::textPrinter(w, g, "Annual interest rate on Treasury bill (if 7.25%, enter 7.25):", 30, width, L + 120, 0);
        screens::showBoxes(w, g, page);
        // The two inputs chosen between are placed from gMinY with an indent of 60, not from L
        // like the four rows above them.
        screens::textPrinter(w, g, "Std. deviation of the stock's annual return (if 20.5%, enter 20.5):", 60, width, w.gMinY + 132,
                      0);
        screens::textPrinter(w, g, "Price of call option (if $5.75, enter 5.75):", 60, width, w.gMinY + 162, 0);
        if (w.gCheck >= 0) screens::printWarning(w, g, L + 220);
        return;
    }

    const Int64 y0 = L + 45;
    // The label starts at x 30 and the value is printed against valueEdge. A blue row marks a
    // computed figure, and the colour goes back to black after each row.
    auto row = [&](const std::string& label, const std::string& value, Int64 y, bool blue) {
        if (blue) g.setForeColor(kBlue);
        screens::textPrinter(w, g, label, 30, width, y, 0);
        screens::textPrinter(w, g, value, 30, valueEdge, y, 2);
        g.setForeColor(kBlack);
    };
    // The put is worked out at paint time from the stored call value and the truncated days, and
    // it is never kept in a field.
    const double put = putValue(w.gPV, w.gX, graphModule.gN, w.gR, w.gFV);
    row("Market price of underlying stock:", "$" + screens::formatNumber(w.gPV, 2), y0, false);
    row("Exercise price of the call option:", "$" + screens::formatNumber(w.gX, 2), y0 + 30, false);
    row("Number of days until option expires:", Str(graphModule.gN), y0 + 60, false);
    row("Annual interest rate on Treasury bill:", screens::formatNumber(w.gR, 2) + "%", y0 + 90, false);
    // The standard deviation is blue only when it was solved for, and the call value below it is
    // blue only when it was solved for. The put is always blue.
    row("Std. deviation of the stock's annual return:", screens::formatNumber(w.gSD(1), 2) + "%", y0 + 120,
        w.gChoice == kSolveVolatility);
    row("Initial hedge ratio (shares of stock/options sold short):", screens::formatNumber(w.gRR, 3), y0 + 150, false);
    row("Value of European call option, if no dividend before expiration date:", "$" + screens::formatNumber(w.gFV, 2),
        y0 + 180, w.gChoice == kSolveCall);
    row("Value of European put option with $" + screens::formatNumber(w.gX, 2) + " exercise price",
        "$" + screens::formatNumber(put, 2), y0 + 210, true);
}
