#include "charts/overlay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace charts {
namespace {

constexpr Color kOverlayRed = RGB(237, 23, 31);

// hi - lo as a fraction in [0.5, 1) and a power of two, halved first where
// the plain difference passes the largest double; none when it is not a
// positive finite number.
std::optional<std::pair<double, int>> spanOf(double lo, double hi) {
    double d = hi - lo;
    int extra = 0;
    if (!std::isfinite(d)) d = hi / 2 - lo / 2, extra = 1;
    if (!(d > 0) || !std::isfinite(d)) return std::nullopt;
    int e = 0;
    const double f = std::frexp(d, &e);
    return std::pair{f, e + extra};
}

// The far end of the line from pixel a (on the y axis, at the riskless
// return) through the point (sd, mean), where it leaves the plot through
// its right, top or bottom edge. The slope in pixels is worked out on
// fractions and powers of two, so a slope or a difference past the largest
// double still gives the right direction (a vertical line for a portfolio
// of almost no risk).
std::optional<Pixel> lineEnd(Pixel a, const PlotScale& ps, Int64 W, Int64 H, double sd, double mean, double riskless,
                             double maxX, double minY, double maxY) {
    const auto rise = mean > riskless ? spanOf(riskless, mean) : spanOf(mean, riskless);
    const auto run = spanOf(0, sd);
    const auto spanX = spanOf(0, maxX), spanY = spanOf(minY, maxY);
    if (!run || !spanX || !spanY || W <= 0 || H <= 0) return std::nullopt;
    const double right = static_cast<double>(ps.x0 + W);
    if (!rise) return Pixel{right, a.y};  // flat
    // Pixels up per pixel across: (rise / run) (spanX / spanY) (H / W).
    const double f = rise->first / run->first * (spanX->first / spanY->first) *
                     (static_cast<double>(H) / static_cast<double>(W));
    const int e = std::clamp(rise->second - run->second + spanX->second - spanY->second, -4000, 4000);
    const double k = std::ldexp(f, e);
    const bool up = mean > riskless;
    // Room to the edge the line heads for, above or below its start.
    const double room = up ? a.y - static_cast<double>(ps.y0 - H) : static_cast<double>(ps.y0) - a.y;
    const double across = right - a.x;
    if (k * across <= room) return Pixel{right, up ? a.y - k * across : a.y + k * across};
    return Pixel{a.x + room / k, static_cast<double>(up ? ps.y0 - H : ps.y0)};
}

// A series name at the end of its line: text, left end and baseline.
struct SeriesName {
    std::string text;
    Int64 x, y;
};

// Moves the names apart vertically so that their baselines are at least
// pitch apart, each by as little as it can (the least total of squared
// moves, the names keeping their order from top to bottom), and keeps
// every baseline within top..bottom. The lines of a chart all end at its
// last age, so the names stand one under the other.
void separateNames(std::vector<SeriesName>& names, Int64 pitch, Int64 top, Int64 bottom) {
    std::vector<SeriesName*> order;
    for (SeriesName& n : names) order.push_back(&n);
    std::stable_sort(order.begin(), order.end(), [](const SeriesName* a, const SeriesName* b) { return a->y < b->y; });
    // Runs of names that touch move as one, centred on where they want to
    // be; a run that reaches the run above it joins it.
    struct Run {
        std::size_t first, count;
        double sum;  // of each name's wanted baseline less its offset in the run
        double start() const { return sum / static_cast<double>(count); }
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < order.size(); ++i) {
        runs.push_back(Run{i, 1, static_cast<double>(order[i]->y)});
        while (runs.size() > 1) {
            Run& above = runs[runs.size() - 2];
            const Run& below = runs.back();
            const double gap = static_cast<double>(pitch);
            if (above.start() + static_cast<double>(above.count) * gap <= below.start()) break;
            for (std::size_t j = below.first; j < below.first + below.count; ++j)
                above.sum += static_cast<double>(order[j]->y) - static_cast<double>(j - above.first) * gap;
            above.count += below.count;
            runs.pop_back();
        }
    }
    for (const Run& r : runs)
        for (std::size_t j = 0; j < r.count; ++j)
            order[r.first + j]->y = round64(r.start()) + static_cast<Int64>(j) * pitch;
    // Inside the chart: pushed down from the top, then up from the bottom.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->y = std::max(order[i]->y, i == 0 ? top : order[i - 1]->y + pitch);
    for (std::size_t i = order.size(); i-- > 0;)
        order[i]->y = std::min(order[i]->y, i + 1 == order.size() ? bottom : order[i + 1]->y - pitch);
}

// The names at the ends of the series, each at its series' last point; they
// go on with the last series.
void drawSeriesNames(Graphics& g, const ChartOverlay& overlay, const OverlayGround& ground) {
    constexpr Int64 stride = ChartOverlay::kSeriesStride;
    const Int64 count = static_cast<Int64>(overlay.names.size());
    if (count <= 0 || ground.last != ground.lastObs + stride * (count - 1)) return;
    const PlotScale& ps = ground.plot.scale;
    const GraphPoints& pts = ground.points;
    std::vector<SeriesName> placed;
    for (std::size_t k = 0; k < overlay.names.size(); ++k) {
        const Int64 idx = ground.lastObs + stride * static_cast<Int64>(k);
        if (idx < 0 || idx > PointTable::upper1()) continue;
        const double X = pts.x(idx, pts.graph), Y = pts.y(idx, pts.graph);
        if (!std::isfinite(X) || !std::isfinite(Y)) continue;
        const std::optional<Pixel> p = ps.pixel(X, Y);
        if (!p || std::fabs(p->x) > kFar || std::fabs(p->y) > kFar) continue;
        placed.push_back(SeriesName{overlay.names[k], toInt64(p->x) + 5, toInt64(p->y) + 2});
    }
    // Baselines as far apart as the x axis's tick labels and its title,
    // between the chart box's top and the lowest place a name takes beside
    // the x axis, clear of the tick labels under it.
    separateNames(placed, g.textSize() + 2, ground.boxTop + g.textSize(), ps.y0 + 2);
    for (const SeriesName& s : placed) g.drawString(s.text, s.x, s.y);
}

// A horizontal line at `level`, across the plot.
void drawPriceLine(Graphics& g, double level, const PlotArea& plot) {
    const PlotScale& ps = plot.scale;
    g.setForeColor(kOverlayRed);
    const std::optional<double> yv = ps.pixelY(level);
    const double xEnd = static_cast<double>(ps.x0) + ps.x.offset(plot.maxX);
    if (yv && std::isfinite(xEnd)) drawSegment(g, Pixel{static_cast<double>(ps.x0), *yv}, Pixel{xEnd, *yv});
}

// The capital-market line from the riskless return through the portfolio
// (sd, mean), clipped to the plot's range of returns.
void drawMarketLine(Graphics& g, double riskless, double mean, double sd, const PlotArea& plot) {
    const PlotScale& ps = plot.scale;
    const double m = (mean - riskless) / sd;
    const double minY = plot.minY, maxY = plot.maxY;
    auto clipToYRange = [&](double& x, double& y) {
        if (y > maxY) {
            y = maxY;
            x = (y - riskless) / m;
        } else if (y < minY) {
            y = minY;
            x = (y - riskless) / m;
        }
    };
    double x1 = plot.minX, y1 = x1 * m + riskless;
    clipToYRange(x1, y1);
    double x2 = plot.maxX, y2 = x2 * m + riskless;
    clipToYRange(x2, y2);
    g.setForeColor(kOverlayRed);
    // Without risk in the optimal portfolio (or with a flat line off the
    // chart) the ends are not numbers: there is no line to draw.
    std::optional<Pixel> a = ps.pixel(x1, y1), b = ps.pixel(x2, y2);
    if ((!a || !b) && plot.minX == 0 && sd > 0 && inside(riskless, minY, maxY)) {
        // A slope or an end past the largest double (a portfolio of almost
        // no risk, or means of 1e308 and -1e308): the line is followed in
        // pixels from the riskless return on the y axis.
        a.reset();
        b.reset();
        if (const std::optional<double> y = ps.pixelY(riskless)) {
            a = Pixel{static_cast<double>(ps.x0), *y};
            b = lineEnd(*a, ps, plot.width, plot.height, sd, mean, riskless, plot.maxX, plot.minY, plot.maxY);
        }
    }
    if (a && b) drawSegment(g, *a, *b);
}

}  // namespace

void drawOverlay(Graphics& g, const ChartOverlay& overlay, const OverlayGround& ground) {
    if (overlay.kind == ChartOverlay::Kind::SeriesNames)
        drawSeriesNames(g, overlay, ground);
    else if (overlay.kind == ChartOverlay::Kind::PriceLine)
        drawPriceLine(g, overlay.level, ground.plot);
    else if (overlay.kind == ChartOverlay::Kind::MarketLine)
        drawMarketLine(g, overlay.level, ground.portfolioMean, ground.portfolioSD, ground.plot);
}

}  // namespace charts
