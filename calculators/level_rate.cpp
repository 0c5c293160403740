#include "calculators/level_rate.h"

#include <cmath>

#include "calculators/root_finder.h"

namespace calc {

double levelPrice(double c, double m, double n, double r) {
    if (r == 0) return n * c + m;
    const double lg = -n * std::log1p(r);
    const double disc = std::exp(lg);  // (1 + r)^-n
    if (std::isinf(disc)) return disc * (m - c / r) + c / r;
    return c * (-std::expm1(lg)) / r + m * disc;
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
    return roots::bisect(miss, within, {.grid = roots::rateGrid(), .near = near});
}

}  // namespace calc
