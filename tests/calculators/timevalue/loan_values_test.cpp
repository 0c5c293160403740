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

// The payments needed keep their digits where 1 + i drops most of those of
// the rate a period (6% paid ten billion times a year; 1 + i rounded to 1
// at the most payments a year), where 1 - q drops those of the share of a
// payment the interest takes (payments that barely cover it), near -100%
// and where that share passes the largest double. Expected: mpmath at 60
// digits from the decimals typed, S = -ln(1 - q) / ln(1 + i) with
// i = R / (100 K) and q = i amount / X; each within the 20 units of 2^-53 of
// S that its rounding is bounded by (the count takes S as whole within it).
TEST(LoanValues, PaymentsNeededToTheirLastDigits) {
    const struct {
        double amount, R, K, X, S;
    } cases[] = {
        {30001, 6, 1e10, 1000, 30.001000002790183003},
        {30001, 6, 9.2e18, 1000, 30.001000000000000000},
        {100000, 7.25, 1e12, 1.01, 99009.901345459918620},
        {35000, -7.5, 1e15, 1.2, 29166.666666634764531},
        {1e9, 10, 1, 100000001, 193.27086352969503040},
        {1e6, -99.9999, 1, 1.5, 0.97065149301525090379},
        {1e300, 12, 12, 1.1e298, 240.98648659857429657},
        {7.8753e306, -21, 3, 2.547e-192, 15779.881473139662128},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(loanPaymentsNeeded(c.amount, c.R, c.K, c.X), c.S, 20 * 0x1p-53 * c.S) << c.amount << " " << c.K;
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

// The duration near 0% kept about four digits where 1 + i dropped those of
// i (one payment's was 1.0001 periods). Against mpmath, 50 digits, from the
// sum over the payments at i = 0.01 R / K as a double.
TEST(LoanValues, DurationRightAtRatesNearZero) {
    const struct {
        double amount, R, K, N, X, years;
    } cases[] = {
        {183.21, 0.00011106795540603731, 1, 1, 298.75, 1},
        {5000, 0.05, 12, 60, 83.44, 2.5406040744282206},
        {100000, 0.00012, 12, 360, 277.79, 15.041188504902002},
        {20000, -0.3, 4, 40, 497, 5.1041873828026088},
        {1e6, 2e-7, 1, 100000, 10.0000001, 50003.832666708001},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(loanDurationYears(c.amount, c.R, c.K, c.N, c.X), c.years, 1e-13 * c.years) << c.R;
}

TEST(LoanValues, AnnuityFactorKeepsItsDigitsAtTinyRates) {
    // 1.01^360 = 35.949641; (1 - 1 / 35.949641) / 0.01 = 97.218331.
    EXPECT_NEAR(annuityFactor(0.01, 360), 97.218331, 1e-6);
    EXPECT_DOUBLE_EQ(annuityFactor(0, 7), 7);
    // A rate that leaves 1 + i equal to 1 still discounts (next to nothing).
    EXPECT_NEAR(annuityFactor(1e-19, 15), 15, 1e-12);
}

TEST(LoanValues, RateTooSmallToChangeOnePlusTheRate) {
    // 1e-7% a year paid 1,234,567,890 times a year is 8.1e-19 a period:
    // 9,999 payments of 9,999 / 9,999 = 1.00 repay 9,999 (the interest is
    // far below a cent); 1e-7% paid 99,999,999 times a year, and 15
    // payments of 12 repay 180.00.
    EXPECT_DOUBLE_EQ(loanPayment(9999, 1e-7, 1234567890, 9999), 1.00);
    EXPECT_DOUBLE_EQ(loanAmount(1e-7, 99999999, 15, 12), 180.00);
    // Duration: (15 + 1) / 2 periods, as at a rate of 0.
    const double d = loanDurationYears(180, 1e-7, 99999999, 15, 12);
    EXPECT_NEAR(d / (8.0 / 99999999), 1, 1e-9);
}

TEST(LoanValues, BalanceLeftAfterTheLastPayment) {
    // 10,000 at 6%, 10 yearly payments of 1,500: 10,000 x 1.06^10 =
    // 17,908.48 less 1,500 x (1.06^10 - 1) / 0.06 = 19,771.19 leaves
    // -1,862.71: within 10,000, not within 1,000.
    EXPECT_TRUE(balanceLeftWithin(10000, 6, 1, 10, 1500, 10000));
    EXPECT_TRUE(balanceLeftWithin(10000, 6, 1, 10, 1500, 1862.72));
    EXPECT_FALSE(balanceLeftWithin(10000, 6, 1, 10, 1500, 1862.70));
    // 200,000 at 15% a year, 60,000 payments of 40,000: -66,667 today,
    // times 1.15^60000 then, far past the range of numbers.
    EXPECT_FALSE(balanceLeftWithin(200000, 15, 1, 60000, 40000, 200000));
    // The mortgage's payment is 1,028.6126 rounded down to the cent: the
    // 0.0026 short each month grows to 0.0026 x 3,494.96 = 9.13 at the end.
    EXPECT_TRUE(balanceLeftWithin(100000, 12, 12, 360, 1028.61, 10));
    EXPECT_FALSE(balanceLeftWithin(100000, 12, 12, 360, 1028.61, 9));
}

}  // namespace
