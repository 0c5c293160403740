#include "charts/axes.h"

#include <cmath>
#include <vector>

#include "charts/plot.h"
#include "framework/text.h"

namespace charts {

void drawAxes(Graphics& g, const Axes& axes, const std::optional<WindowChart>& window) {
    const Int64 L = axes.box.left, T = axes.box.top, R = axes.box.right, B = axes.box.bottom;
    const Int64 XA = axes.xMargin, YA = axes.yMargin;
    const Int64 H = axes.plotHeight, W = axes.plotWidth;
    const Int64 axisX = L + XA, axisY = B - YA;

    g.drawLine(axisX, T + YA, axisX, axisY);
    g.drawLine(axisX, axisY, R - XA, axisY);

    const Int64 nY = axes.y.major;
    if (nY > 0) {
        const Int64 m = axes.y.minor;
        const double interval = static_cast<double>(H) / static_cast<double>(nY);
        for (Int64 i = 0; i <= nY; ++i) {
            const double v = markValue(axes.y.min, axes.y.max, i, nY);
            const double tick = static_cast<double>(axisY) - static_cast<double>(i * H) / static_cast<double>(nY);
            const Int64 y = trunc64(tick);
            g.drawLine(axisX - 5, y, axisX, y);
            // An end that is not a number leaves its marks unlabelled.
            std::string s;
            if (std::isfinite(v)) {
                s = axisText(v, axes.y.decimals);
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

    const Int64 nX = axes.x.major;
    if (nX > 0) {
        const Int64 m = axes.x.minor;
        const double interval = static_cast<double>(W) / static_cast<double>(nX);
        const std::vector<GraphModule::XLabel> labels = layOutXLabels(g, axes.x, axisX, W, XA, window);
        for (Int64 i = 0; i <= nX; ++i) {
            const double tick = static_cast<double>(axisX) + static_cast<double>(i * W) / static_cast<double>(nX);
            const Int64 x = trunc64(tick);
            g.drawLine(x, axisY, x, axisY + 5);
            const GraphModule::XLabel& label = labels[static_cast<std::size_t>(i)];
            drawText(g, label.text, label.left, axisY + 5 + axes.textHeight);
            if (m > 0 && i != 0) {
                for (Int64 k = 1; k <= m; ++k) {
                    const Int64 xk = trunc64(tick - interval * static_cast<double>(k) / static_cast<double>(m + 1));
                    g.drawLine(xk, axisY, xk, axisY + 3);
                }
            }
        }
    }

    const std::string& xLabel = axes.xTitle;
    drawText(g, xLabel, round64(static_cast<double>(L + R - textWidth(g, xLabel)) / 2.0), axisY + 7 + 2 * axes.textHeight);
    drawText(g, axes.yTitle, axisX - 30, T + YA - 7);
    const std::string& title = axes.title;
    drawText(g, title, round64(static_cast<double>(L + R - textWidth(g, title)) / 2.0), T - 1);
}

}  // namespace charts
