// Mean-Variance Analysis: its two results routines, which read the window,
// call the arithmetic of mean_variance_values.h and write the window's
// fields, and its paint routine for the four screens.
#include <cmath>
#include <optional>
#include <string>

#include "calculators/meanvariance/mean_variance_screens.h"
#include "calculators/meanvariance/mean_variance_values.h"
#include "calculators/table.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/columns.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

namespace meanvariance {

// Checks the asset count typed on the setup screen and lays out the data grid. The field is
// rewritten with the parsed number before the check, so it shows what was read. flowMeanVariance
// reads gCheck right after this call to decide whether to stay on the setup screen.
void meanVarResults(MainWindow& w) {
    TextField& field = w.editBox();
    const double v = Val(field.text());
    field.setText(Str(v));
    if (!applyVerdict(w, checkAssetCount(v))) return;

    const Int64 n = toInt64(v);
    // gN is read by meanVarCalculation and by every paint routine, so it has to be set here before
    // any of them run.
    graphModule.gN = n;
    // The layout is told whether a safe asset was chosen (gChoice 1), and paintGrid places the
    // safe-return label just above gMaxY.
    const GridLayout grid = layoutGrid(w.width(), field.height(), n, w.gChoice == 1);
    w.gHeight = grid.boxHeight;
    w.gWidth = grid.boxWidth;
    w.gXpixel = grid.left;
    graphModule.gNumBoxes = grid.boxes;
    // Boxes are numbered from 1. Each one starts empty, with entry and value 0, and visible, at
    // the position the layout gives it.
    for (Int64 k = 1; k <= grid.boxes; ++k) {
        w.gBoxEntry(k) = 0;
        w.gBoxVal(k) = 0;
        w.gBoxVisible(k) = 1;
        w.gBoxLeft(k) = grid.boxLeft.at(k);
        w.gBoxTop(k) = grid.boxTop.at(k);
    }
    // The grid's bounds are used later: paintGrid places the safe-return label and the warning
    // from gMaxY, and flowMeanVariance prints a rejection at gMaxY + 20.
    w.gMinX = grid.minX;
    w.gMaxX = grid.maxX;
    w.gMinY = grid.minY;
    w.gMaxY = grid.maxY;

    // The edit box that took the asset count becomes the entry field of box 1. It is cleared,
    // limited to 7 characters, set 2 px inside the box and 3 px narrower; gBoxNumber 1 marks that
    // box as the one being edited.
    field.setText("");
    field.setLimitText(7);
    field.setLeft(w.gBoxLeft(1) + 2);
    field.setTop(w.gBoxTop(1) + 2);
    field.setWidth(w.gWidth - 3);
    field.setFocus();
    w.gBoxNumber = 1;
}

namespace {

// Fills graphModule for the chart. Graph 1 holds the f.count frontier points and graph 2 holds the
// n assets; both get the same axes so that paintChart can overlay them in one box. The x axis runs
// from 0 to the largest asset standard deviation.
void chartSettings(MainWindow& w, const Market& m, const Frontier& f, const Portfolio& optimal) {
    GraphModule& gm = graphModule;
    const Int64 n = m.n;
    gm.gMinPlotX(1) = 0;
    gm.gMaxPlotX(1) = f.maxSD;
    // The mean axis reaches down to 0 and to the safe return, and up to the safe return when that
    // is higher. Example: means 8 to 12 with a safe return of 6 give 0 to 12, step 5, because the
    // range 12 is above 5.
    const MeanAxis axis = meanAxis(f.minMean, f.maxMean, w.gChoice == 1, w.gR);
    gm.gMinPlotY(1) = axis.low;
    gm.gMaxPlotY(1) = axis.high;
    // The x marks argument follows the same rule as meanAxis: 1 for a largest standard deviation
    // up to 5, else 5.
    gm.setMajorMarks(gm.gMinPlotX(1), gm.gMaxPlotX(1), f.maxSD <= 5 ? 1 : 5, 1, 1);
    gm.setMajorMarks(gm.gMinPlotY(1), gm.gMaxPlotY(1), axis.step, 0, 1);
    // Every mean the same at a whole number (0 without a safe asset, say):
    // one interval above it, so that the axis has a length.
    if (!(gm.gMaxPlotY(1) > gm.gMinPlotY(1))) {
        gm.gMaxPlotY(1) = gm.gMinPlotY(1) + 1;
        gm.gMajorYMarks(1) = 1;
        // Past 2^53 the unit is lost in the rounding; the mean, below 0
        // then, is shown against an axis up to 0.
        if (!(gm.gMaxPlotY(1) > gm.gMinPlotY(1))) gm.setMajorMarks(gm.gMinPlotY(1), 0, 5, 0, 1);
    }
    // Frontier rows are 1-based and run up to f.count, the same count later stored in gNum for
    // drawing.
    for (Int64 k = 1; k <= f.count; ++k) {
        gm.gXToGraph(k, 1) = f.row.at(k).sd;
        gm.gYToGraph(k, 1) = f.row.at(k).mean;
    }
    gm.gXDecimals(1) = 0;
    gm.gYDecimals(1) = 0;
    for (Int64 k = 1; k <= n; ++k) {
        gm.gXToGraph(k, 2) = m.sd[k];
        gm.gYToGraph(k, 2) = m.mean[k];
    }
    gm.gFirstObs = 1;
    gm.gLastObs = n;
    // Graph 2 copies graph 1's ranges, marks and decimals, so the asset points line up with the
    // frontier in the shared box.
    gm.gMinPlotX(2) = gm.gMinPlotX(1);
    gm.gMaxPlotX(2) = gm.gMaxPlotX(1);
    gm.gMinPlotY(2) = gm.gMinPlotY(1);
    gm.gMaxPlotY(2) = gm.gMaxPlotY(1);
    gm.gMajorXMarks(2) = gm.gMajorXMarks(1);
    gm.gXDecimals(2) = gm.gXDecimals(1);
    gm.gMajorYMarks(2) = gm.gMajorYMarks(1);
    gm.gYDecimals(2) = gm.gYDecimals(1);
    gm.gXaxis = 40;
    gm.gYaxis = 20;
    for (Int64 graph = 1; graph <= 2; ++graph) {
        gm.gMinorXMarks(graph) = 0;
        gm.gMinorYMarks(graph) = 0;
        gm.gChartType(graph) = graph == 1 ? 2 : 0;
        gm.gXAxisLabel(graph) = "Standard Deviation";
        gm.gYAxisLabel(graph) = "Mean";
        gm.gGraphTitle(graph) = "Markowitz Frontier";
    }
    // Without a safe asset this stays the all-zero default Portfolio.
    gm.gTobinMean = optimal.mean;
    gm.gTobinSD = optimal.sd;
}

// Lays out one row of gResults: weights in columns 1..n, mean in n + 1, standard deviation in n +
// 2; paintTable reads the same columns.
void storeRow(MainWindow& w, Int64 row, const Portfolio& p, Int64 n) {
    for (Int64 c = 1; c <= n; ++c) w.gResults(row, c) = p.weight[c];
    w.gResults(row, n + 1) = p.mean;
    w.gResults(row, n + 2) = p.sd;
}

}  // namespace

void meanVarCalculation(MainWindow& w) {
    const Int64 n = graphModule.gN;
    // Only reached from a grid laid out for 2 to 8 assets.
    if (n < kMinAssets || n > kMaxAssets) return;
    const bool safe = w.gChoice == 1;
    // The copy is 1-based. The loop is bounded by kMaxBoxes as well as gNumBoxes, so a larger box
    // count cannot run past the array.
    std::array<double, kMaxBoxes + 1> box{};
    for (Int64 k = 1; k <= graphModule.gNumBoxes && k <= kMaxBoxes; ++k) box.at(k) = w.gBoxVal(k);

    // gK 2 means variances were entered and gM 2 means covariances, matching the grid headers
    // drawn by paintGrid.
    const GridValues v = validateGrid(n, w.gK == 2, w.gM == 2, safe, box);
    // The safe return and each asset's mean and standard deviation are written back before the
    // verdict is applied, so they are stored even when the grid is rejected.
    if (safe) w.gR = v.market.safeReturn;
    for (Int64 i = 1; i <= n; ++i) {
        w.gMean(i) = v.market.mean[i];
        w.gSD(i) = v.market.sd[i];
    }
    if (!applyVerdict(w, v.verdict)) return;

    const Frontier f = efficientFrontier(v.market);
    Portfolio optimal;  // all zero without a safe asset
    if (safe) {
        const Optimal o = optimalPortfolio(v.market, f, w.gR);
        if (o.riskless) {
            // The capital-market line would be vertical: no best ratio.
            applyVerdict(w, {graphModule.gNumBoxes, "A riskless mix of the risky assets earns more than the safe asset."});
            return;
        }
        optimal = o.portfolio;
    }

    // gNum drives the one-portfolio wording in paintTable and the number of frontier points that
    // paintChart draws.
    w.gNum = f.count;
    std::array<Int64, 12> rows{};
    // tableRows keeps every point up to 11 and every fifth point beyond that, with at most 11
    // rows. Example: 51 points give rows 1, 6, …, 51, so gType is 11.
    w.gType = tableRows(f.count, rows);
    for (Int64 r = 1; r <= w.gType; ++r) storeRow(w, r, f.row.at(rows.at(r)), n);
    // The optimal portfolio goes into row gType + 2, and row gType + 1 is left unused; paintTable
    // reads it from the same place.
    if (safe) storeRow(w, w.gType + 2, optimal, n);
    chartSettings(w, v.market, f, optimal);
}

namespace {

// All texts are placed relative to l, the last description line. Each radio label sits 20 px right
// of its button and 20 px below the top of its frame: buttons 0 and 1 in frame 0, 2 and 3 in frame
// 1, 4 and 5 in frame 2.
void paintSetup(const MainWindow& w, Graphics& g) {
    flowblocks::paint(w, g, 1);
    const Int64 l = w.gY(w.gLast(1));
    const Int64 right = w.width();
    auto beside = [&](Int64 button, Int64 frame, const char* text) {
        screens::textPrinter(w, g, text, w.choiceButton(button).left() + 20, right, w.GroupBox1(frame).top() + 20, 0);
    };
    screens::textPrinter(w, g, "Is there a safe asset (0 standard deviation)?", w.gXpixel, right, l + 80, 0);
    beside(0, 0, "yes");
    beside(1, 0, "no");
    screens::textPrinter(w, g, "How many risky assets (2-8)?", w.gXpixel, right, l + 50, 0);
    screens::textPrinter(w, g, "What type of data will you enter?", w.gXpixel, right, l + 110, 0);
    beside(2, 1, "standard deviations");
    beside(3, 1, "variances");
    beside(4, 2, "correlation coefficients");
    beside(5, 2, "covariances");
    // flowMeanVariance repaints the 25-px strip starting at l + 250 when the count is rejected,
    // which covers this warning line.
    if (w.gCheck >= 0) screens::printWarning(w, g, l + 270);
}

// Column 0 holds the asset names, column 1 the means and column 2 the standard deviations or
// variances. Columns 3 up to n + 1 carry the headers for assets 2..n.
void paintGrid(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 n = graphModule.gN;
    // On paper the grid's texts stand 100 px and its boxes 120 px further
    // left, unless that would take it off the page.
    Int64 x0 = w.gXpixel - page.shift(100);
    Int64 bw = w.gWidth;
    screens::BoxPlaces boxes = screens::boxPlaces(w);
    Int64 boxShift = page.shift(120);
    if (page.paper) {
        const std::optional<GridLayout> printed =
            printedGrid(w.gXpixel, w.gWidth, w.gHeight, n, w.gChoice == 1, screens::visibleRight(w, g));
        // When printedGrid returns a layout for the page, its left edge, box width and box
        // positions replace the window's, and the shift is dropped.
        if (printed) {
            x0 = printed->left;
            bw = printed->boxWidth;
            boxes.width = bw;
            for (Int64 k = 1; k <= printed->boxes; ++k) boxes.left(k) = printed->boxLeft.at(k);
            boxShift = 0;
        }
    }
    const Int64 right = w.width();
    screens::textPrinter(w, g, "Please enter the data for your " + Str(n) + " risky assets:", x0, right, 25, 0);
    screens::textPrinter(w, g, "mean", x0 + bw, x0 + 2 * bw, 65, 1);
    screens::textPrinter(w, g, "(e.g., 9.5)", x0 + bw, x0 + 2 * bw, 80, 1);
    screens::textPrinter(w, g, w.gK == 1 ? "std. dev." : "variance", x0 + 2 * bw, x0 + 3 * bw, 65, 1);
    screens::textPrinter(w, g, w.gK == 1 ? "(e.g., 20)" : "(e.g., 400)", x0 + 2 * bw, x0 + 3 * bw, 80, 1);
    // With 3 or fewer assets the correlation header uses shorter wording and runs to the window's
    // right edge. Otherwise it spans from x0 + 3·bw to x0 + (n + 2)·bw.
    if (n <= 3)
        screens::textPrinter(w, g, w.gM == 1 ? "corr. coefficient (e.g., 0.5)" : "covariance (e.g., 200.0)", x0 + 3 * bw, right,
                      65, 0);
    else
        screens::textPrinter(w, g, w.gM == 1 ? "correlation coefficient (e.g., 0.5)" : "covariance (e.g., 200.0)", x0 + 3 * bw,
                      x0 + (n + 2) * bw, 65, 1);
    for (Int64 k = 2; k <= n; ++k)
        screens::textPrinter(w, g, "Asset " + Str(k), x0 + (k + 1) * bw, x0 + (k + 2) * bw, 80, 1);
    // Asset i's row stands i box-heights below y = 80.
    for (Int64 i = 1; i <= n; ++i) screens::textPrinter(w, g, "Asset " + Str(i), x0, x0 + bw, 80 + i * w.gHeight, 0);
    screens::showBoxes(w, g, boxes, boxShift);
    if (w.gChoice == 1) screens::textPrinter(w, g, "Return on the safe asset (e.g. 6.25):", x0, x0 + 249, w.gMaxY - 2, 0);
    if (w.gCheck >= 0) screens::printWarning(w, g, w.gMaxY + 40);
}

// A mean or standard deviation of the table, to 3 decimals; past a trillion
// in the exponent form with as many, which keeps it short enough to be read
// in its column.
std::string tableNumber(double x) {
    if (std::fabs(x) <= 1e12) return screens::formatNumber(x, 3);
    return Format(x, "-0.000e+");
}

void paintTable(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 n = graphModule.gN;
    const Int64 right = w.width();
    screens::textPrinter(w, g,
                  w.gNum == 1 ? "The Markowitz frontier for your " + Str(n) + " risky assets has just one portfolio:"
                              : "Here are some portfolios on the Markowitz frontier for your " + Str(n) +
                                    " risky assets:",
                  30, right, 25, 0);
    TableColumns columns = tableColumns(w.width(), n);
    if (page.paper) columns = printedTableColumns(columns, n, screens::visibleRight(w, g));
    const Int64 cw = columns.width;
    const Int64 t = columns.left;
    // The weights start half a column past the standard-deviation column. Example: t 30 and cw 80
    // give e = 30 + 200 = 230.
    const Int64 e = toInt64(std::trunc(static_cast<double>(t) + 2.5 * static_cast<double>(cw)));

    screens::textPrinter(w, g, "portfolio", t, t + 2 * cw, 59, 2);
    screens::textPrinter(w, g, "mean", t, t + cw, 74, 2);
    screens::textPrinter(w, g, "std. dev.", t + cw, t + 2 * cw, 74, 2);
    screens::textPrinter(w, g, "fractions of wealth", e, e + n * cw, 59, 1);
    for (Int64 m = 1; m <= n; ++m) screens::textPrinter(w, g, "asset " + Str(m), e + (m - 1) * cw, e + m * cw, 74, 2);

    // Each figure keeps to its column: the mean's from the table's left
    // edge, every other one from where the column on its left ends.
    const Int64 gap = screens::kColumnGap;
    auto row = [&](Int64 r, Int64 y) {
        screens::rightCell(w, g, tableNumber(w.gResults(r, n + 1)), t, t + cw, y);
        screens::rightCell(w, g, tableNumber(w.gResults(r, n + 2)), t + cw + gap, t + 2 * cw, y);
        for (Int64 c = 1; c <= n; ++c)
            screens::rightCell(w, g, screens::formatNumber(w.gResults(r, c), 4),
                               (c == 1 ? t + 2 * cw : e + (c - 1) * cw) + gap, e + c * cw, y);
    };
    // Rows are 16 px apart from y = 90. With gType 11 the optimal portfolio's label goes at 286
    // and its figures at 301.
    for (Int64 r = 1; r <= w.gType; ++r) row(r, 90 + 16 * (r - 1));
    if (w.gChoice == 1) {
        const Int64 y = 90 + 16 * w.gType;
        screens::textPrinter(w, g, "The optimal portfolio to combine with a safe asset with a " + Str(w.gR) + "% return:", 30,
                      right, y + 20, 0);
        row(w.gType + 2, y + 35);
    }
}

void paintChart(const MainWindow& w, Graphics& g, const screens::Page& page) {
    // The frontier (graph 1) and the assets (graph 2) share one box.
    const GraphModule& gm = graphModule;
    // Both drawGraph calls get the same box and the same window chart, so the frontier and the
    // asset points share one set of axes.
    const ChartBox box = page.chartBox(w.width(), w.height());
    const std::optional<WindowChart> window = page.windowChart(w.width(), w.height());
    gm.drawGraph(g, box, 1, 1, w.gNum, w.gFont, calc::screenOverlay(w), window);
    gm.drawGraph(g, box, 2, 1, gm.gN, w.gFont, calc::screenOverlay(w), window);
}

}  // namespace

// gWindow 1 to 4 picks the setup screen, the grid, the table or the chart; any other value draws
// nothing.
void paintMeanVariance(const MainWindow& w, Graphics& g, const screens::Page& page) {
    switch (w.gWindow) {
    case 1: paintSetup(w, g); break;
    case 2: paintGrid(w, g, page); break;
    case 3: paintTable(w, g, page); break;
    case 4: paintChart(w, g, page); break;
    default: break;
    }
}

}  // namespace meanvariance
