#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "charts/graph_module.h"
#include "framework/text.h"

namespace {

constexpr Color kOverlayRed = RGB(237, 23, 31);

// Lines are clipped to this far around the origin before they reach the
// surface, so a point scaled far off the chart still gives a drawable
// segment in the right direction.
constexpr double kFar = 1.0e6;

// Truncation toward zero of a position worked out in real numbers.
Int64 trunc64(double v) { return toInt64(std::trunc(v)); }

// Round to the nearest whole pixel, then make it whole.
Int64 round64(double v) { return toInt64(Round(v)); }

// Measured text width, truncated to whole pixels.
Int64 textWidth(Graphics& g, const std::string& s) {
    double w = g.stringWidth(s);
    return std::isfinite(w) ? trunc64(w) : 0;
}

// The characters of an axis label weighed first, where it is longer: its
// width from below (see xLabels).
constexpr std::size_t kWhole = 32;

// The width of a label's first kWhole characters, truncated to whole pixels.
Int64 beginningWidth(Graphics& g, const std::string& s) {
    const double w = g.measureOnly(s.substr(0, kWhole));
    return std::isfinite(w) ? trunc64(w) : 0;
}

void drawText(Graphics& g, const std::string& s, Int64 x, Int64 y) {
    if (!s.empty()) g.drawString(s, x, y);
}

struct Pixel {
    double x = 0, y = 0;
};

// The ends of an axis may each be finite and still lie further apart than
// the largest double (a plan from -1e308 to 1e308 dollars). The plain forms
// below give the marks and pixels every chart has always drawn; only where
// one of them overflows are both ends halved first, which is exact at that
// size, so that finite values always give finite marks and pixels.

// The value at the fraction i / n of the way from lo to hi.
double markValue(double lo, double hi, Int64 i, Int64 n) {
    const double v = (hi - lo) * static_cast<double>(i) / static_cast<double>(n) + lo;
    if (std::isfinite(v) || !std::isfinite(lo) || !std::isfinite(hi)) return v;
    const double t = static_cast<double>(i) / static_cast<double>(n);
    const double half = lo / 2 + (hi / 2 - lo / 2) * t;
    // Doubling is exact, but the sum can round a little past an end.
    return std::clamp(2 * half, std::fmin(lo, hi), std::fmax(lo, hi));
}

// One axis scaled into its pixels.
class AxisScale {
public:
    AxisScale() = default;
    // An empty or undefined range has no scale: its points sit on the axis
    // instead of dividing by zero.
    AxisScale(Int64 pixels, double lo, double hi) : lo_(lo) {
        double span = hi - lo;
        if (!std::isfinite(span) && std::isfinite(lo) && std::isfinite(hi)) {
            halved_ = true;
            span = hi / 2 - lo / 2;
        }
        if (span == 0 || !std::isfinite(span)) return;
        const double s = static_cast<double>(pixels) / span;
        perUnit_ = std::isfinite(s) ? s : 0.0;
    }

    // Whole pixels from lo to v; not a finite number when v is out of reach.
    double offset(double v) const {
        if (!halved_) {
            const double d = Round((v - lo_) * perUnit_);
            if (std::isfinite(d) || !std::isfinite(v)) return d;
            // A value further from lo than the largest double.
            return Round((v / 2 - lo_ / 2) * perUnit_ * 2);
        }
        return Round((v / 2 - lo_ / 2) * perUnit_);
    }

private:
    double lo_ = 0;
    double perUnit_ = 0;  // pixels per unit, or per half unit when halved
    bool halved_ = false;
};

// Scaling of one graph into its plot area.
struct PlotScale {
    Int64 x0 = 0, y0 = 0;
    AxisScale x, y;

