// Stocks (Multi-Stage): the value of a stock whose dividend grows by stages,
// or the required return its price implies; the setup, data and results
// screens.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "calculators/stocks/multi_stage_model.h"
#include "calculators/stocks/stocks.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/columns.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

using stocks::MultiStageInput;
using stocks::MultiStageResult;
using stocks::multiStage;
using stocks::kSolveRequiredReturn;
using stocks::kSolveValue;

void stockMultiResults(MainWindow& w) {
    if (w.gM == kSolveRequiredReturn) w.gPV = w.gBoxVal(12);
    if (w.gM == kSolveValue) w.gR = w.gBoxVal(11);
    w.gX = w.gBoxVal(1);

    MultiStageInput in;
    in.growthRates = w.gChoice;
    in.perYear = w.gK;
    in.solve = w.gM;
    for (Int64 k = 1; k <= 12; ++k) in.box[k] = w.gBoxVal(k);
    MultiStageResult res;
    if (!applyVerdict(w, multiStage(in, res))) return;
    w.gDuration = res.duration;
    // The solved value goes into its box, so that switching the choice
    // later offers it as an input.
    if (w.gM == kSolveValue) {
        w.gPV = res.price;
        w.gBoxEntry(12) = 1;
        w.gBoxVal(12) = w.gPV;
    } else {
        w.gR = res.required;
        w.gBoxEntry(11) = 1;
        w.gBoxVal(11) = w.gR;
    }
}

