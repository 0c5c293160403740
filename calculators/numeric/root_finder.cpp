#include "calculators/numeric/root_finder.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace roots {

namespace {

// A bisection halves its bracket each step: from the widest grid down to two
// neighbouring doubles, even near zero where doubles crowd, takes a little
// over a thousand steps; the bound only guards the loop.
constexpr int kBisectionSteps = 2000;

// Outward steps tried on each side of a point, doubling from below its last
// digit: enough to pass from the smallest double to the largest.
constexpr int kReachSteps = 2200;

// The doubles in their order as whole numbers, 0 and -0 alike, and back.
std::int64_t ordinal(double x) {
    std::int64_t i = 0;
    std::memcpy(&i, &x, sizeof i);
    return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
}
double fromOrdinal(std::int64_t i) {
    if (i < 0) i = std::numeric_limits<std::int64_t>::min() - i;
    double x = 0;
    std::memcpy(&x, &i, sizeof x);
    return x;
}


// The end of [lo, hi] where |g| is smaller, when g is finite there.
std::optional<double> closerEnd(const std::function<double(double)>& g, double lo, double hi) {
    const double vlo = g(lo), vhi = g(hi);
    const bool useLo = std::isfinite(vlo) && (!std::isfinite(vhi) || std::fabs(vlo) <= std::fabs(vhi));
    if (useLo) return lo;
    if (std::isfinite(vhi)) return hi;
    return std::nullopt;
}

// The root of g between lo and hi, where its values differ in sign, down to
// two neighbouring doubles: Newton's steps where they stay inside the
// bracket and at least halve the step before, else the bracket halved (each
// step shrinks the bracket, so a root is never lost); where Newton no longer
// moves, one double towards the root's side (halved where the slope is
// infinite, which stops Newton anywhere). The end where |g| is smaller;
// nothing where g is not a number on the way. vlo and vhi are g's values at
// the ends, known already.
std::optional<double> closeBracket(const std::function<Sample(double)>& g, double lo, double vlo, double hi,
                                   double vhi, double from) {
    if (vlo == 0) return lo;
    if (vhi == 0) return hi;
    const bool rising = vlo < 0;
    double x = from > lo && from < hi ? from : lo + (hi - lo) / 2;
    double step = hi - lo, before = step;
    for (int k = 0; k < kBisectionSteps; ++k) {
        const Sample s = g(x);
        if (std::isnan(s.value)) return std::nullopt;
        if (s.value == 0) return x;
        if ((s.value < 0) == rising) lo = x, vlo = s.value;
        else hi = x, vhi = s.value;
        if (!(std::nextafter(lo, hi) < hi)) break;
        const double next = x - s.value / s.slope;
        before = step;
        if (std::isinf(s.slope)) {
            // A slope past the largest double rounds Newton's step to none
            // however far the root lies: the bracket halved instead.
            step = (hi - lo) / 2;
            x = lo + step;
        } else if (next == x) {
            const double nudged = (s.value < 0) == rising ? std::nextafter(x, hi) : std::nextafter(x, lo);
            step = nudged - x;
            x = nudged;
        } else if (!(next > lo && next < hi) || std::fabs(2 * (next - x)) > std::fabs(before)) {
            step = (hi - lo) / 2;
            x = lo + step;
        } else {
            step = next - x;
            x = next;
        }
    }
    return std::fabs(vlo) <= std::fabs(vhi) ? lo : hi;
}

// bisect's answer before the bracket is halved: a grid point in the band
// (lo == hi), or a grid interval over which g changes sign, with g's value
// at its lower end.
struct Candidate {
    double lo = 0, hi = 0, vlo = 0;
};

// The candidate nearest b.near: a grid point in the band or a grid interval
// over which g changes sign, whose distance is 0 when it holds b.near. The
// grid is searched outward from b.near, nearest points first, and no
// further than the best candidate found: the work grows with the distance
// to the answer, not with the grid. Of candidates as near, the one lowest on
// the grid is taken (the interval [k - 1, k] counts at k, as does the point
// k, which excludes it when in the band).
std::optional<Candidate> nearestCandidate(const std::function<double(double)>& g,
                                          const std::function<bool(double value)>& inBand, const Bracketing& b) {
    const std::vector<double>& x = b.grid;
    const std::size_t n = x.size();
    std::optional<Candidate> best;
    double bestDistance = 0;
    std::size_t bestAt = 0;
    auto offer = [&](double dist, std::size_t order, double from, double to, double vfrom) {
        if (best && (dist > bestDistance || (dist == bestDistance && order >= bestAt))) return;
        best = Candidate{from, to, vfrom}, bestDistance = dist, bestAt = order;
    };
    auto point = [&](std::size_t k, double v) {
        if (!std::isnan(v) && inBand(v)) offer(std::fabs(x[k] - b.near), k, x[k], x[k], v);
    };
    // The interval [k - 1, k], at the distance given.
    auto interval = [&](std::size_t k, double v0, double v1, double dist) {
        if (std::isnan(v0) || std::isnan(v1) || inBand(v1)) return;
        if ((v0 < 0) != (v1 < 0)) offer(dist, k, x[k - 1], x[k], v0);
    };

    // Points from `up` upward lie at or above b.near, those from `down`
    // downward below it. Each side keeps the value of its next point, met
    // already as the end of the interval before it.
    std::size_t up = static_cast<std::size_t>(std::lower_bound(x.begin(), x.end(), b.near) - x.begin());
    std::ptrdiff_t down = static_cast<std::ptrdiff_t>(up) - 1;
    double vUp = up < n ? g(x[up]) : 0;
    double vDown = down >= 0 ? g(x[static_cast<std::size_t>(down)]) : 0;
    if (down >= 0 && up < n) interval(up, vDown, vUp, 0);
    while (down >= 0 || up < n) {
        const double dUp = up < n ? x[up] - b.near : HUGE_VAL;
        const double dDown = down >= 0 ? b.near - x[static_cast<std::size_t>(down)] : HUGE_VAL;
        // Nothing further out can be nearer than what is found.
        if (best && std::min(dUp, dDown) > bestDistance) break;
        if (dDown <= dUp) {
            const std::size_t k = static_cast<std::size_t>(down--);
            point(k, vDown);
            if (k == 0) continue;
            const double below = g(x[k - 1]);
            interval(k, below, vDown, dDown);
            vDown = below;
        } else {
            const std::size_t k = up++;
            point(k, vUp);
            if (k + 1 == n) continue;
            const double above = g(x[k + 1]);
            interval(k + 1, vUp, above, dUp);
            vUp = above;
        }
    }
    return best;
}

// The bracket c, over which g changes sign, halved (in width, or in the
// count of doubles with b.inDoubles) until it is no wider than b.width or
// its ends are neighbouring doubles, or to a point in the band where
// b.firstInBand says so: the end where |g| is smaller, or the point where g
// is 0. Nothing where g is not a number on the way.
std::optional<double> halve(const std::function<double(double)>& g, const std::function<bool(double value)>& inBand,
                            const Bracketing& b, Candidate c) {
    double lo = c.lo, hi = c.hi, vlo = c.vlo;
    for (int step = 0; step < kBisectionSteps; ++step) {
        const double mid = b.inDoubles ? middleDouble(lo, hi) : lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi || hi - lo <= b.width) break;
        const double v = g(mid);
        if (std::isnan(v)) return std::nullopt;
        if (v == 0 || (b.firstInBand && inBand(v))) return mid;
        if ((v < 0) == (vlo < 0)) lo = mid, vlo = v;
        else hi = mid;
    }
    return closerEnd(g, lo, hi);
}

