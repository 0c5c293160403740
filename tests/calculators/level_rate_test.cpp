// The level-payment value, its slope and its rate, checked against
// payment-by-payment sums written out here.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "calculators/level_rate.h"
#include "calculators/planning/buy_or_lease_values.h"
#include "calculators/planning/loan_shopper_values.h"
#include "calculators/timevalue/bond_values.h"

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

// Payments of one sign and a final sum of the other are worth the same at
// two rates. Each case below has both of its rates in one step of the old
// grid of rates (0 to 100% a period), so the fallback saw neither and the
// calculator said there was no rate; now it finds one of them. The rates
// were worked out apart, by bisection at 40 digits on each payment-by-payment
// sum. Amortized Loans has no final sum, so its payments are worth a given
// amount at one rate only.
TEST(LevelRate, SeesBothRatesOfAStreamThatHasTwo) {
    struct Case {
        const char* name;
        double c, m;
        int n;
        double target, tol;
        double low, high;  // the two rates a period
        std::function<std::optional<double>()> solve;  // the calculator's rate a period
    };
    const Case cases[] = {
        {"Bonds: monthly, 2 coupons of 1,476.65, -2,462.44 at maturity, price 529.10", 1476.65, -2462.44, 2, 529.10,
         529.10e-6, 0.10544309827721685, 0.6854281925940742,
         [] {
             timevalue::BondSolution out{};
             const timevalue::BondEntries e{12, 2, 1476.65, -2462.44, 0, 529.10};
             if (!timevalue::solveBond(e, timevalue::kSolveYield, out).accepted()) return std::optional<double>();
             return std::optional<double>(out.yieldPercent / 1200);
         }},
        {"Buy or Lease: $5,643, $4,784 down, 33 quarterly payments of $589, residual -$51,295", 589, -51295, 33,
         5643 - 4784, 0.0001 * (5643 - 4784), 0.0598273720457997, 0.6856796572244357,
         [] {
             const planning::lease::Result r = planning::lease::implicitRate({5643, 4784, 4, 33, 589, -51295});
             return r.check.accepted() ? std::optional<double>(r.periodic) : std::nullopt;
         }},
        {"Loan Shopper: $20,897 at 19.8% for 37 years, $6,782 fees, penalty -$397,515, repaid after 30 years", 4142.79,
         -397515 + 15015.324437536265 /* the 7 payments still due, at 19.8% */, 30, 20897 - 6782,
         0.001 * (20897 - 6782),
         0.09093785956381897, 0.2895441887016805,
         [] {
             const planning::loanshop::Table t = planning::loanshop::table({20897, 19.8, 37, 1, 6782, -397515});
             for (const planning::loanshop::Row& row : t.rows)
                 if (row.date == 30) return row.rateFound ? std::optional<double>(row.rate / 100) : std::nullopt;
             return std::optional<double>();
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Both rates are the stream's, and no grid point of old lay between them.
        EXPECT_NEAR(bruteValue(k.c, k.m, k.n, k.low), k.target, k.tol);
        EXPECT_NEAR(bruteValue(k.c, k.m, k.n, k.high), k.target, k.tol);
        const std::optional<double> r = k.solve();
        if (!r) {
            ADD_FAILURE() << "no rate found";
            continue;
        }
        EXPECT_TRUE(std::fabs(*r - k.low) < 1e-4 || std::fabs(*r - k.high) < 1e-4) << *r;
        EXPECT_NEAR(bruteValue(k.c, k.m, k.n, *r), k.target, k.tol);
    }
}

}  // namespace