namespace {

void paintSetup(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 right = w.width() - page.rightMargin;
    const GroupBox& stages = w.GroupBox1(0);
    const GroupBox& frequency = w.GroupBox1(1);
    const char* counts[5] = {"one", "two", "three", "four", "five"};
    for (Int64 i = 0; i <= 4; ++i) screens::textPrinter(w, g, counts[i], stages.left() + 25 + 80 * i, right, stages.top() + 20, 0);
    const char* words[4] = {"annually", "semi-annually", "quarterly", "monthly"};
    const Int64 offsets[4] = {25, 110, 235, 330};
    for (Int64 i = 0; i <= 3; ++i)
        screens::textPrinter(w, g, words[i], frequency.left() + offsets[i], right, frequency.top() + 20, 0);
}

// Left edge of a stage column c (1 to 5) on the data and results screens.
Int64 columnLeft(Int64 c) { return 190 + 70 * c; }

// A label and the box it stands beside (0: none).
struct BoxLabel {
    std::string text;
    Int64 x, y, box;
};

// How far the boxes move left on paper: as far as on every printed data
// screen, but no further than keeps each box clear of its label. The stage
// columns stand close to their labels, which the page's smaller text
// shortens less than the move.
Int64 paperShift(const MainWindow& w, Graphics& g, const std::vector<BoxLabel>& labels) {
    constexpr Int64 kRoom = 10;
    Int64 shift = 120;
    for (const BoxLabel& l : labels) {
        if (l.box == 0 || w.gBoxVisible(l.box) != 1) continue;
        const double width = g.stringWidth(l.text);
        const Int64 end = l.x + (std::isfinite(width) ? toInt64(std::trunc(width)) : 0);
        shift = std::min(shift, w.gBoxLeft(l.box) - kRoom - end);
    }
    return std::max<Int64>(shift, 0);
}

void paintData(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 L = w.gY(w.gLast(2));
    const std::string& G1 = w.gName1;
    const std::string& G2 = w.gName2;
    const Int64 n = w.gChoice;
    std::vector<BoxLabel> rows;
    rows.push_back({"The size of the next " + G1 + " dividend (if $0.25, enter 0.25):", 30, L + 30, 1});
    if (n >= 2) {
        rows.push_back({"Number of " + G2 + " in this", 30, L + 90, 2});
        rows.push_back({"stage (if 5 " + G2 + ", enter 5):", 30, L + 105, 2});
    } else if (n == 1) {
        rows.push_back({"Number of " + G2 + " in this stage:", 30, L + 100, 0});
    }
    rows.push_back({"Annual growth rate of dividends in", 30, L + 130, 3});
    rows.push_back({"this stage (if 8.50%, enter 8.50):", 30, L + 145, 3});
    for (const BoxLabel& l : rows) screens::textPrinter(w, g, l.text, l.x, 419, l.y, 0);

    if (n == 1) {
        screens::textPrinter(w, g, "infinite", 260, 355, L + 100, 1);
    } else if (n >= 2 && n <= 5) {
        // The heading over two columns runs 30 pixels past the second one.
        const Int64 headingRight[6] = {0, 0, 425, 465, 535, 605};
        screens::textPrinter(w, g, "stages of growth", 260, headingRight[n], L + 65, 1);
        const char* titles[4] = {"first", "second", "third", "fourth"};
        for (Int64 c = 1; c < n; ++c) screens::textPrinter(w, g, titles[c - 1], columnLeft(c), columnLeft(c) + 65, L + 80, 1);
        screens::textPrinter(w, g, "final", columnLeft(n), columnLeft(n) + 65, L + 80, 1);
        screens::textPrinter(w, g, "infinite", columnLeft(n), columnLeft(n) + 65, L + 100, 1);
    }
    const Int64 x0 = toInt64(Round(static_cast<double>(w.width() - 575) / 2));
    const BoxLabel answers[2] = {{"Shareholders' annual required return (if 9.25%, enter 9.25):", x0 + 30, 228, 11},
                                 {"Price of stock (if $56.75, enter 56.75):", x0 + 30, 253, 12}};
    std::vector<BoxLabel> all = rows;
    all.insert(all.end(), std::begin(answers), std::end(answers));
    // Measured only for the page: on the window the boxes keep their places.
    screens::showBoxes(w, g, page, page.paper ? paperShift(w, g, all) : 0);
    const Int64 right = w.width() - page.rightMargin;
    for (const BoxLabel& l : answers) screens::textPrinter(w, g, l.text, l.x, right, l.y, 0);
    if (w.gCheck >= 0) screens::printWarning(w, g, L + 270);
}

void paintResults(const MainWindow& w, Graphics& g) {
    const Int64 width = w.width();
    const std::string& G1 = w.gName1;
    const std::string& G2 = w.gName2;
    const Int64 n = w.gChoice;
    screens::textPrinter(w, g, "Here are the results for your " + Str(n) + "-stage model of stock prices:", 30, width, 25, 0);
    screens::textPrinter(w, g, "The size of the next " + G1 + " dividend:  $" + screens::formatNumber(w.gX, 2), 30, width, 55, 0);
    screens::textPrinter(w, g, "Number of " + G2 + " in this stage:", 30, width, 120, 0);
    screens::textPrinter(w, g, "annual growth rate of dividends:", 30, width, 140, 0);

    // The figures of the stage table keep to their columns: the one column
    // of a single rate as wide as its title, the stage columns 65 wide.
    if (n == 1) {
        screens::textPrinter(w, g, "entire lifetime", 245, 335, 100, 1);
        screens::textPrinter(w, g, "infinite", 265, 315, 120, 1);
        screens::centredCell(w, g, screens::formatNumber(w.gBoxVal(3), 2) + "%", 265, 315, 140, 245, 335);
    } else if (n >= 2 && n <= 5) {
        screens::textPrinter(w, g, "stages of growth", 260, columnLeft(n) + 65, 84, 1);
        const char* titles[4] = {"first", "second", "third", "fourth"};
        for (Int64 c = 1; c < n; ++c) {
            const Int64 left = columnLeft(c), right = left + 65;
            screens::textPrinter(w, g, titles[c - 1], left, right, 100, 1);
            // A stage whose length box is not above 0 shows its title only.
            if (w.gBoxVal(2 * c) > 0) {
                screens::centredCell(w, g, screens::formatNumber(w.gBoxVal(2 * c), 0), left, right, 120, left, right);
                screens::centredCell(w, g, screens::formatNumber(w.gBoxVal(2 * c + 1), 2) + "%", left, right, 140, left,
                                     right);
            }
        }
        const Int64 left = columnLeft(n), right = left + 65;
        const Int64 finalBox = n == 5 ? 10 : 2 * n + 1;
        screens::textPrinter(w, g, "final", left, right, 100, 1);
        screens::textPrinter(w, g, "infinite", left, right, 120, 1);
        screens::centredCell(w, g, screens::formatNumber(w.gBoxVal(finalBox), 2) + "%", left, right, 140, left, right);
    }

    if (w.gM == kSolveRequiredReturn) g.setForeColor(kBlue);
    screens::textPrinter(w, g, "Shareholders' annual required return:  " + screens::formatNumber(w.gR, 2) + "%", 30, width, 175, 0);
    g.setForeColor(kBlack);
    if (w.gM == kSolveValue) g.setForeColor(kBlue);
    screens::textPrinter(w, g, "Price of this stock:  $" + screens::formatNumber(w.gPV, 2), 30, width, 205, 0);
    g.setForeColor(kBlack);
    stocks::paintDuration(w, g);
}

}  // namespace

void paintStocksMulti(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 s = w.gWindow;
    if (s == 1 || s == 2) flowblocks::paint(w, g, s);
    if (s == 1) paintSetup(w, g, page);
    if (s == 2) paintData(w, g, page);
    if (s == 3) paintResults(w, g);
}
