#include "calculators/planning/retirement_values.h"

#include <algorithm>
#include <cmath>

namespace planning::retirement {

namespace {

const char* const kSpendingGrowth = "Please choose a spending growth rate larger than -100%.";

}  // namespace

Verdict check(const Inputs& in) {
    if (in.income < 0) return {2, "Your current income must be a nonegative number."};
    if (in.spending < 0) return {3, "Your current spending must be a nonegative number."};
    if (in.incomeGrowth <= -100) return {4, "Please choose an income growth rate larger than -100%."};
    if (in.spendingBefore <= -100) return {5, kSpendingGrowth};
    if (in.spendingAfter <= -100) return {6, kSpendingGrowth};
    if (in.age < 0) return {7, "Your current age cannot be negative!"};
    if (fractional(in.age)) return {7, "Please enter an integer (whole) number for your current age."};
    if (in.retirementAge < 0) return {8, "Your retirement age cannot be negative!"};
    if (fractional(in.retirementAge)) return {8, "Please enter an integer (whole) number for your retirement age."};
    if (in.age >= in.deathAge) return {9, "Are you already dead?"};
    if (fractional(in.deathAge)) return {9, "Please enter an integer (whole) number for your age at death."};
    if (in.deathAge >= static_cast<double>(kMaxRows)) return {9, "Please enter an age at death that is less than 300."};
    if (in.rate <= -100) return {10, "Please choose a rate of return larger than -100%."};
    return {};
}

Projection project(const Inputs& in) {
    Projection p;
    p.check = check(in);
    if (p.check.box >= 0) return p;

    const double r = std::pow(1 + 0.01 * in.rate, 1.0 / 12) - 1;  // monthly rate
    const double gIncome = 1 + 0.01 * in.incomeGrowth;
    const double gBefore = 1 + 0.01 * in.spendingBefore;
    const double gAfter = 1 + 0.01 * in.spendingAfter;

    // Dividing by one year's growth makes the first year's growth give back
    // the amounts typed, for someone still working.
    double I = in.income / gIncome;
    double S = in.spending / gBefore;
    double W = in.wealth;
    p.low = p.high = in.wealth;

    const Int64 n = static_cast<Int64>(in.deathAge - in.age) + 1;  // at most kMaxRows after check
    p.rows.reserve(static_cast<std::size_t>(n));
    for (Int64 i = 0; i < n && i < kMaxRows; ++i) {
        const double a = in.age + static_cast<double>(i);
        const bool working = a < in.retirementAge;
        if (working) {
            I = I * gIncome;
            S = S * gBefore;
        } else {
            I = 0;
            S = S * gAfter;
        }
        for (int month = 0; month < 12; ++month) W = (I / 12 - S / 12) + (1 + r) * W;

        if (!std::isfinite(I))
            return {{4, "Please choose a smaller income growth rate."}, {}, 0, 0};
        if (!std::isfinite(S))
            return {{working ? Int64{5} : Int64{6}, "Please choose a smaller spending growth rate."}, {}, 0, 0};
        if (!std::isfinite(W)) {
            // Whichever grows faster carried the wealth away: the return, or
            // the saving (or the spending) that feeds it.
            const double driver = W > 0 ? in.incomeGrowth : (working ? in.spendingBefore : in.spendingAfter);
            if (in.rate >= driver)
                return {{10, "Please choose a smaller rate of return."}, {}, 0, 0};
            if (W > 0)
                return {{4, "Please choose a smaller income growth rate."}, {}, 0, 0};
            return {{working ? Int64{5} : Int64{6}, "Please choose a smaller spending growth rate."}, {}, 0, 0};
        }

        p.rows.push_back({a, I, S, W});
        for (double v : {I, S, W}) {
            if (p.low > v) p.low = v;
            if (v > p.high) p.high = v;
        }
    }
    return p;
}

Axis ageAxis(double age, double deathAge) {
    return {age - std::fmod(age, 10.0), deathAge, 5};
}

int digitCount(double x) {
    const double a = std::fabs(std::trunc(x));
    int d = 1;
    // 10^d stays exact up to 10^22 and close enough beyond; doubles end
    // below 10^309, so the loop ends well before its bound.
    for (double p = 10; a >= p && d < 400; p *= 10) ++d;
    return d;
}

Axis dollarAxis(double low, double high) {
    // Ends that are not numbers leave nothing to scale: treat them as 0.
    if (!std::isfinite(low)) low = 0;
    if (!std::isfinite(high)) high = 0;
    const double lo = std::floor(low);
    double hi = std::ceil(high);
    if (hi == lo) hi = lo + 1000;

    Axis axis;
    int L;
    if (lo >= 0) {
        axis.min = 0;
        L = digitCount(hi);
    } else {
        L = std::max(digitCount(lo), digitCount(hi));
        // The first of -1, -2, -3, ... times 10^(L-1) at or below lo; with
        // lo above -10^L the tenth one always is.
        const double unit = std::pow(10.0, L - 1);
        axis.min = lo;
        for (int k = 1; k <= 10; ++k) {
            const double m = -k * unit;
            if (m <= lo) {
                if (std::isfinite(m)) axis.min = m;
                break;
            }
        }
    }
    axis.max = hi;
    // One-digit values would give a step of a tenth; whole steps are the
    // smallest the marks use.
    axis.step = std::max(1.0, std::pow(10.0, L - 2));
    return axis;
}

}  // namespace planning::retirement
