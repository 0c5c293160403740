#include "calculators/root_finder.h"

#include <cmath>

namespace roots {

namespace {

// A bisection halves its bracket each step: from the widest grid down to two
// neighbouring doubles, even near zero where doubles crowd, takes a little
// over a thousand steps; the bound only guards the loop.
constexpr int kBisectionSteps = 2000;

// The end of [lo, hi] where |g| is smaller, when g is finite there.
std::optional<double> closerEnd(const std::function<double(double)>& g, double lo, double hi) {
    const double vlo = g(lo), vhi = g(hi);
    const bool useLo = std::isfinite(vlo) && (!std::isfinite(vhi) || std::fabs(vlo) <= std::fabs(vhi));
    if (useLo) return lo;
    if (std::isfinite(vhi)) return hi;
    return std::nullopt;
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
    // The candidate nearest b.near: a grid point in the band (lo == hi) or
    // an interval with a sign change, whose distance is 0 when it holds
    // b.near. Ties go to the first found.
    bool found = false;
    double best = 0, lo = 0, hi = 0, vlo = 0;
    bool havePrev = false;
    double prevX = 0, prevV = 0;
    for (std::size_t k = 0; k < b.grid.size(); ++k) {
        // Nothing further right can be nearer than what is found.
        if (found && k > 0 && b.grid[k - 1] - b.near >= best) break;
        const double x = b.grid[k];
        const double v = g(x);
        if (std::isnan(v)) {
            havePrev = false;
            continue;
        }
        if (inBand(v)) {
            const double dist = std::fabs(x - b.near);
            if (!found || dist < best) best = dist, lo = hi = x, vlo = v, found = true;
        } else if (havePrev && (prevV < 0) != (v < 0)) {
            const double dist = b.near < prevX ? prevX - b.near : (b.near > x ? b.near - x : 0);
            if (!found || dist < best) best = dist, lo = prevX, hi = x, vlo = prevV, found = true;
        }
        prevX = x;
        prevV = v;
        havePrev = true;
    }
    if (!found) return std::nullopt;
    if (lo == hi) return lo;

    for (int step = 0; step < kBisectionSteps; ++step) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi || hi - lo <= b.width) break;
        const double v = g(mid);
        if (std::isnan(v)) return std::nullopt;
        if (v == 0 || (b.firstInBand && inBand(v))) return mid;
        if ((v < 0) == (vlo < 0)) lo = mid, vlo = v;
        else hi = mid;
    }
    return closerEnd(g, lo, hi);
}

const std::vector<double>& rateGrid() {
    static const std::vector<double> grid = [] {
        std::vector<double> r;
        for (int j = 53; j >= 1; --j) r.push_back(-1 + std::ldexp(1.0, -j));
        r.push_back(0);
        for (int j = 1; j <= 64; ++j) r.push_back(std::ldexp(1.0, j) - 1);
        return r;
    }();
    return grid;
}

std::vector<double> doublingGrid(double from, double first) {
    std::vector<double> grid{from, first};
    for (int i = 0; i < 200; ++i) grid.push_back(2 * grid.back() + 1);
    return grid;
}

}  // namespace roots
