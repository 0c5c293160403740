#include "calculators/planning/college_planner_values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "calculators/wide_range.h"

namespace planning {

Verdict checkCollegePlan(const CollegePlan& p) {
    if (p.cost <= 0) return {1, "The current cost must be a positive number."};
    if (p.growth <= -100) return {2, "Please choose a growth rate larger than -100%."};
    if (p.years <= 0) return {3, "Please choose a positive value for the number of years until college."};
    if (p.ret <= -100) return {5, "Please choose a rate of return larger than -100%."};
    return {};
}

namespace {

// The first saving of each plan for a shortfall S; see solveCollegePlan.
struct Plans {
    double growing = 0, level = 0;
};

Plans savingsFor(double S, double rm, double gm, double years) {
    const double n = 12 * (years + 3);
    // A share of the n months; n itself passes the largest double for
    // years near it.
    auto perMonth = [&](double x) { return std::isfinite(n) ? x / n : x / 12 / (years + 3); };
    Plans out;
    // Growing plan: the first saving x with x (1 + gm)^(k - 1) saved at month
    // k = 1..n worth S today. log1p and expm1 keep the digits when the two
    // rates are close; when they are equal the sum is n / (1 + rm), so the
    // first saving is S (1 + rm) / n, the limit of the general formula.
    const double lnRatio = std::log1p(gm) - std::log1p(rm);
    if (rm == gm || lnRatio == 0) {
        out.growing = perMonth(S * (1 + rm));
        // Over very many months the product can pass the largest double
        // on the way.
        if (!std::isfinite(out.growing)) out.growing = S * perMonth(1 + rm);
    } else {
        const double sum = -std::expm1(n * lnRatio);
        out.growing = (rm - gm) * S / sum;
        // A cost growing faster than the return: the divisor is large where
        // the product of the shortfall and the rates may not be a number.
        if (!std::isfinite(out.growing)) out.growing = (rm - gm) / sum * S;
    }

    // Level plan: an annuity of n monthly savings worth S today.
    if (rm == 0) out.level = perMonth(S);
    else out.level = rm * S / -std::expm1(-n * std::log1p(rm));
    return out;
}

// ln of what each plan of savingsFor saves per dollar of shortfall (a
// positive amount): its divisor, a power over the months less 1, may pass
// the range of doubles where the shortfall does too.
Plans lnPerDollar(double rm, double gm, double years) {
    const double n = 12 * (years + 3);
    const double lnMonths = std::log(12.0) + std::log(years + 3);
    Plans out;
    const double lnRatio = std::log1p(gm) - std::log1p(rm);
    if (rm == gm || lnRatio == 0) out.growing = std::log1p(rm) - lnMonths;
    else out.growing = std::log(std::fabs(rm - gm)) - calc::lnExpm1Size(n * lnRatio);
    if (rm == 0) out.level = -lnMonths;
    else out.level = std::log(std::fabs(rm)) - calc::lnExpm1Size(-n * std::log1p(rm));
    return out;
}

}  // namespace

Verdict solveCollegePlan(const CollegePlan& p, CollegeSavings& s) {
    const double Y = p.years;
    const double rm = monthlyFactor(p.ret) - 1;
    const double gm = monthlyFactor(p.growth) - 1;
    const double lnGrowth = std::log1p(0.01 * p.growth);

    double first = p.cost * std::pow(1 + 0.01 * p.growth, Y);
    // The power alone may pass the largest double where the cost it
    // multiplies leaves the product an ordinary number.
    if (!std::isfinite(first)) first = calc::timesExp(p.cost, Y * lnGrowth);
    if (!std::isfinite(first)) {
        // Only a growing cost grows past the largest double: many years, or
        // a cost growing fast.
        if (Y > 100) return {3, "Please choose fewer years until college."};
        return {2, "Please choose a smaller growth rate of cost."};
    }

    const double M = (1 + 0.01 * p.growth) / (1 + 0.01 * p.ret);
    // M to the first college year and to the fourth: the others lie between.
    const double firstYear = std::pow(M, Y), fourthYear = std::pow(M, Y + 3);
    const double lowPower = std::min(firstYear, fourthYear);
    const double C = p.cost * (firstYear + std::pow(M, Y + 1) + std::pow(M, Y + 2) + fourthYear);
    auto finite = [](const Plans& x) { return std::isfinite(x.level) && std::isfinite(x.growing); };
    Plans plans;
    bool done = std::isfinite(C) && std::isfinite(C - p.saved) && lowPower >= DBL_MIN;
    if (done) {
        plans = savingsFor(C - p.saved, rm, gm, Y);
        done = finite(plans);
    }
    if (!done) {
        // The four years' value today or the shortfall past the range of
        // doubles, a power below where doubles keep their digits (a return
        // near the largest rate), or savings that a product on the way
        // takes past it: the shortfall is worked as e^top times a number
        // of at most 4, top the log of the larger of its two parts, and the
        // savings are that times what each plan saves per dollar of it.
        const double lnM = lnGrowth - std::log1p(0.01 * p.ret);
        double lnTerm[4], top = p.saved != 0 ? std::log(std::fabs(p.saved)) : -HUGE_VAL;
        for (int j = 0; j < 4; ++j) {
            lnTerm[j] = std::log(p.cost) + (Y + j) * lnM;
            top = std::max(top, lnTerm[j]);
        }
        // Both parts below every double: nothing to save.
        if (top == -HUGE_VAL) top = 0;
        double cost = 0;  // C e^-top
        for (double t : lnTerm) cost += std::exp(t - top);
        const double saved = calc::timesExp(p.saved, -top);
        const Plans perDollar = lnPerDollar(rm, gm, Y);
        plans = {calc::timesExp(cost - saved, top + perDollar.growing), calc::timesExp(cost - saved, top + perDollar.level)};
        if (!finite(plans)) {
            // The savings scale with the shortfall: the larger of its two
            // parts is to change.
            if (std::fabs(saved) > cost) return {4, "Please choose an amount already saved closer to 0."};
            // A cost that does not grow faster than the return is worth no
            // more than four years' cost today: then the cost itself is too
            // large. Else the powers over the years: many years, or a cost
            // growing much faster than the return.
            if (!(M > 1)) return {1, "Please choose a smaller current cost."};
            if (Y > 100) return {3, "Please choose fewer years until college."};
            return {2, "Please choose a smaller growth rate of cost."};
        }
    }
    // A plan that overflows its denominator tends to no saving at all; keep
    // it from showing as "-0.00".
    s = {first, plans.level + 0.0, plans.growing + 0.0};
    return {};
}

}  // namespace planning
