// Implicit Return: the rates at which the present value of a dated cash flow
// equals its price, and the chart of present value against required return.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calculators/table.h"
#include "calculators/timevalue/timevalue.h"
#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/box_layout_guard.h"

namespace {

struct Flow {
    double amount;
    double time;
};

double presentValue(const std::vector<Flow>& flows, double r) {
    double pv = 0;
    for (const Flow& f : flows) pv += f.amount / std::pow(1 + r, f.time);
    return pv;
}

double presentValueSlope(const std::vector<Flow>& flows, double r) {
    double d = 0;
    for (const Flow& f : flows) d += f.amount * f.time / std::pow(1 + r, f.time + 1);
    return -d;
}

// Scan of the rates, as fractions: from -99% in steps of half a percent while
// below 500%.
constexpr double kScanStart = -0.99;
constexpr double kScanStep = 0.005;
constexpr double kScanEnd = 5;
// With at most 20 dated cash flows the present value crosses the price at
// most 19 times, and a crossing that falls on a scan point is recorded twice,
// so 40 intervals are enough for every isolated rate.
constexpr std::size_t kMaxIntervals = 40;
constexpr Int64 kNewtonSteps = 100;
constexpr Int64 kStoredRates = 10;
// Curve points are plotted only while the present value stays within this
// size: past it the scale would hide the rest of the curve.
constexpr double kPlotLimit = 1e15;

// Number of digits of a whole, non-negative number.
Int64 digitCount(double v) {
    // The platform writes every whole number below 10^15 digit by digit.
    if (v < 1e15) return Len(Str(v));
    return toInt64(std::floor(std::log10(v))) + 1;
}


}  // namespace

void IRRResults(MainWindow& w) {
    const Int64 n = graphModule.gN;

    w.gCheck = n + 1;
    for (Int64 j = 1; j <= n; ++j)
        if (w.gCheck == n + 1 && w.gBoxVal(n + j) != 0) w.gCheck = -1;
    w.gPV = w.gBoxVal(graphModule.gNumBoxes);
    if (w.gCheck == n + 1) {
        w.gWarning = "Please choose at least one nonzero value for the cash flow.";
        return;
    }
    const double price = w.gPV;

    std::vector<Flow> flows;
    for (Int64 j = 1; j <= n; ++j)
        if (w.gBoxVal(n + j) != 0) flows.push_back(Flow{w.gBoxVal(n + j), w.gBoxVal(j)});

    // Tolerance base: the price, or the largest amount when the price is 0.
    double base = std::fabs(price);
    if (price == 0)
        for (const Flow& f : flows) base = std::max(base, std::fabs(f.amount));

    // Bracket scan. An isolated rate gives one interval, or two side by side
    // when it falls on a scan point. Three intervals in a row, or more than
    // isolated rates can give, mean that the present value equals the price
    // over a stretch of rates (exactly, or up to rounding): no rate is unique.
    std::vector<double> midpoints;
    Int64 recorded = 0;
    Int64 run = 0, longestRun = 0;
    for (double r = kScanStart; r < kScanEnd; r += kScanStep) {
        const double p0 = presentValue(flows, r);
        const double p1 = presentValue(flows, r + kScanStep);
        if ((p0 > price && p1 <= price) || (p0 <= price && p1 >= price)) {
            ++recorded;
            if (midpoints.size() < kMaxIntervals) midpoints.push_back(r + kScanStep / 2);
            longestRun = std::max(longestRun, ++run);
        } else {
            run = 0;
        }
    }
    const bool notUnique = recorded > static_cast<Int64>(kMaxIntervals) || longestRun >= 3;

    // Newton's method from each midpoint.
    w.gK = 0;
    if (notUnique) {
        w.gK = -1;
    } else {
        for (double start : midpoints) {
            double r = start;
            bool converged = false;
            for (Int64 count = 1;; ++count) {
                const double p = presentValue(flows, r);
                if (!std::isfinite(p)) break;
                if (std::fabs(p - price) < 0.0001 * base) {
                    converged = true;
                    break;
                }
                if (count > kNewtonSteps) break;
                r = r + (price - p) / presentValueSlope(flows, r);
                if (!std::isfinite(r)) break;
            }
            if (!converged) continue;
            ++w.gK;
            if (w.gK <= kStoredRates) w.gAlph(w.gK) = 100 * r;
        }
    }

    // x range in percent, in tens, from the rates found.
    double lo = 0, hi = 50;
    if (w.gK > 0) {
        lo = 500;
        hi = -99;
        for (Int64 i = 1; i <= std::min(w.gK, kStoredRates); ++i) {
            lo = std::min(lo, w.gAlph(i));
            hi = std::max(hi, w.gAlph(i));
        }
    }
    double c = lo >= 0 ? 0 : std::floor(lo / 10) * 10;
    double d = hi <= 30 ? 30 : std::ceil(hi / 10) * 10;
    // At -100% the present value of a later flow is infinite, and below it
    // the rate means nothing; the point arrays bound the curve's length.
    c = std::max(c, -100.0);
    d = std::min(d, c + static_cast<double>(decltype(graphModule.gXToGraph)::upper1()));
    graphModule.gMinPlotX(1) = c;
    graphModule.gMaxPlotX(1) = d;
    w.setMajorMarks(graphModule.gMinPlotX(1), graphModule.gMaxPlotX(1), 5, 1, 1);

    // The curve: one point per whole percent from c to d - 1, leaving out
    // rates where the present value is undefined or beyond any useful scale.
    w.gNum = 0;
    double ymin = price, ymax = price;
    for (double x = c; x < d; x += 1) {
        const double y = presentValue(flows, 0.01 * x);
        if (!std::isfinite(y) || std::fabs(y) > kPlotLimit) continue;
        ++w.gNum;
        graphModule.gXToGraph(w.gNum, 1) = x;
        graphModule.gYToGraph(w.gNum, 1) = y;
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }

    // y range in whole steps of a power of ten fitted to its width.
    if (ymin >= 0) ymin = 0;
    const double step = std::pow(10.0, static_cast<double>(digitCount(Round(ymax - ymin)) - 1));
    double top = 0;
    if (ymax > 0) top = std::ceil(ymax / step) * step;
    else if (ymax < 0) top = std::floor(ymax / step) * step + step;
    const double bottom = std::floor(ymin / step) * step;
    // A curve that is 0 everywhere, at a price of 0, still needs a y range.
    if (top <= bottom) top = bottom + step;
    graphModule.gMaxPlotY(1) = top;
    graphModule.gMinPlotY(1) = bottom;
    w.setMajorMarks(graphModule.gMinPlotY(1), graphModule.gMaxPlotY(1), step, 0, 1);

    graphModule.gXaxis = 40;
    graphModule.gYaxis = 20;
    graphModule.gFirstObs = 1;
    graphModule.gLastObs = w.gNum;
    graphModule.gXDecimals(1) = 0;
    graphModule.gYDecimals(1) = 0;
    graphModule.gMinorXMarks(1) = 0;
    graphModule.gMinorYMarks(1) = 0;
    graphModule.gChartType(1) = 2;
    graphModule.gXAxisLabel(1) = "Required Return";
    graphModule.gYAxisLabel(1) = "Present Value";
    graphModule.gGraphTitle(1) = "";
}

