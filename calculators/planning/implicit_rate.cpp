#include "calculators/planning/implicit_rate.h"

#include <cmath>

#include "calculators/timevalue/level_payments.h"

namespace planning {

namespace {

// Enough for any start that Newton can use at all; past it the search goes
// on by bisection.
constexpr int kNewtonSteps = 100;
// A bisection halves its interval each step: from the whole grid down to two
// neighbouring doubles takes a few hundred steps at most.
constexpr int kBisectionSteps = 2000;

}  // namespace

double levelValue(double c, double m, double n, double r) { return timevalue::levelPrice(c, m, n, r); }

double levelValueSlope(double c, double m, double n, double r) {
    const double u = std::log1p(r);
    // Sum over j = 1..n of j (1 + r)^-j, the weight of the payments in the
    // slope. Where n u is tiny the closed form loses its digits to
    // cancellation; its power series in u is exact there.
    double weighted;
    if (std::fabs(u) * (n + 1) < 1e-4) {
        const double s1 = n * (n + 1) / 2;
        const double s2 = n * (n + 1) * (2 * n + 1) / 6;
        const double s3 = s1 * s1;
        const double s4 = n * (n + 1) * (2 * n + 1) * (3 * n * n + 3 * n - 1) / 30;
        weighted = s1 - u * s2 + u * u * s3 / 2 - u * u * u * s4 / 6;
    } else {
        const double disc = std::exp(-n * u);  // (1 + r)^-n
        const double annuity = -std::expm1(-n * u) / r;
        // sum j v^j = (a(r) - n v^(n+1)) (1 + r) / r with v = 1 / (1 + r)
        weighted = (annuity - n * disc / (1 + r)) * (1 + r) / r;
    }
    return -(c * weighted + n * m * std::exp(-n * u)) / (1 + r);
}

RateSearch solveRate(const std::function<double(double)>& value, const std::function<double(double)>& slope,
                     double target, double tol, double start) {
    auto within = [&](double v) { return std::isfinite(v) && std::fabs(v - target) <= tol; };

    double r = start;
    for (int step = 0; step < kNewtonSteps && std::isfinite(r) && r > -1; ++step) {
        const double v = value(r);
        if (!std::isfinite(v)) break;
        if (within(v)) return {true, r};
        double next = r - (v - target) / slope(r);
        if (!std::isfinite(next)) break;
        if (next <= -1) next = (r - 1) / 2;  // halfway from r to -100%
        if (next == r) break;
        r = next;
    }

    // Bisection. The grid runs from just above -100% to about 10^19 per
    // period; between two grid points where value - target changes sign
    // lies a rate.
    constexpr int kGrid = 53 + 1 + 64;
    double grid[kGrid];
    int count = 0;
    for (int j = 53; j >= 1; --j) grid[count++] = -1 + std::ldexp(1.0, -j);
    grid[count++] = 0;
    for (int j = 1; j <= 64; ++j) grid[count++] = std::ldexp(1.0, j) - 1;

    const double from = std::isfinite(start) && start > -1 ? start : 0;
    bool found = false;
    double best = 0, lo = 0, hi = 0, flo = 0;
    bool havePrev = false;
    double prevR = 0, prevF = 0;
    for (int k = 0; k < count; ++k) {
        const double v = value(grid[k]);
        if (std::isnan(v)) {
            havePrev = false;
            continue;
        }
        const double f = v - target;
        if (within(v)) {
            const double dist = std::fabs(grid[k] - from);
            if (!found || dist < best) best = dist, lo = hi = grid[k], flo = 0, found = true;
        } else if (havePrev && (prevF < 0) != (f < 0)) {
            const double dist = from < prevR ? prevR - from : (from > grid[k] ? from - grid[k] : 0);
            if (!found || dist < best) best = dist, lo = prevR, hi = grid[k], flo = prevF, found = true;
        }
        prevR = grid[k];
        prevF = f;
        havePrev = true;
    }
    if (!found) return {};
    if (lo == hi) return {true, lo};
    for (int step = 0; step < kBisectionSteps; ++step) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) {
            // The sign change lies between two neighbouring doubles: that is
            // the rate as closely as it can be written.
            const double vlo = value(lo), vhi = value(hi);
            const bool useLo = std::isfinite(vlo) && (!std::isfinite(vhi) || std::fabs(vlo - target) <= std::fabs(vhi - target));
            const double pick = useLo ? lo : hi;
            if (!std::isfinite(value(pick)) || !(pick > -1)) return {};
            return {true, pick};
        }
        const double v = value(mid);
        if (std::isnan(v)) return {};
        if (within(v)) return {true, mid};
        const double f = v - target;
        if ((f < 0) == (flo < 0)) lo = mid, flo = f;
        else hi = mid;
    }
    return {};
}

}  // namespace planning
