#include "calculators/planning/retirement_values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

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

namespace {

// What passed the largest double first, if anything.
enum class Overflow { None, Income, Spending, Wealth };

struct Run {
    Overflow what = Overflow::None;
    bool working = false;  // in the year it happened
    bool positive = false; // the wealth's sign, when it was the wealth
};

// The rows, appended to p's when p is given, up to the first value that
// passes the largest double.
Run projectRows(const Inputs& in, Projection* p) {
    const double r = std::pow(1 + 0.01 * in.rate, 1.0 / 12) - 1;  // monthly rate
    const double gIncome = 1 + 0.01 * in.incomeGrowth;
    const double gBefore = 1 + 0.01 * in.spendingBefore;
    const double gAfter = 1 + 0.01 * in.spendingAfter;

    // Dividing by one year's growth makes the first year's growth give back
    // the amounts typed, for someone still working. Near -100% the division
    // can pass the largest double, and near the largest growth fall below
    // the normal doubles (to 0 for 1e-300 over 1e306), while the first
    // year's amounts do not: that year then takes the amounts as typed (or,
    // retired, grown once after retirement and divided by one year's growth
    // before it).
    double I = in.income / gIncome;
    double S = in.spending / gBefore;
    double W = in.wealth;
    auto lost = [](double share, double amount) { return amount != 0 && std::fabs(share) < DBL_MIN; };
    const bool incomeLost = lost(I, in.income), spendingLost = lost(S, in.spending);

    const Int64 n = static_cast<Int64>(in.deathAge - in.age) + 1;  // at most kMaxRows after check
    if (p) p->rows.reserve(static_cast<std::size_t>(n));
    for (Int64 i = 0; i < n && i < kMaxRows; ++i) {
        const double a = in.age + static_cast<double>(i);
        const bool working = a < in.retirementAge;
        if (working) {
            I = I * gIncome;
            S = S * gBefore;
            if (i == 0 && (!std::isfinite(I) || incomeLost)) I = in.income;
            if (i == 0 && (!std::isfinite(S) || spendingLost)) S = in.spending;
        } else {
            I = 0;
            S = S * gAfter;
            if (i == 0 && (!std::isfinite(S) || spendingLost)) S = in.spending * gAfter / gBefore;
        }
        for (int month = 0; month < 12; ++month) W = (I / 12 - S / 12) + (1 + r) * W;

        if (!std::isfinite(I)) return {Overflow::Income, working, false};
        if (!std::isfinite(S)) return {Overflow::Spending, working, false};
        if (!std::isfinite(W)) return {Overflow::Wealth, working, W > 0};
        if (p) {
            p->rows.push_back({a, I, S, W});
            for (double v : {I, S, W}) {
                if (p->low > v) p->low = v;
                if (v > p->high) p->high = v;
            }
        }
    }
    return {};
}

// The box whose value carried the projection past the largest double, and
// what to do with it.
Verdict tooLarge(const Inputs& in, const Run& run) {
    const Int64 spendingBox = run.working ? 5 : 6;
    const char* const smallerGrowth = "Please choose a smaller spending growth rate.";
    switch (run.what) {
        case Overflow::Income: return {4, "Please choose a smaller income growth rate."};
        case Overflow::Spending:
            // A first year already retired: the spending typed, grown once
            // after retirement and divided by one year's growth before.
            if (!run.working && in.spendingAfter <= 0) return {5, "Please choose a larger spending growth rate."};
            return {spendingBox, smallerGrowth};
        case Overflow::Wealth: break;
        case Overflow::None: return {};
    }
    // Whichever grows fastest carried the wealth away: the return, or the
    // growth of the saving (or of the spending, before retirement and, once
    // retired, after) that feeds it; the return first of equals. Without any
    // of them growing, the amounts themselves did.
    struct Driver {
        double percent;
        Int64 box;
        const char* message;
    };
    std::vector<Driver> drivers = {{in.rate, 10, "Please choose a smaller rate of return."}};
    if (run.positive) drivers.push_back({in.incomeGrowth, 4, "Please choose a smaller income growth rate."});
    else if (run.working) drivers.push_back({in.spendingBefore, 5, smallerGrowth});
    else drivers.insert(drivers.end(), {{in.spendingAfter, 6, smallerGrowth}, {in.spendingBefore, 5, smallerGrowth}});
    // The same plan with none of them growing.
    Inputs level = in;
    level.rate = std::min(in.rate, 0.0);
    if (run.positive) {
        level.incomeGrowth = std::min(in.incomeGrowth, 0.0);
    } else {
        level.spendingBefore = std::min(in.spendingBefore, 0.0);
        level.spendingAfter = std::min(in.spendingAfter, 0.0);
    }
    const Driver* fastest = nullptr;
    for (const Driver& d : drivers)
        if (d.percent > 0 && (!fastest || d.percent > fastest->percent)) fastest = &d;
    if (fastest && projectRows(level, nullptr).what == Overflow::None) return {fastest->box, fastest->message};
    if (run.positive) {
        if (in.wealth > in.income) return {1, "Please choose a smaller current wealth."};
        return {2, "Please choose a smaller current income."};
    }
    if (-in.wealth > in.spending) return {1, "Please choose a larger current wealth."};
    return {3, "Please choose a smaller current spending."};
}

}  // namespace

Projection project(const Inputs& in) {
    Projection p;
    p.check = check(in);
    if (p.check.box >= 0) return p;
    p.low = p.high = in.wealth;
    const Run run = projectRows(in, &p);
    if (run.what != Overflow::None) return {tooLarge(in, run), {}, 0, 0};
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