    // The pixel of (X, Y) as whole numbers held in doubles; none when it is
    // not a finite position.
    std::optional<Pixel> pixel(double X, double Y) const {
        const double px = static_cast<double>(x0) + x.offset(X);
        const double py = static_cast<double>(y0) - y.offset(Y);
        if (!std::isfinite(px) || !std::isfinite(py)) return std::nullopt;
        return Pixel{px, py};
    }
    std::optional<double> pixelY(double Y) const {
        const double py = static_cast<double>(y0) - y.offset(Y);
        if (!std::isfinite(py)) return std::nullopt;
        return py;
    }
};

// Draws the segment a-b, clipped to the square of half-side kFar.
void drawSegment(Graphics& g, Pixel a, Pixel b) {
    // Ends further apart than the largest double are clipped at half scale:
    // halving every coordinate is exact and leaves the cuts where they were.
    const double scale = std::isfinite(b.x - a.x) && std::isfinite(b.y - a.y) ? 1.0 : 0.5;
    a = Pixel{a.x * scale, a.y * scale};
    b = Pixel{b.x * scale, b.y * scale};
    const double far = kFar * scale;
    double t0 = 0, t1 = 1;
    int edge0 = -1, edge1 = -1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // Liang-Barsky: each edge of the square cuts the parameter range.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x + far, far - a.x, a.y + far, far - a.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return;
            continue;
        }
        double r = q[k] / p[k];
        if (p[k] < 0 && r > t0) {
            t0 = r;
            edge0 = k;
        } else if (p[k] > 0 && r < t1) {
            t1 = r;
            edge1 = k;
        }
        if (t0 > t1) return;
    }
    // A cut lies on its edge. Where both ends are far beyond it (a bar from
    // 1e308 above the chart to 1e308 below), t cannot place the cut to the
    // pixel; the edge can, and the other coordinate stays in the square.
    auto cut = [&](double t, int edge) {
        Pixel c{a.x + t * dx, a.y + t * dy};
        if (edge == 0 || edge == 1) c.x = edge == 0 ? -far : far;
        if (edge == 2 || edge == 3) c.y = edge == 2 ? -far : far;
        return Pixel{std::clamp(c.x, -far, far), std::clamp(c.y, -far, far)};
    };
    Pixel c = a, d = b;
    if (t0 > 0) c = cut(t0, edge0);
    if (t1 < 1) d = cut(t1, edge1);
    g.drawLine(round64(c.x / scale), round64(c.y / scale), round64(d.x / scale), round64(d.y / scale));
}

bool inside(double v, double lo, double hi) { return lo <= v && v <= hi; }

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

}  // namespace

ChartBox GraphModule::box(Int64 graph) const {
    return {gGraphLeft(graph), gGraphTop(graph), gGraphRight(graph), gGraphBottom(graph)};
}

void GraphModule::drawGraph(Graphics& g, Int64 graph, Int64 first, Int64 last, const std::string& font,
                            const ChartOverlay& overlay) const {
    drawGraph(g, box(graph), graph, first, last, font, overlay);
}

