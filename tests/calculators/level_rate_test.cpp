// The level-payment value, its slope and its rate, checked against
// payment-by-payment sums written out here.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "calculators/level_rate.h"

namespace {

// Sum over j = 1..n of c (1 + r)^-j, plus m (1 + r)^-n.
double bruteValue(double c, double m, int n, double r) {
    double v = 0;
    for (int j = 1; j <= n; ++j) v += c * std::pow(1 + r, -j);
    return v + m * std::pow(1 + r, -n);
}

// Its derivative in r, term by term.
double bruteSlope(double c, double m, int n, double r) {
    double d = 0;
    for (int j = 1; j <= n; ++j) d -= j * c * std::pow(1 + r, -j - 1);
    return d - n * m * std::pow(1 + r, -n - 1);
}

struct Case {
    double c, m;
    int n;
    double r;
};

const Case kCases[] = {
    {100, 1000, 36, 0.01}, {50, 0, 12, -0.2}, {10, 5, 1, 0}, {250, 12500, 48, 0.004}, {7, 3, 10, 1e-9}, {0, 100, 5, 0.5},
};

TEST(LevelPrice, MatchesThePaymentByPaymentSum) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.r);
        const double want = bruteValue(k.c, k.m, k.n, k.r);
        EXPECT_NEAR(calc::levelPrice(k.c, k.m, k.n, k.r), want, 1e-10 * std::fabs(want));
    }
}

TEST(LevelPriceSlope, MatchesTheTermByTermDerivative) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.r);
        const double want = bruteSlope(k.c, k.m, k.n, k.r);
        EXPECT_NEAR(calc::levelPriceSlope(k.c, k.m, k.n, k.r), want, 1e-8 * std::fabs(want));
    }
}

TEST(LevelRate, FindsTheRateThatPricesTheStream) {
    // 36 payments of 100 and 1000 at the end, priced at 1% a period.
    const double target = bruteValue(100, 1000, 36, 0.01);
    for (double start : {0.0, 0.05, -0.5, 3.0}) {
        SCOPED_TRACE(start);
        const std::optional<double> r = calc::levelRate(100, 1000, 36, target, 1e-9 * target, start);
        ASSERT_TRUE(r);
        EXPECT_NEAR(*r, 0.01, 1e-9);
    }
}

TEST(LevelRate, ReportsNoRateWhenNoneExists) {
    // Payments that are all negative are never worth a positive amount.
    EXPECT_FALSE(calc::levelRate(-100, -10, 12, 1000, 0.1, 0.01));
}

TEST(LevelRate, NewtonStepsStayAboveMinusOneHundredPercent) {
    // One payment of 100 priced at 1000: the rate is -90%. Newton from 50%
    // would first step to -2,050%; halving the way to -100% instead, it
    // still finds the rate.
    const std::optional<double> r = calc::levelRate(100, 0, 1, 1000, 1e-9, 0.5);
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, -0.9, 1e-12);
}

}  // namespace
