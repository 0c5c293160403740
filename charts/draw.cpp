#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "charts/graph_module.h"
#include "charts/overlay.h"
#include "charts/plot.h"
#include "framework/text.h"

using charts::markValue;
using charts::round64;
using charts::trunc64;

namespace {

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

    charts::PlotArea plot;
    plot.width = box.right - 2 * gXaxis - box.left;
    plot.height = box.bottom - 2 * gYaxis - box.top;
    plot.minX = gMinPlotX(graph), plot.maxX = gMaxPlotX(graph);
    plot.minY = gMinPlotY(graph), plot.maxY = gMaxPlotY(graph);
    plot.scale.x0 = box.left + gXaxis;
    plot.scale.y0 = box.bottom - gYaxis;
    plot.scale.x = charts::AxisScale(plot.width, plot.minX, plot.maxX);
    plot.scale.y = charts::AxisScale(plot.height, plot.minY, plot.maxY);
    const charts::GraphPoints points{gXToGraph, gYToGraph, graph};
    charts::drawPoints(g, plot, points, gChartType(graph), first, last);

    g.setForeColor(kBlack);
    DrawAxis(g, box, graph, plot.height, plot.width, font, window);

    // The capital-market line belongs to graph 1, the frontier, alone.
    if (overlay.kind == ChartOverlay::Kind::MarketLine && graph != 1) return;
    charts::drawOverlay(g, overlay,
                        {.plot = plot,
                         .points = points,
                         .last = last,
                         .lastObs = gLastObs,
                         .boxTop = box.top,
                         .portfolioMean = gTobinMean,
                         .portfolioSD = gTobinSD});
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
