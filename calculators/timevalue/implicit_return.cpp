// Implicit Return: the rates at which the present value of a dated cash flow
// equals its price, and the chart of present value against required return.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calculators/table.h"
#include "calculators/timevalue/timevalue.h"
#include "calculators/timevalue/implicit_rates.h"
#include "calculators/timevalue/present_value.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "framework/text_fit.h"
#include "framework/word_wrap.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

namespace {

constexpr Int64 kStoredRates = 10;
// Curve points are plotted only while the present value stays within
// 10^5 times the cash flow's own size (its largest amount or its price),
// and always up to 10^15: past that the scale would hide the rest of the
// curve. For amounts and prices of up to ten digits the limit is 10^15.
constexpr double kPlotFloor = 1e15;
constexpr double kPlotPerSize = 1e5;

// The largest present value plotted for these flows at this price; past
// the largest double, every finite one.
double plotLimit(const std::vector<timevalue::CashFlow>& flows, double price) {
    double size = std::fabs(price);
    for (const timevalue::CashFlow& f : flows) size = std::max(size, std::fabs(f.amount));
    return std::max(kPlotFloor, kPlotPerSize * size);
}

// Number of digits of a whole, non-negative number.
Int64 digitCount(double v) {
    // The platform writes every whole number below 10^15 digit by digit.
    if (v < 1e15) return Len(Str(v));
    // The width of a range whose finite ends lie further apart than the
    // largest double: below twice it, so of 309 digits.
    if (!std::isfinite(v)) return std::numeric_limits<double>::max_exponent10 + 1;
    // Written out in full: a logarithm rounds up to the next power of ten
    // for a number just below it (9,999,999,999,999,998).
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), v, std::chars_format::fixed, 0);
    return static_cast<Int64>(written.ptr - digits.data());
}


}  // namespace

