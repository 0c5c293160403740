#pragma once
// A graph's plot area in pixels, and the drawing of its points and lines.
// It reads only what the caller hands it: the scale, the ranges and the
// points, never the chart state itself.
#include <cmath>
#include <optional>

#include "framework/checked.h"
#include "framework/graphics.h"
#include "framework/text.h"

namespace charts {

// Lines are clipped to this far around the origin before they reach the
// surface, so a point scaled far off the chart still gives a drawable
// segment in the right direction.
inline constexpr double kFar = 1.0e6;

// Truncation toward zero of a position worked out in real numbers.
inline Int64 trunc64(double v) { return toInt64(std::trunc(v)); }

// Round to the nearest whole pixel, then make it whole.
inline Int64 round64(double v) { return toInt64(Round(v)); }

inline bool inside(double v, double lo, double hi) { return lo <= v && v <= hi; }

struct Pixel {
    double x = 0, y = 0;
};

// The ends of an axis may each be finite and still lie further apart than
// the largest double (a plan from -1e308 to 1e308 dollars). The plain forms
// below give the marks and pixels every chart has always drawn; only where
// one of them overflows are both ends halved first, which is exact at that
// size, so that finite values always give finite marks and pixels.

// The value at the fraction i / n of the way from lo to hi.
double markValue(double lo, double hi, Int64 i, Int64 n);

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

// One graph's plot: its scale, its size in pixels (width W, height H from
// the origin at x0, y0) and the ranges of its axes.
struct PlotArea {
    PlotScale scale;
    Int64 width = 0, height = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// The points of a chart's state: (point index, graph number).
using PointTable = Arr2<double, 1000, 2>;

// One graph's column of the point tables.
struct GraphPoints {
    const PointTable& x;
    const PointTable& y;
    Int64 graph = 0;
};

// Draws the segment a-b, clipped to the square of half-side kFar.
void drawSegment(Graphics& g, Pixel a, Pixel b);

// Draws points first..last as chart type `type` (0 dots, 2 line, 5
// high-low-close, whose highs are kept 200 points on and lows 100 on) in
// the current colour.
void drawPoints(Graphics& g, const PlotArea& plot, const GraphPoints& points, Int64 type, Int64 first, Int64 last);

}  // namespace charts
