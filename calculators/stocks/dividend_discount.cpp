// Stocks (Dividend-Discount): the constant-growth model solved for the growth
// rate, the required return or the price; its data and results screens.
#include <string>

#include "calculators/stocks/constant_growth.h"
#include "calculators/stocks/stocks.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

using stocks::ConstantGrowthResult;
using stocks::constantGrowth;
using stocks::kSolveGrowth;
using stocks::kSolvePrice;
using stocks::kSolveReturn;

// Only the boxes of the two known figures are read: gRR is the growth rate (box 3), gR the
// required return (box 4) and gPV the price (box 5), so the field being solved keeps its earlier
// value, which constantGrowth ignores. gX takes the dividend before the checks run.
void stockDivResults(MainWindow& w) {
    const double d = w.gBoxVal(1);
    w.gX = w.gBoxVal(2);
    if (w.gChoice != kSolveGrowth) w.gRR = w.gBoxVal(3);
    if (w.gChoice != kSolveReturn) w.gR = w.gBoxVal(4);
    if (w.gChoice != kSolvePrice) w.gPV = w.gBoxVal(5);

    ConstantGrowthResult res;
    // The braces fill ConstantGrowthInput in declaration order: solve, dividends a year, dividend,
    // growth, required return, price. When applyVerdict returns false, gK, gDuration and the
    // solved field keep their earlier values.
    if (!applyVerdict(w, constantGrowth({w.gChoice, d, w.gX, w.gRR, w.gR, w.gPV}, res))) return;
    // The solved value stays out of its box: the answer lives in the fields.
    w.gK = res.perYear;
    w.gRR = res.growth;
    w.gR = res.required;
    w.gPV = res.price;
    w.gDuration = res.duration;
}

// The duration line and the note under it, shared with Stocks (Multi-Stage).
void stocks::paintDuration(const MainWindow& w, Graphics& g) {
    // The duration is always shown to two decimals at y 235, and each line of the note from
    // gDurFirst to gDurLast sits 15 pixels lower than the one before.
    screens::textPrinter(w, g, "Duration of this stock:  " + screens::formatNumber(w.gDuration, 2) + " years", 30, w.width(), 235, 0);
    // The note's lines from x 30, 15 pixels apart under the duration.
    for (Int64 j = w.gDurFirst; j <= w.gDurLast; ++j)
        screens::textPrinter(w, g, w.gDurMsg(j), 30, w.gDurRight(j), 235 + 15 * j, w.gDurJustify(j));
}

// Screen 1 is the data screen and screen 2 the results screen; for any other screen nothing is
// drawn, not even the flow blocks.
void paintStocks(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 s = w.gWindow;
    if (s != 1 && s != 2) return;
    flowblocks::paint(w, g, s);
    const Int64 width = w.width();

    if (s == 1) {
        screens::showBoxes(w, g, page);
        const char* labels[5] = {"Number of dividends per year (if quarterly, enter 4):",
                                 "Size of the next dividend (if $2.65, enter 2.65):",
                                 "Annual growth rate of dividends (if 4.50%, enter 4.50):",
                                 "Shareholders' annual required return (if 9.25%, enter 9.25):",
                                 "Price of stock (if $56.75, enter 56.75):"};
        // The first two labels start at x 30 and the growth, return and price labels at x 60; rows
        // are 30 pixels apart from gMinY + 12.
        for (Int64 k = 1; k <= 5; ++k)
            screens::textPrinter(w, g, labels[k - 1], k <= 2 ? 30 : 60, width - page.rightMargin, w.gMinY + 12 + 30 * (k - 1),
                          0);
        // The warning is drawn only while gCheck is 0 or more, placed 195 pixels below the last
        // line of the intro block.
        if (w.gCheck >= 0) screens::printWarning(w, g, w.gY(w.gLast(1)) + 195);
        return;
    }

    // L is the y of the last line of screen 2's laid-out text, and every result row hangs below
    // it.
    const Int64 L = w.gY(w.gLast(2));
    const Int64 valueEdge = width - page.rightMargin;
    // Each label is left-aligned at x 30 and its value right-aligned at the margin. A solved row
    // is drawn in blue, then the colour goes back to black so the next rows start in black.
    auto row = [&](const std::string& label, const std::string& value, Int64 y, bool solved) {
        if (solved) g.setForeColor(kBlue);
        screens::textPrinter(w, g, label, 30, width, y, 0);
        screens::textPrinter(w, g, value, 30, valueEdge, y, 2);
        g.setForeColor(kBlack);
    };
    // The rows are 25 pixels apart, from L + 30 to L + 130; only the solved figure's row is blue.
    row("Number of dividends per year:", Str(w.gK), L + 30, false);
    row("Size of the next dividend:", "$" + screens::formatNumber(w.gX, 2), L + 55, false);
    row("Annual growth rate of dividends:", screens::formatNumber(w.gRR, 2) + "%", L + 80, w.gChoice == kSolveGrowth);
    row("Shareholders' annual required return:", screens::formatNumber(w.gR, 2) + "%", L + 105, w.gChoice == kSolveReturn);
    row("Price of stock", "$" + screens::formatNumber(w.gPV, 2), L + 130, w.gChoice == kSolvePrice);
    stocks::paintDuration(w, g);
}