// What carryToRoot works from: g, the point x where g is v0 (a number, not
// 0), Newton's step from there, and the domain, strictly between floor and
// ceiling.
struct Around {
    const std::function<Sample(double)>& g;
    double x, v0, step, floor, ceiling;

    double value(double y) const { return g(y).value; }
    // A value on the other side of 0 from x's, or 0 itself.
    bool across(double w) const { return w == 0 || (w < 0) != (v0 < 0); }
    bool inside(double y) const { return y > floor && y < ceiling; }
    bool guided() const { return std::isfinite(step) && step != 0; }
    // The root between a and b, where g is va and vb; x where g is not a
    // number on the way.
    double rootBetween(double a, double va, double b, double vb) const {
        const std::optional<double> r =
            a < b ? closeBracket(g, a, va, b, vb, x + step) : closeBracket(g, b, vb, a, va, x + step);
        return r ? *r : x;
    }
};

// Points met, with g's value at each.
using Met = std::vector<std::pair<double, double>>;

// The root of a change of sign next to x: near a simple root one Newton
// step lands next to it, and twice that step brackets it; else outward from
// x, the side the step points to first, from a step below x's own last
// digit (or far below the Newton step) doubling up, as far as g stays within
// the band. Nothing where g keeps its sign so far; the points met within
// the band are added to `seen`.
std::optional<double> rootNextTo(const Around& p, const std::function<bool(double value)>& inBand, Met& seen) {
    const double x = p.x;
    if (p.guided() && p.inside(x + 2 * p.step)) {
        const double w = p.value(x + 2 * p.step);
        if (!std::isnan(w) && p.across(w)) return p.rootBetween(x, p.v0, x + 2 * p.step, w);
    }
    const double toward = p.guided() && p.step < 0 ? -1.0 : 1.0;
    const double first =
        std::max({std::fabs(x) * 0x1p-52, p.guided() ? std::fabs(p.step) * 0x1p-20 : 0.0, DBL_TRUE_MIN});
    for (const double dir : {toward, -toward}) {
        const double edge = dir > 0 ? p.ceiling : p.floor;
        double h = first, last = x, atLast = p.v0;
        for (int k = 0; k < kReachSteps; ++k) {
            double y = x + dir * h;
            if (p.inside(y)) {
                h *= 2;
                if (y == last) continue;  // a step still below the last digit
            } else {
                // Halfway to the edge of the domain, and on towards it.
                y = last + (edge - last) / 2;
                if (!p.inside(y) || y == last) break;
            }
            const double w = p.value(y);
            if (std::isnan(w)) break;
            if (p.across(w)) return p.rootBetween(last, atLast, y, w);
            if (!inBand(w)) break;
            seen.emplace_back(y, w);
            last = y, atLast = w;
        }
    }
    return std::nullopt;
}

