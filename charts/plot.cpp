#include "charts/plot.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace charts {

double markValue(double lo, double hi, Int64 i, Int64 n) {
    const double v = (hi - lo) * static_cast<double>(i) / static_cast<double>(n) + lo;
    if (std::isfinite(v) || !std::isfinite(lo) || !std::isfinite(hi)) return v;
    const double t = static_cast<double>(i) / static_cast<double>(n);
    const double half = lo / 2 + (hi / 2 - lo / 2) * t;
    // Doubling is exact, but the sum can round a little past an end.
    return std::clamp(2 * half, std::fmin(lo, hi), std::fmax(lo, hi));
}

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

void drawPoints(Graphics& g, const PlotArea& plot, const GraphPoints& points, Int64 type, Int64 first, Int64 last) {
    const PlotScale& ps = plot.scale;
    std::optional<Pixel> prev;
    for (Int64 i = first; i <= last; ++i) {
        const double X = points.x(i, points.graph);
        const double Y = points.y(i, points.graph);
        // A point that is not a finite position is left out altogether and
        // does not become the previous point of a line.
        if (!std::isfinite(X) || !std::isfinite(Y)) continue;
        const std::optional<Pixel> p = ps.pixel(X, Y);
        if (!p) continue;
        if (inside(Y, plot.minY, plot.maxY) && inside(X, plot.minX, plot.maxX)) {
            const Int64 x = toInt64(p->x), y = toInt64(p->y);
            if (type == 0) {
                g.fillOval(x - 2, y - 2, 4, 4);
            } else if (type == 2) {
                if (i > first && prev) drawSegment(g, *p, *prev);
            } else if (type == 5) {
                // High and low are not tested against the range; an end
                // that is not a number falls back to the close.
                const double yh = ps.pixelY(points.y(i + 200, points.graph)).value_or(p->y);
                const double yl = ps.pixelY(points.y(i + 100, points.graph)).value_or(p->y);
                drawSegment(g, Pixel{p->x, yh}, Pixel{p->x, yl});
                g.drawLine(x, y, x + 1, y);
            }
        }
        prev = p;
    }
}

}  // namespace charts
