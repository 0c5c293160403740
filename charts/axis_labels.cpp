#include "charts/axis_labels.h"

#include <algorithm>
#include <cmath>

#include "charts/plot.h"
#include "framework/text.h"

namespace charts {

Int64 textWidth(Graphics& g, const std::string& s) {
    double w = g.stringWidth(s);
    return std::isfinite(w) ? trunc64(w) : 0;
}

Int64 beginningWidth(Graphics& g, const std::string& s) {
    const double w = g.measureOnly(s.substr(0, kWhole));
    return std::isfinite(w) ? trunc64(w) : 0;
}

void drawText(Graphics& g, const std::string& s, Int64 x, Int64 y) {
    if (!s.empty()) g.drawString(s, x, y);
}

std::string axisText(double value, Int64 decimals) {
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

std::vector<GraphModule::XLabel> layOutXLabels(Graphics& g, const AxisMarks& axis, Int64 axisX, Int64 plotWidth,
                                               Int64 xMargin, const std::optional<WindowChart>& window) {
    using XLabel = GraphModule::XLabel;
    const Int64 nX = axis.major;
    const Int64 decimals = axis.decimals;
    // A label longer than kWhole characters (a range near the largest double
    // writes some 400) is first weighed by its first kWhole alone: a line of
    // figures is never narrower than its beginning, so where that much
    // already crowds the labels, its width is a bound from below that
    // decides as the whole would, and the label is not shaped whole only to
    // be written in the exponent form. `whole`: a label's width is its own.
    std::vector<XLabel> labels;
    std::vector<bool> whole;
    for (Int64 i = 0; i <= nX; ++i) {
        const double v = markValue(axis.min, axis.max, i, nX);
        std::string s = std::isfinite(v) ? axisText(v, decimals) : std::string();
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
            place(onWindow, box.left + xMargin, box.right - 2 * xMargin - box.left);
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

}  // namespace charts
