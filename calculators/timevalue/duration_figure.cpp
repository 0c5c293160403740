#include "calculators/timevalue/duration_figure.h"

#include <cmath>

namespace timevalue {

namespace {

// Figures are whole numbers of hundredths; beyond this the text takes the
// exponent form and no edge between two figures is decided here.
constexpr double kLargestDecided = 1e12;

// Whole numbers up to 200 b + a for the ratios' figures (a, b < 2^64).
__extension__ using Wide = __int128;

// The sign of t - a / b, exactly: fma rounds t b - a once, keeping its sign.
int sideOf(double t, YearsRatio q) {
    const double d = std::fma(t, q.b, -q.a);
    return d > 0 ? 1 : d < 0 ? -1 : 0;
}

// The figure of a double: the hundredths it shows, rounded half away from
// zero on its exact value. For t >= 0 that is the k with
// (2k - 1) / 200 <= t < (2k + 1) / 200.
double figureOf(double t) {
    if (t < 0) return -figureOf(-t);
    double k = std::round(100 * t);
    for (int step = 0; step < 4; ++step) {
        if (sideOf(t, {2 * k + 1, 200}) >= 0) {
            k += 1;
        } else if (sideOf(t, {2 * k - 1, 200}) < 0) {
            k -= 1;
        } else {
            break;
        }
    }
    return k;
}

// The figure of a / b >= 0, and whether a / b is the lower edge of it.
struct RatioFigure {
    double k;
    bool onEdge;
};
RatioFigure figureOfRatio(YearsRatio q) {
    const Wide a = static_cast<Wide>(q.a), b = static_cast<Wide>(q.b);
    const Wide top = 200 * a + b, twice = 2 * b;
    return {static_cast<double>(top / twice), top % twice == 0};
}

// The figures of the values just below and just above a / b (of any sign).
double figureJustBelow(YearsRatio q);
double figureJustAbove(YearsRatio q) {
    if (q.a < 0) return -figureJustBelow({-q.a, q.b});
    return figureOfRatio(q).k;
}
double figureJustBelow(YearsRatio q) {
    if (q.a < 0) return -figureJustAbove({-q.a, q.b});
    const RatioFigure f = figureOfRatio(q);
    return f.onEdge ? f.k - 1 : f.k;
}

// The figure of a / b itself: that of the values just above it where it is
// positive (the edge belongs to the figure above), else just below.
double figureAt(YearsRatio q) { return q.a >= 0 ? figureJustAbove(q) : figureJustBelow(q); }

// A double showing the figure k: t where it does, else the double nearest
// to t among those that do, at the edge of k on t's side.
double showing(double t, double k) {
    const double f = figureOf(t);
    if (f == k) return t;
    const double toward = f > k ? -HUGE_VAL : HUGE_VAL;
    double d = (2 * k + (f > k ? 1 : -1)) / 200;
    for (int step = 0; step < 4 && figureOf(d) != k; ++step) d = std::nextafter(d, toward);
    return figureOf(d) == k ? d : k / 100;
}

}  // namespace

double shownDuration(double years, double error, const DurationFacts& facts, const DurationSide& side) {
    if (facts.exact) return showing(facts.exact->a / facts.exact->b, figureAt(*facts.exact));
    if (!(std::fabs(years) < kLargestDecided) || !(error < kLargestDecided)) return years;
    // The durations within the error, taken outward, inside the bounds.
    const double lo = std::nextafter(years - error, -HUGE_VAL), hi = std::nextafter(years + error, HUGE_VAL);
    const double low = facts.above && sideOf(lo, *facts.above) <= 0 ? figureJustAbove(*facts.above) : figureOf(lo);
    const double high = facts.below && sideOf(hi, *facts.below) >= 0 ? figureJustBelow(*facts.below) : figureOf(hi);
    // Bounds the computed value lies beyond by more than its error leave
    // the figure next to the bound it passed.
    if (high <= low) return showing(years, facts.above && sideOf(hi, *facts.above) <= 0 ? low : high);
    if (high - low == 1 && side) {
        // The edge between the two figures: (2 low + 1) / 200.
        const int s = side({2 * low + 1, 200});
        if (s != 0) return showing(years, s > 0 ? high : low);
    }
    return years;
}

}  // namespace timevalue