void GraphModule::drawGraph(Graphics& g, const ChartBox& box, Int64 graph, Int64 first, Int64 last,
                            const std::string& font, const ChartOverlay& overlay,
                            const std::optional<WindowChart>& window) const {
    g.setForeColor(kBlue);

    const Int64 W = box.right - 2 * gXaxis - box.left;
    const Int64 H = box.bottom - 2 * gYaxis - box.top;
    PlotScale ps;
    ps.x0 = box.left + gXaxis;
    ps.y0 = box.bottom - gYaxis;
    ps.x = AxisScale(W, gMinPlotX(graph), gMaxPlotX(graph));
    ps.y = AxisScale(H, gMinPlotY(graph), gMaxPlotY(graph));

    const Int64 type = gChartType(graph);
    std::optional<Pixel> prev;
    for (Int64 i = first; i <= last; ++i) {
        const double X = gXToGraph(i, graph);
        const double Y = gYToGraph(i, graph);
        // A point that is not a finite position is left out altogether and
        // does not become the previous point of a line.
        if (!std::isfinite(X) || !std::isfinite(Y)) continue;
        const std::optional<Pixel> p = ps.pixel(X, Y);
        if (!p) continue;
        if (inside(Y, gMinPlotY(graph), gMaxPlotY(graph)) && inside(X, gMinPlotX(graph), gMaxPlotX(graph))) {
            const Int64 x = toInt64(p->x), y = toInt64(p->y);
            if (type == 0) {
                g.fillOval(x - 2, y - 2, 4, 4);
            } else if (type == 2) {
                if (i > first && prev) drawSegment(g, *p, *prev);
            } else if (type == 5) {
                // High and low are not tested against the range; an end
                // that is not a number falls back to the close.
                const double yh = ps.pixelY(gYToGraph(i + 200, graph)).value_or(p->y);
                const double yl = ps.pixelY(gYToGraph(i + 100, graph)).value_or(p->y);
                drawSegment(g, Pixel{p->x, yh}, Pixel{p->x, yl});
                g.drawLine(x, y, x + 1, y);
            }
        }
        prev = p;
    }

    g.setForeColor(kBlack);
    DrawAxis(g, box, graph, H, W, font, window);

    if (overlay.kind == ChartOverlay::Kind::SeriesNames) {
        // The names go on with the last series, each at its series' last point.
        constexpr Int64 stride = ChartOverlay::kSeriesStride;
        const Int64 count = static_cast<Int64>(overlay.names.size());
        if (count > 0 && last == gLastObs + stride * (count - 1)) {
            const Int64 n = gLastObs;
            std::vector<SeriesName> placed;
            for (std::size_t k = 0; k < overlay.names.size(); ++k) {
                const Int64 idx = n + stride * static_cast<Int64>(k);
                if (idx < 0 || idx > decltype(gXToGraph)::upper1()) continue;
                const double X = gXToGraph(idx, graph), Y = gYToGraph(idx, graph);
                if (!std::isfinite(X) || !std::isfinite(Y)) continue;
                const std::optional<Pixel> p = ps.pixel(X, Y);
                if (!p || std::fabs(p->x) > kFar || std::fabs(p->y) > kFar) continue;
                placed.push_back(SeriesName{overlay.names[k], toInt64(p->x) + 5, toInt64(p->y) + 2});
            }
            // Baselines as far apart as the x axis's tick labels and its
            // title, between the chart box's top and the lowest place a name
            // takes beside the x axis, clear of the tick labels under it.
            separateNames(placed, g.textSize() + 2, box.top + g.textSize(), ps.y0 + 2);
            for (const SeriesName& s : placed) g.drawString(s.text, s.x, s.y);
        }
    } else if (overlay.kind == ChartOverlay::Kind::PriceLine) {
        g.setForeColor(kOverlayRed);
        const std::optional<double> yv = ps.pixelY(overlay.level);
        const double xEnd = static_cast<double>(ps.x0) + ps.x.offset(gMaxPlotX(graph));
        if (yv && std::isfinite(xEnd)) drawSegment(g, Pixel{static_cast<double>(ps.x0), *yv}, Pixel{xEnd, *yv});
    } else if (overlay.kind == ChartOverlay::Kind::MarketLine) {
        if (graph == 1) {
            const double riskless = overlay.level;
            const double m = (gTobinMean - riskless) / gTobinSD;
            const double minY = gMinPlotY(graph), maxY = gMaxPlotY(graph);
            auto clipToYRange = [&](double& x, double& y) {
                if (y > maxY) {
                    y = maxY;
                    x = (y - riskless) / m;
                } else if (y < minY) {
                    y = minY;
                    x = (y - riskless) / m;
                }
            };
            double x1 = gMinPlotX(graph), y1 = x1 * m + riskless;
            clipToYRange(x1, y1);
            double x2 = gMaxPlotX(graph), y2 = x2 * m + riskless;
            clipToYRange(x2, y2);
            g.setForeColor(kOverlayRed);
            // Without risk in the optimal portfolio (or with a flat line off
            // the chart) the ends are not numbers: there is no line to draw.
            std::optional<Pixel> a = ps.pixel(x1, y1), b = ps.pixel(x2, y2);
            if ((!a || !b) && gMinPlotX(graph) == 0 && gTobinSD > 0 && inside(riskless, minY, maxY)) {
                // A slope or an end past the largest double (a portfolio of
                // almost no risk, or means of 1e308 and -1e308): the line is
                // followed in pixels from the riskless return on the y axis.
                a.reset();
                b.reset();
                if (const std::optional<double> y = ps.pixelY(riskless)) {
                    a = Pixel{static_cast<double>(ps.x0), *y};
                    b = lineEnd(*a, ps, W, H, gTobinSD, gTobinMean, riskless, gMaxPlotX(graph), gMinPlotY(graph),
                                gMaxPlotY(graph));
                }
            }
            if (a && b) drawSegment(g, *a, *b);
        }
    }
}

