#include "calculators/level_rate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <vector>

#include "calculators/root_finder.h"
#include "calculators/wide_range.h"

namespace calc {

namespace {

// In v = 1 / (1 + r) the slope of the value is v^(n-1) times
// c (sum over j < n of j v^(j-n)) + n (c + m), a sum that moves one way as v
// grows, from c's sign at v = 0 to that of c + m as v grows without bound.
// So the value turns at most once, and only when those two signs differ.
bool mayTurn(double c, double m, double n) { return n >= 2 && c * (c + m) < 0; }

// Adds the turning point t to the grid where it lies inside a step whose
// ends miss on the same side and t misses on the other: the two rates of
// that step, one either side of t, then show. Every other step is left as
// it is, so a rate seen before is found by the same bisection.
void splitAtTurn(std::vector<double>& grid, double t, const std::function<double(double)>& miss,
                 const std::function<bool(double)>& within) {
    const auto above = std::upper_bound(grid.begin(), grid.end(), t);
    if (above == grid.begin() || above == grid.end() || *(above - 1) == t) return;
    const double a = miss(*(above - 1)), b = miss(*above), at = miss(t);
    if (std::isnan(a) || std::isnan(b) || std::isnan(at) || (a < 0) != (b < 0)) return;
    if (within(at) || (at < 0) != (a < 0)) grid.insert(above, t);
}

// copysign(e^p, a) + copysign(e^q, b): two parts given by the logarithms
// of their sizes and by numbers of their signs (0 for a part that is
// absent). The sum keeps its sign also where its size passes the largest
// double.
double sumFromLogs(double p, double a, double q, double b) {
    if (a == 0) return b == 0 ? 0 : std::copysign(std::exp(q), b);
    if (b == 0) return std::copysign(std::exp(p), a);
    const double hi = std::max(p, q), lo = std::min(p, q);
    const double gap = (a < 0) == (b < 0) ? std::log1p(std::exp(lo - hi)) : std::log1p(-std::exp(lo - hi));
    return std::copysign(std::exp(hi + gap), p >= q ? a : b);
}

}  // namespace

double levelPrice(double c, double m, double n, double r) {
    if (r == 0) {
        const double sum = n * c + m;
        // n c can pass the largest double where the sum does not.
        return std::isfinite(sum) ? sum : n * (c + m / n);
    }
    const double lg = -n * std::log1p(r);
    const double disc = std::exp(lg);  // (1 + r)^-n
    if (!std::isinf(disc)) {
        const double payments = c * (-std::expm1(lg)) / r;
        // A power below the smallest normal double has lost its digits, or
        // all of them, where the final sum's part may still have them (a
        // price of 1e-320 for a sum of 1e306 far off).
        const double last = disc < DBL_MIN ? timesExp(m, lg) : m * disc;
        const double v = payments + last;
        if (std::isfinite(v)) return v;
    }
    // Past the largest double the payments' part and the final sum's can
    // cancel to a value within it; grouped by the power they cancel inside.
    const double grouped = disc * (m - c / r) + c / r;
    if (std::isfinite(grouped)) return grouped;
    // Where c / r passes it too, or a part passes it by less than the other
    // brings back: the two parts added from their logarithms. The payments'
    // part is c a(r), with a(r) = (1 - (1 + r)^-n) / r > 0.
    const double lnA = lnExpm1Size(lg) - std::log(std::fabs(r));
    return sumFromLogs(std::log(std::fabs(c)) + lnA, c, std::log(std::fabs(m)) + lg, m);
}

double levelPriceSlope(double c, double m, double n, double r) {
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
    const double slope = -(c * weighted + n * m * std::exp(-n * u)) / (1 + r);
    if (std::isfinite(slope)) return slope;
    // A part passed the largest double on the way (the powers near -100%,
    // or n m): the two parts from their logarithms, so that the slope keeps
    // its own sign also where its size passes it. Near -100% the weight is
    // (1 + r)^-n times (e^(n u) - 1) / r - n / (1 + r), times (1 + r) / r.
    const double lnWeighted = std::isfinite(weighted) && weighted > 0
                                  ? std::log(weighted)
                                  : -n * u + std::log((std::expm1(n * u) / r - n / (1 + r)) * (1 + r) / r);
    const double lnRate = std::log1p(r);
    return -sumFromLogs(std::log(std::fabs(c)) + lnWeighted - lnRate, c,
                        std::log(n) + std::log(std::fabs(m)) - n * u - lnRate, m);
}

std::optional<double> levelRate(double c, double m, double n, double target, double tol, double start) {
    auto within = [tol](double miss) { return std::fabs(miss) <= tol; };
    auto miss = [&](double r) { return levelPrice(c, m, n, r) - target; };

    const std::optional<double> r = roots::newton(
        [&](double x) { return roots::Sample{miss(x), levelPriceSlope(c, m, n, x)}; },
        [&](int, double, double v) { return within(v) ? roots::Judgement::Accept : roots::Judgement::Continue; },
        {.start = start, .tests = 100, .floor = -1, .halveAtFloor = true});
    if (r) return r;
    const double near = std::isfinite(start) && start > -1 ? start : 0;
    roots::Bracketing b{.grid = roots::rateGrid(), .near = near};
    if (mayTurn(c, m, n)) {
        // The slope changes sign once: bisected to where it does. Past the
        // largest double it is an infinity of its own sign.
        auto slope = [&](double x) { return levelPriceSlope(c, m, n, x); };
        const std::optional<double> turn =
            roots::bisect(slope, [](double v) { return v == 0; }, {.grid = b.grid, .near = near, .firstInBand = false});
        if (turn) splitAtTurn(b.grid, *turn, miss, within);
    }
    return roots::bisect(miss, within, b);
}

namespace {

// Periodic rates from 2^64, the last of the rates' grid, up to the largest
// double, as many to each doubling of 1 + r as that grid has.
const std::vector<double>& farRates() {
    static const std::vector<double> grid = [] {
        std::vector<double> g;
        for (int j = 64 * roots::kRateGridSteps; j < 1024 * roots::kRateGridSteps; ++j)
            g.push_back(std::exp2(static_cast<double>(j) / roots::kRateGridSteps));
        return g;
    }();
    return grid;
}

}  // namespace

std::optional<double> levelRateToTheLargest(double c, double m, double n, double target, double tol, double start) {
    if (const std::optional<double> r = levelRate(c, m, n, target, tol, start)) return r;
    // At r >= 2^64 the value is below (|c| + |m|) / 2^64 in size.
    if ((std::fabs(c) + std::fabs(m)) / farRates().front() < std::fabs(target) - tol) return std::nullopt;
    return roots::bisect([&](double r) { return levelPrice(c, m, n, r) - target; },
                         [tol](double miss) { return std::fabs(miss) <= tol; },
                         {.grid = farRates(), .near = farRates().front()});
}

}  // namespace calc