void IRRResults(MainWindow& w) {
    const Int64 n = graphModule.gN;

    std::vector<double> amounts;
    for (Int64 j = 1; j <= n; ++j) amounts.push_back(w.gBoxVal(n + j));
    w.gPV = w.gBoxVal(graphModule.gNumBoxes);
    if (!applyVerdict(w, timevalue::checkAmounts(amounts))) return;
    const double price = w.gPV;

    std::vector<timevalue::CashFlow> flows;
    for (Int64 j = 1; j <= n; ++j)
        if (w.gBoxVal(n + j) != 0) flows.push_back(timevalue::CashFlow{w.gBoxVal(n + j), w.gBoxVal(j)});

    // gK: the number of rates listed, -1 when no rate is unique; the first
    // ones are kept in gAlph. Rates that the sentence would show alike are
    // one rate to the precision shown, and are listed once (a double root
    // whose value dips across the price by rounding crosses it twice, a hair
    // apart).
    const timevalue::ImplicitRates found = timevalue::findImplicitRates(flows, price);
    // The curve, too, of each date's amounts added as the rates' are.
    flows = calc::addedByDate(flows);
    w.gK = 0;
    if (found.notUnique) {
        w.gK = -1;
    } else {
        std::string shown;
        for (double rate : found.ratesPercent) {
            const std::string text = screens::formatNumber(rate, 2);
            if (w.gK > 0 && text == shown) continue;
            shown = text;
            ++w.gK;
            if (w.gK <= kStoredRates) w.gAlph(w.gK) = rate;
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
    // the rate means nothing. A rate near the largest double ends the axis
    // at itself, where a whole ten past it is not a number (or is rounded
    // back below it).
    c = std::max(c, -100.0);
    if (!std::isfinite(d) || d < hi) d = hi;
    graphModule.gMinPlotX(1) = c;
    graphModule.gMaxPlotX(1) = d;
    graphModule.setMajorMarks(graphModule.gMinPlotX(1), graphModule.gMaxPlotX(1), 5, 1, 1);

    // The curve: one point per whole percent from c to d - 1, leaving out
    // rates where the present value is undefined or beyond any useful scale.
    // A range wider than the point arrays hold takes the smallest whole step
    // that fits it into them, more points than the plot is pixels wide. A
    // step that coarse can pass over a peak or a trough, so every rate where
    // the value turns is plotted too, between the steps that hold it: the
    // value is monotone between the turns, so each step's highest and lowest
    // value is then a point of the curve, and the y axis spans them.
    w.gNum = 0;
    const double limit = plotLimit(flows, price);
    const Int64 most = decltype(graphModule.gXToGraph)::upper1();
    const bool coarse = d - c > static_cast<double>(most);
    auto shown = [limit](double y) { return std::isfinite(y) && std::fabs(y) <= limit; };
    // The turning points shown, in percent, with their values.
    std::vector<std::pair<double, double>> turns;
    if (coarse)
        for (double r : timevalue::turningPoints(found, 0.01 * c, 0.01 * d))
            if (const double y = timevalue::presentValue(flows, r); shown(y)) turns.emplace_back(100 * r, y);
    const Int64 steps = most - static_cast<Int64>(turns.size());
    const double stride = coarse ? std::ceil((d - c) / static_cast<double>(steps)) : 1;
    double ymin = price, ymax = price;
    auto plot = [&](double x, double y) {
        if (!shown(y)) return;
        ++w.gNum;
        graphModule.gXToGraph(w.gNum, 1) = x;
        graphModule.gYToGraph(w.gNum, 1) = y;
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    };
    const timevalue::PresentValues valueAt(flows);
    auto turn = turns.begin();
    for (Int64 i = 0; i < steps; ++i) {
        const double x = c + static_cast<double>(i) * stride;
        if (!(x < d)) break;
        for (; turn != turns.end() && turn->first <= x; ++turn)
            if (turn->first < x) plot(turn->first, turn->second);
        plot(x, valueAt(0.01 * x));
    }
    for (; turn != turns.end(); ++turn) plot(turn->first, turn->second);

    // y range in whole steps of a power of ten fitted to its width.
    if (ymin >= 0) ymin = 0;
    const double step = std::pow(10.0, static_cast<double>(digitCount(Round(ymax - ymin)) - 1));
    double top = 0;
    if (ymax > 0) top = std::ceil(ymax / step) * step;
    else if (ymax < 0) top = std::floor(ymax / step) * step + step;
    double bottom = std::floor(ymin / step) * step;
    // On a wide chart a value or a price of either sign so small beside the
    // step that its quotient rounds to 0 (1e-320 over a fall to -99,999)
    // still lies on the axis: one step past 0.
    if (coarse && top < ymax) top = step;
    if (coarse && bottom > ymin) bottom = -step;
    // A price near the largest double: the whole step past it is not a
    // number, and the axis ends at the price itself.
    if (!std::isfinite(top)) top = ymax;
    if (!std::isfinite(bottom)) bottom = ymin;
    // A curve that is 0 everywhere, at a price of 0, still needs a y range.
    if (top <= bottom) top = bottom + step;
    // So does a price alone, far below 0, that a step of 1 leaves unmoved:
    // the axis then runs up to 0.
    if (top <= bottom) top = 0;
    graphModule.gMaxPlotY(1) = top;
    graphModule.gMinPlotY(1) = bottom;
    graphModule.setMajorMarks(graphModule.gMinPlotY(1), graphModule.gMaxPlotY(1), step, 0, 1);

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

namespace {

constexpr Int64 kRatesY = 25;
constexpr Int64 kRatesPitch = 15;
constexpr Int64 kChartBelowRates = 5;

// The sentence of the rates found, centred between x 10 and right from
// baseline 25 on: on one line while it fits the window (drawn smaller when
// it must be), else wrapped at the page's own size onto as many lines as
// it needs, 15 apart. Returns the last line's baseline.
Int64 rateLines(const MainWindow& w, Graphics& g, const std::string& s, Int64 right) {
    const Int64 edge = std::min(w.width(), g.width());
    if (fitText(g, s, 10, right, 1, 0, edge).fits) {
        screens::textPrinter(w, g, s, 10, right, kRatesY, 1);
        return kRatesY;
    }
    Int64 y = kRatesY - kRatesPitch;
    for (const std::string& line : wrapWords(g, s, right - 10)) {
        y += kRatesPitch;
        screens::textPrinter(w, g, line, 10, right, y, 1);
    }
    return y;
}

}  // namespace

void paintIRR(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 screen = w.gWindow;
    if (screen == 1) {
        flowblocks::paint(w, g, screen);

        const Int64 y0 = w.gY(w.gLast(screen)) + 30;
        for (Int64 b = 0; b <= 3; ++b) {
            screens::textPrinter(w, g, "Years from now:", 20, w.width(), y0 + 50 * b, 0);
            screens::textPrinter(w, g, "Cash flow:", 20, w.width(), y0 + 50 * b + 20, 0);
        }
        const Int64 boxes = graphModule.gNumBoxes;
        screens::textPrinter(w, g, "Current price of this cash flow (if $50,000, enter 50000):", 20, w.width(),
                    w.gBoxTop(boxes - 1) + w.gHeight + 43, 0);

        if (page.paper) {
            // On paper the grid columns close up to 80 px apart, each box
            // 10 px narrower; the price box keeps its place.
            screens::BoxPlaces at = screens::boxPlaces(w);
            at.width -= 10;
            for (Int64 col = 1; col <= w.gM; ++col) {
                const Int64 left = w.gBoxLeft(col) + 100 - 10 * (col - 1);
                for (Int64 row = 0; row <= 7; ++row) at.left(col + row * w.gM) = left;
            }
            screens::showBoxes(w, g, at, page.shift(120));
        } else {
            screens::showBoxes(w, g, page);
        }

        if (w.gCheck >= 0) screens::printWarning(w, g, w.gMaxY + 40);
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
            s += screens::formatNumber(w.gAlph(i), 2) + "%";
        }
        const Int64 right = w.width() - 10 - page.rightMargin;
        const Int64 last = rateLines(w, g, s, right);

        ChartBox box = page.chartBox(w.width(), w.height());
        // The chart's top texts (the y axis title, 13 under the box's top)
        // stay below the last line of the rates.
        box.top = std::max(box.top, last + kChartBelowRates);
        graphModule.drawGraph(g, box, 1, 1, w.gNum, w.gFont, calc::screenOverlay(w),
                              page.windowChart(w.width(), w.height()));
    }
}

ChartOverlay timevalue::irrOverlay(const MainWindow& w) { return {ChartOverlay::Kind::PriceLine, w.gPV}; }
