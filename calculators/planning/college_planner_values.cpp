#include "calculators/planning/college_planner_values.h"

#include <cmath>

namespace planning {

Verdict checkCollegePlan(const CollegePlan& p) {
    if (p.cost <= 0) return {1, "The current cost must be a positive number."};
    if (p.growth <= -100) return {2, "Please choose a growth rate larger than -100%."};
    if (p.years <= 0) return {3, "Please choose a positive value for the number of years until college."};
    if (p.ret <= -100) return {5, "Please choose a rate of return larger than -100%."};
    return {};
}

Verdict solveCollegePlan(const CollegePlan& p, CollegeSavings& s) {
    const double Y = p.years;
    const double rm = monthlyFactor(p.ret) - 1;
    const double gm = monthlyFactor(p.growth) - 1;

    const double first = p.cost * std::pow(1 + 0.01 * p.growth, Y);
    const double M = (1 + 0.01 * p.growth) / (1 + 0.01 * p.ret);
    const double C = p.cost * (std::pow(M, Y) + std::pow(M, Y + 1) + std::pow(M, Y + 2) + std::pow(M, Y + 3));
    const double n = 12 * (Y + 3);
    const double S = C - p.saved;

    // Growing plan: the first saving x with x (1 + gm)^(k - 1) saved at month
    // k = 1..n worth S today. log1p and expm1 keep the digits when the two
    // rates are close; when they are equal the sum is n / (1 + rm), so the
    // first saving is S (1 + rm) / n, the limit of the general formula.
    const double lnRatio = std::log1p(gm) - std::log1p(rm);
    double growing = 0;
    if (rm == gm || lnRatio == 0) growing = S * (1 + rm) / n;
    else growing = (rm - gm) * S / -std::expm1(n * lnRatio);

    // Level plan: an annuity of n monthly savings worth S today.
    double level = 0;
    if (rm == 0) level = S / n;
    else level = rm * S / -std::expm1(-n * std::log1p(rm));

    if (!std::isfinite(first) || !std::isfinite(C) || !std::isfinite(level) || !std::isfinite(growing)) {
        // Only the powers over the years can leave the range of doubles:
        // many years, or a cost growing much faster than the return.
        if (Y > 100) return {3, "Please choose fewer years until college."};
        return {2, "Please choose a smaller growth rate of cost."};
    }
    // A plan that overflows its denominator tends to no saving at all; keep
    // it from showing as "-0.00".
    s = {first, level + 0.0, growing + 0.0};
    return {};
}

}  // namespace planning
