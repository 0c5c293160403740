// Loan amount, payment, number of payments, duration and interest, against
// hand-worked values and direct sums over the payments.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/timevalue/loan_values.h"

namespace {

using namespace timevalue;

// Value today of n payments x at the rate i a period.
double directAmount(double x, double i, int n) {
    double pv = 0;
    for (int k = 1; k <= n; ++k) pv += x / std::pow(1 + i, k);
    return pv;
}

TEST(LoanValues, ThirtyYearMortgagePayment) {
    // 100,000 at 6% a year, monthly for 30 years: the familiar 599.55.
    EXPECT_DOUBLE_EQ(loanPayment(100000, 6, 12, 360), 599.55);
}

TEST(LoanValues, AmountMatchesTheDirectSum) {
    const double direct = directAmount(599.55, 0.005, 360);
    EXPECT_NEAR(loanAmount(6, 12, 360, 599.55), direct, 0.005 + 1e-9);
    EXPECT_DOUBLE_EQ(loanAmount(0, 12, 24, 50), 1200);
}

TEST(LoanValues, PaymentsNeeded) {
    // The exact payment for 360 months needs 360 of them.
    const double exact = 0.005 * 100000 / (1 - std::pow(1.005, -360));
    EXPECT_NEAR(loanPaymentsNeeded(100000, 6, 12, exact), 360, 1e-8);
    EXPECT_DOUBLE_EQ(loanPaymentsNeeded(1000, 0, 12, 300), 1000.0 / 300.0);
    // Payments that do not cover the interest never repay the loan.
    EXPECT_FALSE(std::isfinite(loanPaymentsNeeded(100000, 12, 12, 1000)));
}

TEST(LoanValues, HalfCentsRoundUp) {
    // 1001.10 / 60 = 16.685 and 10% of 4,695.45 = 469.545.
    EXPECT_DOUBLE_EQ(loanPayment(1001.10, 0, 12, 60), 16.69);
    EXPECT_DOUBLE_EQ(loanInterest(4695.45, 10, 1), 469.55);
    EXPECT_DOUBLE_EQ(loanInterest(1000, 12, 12), 10);
}

TEST(LoanValues, DurationAgainstTheDirectSum) {
    struct Case {
        double R, K;
        int N;
    };
    for (const Case& c : {Case{6, 12, 360}, Case{10, 1, 5}, Case{-5, 4, 20}}) {
        const double i = 0.01 * c.R / c.K;
        const double x = 100;
        const double amount = directAmount(x, i, c.N);
        double weighted = 0;
        for (int k = 1; k <= c.N; ++k) weighted += (k / c.K) * x / std::pow(1 + i, k);
        EXPECT_NEAR(loanDurationYears(amount, c.R, c.K, c.N, x), weighted / amount, 1e-9) << c.R;
    }
    // Zero rate: equal weights, the mean of 1/K .. N/K.
    EXPECT_NEAR(loanDurationYears(1200, 0, 12, 12, 100), 13.0 / 24.0, 1e-12);
}

}  // namespace