std::vector<GraphModule::XLabel> GraphModule::xLabels(Graphics& g, Int64 graph, Int64 axisX, Int64 plotWidth,
                                                      const std::optional<WindowChart>& window) const {
    const Int64 nX = gMajorXMarks(graph);
    const Int64 decimals = gXDecimals(graph);
    // A label longer than kWhole characters (a range near the largest double
    // writes some 400) is first weighed by its first kWhole alone: a line of
    // figures is never narrower than its beginning, so where that much
    // already crowds the labels, its width is a bound from below that
    // decides as the whole would, and the label is not shaped whole only to
    // be written in the exponent form. `whole`: a label's width is its own.
    std::vector<XLabel> labels;
    std::vector<bool> whole;
    for (Int64 i = 0; i <= nX; ++i) {
        const double v = markValue(gMinPlotX(graph), gMaxPlotX(graph), i, nX);
        std::string s = std::isfinite(v) ? axisValue(v, decimals) : std::string();
        // Four-digit years and percentages read better without the
        // separator; larger values keep it.
        if (decimals == 0 && s.size() == 5 && s[0] == '1') s = Format(v, "####");
        whole.push_back(s.size() <= kWhole);
        const Int64 w = whole.back() ? textWidth(g, s) : beginningWidth(g, s);
        labels.push_back(XLabel{s, 0, w, v});
    }
    auto measureWhole = [&](std::size_t i) {
        if (whole[i]) return;
        labels[i].width = textWidth(g, labels[i].text);
        whole[i] = true;
    };
    // Centres the labels in their cells of a plot plotWidth wide from axisX;
    // returns each cell's a + b.
    auto place = [nX](std::vector<XLabel>& at, Int64 from, Int64 width) {
        const double half = 0.5 * static_cast<double>(width) / static_cast<double>(nX);
        std::vector<double> cellSum;
        for (Int64 i = 0; i <= nX; ++i) {
            const double tick = static_cast<double>(from) + static_cast<double>(i * width) / static_cast<double>(nX);
            const Int64 x = trunc64(tick);
            const Int64 a = trunc64(static_cast<double>(x) - half);
            const Int64 b = trunc64(static_cast<double>(x) + half);
            XLabel& l = at[static_cast<std::size_t>(i)];
            l.left = round64(static_cast<double>(a + b - l.width) / 2.0);
            cellSum.push_back(static_cast<double>(a + b));
        }
        return cellSum;
    };
    // Whether the labels at every step-th tick lie on a surface whose right
    // edge is right, each at least gap clear of the one before.
    auto apart = [nX](const std::vector<XLabel>& at, Int64 step, Int64 gap, Int64 right) {
        const XLabel* before = nullptr;
        for (Int64 i = 0; i <= nX; i += step) {
            const XLabel& l = at[static_cast<std::size_t>(i)];
            if (l.text.empty()) continue;
            if (l.left < 0 || l.left + l.width > right) return false;
            if (before && before->left + before->width + gap > l.left) return false;
            before = &l;
        }
        return true;
    };

    const Int64 right = g.width();
    std::vector<double> cellSum;
    bool fits = false, plain = false;
    auto judge = [&] {
        cellSum = place(labels, axisX, plotWidth);
        fits = apart(labels, 1, 0, right);
        // Figures the window shows in full stay in full on paper, whose plot
        // is narrower: there fewer ticks are labelled where the labels crowd.
        plain = fits;
        if (window) {
            std::vector<XLabel> onWindow = labels;
            const ChartBox& box = window->box;
            place(onWindow, box.left + gXaxis, box.right - 2 * gXaxis - box.left);
            plain = apart(onWindow, 1, 0, window->width);
        }
    };
    judge();
    // Wider labels only crowd more: a "no" from the bounds stands, a "yes"
    // is asked again of the whole widths.
    if ((fits || plain) && std::find(whole.begin(), whole.end(), false) != whole.end()) {
        for (std::size_t i = 0; i < labels.size(); ++i) measureWhole(i);
        judge();
    }
    if (fits && plain) return labels;

    // Labels too wide for their room (a range in the trillions, where each
    // takes dozens of digits) would run into one another or off the
    // surface: each takes the shorter of its plain and its exponent form
    // (unless the window shows it plain), kept on the surface, and where
    // even these crowd, only every second, fourth ... tick is labelled.
    constexpr Int64 kGap = 4;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        XLabel& l = labels[i];
        if (l.text.empty()) continue;
        if (!plain) {
            const std::string e = Format(l.value, "-#.##e+");
            const Int64 we = textWidth(g, e);
            // Where `plain` holds every width is whole already; else a label
            // kept in full is measured whole.
            if (!(we < l.width)) measureWhole(i);
            if (we < l.width) {
                l.text = e;
                l.width = we;
            }
        }
        const Int64 left = round64((cellSum[i] - static_cast<double>(l.width)) / 2.0);
        l.left = std::clamp<Int64>(left, 0, std::max<Int64>(0, right - l.width));
    }
    Int64 step = 1;
    while (step <= nX && !apart(labels, step, kGap, right)) step *= 2;
    for (Int64 i = 0; i <= nX; ++i)
        if (i % step != 0) labels[static_cast<std::size_t>(i)].text.clear();
    return labels;
}

void GraphModule::DrawAxis(Graphics& g, Int64 graph, Int64 plotHeight, Int64 plotWidth,
                           const std::string& font) const {
    DrawAxis(g, box(graph), graph, plotHeight, plotWidth, font);
}

