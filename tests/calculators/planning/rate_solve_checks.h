#pragma once
// What the rate solves of the two wealth calculators are checked against:
// the root found by a bisection in each test; Newton's method on the
// monthly rate, started from the other rate, with the plan's sums written
// term by term and no cap of its own, to tell the plans it settles on
// quickly from those it takes long on or never settles; and seeded
// ordinary plans.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>

#include "screens/formatting.h"

inline double annual(double monthlyRate) { return 100 * (std::pow(1 + monthlyRate, 12) - 1); }
inline long long cents(double percent) { return std::llround(100 * percent); }

// Where the iteration settled: the steps it took and the monthly rate, or
// steps -1 when it never settles.
struct Iteration {
    int steps = -1;
    double rate = 0;
};

// From the monthly rate `start`, Newton steps on F (f returns F and its
// slope at a monthly rate) until F is within tol x W of W; it never settles
// when an iterate leaves the rates above -100% or F leaves the doubles.
template <class F>
Iteration planIteration(F f, double W, double tol, double start) {
    double x = start;
    for (int step = 0; step < 5000; ++step) {
        const auto [value, slope] = f(x);
        if (!std::isfinite(value)) return {};
        if (std::fabs(value - W) <= tol * W) return {step, x};
        x -= (value - W) / slope;
        if (!(x > -1)) return {};
    }
    return {};
}

// A solved annual rate is the root, however many steps the iteration takes
// and wherever within its tolerance it would stop: the wealth it gives
// (reached) is the wealth typed (W), not merely within the tolerance.
inline void expectRoot(double got, const Iteration& it, double rootMonthly, double reached, double W) {
    EXPECT_NEAR(got, annual(rootMonthly), 1e-6) << "wealth " << W << ", " << it.steps << " steps";
    EXPECT_EQ(cents(got), cents(annual(rootMonthly))) << "wealth " << W;
    EXPECT_NEAR(reached / W, 1, 1e-8) << "wealth " << W;
}

// The monthly rate in [lo, hi] at which wealth(rate) crosses W, wealth
// being monotone there: bisected until the bracket is narrower than 1e-12.
template <class Wealth>
double bisectMonthly(Wealth wealth, double W, double lo, double hi) {
    const bool belowAtLo = wealth(lo) < W;
    while (hi - lo > 1e-12) {
        const double mid = lo + (hi - lo) / 2;
        if ((wealth(mid) < W) == belowAtLo) lo = mid;
        else hi = mid;
    }
    return lo + (hi - lo) / 2;
}

// A rate solved from a typed plan is its root: to 1e-8 of the root worked
// out in 40-digit arithmetic, shown as `shown` (where the first rate within
// the tolerance showed `was`), and the root again by bisection on the plan's
// month-by-month sum at a monthly rate, `sum`, against the typed target.
template <class Sum>
void expectShownRoot(double got, double root, const char* shown, const char* was, Sum sum, double target) {
    EXPECT_NEAR(got, root, 1e-8) << target << ", was " << was;
    EXPECT_EQ(screens::formatNumber(got, 2), shown) << target << ", was " << was;
    EXPECT_NEAR(annual(bisectMonthly(sum, target, -0.1, 0.1)), root, 1e-8) << target;
}

// Seeded ordinary plans: horizons of 1 to 40 years, a first deposit or
// withdrawal of $10 to $10,000, the other rate a whole percent from -5 to
// 15, and the rate to be found from -10% to 60%. They take from a few Newton
// steps to several hundred, and some never settle.
struct SeededRatePlan {
    bool forReturn = true;  // the rate of return is solved, else the other rate
    double h = 0;           // years
    double x = 0;           // the first deposit or withdrawal
    double other = 0;       // the rate that is typed, annual percent
    double target = 0;      // the rate the wealth is worked out from, annual percent
};

// A wealth to three significant digits, as a user would type it.
inline double threeDigits(double v) {
    const double unit = std::pow(10, std::floor(std::log10(v)) - 2);
    return std::round(v / unit) * unit;
}

// Runs check on each plan; check returns the steps the iteration took, or
// -1 when it never settles. The sample must reach both the long runs and
// the plans that never settle.
template <class Check>
void forSeededRatePlans(Check check) {
    std::mt19937 rng(21);
    auto pick = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    int longRuns = 0, unsettled = 0;
    for (int i = 0; i < 120; ++i) {
        SeededRatePlan p;
        p.forReturn = i % 2 == 0;
        p.h = std::floor(pick(1, 41));
        p.x = std::round(std::pow(10, pick(1, 4)));
        p.other = std::round(pick(-5, 15));
        p.target = pick(-10, 60);
        const int steps = check(p);
        longRuns += steps > 30;
        unsettled += steps < 0;
    }
    EXPECT_GT(longRuns, 5);
    EXPECT_GT(unsettled, 2);
}