// Where g keeps its sign within the band, it comes nearest 0 where its
// slope changes sign, between the neighbours of the nearest point met: a
// root only where g meets 0 there (`touches`), or where it crosses after
// all.
std::optional<double> rootAtTurn(const Around& p, const Touches& touches, Met seen) {
    auto touched = [&touches](double y, double w) -> std::optional<double> {
        if (touches(y, w)) return y;
        return std::nullopt;
    };
    std::sort(seen.begin(), seen.end());
    const auto nearest = std::min_element(seen.begin(), seen.end(), [](const auto& one, const auto& other) {
        return std::fabs(one.second) < std::fabs(other.second);
    });
    const std::size_t i = static_cast<std::size_t>(nearest - seen.begin());
    const double a = seen[i > 0 ? i - 1 : i].first, b = seen[i + 1 < seen.size() ? i + 1 : i].first;
    if (a < b) {
        const std::optional<double> turn =
            bisect([&p](double y) { return p.g(y).slope; }, [](double s) { return s == 0; },
                   {.grid = {a, b}, .near = nearest->first, .firstInBand = false});
        if (turn) {
            const double w = p.value(*turn);
            if (!std::isnan(w) && p.across(w)) return p.rootBetween(nearest->first, nearest->second, *turn, w);
            if (std::fabs(w) <= std::fabs(nearest->second)) return touched(*turn, w);
        }
    }
    return touched(nearest->first, nearest->second);
}

}  // namespace

std::optional<double> newton(const std::function<Sample(double)>& g, const Rule& rule, const NewtonPlan& plan) {
    double x = plan.start;
    if (!std::isfinite(x) || !(x > plan.floor)) return std::nullopt;
    for (int step = 0; step < plan.tests; ++step) {
        const Sample s = g(x);
        if (!std::isfinite(s.value)) return std::nullopt;
        switch (rule(step, x, s.value)) {
        case Judgement::Accept:
            return x;
        case Judgement::GiveUp:
            return std::nullopt;
        case Judgement::Continue:
            break;
        }
        double next = x - s.value / s.slope;
        if (!std::isfinite(next)) return std::nullopt;
        if (next <= plan.floor) {
            if (!plan.halveAtFloor) return std::nullopt;
            next = (x + plan.floor) / 2;
        }
        if (next == x) return std::nullopt;
        x = next;
    }
    return std::nullopt;
}

std::optional<double> bisect(const std::function<double(double)>& g, const std::function<bool(double value)>& inBand,
                             const Bracketing& b) {
    const std::optional<Candidate> c = nearestCandidate(g, inBand, b);
    if (!c) return std::nullopt;
    if (c->lo == c->hi) return c->lo;
    return halve(g, inBand, b, *c);
}

std::optional<double> carryToRoot(const std::function<Sample(double)>& g,
                                  const std::function<bool(double value)>& inBand, const Touches& touches, double x,
                                  double floor, double ceiling) {
    const Sample at = g(x);
    if (!std::isfinite(at.value) || at.value == 0) return x;
    const Around around{g, x, at.value, -at.value / at.slope, floor, ceiling};
    Met seen{{x, at.value}};
    if (const std::optional<double> root = rootNextTo(around, inBand, seen)) return root;
    return rootAtTurn(around, touches, std::move(seen));
}

const std::vector<double>& rateGrid() {
    static const std::vector<double> grid = [] {
        // 2^(j/16) for j = 0..15, each the double nearest to it: written out
        // so that the grid is the same whatever the maths library.
        static constexpr double kStep[kRateGridSteps] = {
            0x1.0000000000000p+0, 0x1.0b5586cf9890fp+0, 0x1.172b83c7d517bp+0, 0x1.2387a6e756238p+0,
            0x1.306fe0a31b715p+0, 0x1.3dea64c123422p+0, 0x1.4bfdad5362a27p+0, 0x1.5ab07dd485429p+0,
            0x1.6a09e667f3bcdp+0, 0x1.7a11473eb0187p+0, 0x1.8ace5422aa0dbp+0, 0x1.9c49182a3f090p+0,
            0x1.ae89f995ad3adp+0, 0x1.c199bdd85529cp+0, 0x1.d5818dcfba487p+0, 0x1.ea4afa2a490dap+0,
        };
        std::vector<double> r;
        for (int e = -53; e <= 64; ++e)
            for (int j = 0; j < kRateGridSteps && (e < 64 || j == 0); ++j) {
                // Just above -100% the doubles are too sparse for every step.
                const double x = std::ldexp(kStep[j], e) - 1;
                if (r.empty() || x > r.back()) r.push_back(x);
            }
        return r;
    }();
    return grid;
}

double middleDouble(double lo, double hi) {
    const std::int64_t a = ordinal(lo), b = ordinal(hi);
    // The floor of their mean, without passing the range of the sum.
    return fromOrdinal((a >> 1) + (b >> 1) + (a & b & 1));
}

}  // namespace roots