void GraphModule::DrawAxis(Graphics& g, const ChartBox& box, Int64 graph, Int64 plotHeight, Int64 plotWidth,
                           const std::string& font, const std::optional<WindowChart>& window) const {
    const Int64 textHeight = gGraphTextHeight(graph);
    g.setTextSize(textHeight);
    g.setTextFont(font);

    const Int64 L = box.left, T = box.top, R = box.right, B = box.bottom;
    const Int64 XA = gXaxis, YA = gYaxis;
    const Int64 H = plotHeight, W = plotWidth;
    const Int64 axisX = L + XA, axisY = B - YA;

    g.drawLine(axisX, T + YA, axisX, axisY);
    g.drawLine(axisX, axisY, R - XA, axisY);

    const Int64 nY = gMajorYMarks(graph);
    if (nY > 0) {
        const Int64 m = gMinorYMarks(graph);
        const double interval = static_cast<double>(H) / static_cast<double>(nY);
        for (Int64 i = 0; i <= nY; ++i) {
            const double v = markValue(gMinPlotY(graph), gMaxPlotY(graph), i, nY);
            const double tick = static_cast<double>(axisY) - static_cast<double>(i * H) / static_cast<double>(nY);
            const Int64 y = trunc64(tick);
            g.drawLine(axisX - 5, y, axisX, y);
            // An end that is not a number leaves its marks unlabelled.
            std::string s;
            if (std::isfinite(v)) {
                s = axisValue(v, gYDecimals(graph));
                // A label too long for the room left of the axis (a range in
                // the trillions) is written in the short exponent form
                // instead of running off the window. One longer than kWhole
                // characters (near the largest double, some 400) whose
                // beginning alone has no room is not shaped whole only to
                // be replaced.
                const bool noRoom =
                    s.size() > kWhole && axisX - 6 - beginningWidth(g, s) < 0;
                if (noRoom || axisX - 6 - textWidth(g, s) < 0) s = Format(v, "-#.##e+");
            }
            drawText(g, s, axisX - 6 - textWidth(g, s), y + 4);
            if (m > 0 && i != 0) {
                for (Int64 j = 1; j <= m; ++j) {
                    const Int64 yj = trunc64(tick + interval * static_cast<double>(j) / static_cast<double>(m + 1));
                    g.drawLine(axisX - 3, yj, axisX, yj);
                }
            }
        }
    }

    const Int64 nX = gMajorXMarks(graph);
    if (nX > 0) {
        const Int64 m = gMinorXMarks(graph);
        const double interval = static_cast<double>(W) / static_cast<double>(nX);
        const std::vector<XLabel> labels = xLabels(g, graph, axisX, W, window);
        for (Int64 i = 0; i <= nX; ++i) {
            const double tick = static_cast<double>(axisX) + static_cast<double>(i * W) / static_cast<double>(nX);
            const Int64 x = trunc64(tick);
            g.drawLine(x, axisY, x, axisY + 5);
            const XLabel& label = labels[static_cast<std::size_t>(i)];
            drawText(g, label.text, label.left, axisY + 5 + textHeight);
            if (m > 0 && i != 0) {
                for (Int64 k = 1; k <= m; ++k) {
                    const Int64 xk = trunc64(tick - interval * static_cast<double>(k) / static_cast<double>(m + 1));
                    g.drawLine(xk, axisY, xk, axisY + 3);
                }
            }
        }
    }

    const std::string& xLabel = gXAxisLabel(graph);
    drawText(g, xLabel, round64(static_cast<double>(L + R - textWidth(g, xLabel)) / 2.0), axisY + 7 + 2 * textHeight);
    drawText(g, gYAxisLabel(graph), axisX - 30, T + YA - 7);
    const std::string& title = gGraphTitle(graph);
    drawText(g, title, round64(static_cast<double>(L + R - textWidth(g, title)) / 2.0), T - 1);
}

std::string GraphModule::axisValue(double value, Int64 decimals) const {
    static const char* const kMasks[9] = {
        "-###,###,###,###,###",          "-###,###,###,###,##0.0",
        "-###,###,###,###,##0.00",       "-###,###,###,###,##0.000",
        "-###,###,###,###,##0.0000",     "-###,###,###,###,##0.00000",
        "-###,###,###,###,##0.000000",   "-###,###,###,###,##0.0000000",
        "-###,###,###,###,##0.00000000",
    };
    if (decimals < 0 || decimals > 8) return "";
    std::string s = Format(value, kMasks[decimals]);
    if (!s.empty() && s[0] == ',') s.erase(0, 1);
    if (s.rfind("-,", 0) == 0) s.replace(0, 2, "-");
    return s;
}
