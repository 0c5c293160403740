// Stocks (Price/Earnings): the implicit return of holding a stock for a
// horizon, from its dividends and the price set by a benchmark's growth and
// a price/benchmark ratio; one screen with the results under the boxes.
#include <string>

#include "calculators/stocks/price_earnings_model.h"
#include "calculators/stocks/stocks.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

using stocks::PriceEarningsInput;
using stocks::PriceEarningsResult;
using stocks::priceEarnings;

// The horizon (box 1) and the dividend yield (box 2) are also kept in gDuration and gX, and the
// horizon is printed in the results. On acceptance gPV is the model's fixed current price of 100,
// gFV the end price and gR the rate in percent. A refusal leaves all three unchanged.
void stockPEResults(MainWindow& w) {
    w.gDuration = w.gBoxVal(1);
    w.gX = w.gBoxVal(2);
    const PriceEarningsInput in{w.gDuration, w.gX, w.gBoxVal(3), w.gBoxVal(4), w.gBoxVal(5), w.gBoxVal(6)};
    PriceEarningsResult res;
    if (!applyVerdict(w, priceEarnings(in, res))) return;
    w.gPV = res.priceNow;
    w.gFV = res.priceEnd;
    w.gR = res.rate;
}

// This is the one screen, with six labels, the boxes, and a warning at gMaxY + 30 when gCheck >=
// 0. Results appear only when gType is 2, which flowStocksPE sets after an accepted press.
void paintStocksPE(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 s = w.gWindow;
    if (s != 1) return;
    const Int64 L = flowblocks::paint(w, g, s);
    const Int64 width = w.width();
    const char* labels[6] = {"Horizon (if considering an investment for the next 10 years, enter 10):",
                             "Dividends over next 12 months as a percent of price (if 3%, enter 3):",
                             "Assumed annual growth rate of dividends (if 5% a year, enter 5):",
                             "Assumed annual growth rate of earnings, or other benchmark (e.g., 5):",
                             "Current ratio of the stock's price to this benchmark (e.g., 20):",
                             "Assumed price/benchmark ratio at end of horizon (e.g., 20):"};
    // Labels sit 30 apart: k = 1 at L + 35 through k = 6 at L + 185.
    for (Int64 k = 1; k <= 6; ++k) screens::textPrinter(w, g, labels[k - 1], w.gXpixel, width, L + 35 + 30 * (k - 1), 0);
    screens::showBoxes(w, g, page);
    if (w.gCheck >= 0) screens::printWarning(w, g, w.gMaxY + 30);
    // No results under a warning: an entry refused since the press stands
    // where they would.
    if (w.gType != 2 || w.gCheck >= 0) return;

    // The result rows continue the 30 spacing at L + 215, 245 and 275, the strip that flowStocksPE
    // invalidates when a press is refused.
    const Int64 valueEdge = width - page.rightMargin;
    auto row = [&](const std::string& label, const std::string& value, Int64 y) {
        screens::textPrinter(w, g, label, w.gXpixel, width, y, 0);
        screens::textPrinter(w, g, value, w.gXpixel, valueEdge, y, 2);
    };
    row("Current price (an index):", "$" + screens::formatNumber(w.gPV, 2), L + 215);
    // The end price and the implicit return are the computed figures, so they are blue. The
    // current price is always 100.
    g.setForeColor(kBlue);
    row("Price after " + Str(w.gDuration) + " years:", "$" + screens::formatNumber(w.gFV, 2), L + 245);
    row("Implicit rate of return provided by cash flow and terminal price:", screens::formatNumber(w.gR, 2) + "%", L + 275);
    g.setForeColor(kBlack);
}
