#include "calculators/planning/spending_wealth_values.h"

#include <cmath>

#include "calculators/numeric/rounding.h"
#include "calculators/numeric/wide_range.h"

namespace planning {

SpendingFactor spendingFactor(double q, Int64 months) {
    if (!std::isfinite(q)) return {HUGE_VAL, HUGE_VAL};
    double E = 0, D = 0;
    double p = 1;   // q^i
    double dp = 0;  // i q^(i - 1)
    Int64 i = 0;
    for (; i < months; ++i) {
        // Below 1, q's powers soon fall under half a unit in the last place
        // of the sums (E 2^-54 is at most that), as i q^(i - 1) does once i
        // (1 - q) reaches 4: from then on the terms only fall and the sums
        // stay as they are, exactly as if every term were added.
        if (q < 1 && p < E * 0x1p-54 && dp < D * 0x1p-54 && static_cast<double>(i) * (1 - q) >= 4) break;
        // Past the largest double the sum stays there; its slope is read
        // nowhere beside it.
        if (E == HUGE_VAL) return {HUGE_VAL, HUGE_VAL, i};
        E += p;
        D += dp;
        dp = dp * q + p;
        p *= q;
    }
    return {E, D, i};
}

double lnSpendingFactor(double lnQ, Int64 months) { return lnPowerSum(lnQ, 0, months); }

Int64 monthsOfSpending(double wealth, double spending, double a, double b) {
    const Int64 capMonths = 12 * (kMaxHorizonYears + 1);
    const double cap = static_cast<double>(capMonths);
    double m = 0;
    const double lnq = std::log(b) - std::log(a);
    if (a == b || lnq == 0) {
        m = wealth / spending;
    } else {
        // 1 - q^m = (1 - q) W / X with 1 - q = (r - g) / (1 + r). Its left
        // side stays below 1 when the return outpaces the spending: a wealth
        // at or above X (1 + r) / (r - g) is never used up.
        const double arg = 1 - (a - b) / a * wealth / spending;
        if (!(arg > 0)) return -1;
        m = std::log(arg) / lnq;
    }
    if (!(m < cap)) return -2;
    // The logarithms lose a few digits: where the wealth pays for a whole
    // number of months, such as a wealth worked out here for 20 years, m
    // may come out a hair below it. The count is settled on the sum itself,
    // month by month, to within its rounding: the month after the closed
    // form's when the wealth pays for it, the one before when the wealth
    // falls short of the closed form's own.
    const Int64 k = toInt64(m);
    const double q = b / a;
    double E = 0, errE = 0;  // the sum of q^i for i < months, and its rounding
    double p = 1, errP = 0;  // q^months, and its rounding
    double paidAtK = 0, errAtK = 0;
    for (Int64 months = 0; months <= k; ++months) {
        if (months == k) paidAtK = E, errAtK = errE;
        E += p;
        errE += errP + calc::kUnitRoundoff * E;
        if (a != b) {
            p *= q;
            errP = errP * q + calc::kUnitRoundoff * p;
        }
    }
    // The spending of as many months as the sum has terms, X E, within the
    // wealth.
    auto pays = [&](double sum, double err) {
        const double spent = spending * sum;
        return std::isfinite(spent) &&
               reachesWithinRounding(wealth, spent, spending * err + calc::kUnitRoundoff * spent);
    };
    if (pays(E, errE)) return k + 1 < capMonths ? k + 1 : -2;
    if (k > 0 && !pays(paidAtK, errAtK)) return k - 1;
    return k;
}

Verdict checkSpendingPlan(const SpendingPlan& p, Int64 choice) {
    if (choice != kSpendHorizon) {
        Verdict h = checkHorizon(p.horizon);
        if (!h.accepted()) return h;
    }
    if (choice != kSpendWealth && p.wealth <= 0) return {2, "Please choose a positive value for current wealth."};
    if (choice != kSpendReturn && p.ret <= -100) return {3, "Please choose a rate of return larger than -100%."};
    if (choice != kSpendGrowth && p.growth <= -100)
        return {4, "Please choose a spending growth rate larger than -100%."};
    if (choice != kSpendSpending && p.spending <= 0)
        return {5, "Please choose a positive value for monthly spending."};
    return {};
}

Verdict solveSpendingPlan(SpendingPlan& p, Int64 choice) {
    const Int64 N = choice == kSpendHorizon ? 0 : toInt64(12 * p.horizon);
    const double X = p.spending;
    const double W = p.wealth;
    const double a = choice == kSpendReturn ? 1 : monthlyFactor(p.ret);
    const double b = choice == kSpendGrowth ? 1 : monthlyFactor(p.growth);
    // Equal rates need no sum: every withdrawal is worth a dollar today.
    auto factor = [N](double aa, double bb) {
        return aa == bb ? static_cast<double>(N) : spendingFactor(bb / aa, N).value;
    };

    switch (choice) {
    case kSpendWealth: {
        const double E = factor(a, b);
        double wealth = X * E;
        // A sum past the range of doubles while the wealth is not.
        if (!std::isfinite(wealth)) wealth = calc::timesExp(X, lnSpendingFactor(std::log(b / a), N));
        if (!std::isfinite(wealth)) {
            // Where the sum is a number, the spending makes the wealth too
            // large; else the spending's growth does.
            if (std::isfinite(E)) return {5, "Please choose a smaller monthly spending."};
            return {4, "Please choose a smaller spending growth rate."};
        }
        p.wealth = wealth;
        return {};
    }
    case kSpendSpending: {
        // The factor is at least 1 (today's withdrawal), so this is finite;
        // a factor past the range of doubles leaves a spending that may
        // still be a number.
        const double E = factor(a, b);
        p.spending = std::isfinite(E) ? W / E : calc::timesExp(W, -lnSpendingFactor(std::log(b / a), N));
        return {};
    }
    case kSpendHorizon: {
        const Int64 m = monthsOfSpending(W, X, a, b);
        if (m == -1) return {2, "This wealth is never used up: its return keeps up with the spending."};
        if (m < 0) return {2, "This wealth lasts more than 1,000 years with this spending."};
        p.horizon = static_cast<double>(m / 12);
        return {};
    }
    case kSpendReturn:
    case kSpendGrowth: {
        // Today's withdrawal is taken whatever the rates: a wealth that does
        // not exceed it cannot last more than that one month.
        if (W <= X) return {2, "Please choose a current wealth larger than the monthly spending."};
        SolvedRate rate;
        if (choice == kSpendReturn) {
            rate = solveAnnualRate(
                [&](double aa) {
                    const SpendingFactor f = spendingFactor(b / aa, N);
                    return ValueSlope{X * f.value, -X * b / (aa * aa) * f.slope, f.terms};
                },
                [&](double u) { return std::log(X) + lnSpendingFactor(std::log(b) - u, N); }, W, 0.0001,
                b, N, true);
        } else {
            rate = solveAnnualRate(
                [&](double bb) {
                    const SpendingFactor f = spendingFactor(bb / a, N);
                    return ValueSlope{X * f.value, X / a * f.slope, f.terms};
                },
                [&](double u) { return std::log(X) + lnSpendingFactor(u - std::log(a), N); }, W, 0.0001,
                a, N, true);
        }
        // A rate past the largest a box holds: the return, for a wealth
        // hardly above today's withdrawal; the growth, for one far above all
        // of them.
        if (rate.pastLargest)
            return {2, choice == kSpendReturn ? "Please choose a larger current wealth."
                                              : "Please choose a smaller current wealth."};
        if (!rate.annual) {
            if (choice == kSpendReturn)
                return {2, "No rate of return spends this wealth over this horizon."};
            return {2, "No spending growth rate spends this wealth over this horizon."};
        }
        const double annual = *rate.annual;
        if (choice == kSpendReturn) p.ret = annual;
        else p.growth = annual;
        return {};
    }
    default:
        return {};
    }
}

}  // namespace planning
