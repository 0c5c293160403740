#include "calculators/level_rate.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "calculators/root_finder.h"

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

}  // namespace

double levelPrice(double c, double m, double n, double r) {
    if (r == 0) return n * c + m;
    const double lg = -n * std::log1p(r);
    const double disc = std::exp(lg);  // (1 + r)^-n
    if (!std::isinf(disc)) {
        const double v = c * (-std::expm1(lg)) / r + m * disc;
        if (std::isfinite(v)) return v;
    }
    // Past the largest double the payments' part and the final sum's can
    // cancel to a value within it; grouped by the power they cancel inside.
    return disc * (m - c / r) + c / r;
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
    return -(c * weighted + n * m * std::exp(-n * u)) / (1 + r);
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
        // The slope changes sign once: bisected to where it does. Where it
        // overflows, near -100%, its sign is not to be trusted.
        auto slope = [&](double x) {
            const double s = levelPriceSlope(c, m, n, x);
            return std::isfinite(s) ? s : NAN;
        };
        const std::optional<double> turn =
            roots::bisect(slope, [](double v) { return v == 0; }, {.grid = b.grid, .near = near, .firstInBand = false});
        if (turn) splitAtTurn(b.grid, *turn, miss, within);
    }
    return roots::bisect(miss, within, b);
}

}  // namespace calc