void paintIRR(MainWindow& w, Graphics& g) {
    const Int64 screen = w.gWindow;
    if (screen == 1) {
        for (Int64 i = w.gFirst(screen); i <= w.gLast(screen); ++i) w.textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));

        const Int64 y0 = w.gY(w.gLast(screen)) + 30;
        for (Int64 b = 0; b <= 3; ++b) {
            w.textPrinter(g, "Years from now:", 20, w.width(), y0 + 50 * b, 0);
            w.textPrinter(g, "Cash flow:", 20, w.width(), y0 + 50 * b + 20, 0);
        }
        const Int64 boxes = graphModule.gNumBoxes;
        w.textPrinter(g, "Current price of this cash flow (if $50,000, enter 50000):", 20, w.width(),
                    w.gBoxTop(boxes - 1) + w.gHeight + 43, 0);

        if (w.gPrinting == 1) {
            // On paper the grid columns close up to 80 px apart, each box
            // 10 px narrower; the price box keeps its place.
            const BoxLayoutGuard guard(w);
            w.gWidth = w.gWidth - 10;
            for (Int64 col = 1; col <= w.gM; ++col) {
                const Int64 left = w.gBoxLeft(col) + 100 - 10 * (col - 1);
                for (Int64 row = 0; row <= 7; ++row) w.gBoxLeft(col + row * w.gM) = left;
            }
            w.showBoxes(g);
        } else {
            w.showBoxes(g);
        }

        if (w.gCheck >= 0) w.printWarning(g, w.gMaxY + 40);
    } else if (screen == 2) {
        g.setForeColor(kBlue);
        std::string s;
        if (w.gK < 0) s = "The present value equals the price at every rate, so no rate of return is unique.";
        else if (w.gK == 0) s = "There is no solution for the implicit (or internal) rate of return!";
        else if (w.gK == 1) s = "The implicit (or internal) rate of return: ";
        else if (w.gK <= 5) s = "The " + Str(w.gK) + " implicit (or internal) rates of return: ";
        else if (w.gK <= 10) s = "The " + Str(w.gK) + " implicit returns: ";
        else s = "Here are 10 of the " + Str(w.gK) + " implicit (or internal) rates of return: ";
        for (Int64 i = 1; i <= std::min<Int64>(w.gK, 10); ++i) {
            if (i > 1) s += "; ";
            s += w.formatNumber(w.gAlph(i), 2) + "%";
        }
        w.textPrinter(g, s, 10, w.width() - 10 - graphModule.gRightMargin, 25, 1);

        if (w.gPrinting == 1) {
            graphModule.gGraphLeft(1) = 50;
            graphModule.gGraphTop(1) = 100;
            graphModule.gGraphRight(1) = w.width() - 100;
            graphModule.gGraphBottom(1) = w.height() - 100;
        } else {
            graphModule.gGraphLeft(1) = 40;
            graphModule.gGraphTop(1) = 40;
            graphModule.gGraphRight(1) = w.width() - 40;
            graphModule.gGraphBottom(1) = w.height() - 40;
        }
        graphModule.drawGraph(g, 1, 1, w.gNum, calc::screenOverlay(w));
    }
}

ChartOverlay timevalue::irrOverlay(const MainWindow& w) { return {ChartOverlay::Kind::PriceLine, w.gPV}; }
