// Loan solver: each of the five attributes solved from the other four,
// checked against the annuity formula worked in the test (and bisection for
// the rates), the duration by its definition, and the rejections in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "calculators/timevalue/timevalue.h"
#include "app/app.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

// The plausibility messages of the solves that the tables below meet.
const char* const kLess = "Unless the loan rate is negative, the sum of the payments cannot be less than the amount borrowed!";
const char* const kEqual = "Because the sum of the payments equals the amount borrowed, this loan must be repaid immediately!";
const char* const kZero = "If the interest rate is 0%, the sum of the payments must equal the amount borrowed!";
const char* const kUncovered = "These payments don't cover the interest and thus are not large enough to ever pay off this loan!";

enum Attr : Int64 { kAmount = 0, kRate = 1, kPerYear = 2, kCount = 3, kPayment = 4 };

class LoanResults : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        w = &shared::MainWindow();
    }
    void TearDown() override { resetApplication(); }

    // Boxes in order: amount, rate, payments a year, payments, payment; the
    // solved one is left as it stands.
    void solve(Int64 choice, double amount, double rate, double perYear, double count, double payment) {
        const double v[5] = {amount, rate, perYear, count, payment};
        for (Int64 k = 1; k <= 5; ++k) {
            if (k == choice + 1) continue;
            w->gBoxVal(k) = v[k - 1];
            w->gBoxEntry(k) = 1;
        }
        w->gChoice = choice;
        loanResults(*w);
    }

    ScopedTestPlatform tp;
    MainWindow* w = nullptr;
};

double presentValue(double X, double i, double N) { return i == 0 ? N * X : X * (1 - std::pow(1 + i, -N)) / i; }

// The rate per period at which N payments X are worth `amount`, by
// bisection on (-1, 10): the present value falls as the rate rises.
double rateByBisection(double amount, double X, double N) {
    double lo = -1 + 1e-15, hi = 10;
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        (presentValue(X, mid, N) > amount ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Present-value-weighted mean payment time, in years.
double durationByDefinition(double X, double i, double N, double K) {
    double num = 0, den = 0;
    for (double k = 1; k <= N; ++k) {
        const double pv = X * std::pow(1 + i, -k);
        num += k / K * pv;
        den += pv;
    }
    return num / den;
}

double cents(double v) { return std::round(100 * v) / 100; }

TEST_F(LoanResults, WorkedExamples) {
    solve(kPayment, 100000, 12, 12, 360, 0);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_DOUBLE_EQ(w->gX, 1028.61);
    EXPECT_NEAR(w->gDuration, 7.56, 0.005);
    EXPECT_EQ(w->gName1, "monthly ");

    solve(kAmount, 0, 12, 12, 360, 1028.61);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_DOUBLE_EQ(w->gPV, 99999.75);
    EXPECT_NEAR(w->gDuration, 7.56, 0.005);

    solve(kRate, 100000, 0, 12, 360, 1028.61);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_NEAR(w->gR, 11.99997, 0.00001);
    EXPECT_NEAR(w->gDuration, 7.56, 0.005);

    solve(kCount, 10000, 6, 12, 0, 200);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_EQ(graphModule.gN, 58);

    solve(kPerYear, 10000, 6, 0, 10, 1500);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_EQ(w->gK, 1);

    solve(kPayment, 1200, 0, 12, 12, 0);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_DOUBLE_EQ(w->gX, 100);
    EXPECT_NEAR(w->gDuration, 0.54, 0.005);
}

TEST_F(LoanResults, SolvedValuesAgreeWithTheAnnuityFormula) {
    struct Loan {
        double amount, rate, K, N;
    };
    const Loan loans[] = {{100000, 12, 12, 360}, {25000, 7.5, 4, 20}, {5000, 3, 1, 5}, {2500, -4, 2, 9}, {800, 18, 52, 104}};
    for (const Loan& l : loans) {
        const double i = 0.01 * l.rate / l.K;
        const double X = cents(l.amount * i / (1 - std::pow(1 + i, -l.N)));
        solve(kPayment, l.amount, l.rate, l.K, l.N, 0);
        ASSERT_EQ(w->gCheck, -1);
        EXPECT_DOUBLE_EQ(w->gX, X) << l.amount;
        EXPECT_EQ(w->gBoxVal(5), w->gX);
        EXPECT_EQ(w->gBoxEntry(5), 1);
        EXPECT_NEAR(w->gDuration, durationByDefinition(X, i, l.N, l.K), 1e-3) << l.amount;

        solve(kAmount, 0, l.rate, l.K, l.N, X);
        ASSERT_EQ(w->gCheck, -1);
        EXPECT_DOUBLE_EQ(w->gPV, cents(presentValue(X, i, l.N))) << l.amount;
        EXPECT_EQ(w->gBoxVal(1), w->gPV);

        // Back to the original amount: the rate comes back within the
        // rounding of the payment to cents.
        solve(kRate, l.amount, 0, l.K, l.N, X);
        ASSERT_EQ(w->gCheck, -1);
        EXPECT_NEAR(w->gR, 100 * l.K * rateByBisection(l.amount, X, l.N), 1e-4) << l.amount;
        EXPECT_EQ(w->gBoxVal(2), w->gR);

        // With the payment rounded to cents the count may need one more,
        // partial, payment.
        const double S = -std::log(1 - i * l.amount / X) / std::log(1 + i);
        const double count = std::ceil(S);
        EXPECT_LE(std::fabs(count - l.N), 1);
        solve(kCount, l.amount, l.rate, l.K, 0, X);
        ASSERT_EQ(w->gCheck, -1);
        EXPECT_EQ(graphModule.gN, static_cast<Int64>(count)) << l.amount;
        EXPECT_EQ(w->gBoxVal(4), count);
    }
}

// The solved rate is checked against bisection on the present value, never
// against what the program printed.
TEST_F(LoanResults, RateIterationFindsTheRateWhereItUsedToFail) {
    struct Case {
        double amount, X, K, N;
    };
    const Case cases[] = {
        {1000, 576.19, 1, 2},    // showed -152.38%; the rate is 10.00%
        {1000, 1100, 1, 1},      // one payment: never ended
        {1000, 140, 1, 360},     // stopped on 0.00%; the rate is 14.00%
        {1000, 1000, 1, 2},      // ended on an undefined number
        {1000, 150, 1, 2},       // negative rate: never ended
        {1000, 300, 1, 3},       // negative rate: never ended
        {1000, 1000.0 / 360 * 50, 1, 360},
        {100000, 1028.61, 12, 360},
        {1000, 0.5, 12, 1000},   // deeply negative rate
    };
    for (const Case& c : cases) {
        solve(kRate, c.amount, 0, c.K, c.N, c.X);
        ASSERT_EQ(w->gCheck, -1) << c.X << " " << w->gWarning;
        const double r = rateByBisection(c.amount, c.X, c.N);
        // The root, not the first rate within a millionth of the amount.
        EXPECT_NEAR(w->gR, 100 * c.K * r, 1e-9 * std::max(1.0, std::fabs(100 * c.K * r))) << c.amount << " " << c.X;
        EXPECT_GT(w->gR, -100 * c.K);
        EXPECT_NEAR(presentValue(c.X, w->gR / 100 / c.K, c.N), c.amount, 1e-6 * c.amount);
    }
    solve(kRate, 1000, 0, 1, 2, 576.19);
    EXPECT_NEAR(w->gR, 10.00, 0.005);
    solve(kRate, 1000, 0, 1, 1, 1100);
    EXPECT_NEAR(w->gR, 10.00, 1e-6);
}

// Payments within 0.0001 of the amount are taken at 0%, but not where the
// amount itself is below 0.0001: ten payments of 1.5e-11 repay 1e-10 at
// 8.14416564644% a year (mpmath, 50 digits), over 4.86 years.
TEST_F(LoanResults, TinyLoansAreNotTakenAtZeroPercent) {
    solve(kRate, 1e-10, 0, 1, 10, 1.5e-11);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_NEAR(w->gR, 8.14416564644, 1e-6);
    EXPECT_NEAR(w->gDuration, 4.86063567827, 1e-6);
    // At 0.0001 and above the margin stands where the root shows as 0.00%
    // too; one payment of 0.00109 on 0.001, within 0.0001 of it, is 9%.
    solve(kRate, 0.001, 0, 1, 10, 0.00010000001);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_EQ(w->gR, 0);
    solve(kRate, 0.001, 0, 1, 1, 0.00109);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_NEAR(w->gR, 9, 1e-9);
}

TEST_F(LoanResults, RateThatCannotBeWrittenIsRejected) {
    // The answer lies above -100% a year but within 1e-18 of it, closer
    // than a double can tell, and a loan table at -100% would not be this
    // loan: a message that says so, not "no rate". Amount over payment is
    // 1 / (1 + r) for one payment; for five payments of 1e-300 on 1e300,
    // (1 + r)^-5 is about 1e600, 1 + r about 1e-120.
    const double before = w->gR = 7;
    w->gBoxVal(2) = 7;
    const struct {
        double amount, perYear, count, payment;
    } cases[] = {{9999999999, 1, 1, 0.00000001}, {1e300, 1, 5, 1e-300}, {1e17, 1, 1, 1}};
    for (const auto& c : cases) {
        solve(kRate, c.amount, 0, c.perYear, c.count, c.payment);
        EXPECT_EQ(w->gCheck, 5) << c.amount;
        EXPECT_EQ(w->gWarning, "The interest rate is too close to -100% to show.");
        EXPECT_EQ(w->gBoxVal(2), before);
    }
    // With two payments a year, one payment of 1e16 (1 + 2^-52) repays 2e16
    // at exactly -50% + 2^-53 a half-year: -100% + 2.2e-14% a year, a rate
    // a double holds. The iteration stops within its tolerance on the far
    // side of -100%; the root itself is shown, as -100.00%.
    solve(kRate, 2e16, 0, 2, 1, 1e16 * (1 + 0x1p-52));
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_EQ(w->gR, 100 * (-0.5 + 0x1p-53) * 2);
    EXPECT_GT(w->gR, -100);
}

TEST_F(LoanResults, AnnualRateAtOrBelowMinusHundredIsRejected) {
    // 600 repaid by two monthly payments of 100: v + v^2 = 6 with
    // v = 1 / (1 + j) gives v = 2, j = -50% a month, -600% a year, a rate
    // the rate box itself refuses.
    solve(kRate, 600, 0, 12, 2, 100);
    EXPECT_EQ(w->gCheck, 5);
    EXPECT_EQ(w->gWarning, "No interest rate above -100% repays this loan with these payments.");
    // One payment a year of 0.5 for 1000: -99.95% a year, accepted.
    solve(kRate, 1000, 0, 1, 1, 0.5);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_NEAR(w->gR, -99.95, 1e-9);
}

// Rates near 0% and near -100% a year: the root, to the digits shown, or
// the message that is true. Rates and durations from mpmath (50 digits).
TEST_F(LoanResults, RatesNearZeroAndMinusHundredAreRootsOrTheTrueMessage) {
    const char* const none = "No interest rate above -100% repays this loan with these payments.";
    const char* const tooClose = "The interest rate is too close to -100% to show.";
    const struct {
        double amount, K, N, X;
        const char* message;  // nullptr: a rate
        double rate, years;   // annual percent, duration
    } cases[] = {
        // 0.0014% a year; the duration is 0.37499978 years (it was 0.38).
        {3799, 4, 2, 1899.51, nullptr, 0.0014038773923698590, 0.37499978064454238},
        // -99.99999999999999772% a year, which shows as -100.00%: the rate
        // box holds the nearest double above -100%, at which the duration is
        // 13.500000052154065 years (it was "no rate").
        {925236, 2, 28, 0.0017233863537139693, nullptr, -100, 13.500000052154065},
        // 0.00021% a year, within 0.0001 of the payments: shown as 0%, with
        // the duration at the root (it was 50,000.50 years, that at 0%).
        {9e-5, 1, 100000, 1e-9, nullptr, 0, 48213.924278080601582},
        // 1 + r = 3.2e-23 a year, within 0.0001 of 2 payments: it was 0.00%.
        {1e-35, 1, 2, 1e-80, tooClose, 0, 0},
        // 1 + r = 1e-210 a month, -1,200% a year: it was 0.00%.
        {1e-40, 12, 1, 1e-250, none, 0, 0},
        // v + v^2 = 6 at v = 2: exactly -100% a year.
        {600, 2, 2, 100, none, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        solve(kRate, c.amount, 0, c.K, c.N, c.X);
        if (c.message) {
            EXPECT_EQ(w->gCheck, 5);
            EXPECT_EQ(w->gWarning, c.message);
            continue;
        }
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        EXPECT_GT(w->gR, -100);
        EXPECT_NEAR(w->gR, c.rate, 1e-12 * std::max(1.0, std::fabs(c.rate)));
        EXPECT_NEAR(w->gDuration, c.years, 1e-12 * c.years);
    }
}

// Loans among the subnormal doubles, in units of the smallest, 2^-1074
// (5e-324): the rate is searched where their worths keep their digits and
// shown where it is the root, and the duration is the one there. Rates and
// durations from mpmath (50 digits: bisection on X a(r) = amount, and the
// weighted sum of the payments' times over the amount).
TEST_F(LoanResults, SubnormalLoansShowTheirRoots) {
    const struct {
        const char* what;
        double amount, K, N, X;
        double rate, years;  // annual percent, duration
    } cases[] = {
        // It showed 5.00% and 15.64 years: at the perpetuity rate, where
        // Newton starts, the payments' worth rounds to the amount.
        {"20 units by 28 yearly payments of one", 1e-322, 1, 28, 5e-324, 2.486045748618656606, 12.910191507044650859},
        {"the same monthly", 1e-322, 12, 28, 5e-324, 29.832548983423879272, 1.0758492922537209049},
        // It showed -33.33% and 1.50 years.
        {"3 units by 2 yearly payments of one", 1.5e-323, 1, 2, 5e-324, -23.240812075600178448, 1.5657414540893351178},
        {"40 units by 28 yearly payments of one", 2e-322, 1, 28, 5e-324, -2.3102379790483574519, 16.014324813256805248},
        // Two payments of the smallest double repay two of them: 0%, where
        // it showed 600.00%; (N + 1) / 2K years.
        {"2 units by 2 monthly payments of one", 1e-323, 12, 2, 5e-324, 0, 0.125},
        // The root, 2.0e-8%, shows as 0.00%, but the duration is the one
        // there, not the 50,000.50 years of 0%.
        {"99,999 units by 100,000 yearly payments of one", std::ldexp(99999.0, -1074), 1, 100000, 5e-324, 0,
         50000.333333888897407},
        // The duration's sum over 100,000 payments, past the doubles as
        // shares of the amount (it took 5 ms a press).
        {"994 units by 100,000 payments of 95 a third of a year", std::ldexp(994.0, -1074), 3, 100000,
         std::ldexp(95.0, -1074), 28.672032193158953722, 3.8210526315789473684},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        solve(kRate, c.amount, 0, c.K, c.N, c.X);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        EXPECT_NEAR(w->gR, c.rate, 1e-12 * std::fabs(c.rate));
        EXPECT_NEAR(w->gDuration, c.years, 1e-12 * c.years);
    }
}

TEST_F(LoanResults, RateWithinATenthOfACentIsZero) {
    solve(kRate, 1200.00005, 0, 12, 12, 100);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_EQ(w->gR, 0);
    EXPECT_DOUBLE_EQ(w->gDuration, 13.0 / 24);
}

TEST_F(LoanResults, PaymentsPerYearAgreeWithBisection) {
    struct Case {
        double amount, R, N, X;
    };
    // Each loan built from a known whole number of payments a year; the
    // negative rates used to run the iteration away.
    const double K[] = {1, 2, 4, 12, 26, 2, 12};
    const double R[] = {6, 8, 10, 12, 5, -5, -20};
    for (int c = 0; c < 7; ++c) {
        const double N = 24, amount = 10000;
        const double j = 0.01 * R[c] / K[c];
        const double X = amount * j / (1 - std::pow(1 + j, -N));
        solve(kPerYear, amount, R[c], 0, N, X);
        ASSERT_EQ(w->gCheck, -1) << K[c] << " " << w->gWarning;
        EXPECT_EQ(w->gK, static_cast<Int64>(K[c])) << R[c];
        EXPECT_EQ(w->gBoxVal(3), K[c]);
    }
}

// Loans built from a root on the edge of the figure shown: a rate half a
// hundredth of a percent and 5e-8 above a whole number, and payments a year
// a ten-millionth above a half, where a rate within the tolerance of a
// millionth of the amount may lie on either side. The payment is worked out
// here from the root, so the root is the loan's own.
TEST_F(LoanResults, SolvedFiguresAreTheRootsRounded) {
    struct Case {
        Int64 choice;
        double amount, R, K, N;
        double shown;  // rate in percent, or payments a year
    };
    const Case cases[] = {
        {kRate, 100000, 12.00500005, 12, 360, 12.01},
        {kRate, 250000, 6.49499995, 12, 180, 6.49},
        {kRate, 5000, 4.00499999, 1, 7, 4.00},
        {kPerYear, 10000, 10, 2.5000001, 24, 3},
        {kPerYear, 80000, 6, 5.4999999, 40, 5},
    };
    for (const Case& c : cases) {
        const double i = 0.01 * c.R / c.K;
        const double X = c.amount * i / (1 - std::pow(1 + i, -c.N));
        if (c.choice == kRate) {
            solve(kRate, c.amount, 0, c.K, c.N, X);
            ASSERT_EQ(w->gCheck, -1) << w->gWarning;
            EXPECT_NEAR(w->gR, c.R, 1e-9) << c.R;
            EXPECT_EQ(cents(w->gR), c.shown);
        } else {
            solve(kPerYear, c.amount, c.R, 0, c.N, X);
            ASSERT_EQ(w->gCheck, -1) << w->gWarning;
            EXPECT_EQ(w->gK, static_cast<Int64>(c.shown)) << c.K;
        }
    }
}

TEST_F(LoanResults, PaymentsPerYearWithoutAnAnswerAreRejected) {
    // A negative rate with payments worth more than the loan: no spacing of
    // the payments gives it.
    solve(kPerYear, 1000, -5, 0, 10, 120);
    EXPECT_EQ(w->gCheck, 4);
    EXPECT_EQ(w->gWarning, "No number of payments per year repays this loan at this interest rate.");
    // 0.397 payments a year would round to none, and the table and the
    // duration divide by it.
    solve(kPerYear, 1000, 10, 0, 2, 700);
    EXPECT_EQ(w->gCheck, 4);
    EXPECT_EQ(w->gWarning, "Please choose more payments or smaller payments.");
    // Between one every two years and one a year, it is one a year.
    solve(kPerYear, 1000, 10, 0, 2, 600);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_EQ(w->gK, 1);
}

TEST_F(LoanResults, NumberOfPaymentsRoundsUpAPartPeriod) {
    solve(kCount, 10000, 6, 12, 0, 200);
    const double S = -std::log(1 - 0.005 * 10000 / 200) / std::log(1.005);
    EXPECT_NEAR(S, 57.68, 0.005);
    EXPECT_EQ(graphModule.gN, 58);
    // Zero rate: a whole quotient stays as it is.
    solve(kCount, 1200, 0, 12, 0, 100);
    EXPECT_EQ(graphModule.gN, 12);
}

// The number of payments where 1 + i keeps few of the digits of the rate a
// period, or none, where the interest moves the count by less than its
// rounding, where the payments barely cover the interest, and where the
// share of a payment that the interest takes passes the largest double.
// Expected: mpmath at 60 digits and more from the decimals typed, the
// fewest payments after which the balance is no longer positive.
TEST_F(LoanResults, PaymentsNeededAtHugeFrequenciesAndVanishingRates) {
    struct Case {
        const char* what;
        double amount, rate, K, X;
        Int64 count;
    };
    const Case cases[] = {
        // S = 30.0010000028: 30 payments leave a dollar unpaid (30 was shown).
        {"ten billion a year", 30001, 6, 1e10, 1000, 31},
        // 1 + i rounds to 1: S = 30.001.
        {"the most a year", 30001, 6, 9.2e18, 1000, 31},
        {"a trillion a year", 100000, 7.25, 1e12, 1.01, 99010},  // S = 99,009.9013 (98,862 was shown)
        {"a negative rate", 35000, -7.5, 1e15, 1.2, 29167},      // S = 29,166.6666666 (19,704 was shown)
        // S = 200 + 2.0e-13: the 201st payment pays what the interest leaves
        // over (200 was shown); at the negative rate S = 200 - 2.0e-13.
        {"a vanishing positive rate", 1000, 1e-15, 1, 5, 201},
        {"a vanishing negative rate", 1000, -1e-15, 1, 5, 200},
        // As typed, 3 payments of 0.10 repay 0.30 (0.3 / 0.1 is
        // 2.9999999999999996 in doubles): S = 3 + 6e-17 (no count was shown).
        {"a whole quotient as typed", 0.3, 1e-15, 1, 0.1, 4},
        {"barely covering", 1e9, 10, 1, 100000001, 194},  // q = 1 - 1e-8, S = 193.27
        // q = -2.2e497 at -21%: S = 15,779.88 (no count was shown).
        {"a share past the doubles", 7.8753e306, -21, 3, 2.547e-192, 15780},
        // One payment of the amount with a period's interest, exactly as
        // typed; the doubles put S 4 units of 2^-53 of it from 1.
        {"one payment at 390%", 38491584, 390, 12, 51001348.8, 1},
        {"one payment at 602%", 54162.84, 602, 12, 81334.5314, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        solve(kCount, c.amount, c.rate, c.K, 0, c.X);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        EXPECT_EQ(graphModule.gN, c.count);
    }
}

TEST_F(LoanResults, NumberOfPaymentsBeyondTheTableIsRejected) {
    const char* message = "Please choose larger periodic payments.";
    solve(kCount, 1000000, 0, 12, 0, 1);
    EXPECT_EQ(w->gCheck, 4);
    EXPECT_EQ(w->gWarning, message);
    // 0.01% a year and a payment a hair above the interest: about 184,000.
    solve(kCount, 100000, 0.01, 1, 0, 10.0000001);
    EXPECT_EQ(w->gCheck, 4);
    EXPECT_EQ(w->gWarning, message);
}

// Numbers of payments where a product on the way passes the largest double
// or falls among the subnormal ones, and their durations. Expected: mpmath
// at 1500 digits from the doubles typed, the payments needed S = -ln(1 - q)
// / ln(1 + i) with i = R / (100 K) and q = i amount / X, and the duration,
// the present-value-weighted mean payment time with the balance left paid
// at the last.
TEST_F(LoanResults, PaymentsNeededWhereProductsPassTheEndsOfTheDoubles) {
    struct Case {
        const char* what;
        double amount, rate, K, X;
        Int64 count;
        double years;
    };
    const Case cases[] = {
        // 0.01 R amount and K X pass the largest double, and q = 1 - 1.04e-13:
        // compared in logarithms they said the payments did not cover the
        // interest. S = 27.2071120301.
        {"barely covering", 1.039002251761956e+306, 73000, 365, 2.078004503524129e+306, 28, 0.0041095890410881274},
        // q = 1 - 1.03e-13, S = 134.017148954.
        {"barely covering, monthly", 6.55610859328111e+307, 300, 12, 1.6390271483204462e+307, 135,
         0.41666666666551754},
        // 0.01 amount R is subnormal: 1168 payments were shown for S =
        // 1171.16608527.
        {"subnormal amount", 5.15709e-318, 1.1233272219601163, 2, 2.9007e-320, 1172, 88.69063704122343},
        // One payment repays it: one period. ip amount is subnormal, and the
        // closed form of the duration gave 16,101.77 and -169.62 years.
        {"one payment near -100%", 4.032e-320, -99.99, 2, 2.8804027152545e-311, 1, 0.5},
        {"one monthly payment", 4.62726796098264e-310, 0.016589240927437583, 12, 3.508729687093602e-302, 1,
         1.0 / 12},
        // Rates a period too small to change 1 + i, and 200 payments of 5
        // on 1000: S = 200 - 2.01e-316 at -1e-310% (201 was shown), 200 +
        // 2.01e-43 at 1e-45%, where the 201st pays what the interest leaves
        // (200 was shown).
        {"a vanishing negative rate", 1000, -1e-310, 99999999, 5, 200, 201.0 / 2 / 99999999},
        {"a vanishing positive rate", 1000, 1e-45, 1, 5, 201, 100.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        solve(kCount, c.amount, c.rate, c.K, 0, c.X);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        EXPECT_EQ(graphModule.gN, c.count);
        EXPECT_NEAR(w->gDuration, c.years, 1e-9 * c.years);
    }
}

TEST_F(LoanResults, InputChecksOnTheirBoxesInOrder) {
    struct Case {
        Int64 choice;
        double amount, rate, K, N, X;
        Int64 box;
        const char* message;
    };
    const char* amount = "The amount borrowed must be a positive number.";
    const char* rate = "Please choose an interest rate that is larger than -100%.";
    const char* kPositive = "Please choose a positive value for the number of payments per year.";
    const char* kWhole = "The number of payments per year must be an integer (whole) number.";
    const char* nPositive = "Please choose a positive value for the total number of payments.";
    const char* nWhole = "The total number of payments must be an integer (whole) number.";
    const char* nLarge = "The total number of payments must not be larger than 100,000.";
    const char* payment = "The periodic loan payments must be positive.";
    const char* kLarge = "Please choose fewer payments per year.";
    const Case cases[] = {
        {kPayment, 0, 0, 0, 0, 0, 1, amount},  // nothing typed
        {kPayment, -5, 12, 12, 360, 0, 1, amount},
        {kPayment, 1000, -100, 12, 360, 0, 2, rate},
        {kPayment, 1000, 12, 0, 360, 0, 3, kPositive},
        {kPayment, 1000, 12, -2.5, 360, 0, 3, kPositive},  // positive first
        {kPayment, 1000, 12, 12.5, 360, 0, 3, kWhole},
        // Counts a year are 64-bit integers: 2^63 and more have none.
        {kPayment, 1000, 12, 9223372036854775808.0, 360, 0, 3, kLarge},
        {kAmount, 0, 12, 1e19, 360, 100, 3, kLarge},
        {kRate, 1000, 0, 1.7e308, 360, 100, 3, kLarge},
        {kCount, 1000, 12, 1e300, 0, 0, 3, kLarge},
        {kPayment, 1000, 12, 12, 0, 0, 4, nPositive},
        {kPayment, 1000, 12, 12, -0.5, 0, 4, nPositive},
        {kPayment, 1000, 12, 12, 36.5, 0, 4, nWhole},
        {kPayment, 1000, 12, 12, 100001, 0, 4, nLarge},
        {kAmount, 0, 12, 12, 360, 0, 5, payment},
        {kAmount, 0, 12, 12, 100001, -1, 4, nLarge},
        {kAmount, 0, -100, 12.5, 0, -1, 2, rate},
        {kAmount, 0, 12, 12.5, 0, -1, 3, kWhole},
        {kAmount, 0, 12, 12, 0, -1, 4, nPositive},
    };
    for (const Case& c : cases) {
        solve(c.choice, c.amount, c.rate, c.K, c.N, c.X);
        EXPECT_EQ(w->gCheck, c.box) << c.message;
        EXPECT_EQ(w->gWarning, c.message);
    }
}

TEST_F(LoanResults, SolvedAttributeSkipsItsChecks) {
    // Each attribute solved with its own box holding nonsense: no check runs
    // on it, and the solve succeeds.
    w->gBoxVal(1) = -1;
    solve(kAmount, -1, 12, 12, 360, 1028.61);
    EXPECT_EQ(w->gCheck, -1);
    w->gBoxVal(2) = -500;
    solve(kRate, 100000, -500, 12, 360, 1028.61);
    EXPECT_EQ(w->gCheck, -1);
    w->gBoxVal(3) = 2.5;
    solve(kPerYear, 100000, 12, 2.5, 360, 1028.61);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_EQ(w->gK, 12);
    w->gBoxVal(4) = -7;
    solve(kCount, 100000, 12, 12, -7, 1028.61);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_EQ(graphModule.gN, 361);  // 360.009: the payment was rounded down
    w->gBoxVal(5) = -3;
    solve(kPayment, 100000, 12, 12, 360, -3);
    EXPECT_EQ(w->gCheck, -1);
}

TEST_F(LoanResults, PlausibilityChecksReportTheLastFailing) {
    struct Case {
        Int64 choice;
        double amount, rate, K, N, X;
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {kRate, 1, 0, 1, 10, 500, 5, "The annual interest rate is larger than 10,000%!"},
        {kPayment, 1000, 100, 1, 100, 0, 1, "Please choose a smaller interest rate."},
        {kAmount, 0, 100, 1, 100, 50, 1, "Please choose a smaller interest rate."},
        {kPayment, 1000, -99, 1, 20, 0, 1, "Please choose a larger interest rate."},
        {kCount, 100000, 12, 12, 0, 1000, 4, kUncovered},
        {kPerYear, 1300, 5, 0, 12, 100, 4, kLess},
        {kPerYear, 1200, 5, 0, 12, 100, 4, kEqual},
        // Both the sum test and the 0% test fail: the 0% one is reported.
        {kPerYear, 1200, 0, 0, 12, 90, 4, kZero},
        {kPerYear, 1000, 5, 0, 2, 100000, 4,
         "The payments are so large relative to the amount borrowed that you must wait more than 100 years between payments!"},
    };
    for (const Case& c : cases) {
        solve(c.choice, c.amount, c.rate, c.K, c.N, c.X);
        EXPECT_EQ(w->gCheck, c.box) << c.message;
        EXPECT_EQ(w->gWarning, c.message);
    }
    // Just inside the limits.
    solve(kPayment, 1000, 99, 1, 100, 0);
    EXPECT_EQ(w->gCheck, -1);
    solve(kPayment, 1000, -99.99, 12, 20, 0);
    EXPECT_EQ(w->gCheck, -1);
    solve(kPerYear, 1200, 0, 0, 12, 100);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_EQ(w->gK, 1);
}

// Loans whose figures, or products on the way to them, pass the ends of
// the doubles. Each answer is worked out apart: exactly, or at 50 digits by
// bisection on the annuity formula; the old results were $Inf, NaN or Inf
// years, 0 payments, or no answer.
TEST_F(LoanResults, LoansNearTheEndsOfTheDoubles) {
    // 1e308 at 0% in 50 payments: 2e306 each, though 100 x 1e308 is no
    // double; (N + 1) / 2K years.
    solve(kPayment, 1e308, 0, 12, 50, 0);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_EQ(w->gX, 2e306);
    EXPECT_EQ(w->gBoxVal(5), 2e306);
    EXPECT_DOUBLE_EQ(w->gDuration, 51.0 / 24);
    // Two payments of 1.7e308 at 10,000% repay 1.7e308 (1/101 + 1/101^2),
    // while 2 x 1.7e308 passes the largest double; (v + 2 v^2) / (v + v^2)
    // = 103/102 years.
    solve(kAmount, 0, 10000, 1, 2, 1.7e308);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_NEAR(w->gPV / 1.6998333496716006e+306, 1, 1e-15);
    EXPECT_NEAR(w->gDuration, 103.0 / 102, 1e-12);
    // 100,000 payments of 1e300 at -99.999999% paid a million times a year:
    // their weighted sum passes the largest double on the way.
    solve(kAmount, 0, -99.999999, 1e6, 1e5, 1e300);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_NEAR(w->gDuration / durationByDefinition(1e300, -0.99999999 / 1e6, 1e5, 1e6), 1, 1e-9);
    // 12 semi-annual payments of 1.7e308 repay 1.7e308 at 99.9755501% a
    // period: A(y) = 1. 12 x 1.7e308 is no double.
    solve(kRate, 1.7e308, 0, 2, 12, 1.7e308);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_NEAR(w->gR, 199.95110018746351, 1e-4);
    EXPECT_NEAR(w->gDuration, 0.99865492628598414, 1e-6);
    // One payment repays each of these; the products on the way passed the
    // largest double, or vanished, and made it 0 payments (NaN or 0 years)
    // or said the payments did not cover the interest. The duration's
    // closed form subtracts terms 1e300 times the answer for such a payment.
    struct Count {
        double amount, rate, K, X;
    };
    const Count counts[] = {{7, 1.2e12, 50, 1e308},
                            {1e-300, -99.999999, 1, 0.01},
                            {1e-300, -99.999999, 1, 1e15},
                            {1e-300, 1e-5, 1, 1},
                            {1e308, 1e15, 9e18, 1.7e308}};
    for (const Count& c : counts) {
        solve(kCount, c.amount, c.rate, c.K, 0, c.X);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning << " " << c.amount;
        EXPECT_EQ(graphModule.gN, 1) << c.amount;
        EXPECT_EQ(w->gBoxVal(4), 1) << c.amount;
        // One period; near a rate of 1e-6 a period the closed form keeps
        // about four digits of it.
        EXPECT_NEAR(w->gDuration * c.K, 1, 1e-4) << c.amount;
    }
    // 360 payments of 0.01 on 1 come at 0.968924582% a period; at 1e15% a
    // year that is 1e13 / 0.00968924582 = 1,032,072,070,737,830 a year.
    solve(kPerYear, 1, 1e15, 0, 360, 0.01);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_NEAR(static_cast<double>(w->gK) / 1032072070737829.7, 1, 1e-5);

    // No finite answer.
    struct Refusal {
        Int64 choice;
        double amount, rate, K, N, X;
        Int64 box;
        const char* message;
    };
    const Refusal refusals[] = {
        // 2 x 1.7e308 at 0%.
        {kAmount, 0, 0, 12, 2, 1.7e308, 5, "Please choose smaller periodic payments."},
        // 1e300 (1 + 1e13).
        {kPayment, 1e300, 1e15, 1, 1, 0, 1, "Please choose a smaller amount borrowed."},
        // 365 x 1e307 is no double; the rate is far above 10,000% all the same.
        {kRate, 1e-300, 0, 365, 12, 1e307, 5, "The annual interest rate is larger than 10,000%!"},
        // 1.7e306 / 0.0097 payments a year: more than a 64-bit count.
        {kPerYear, 1, 1.7e308, 0, 360, 0.01, 2, "Please choose a smaller interest rate."},
        // Payments 2e23 times smaller than the loan at -99.999999% come
        // 1.01 times a year; once a year they are worth 1e72 times the
        // loan (the duration was -4.9e64 years).
        {kPerYear, 1e-300, -99.999999, 0, 12, 4.9406564584124654e-324, 5, "Please choose different periodic payments."},
    };
    for (const Refusal& r : refusals) {
        solve(r.choice, r.amount, r.rate, r.K, r.N, r.X);
        EXPECT_EQ(w->gCheck, r.box) << r.message;
        EXPECT_EQ(w->gWarning, r.message);
    }
}

TEST_F(LoanResults, RoundedFrequencyLeavingMoreThanTheLoanIsRefused) {
    // 60,000 payments of 40,000 on 200,000 at 15% come 0.75 times a year;
    // at 1 a year the balance grows past the range of numbers (the table
    // ran to -Inf and Inf). Refused on the payment, the last success kept.
    solve(kPayment, 100000, 12, 12, 360, 0);
    ASSERT_EQ(w->gCheck, -1);
    solve(kPerYear, 200000, 15, 0, 60000, 40000);
    EXPECT_EQ(w->gCheck, 5);
    EXPECT_EQ(w->gWarning, "Please choose different periodic payments.");
    EXPECT_DOUBLE_EQ(w->gBoxVal(5), 40000);
    EXPECT_EQ(w->gName1, "monthly ");
    // 100,000 at 12% with 360 payments of 999 would come about 12.5 times a
    // year; at 12 each payment is 29.61 short of 1,028.61, and the shortfall
    // grows to 29.61 x 3,494.96 = 103,486 at the end, more than the loan.
    solve(kPerYear, 100000, 12, 0, 360, 999);
    EXPECT_EQ(w->gCheck, 5);
    EXPECT_EQ(w->gWarning, "Please choose different periodic payments.");
}

TEST_F(LoanResults, RatesTooSmallToChangeOnePlusTheRateStillAnswer) {
    // 1e-7% a year paid over a billion times a year: the payment was
    // 9,999 / 0 = $Inf; it is 9,999 / 9,999. And 15 payments of 12 at
    // 1e-7% paid 99,999,999 times a year were worth $0.00 with NaN years.
    solve(kPayment, 9999, 1e-7, 1234567890, 9999, 0);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_DOUBLE_EQ(w->gX, 1.00);
    EXPECT_NEAR(w->gDuration, 5000.0 / 1234567890, 1e-12);
    solve(kAmount, 0, 1e-7, 99999999, 15, 12);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_DOUBLE_EQ(w->gPV, 180);
    EXPECT_NEAR(w->gDuration, 8.0 / 99999999, 1e-15);
}

TEST_F(LoanResults, AmountRoundingToZeroIsRefusedOnThePayment) {
    // 12 monthly payments of 0.0000001 repay about 0.0000012: $0.00, and
    // the duration, a sum over the amount, would be NaN years.
    solve(kAmount, 0, 4, 12, 12, 0.0000001);
    EXPECT_EQ(w->gCheck, 5);
    EXPECT_EQ(w->gWarning, "Please choose larger periodic payments.");
    // Half a cent and more is answered: 12 x 0.0005 = 0.006 at 0%.
    solve(kAmount, 0, 0, 12, 12, 0.0005);
    EXPECT_EQ(w->gCheck, -1);
}

TEST_F(LoanResults, RejectionKeepsTheLastSuccess) {
    solve(kPayment, 100000, 12, 12, 360, 0);
    const double duration = w->gDuration;
    solve(kPayment, 1000, 100, 1, 100, 0);
    ASSERT_EQ(w->gCheck, 1);
    EXPECT_EQ(w->gDuration, duration);
    EXPECT_EQ(w->gName1, "monthly ");
    EXPECT_DOUBLE_EQ(w->gBoxVal(5), 1028.61);
    // The typed attributes are read, the new counts kept.
    EXPECT_EQ(w->gPV, 1000);
    EXPECT_EQ(w->gK, 1);
    EXPECT_EQ(graphModule.gN, 100);
}

TEST_F(LoanResults, ZeroRatePaymentRoundsAHalfCentUp) {
    // 1,001.10 / 60 = 16.685 exactly: half a cent rounds up.
    solve(kPayment, 1001.10, 0, 12, 60, 0);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_DOUBLE_EQ(w->gX, 16.69);
    solve(kPayment, 1002.06, 0, 12, 36, 0);  // 27.835
    EXPECT_DOUBLE_EQ(w->gX, 27.84);
    // Half cents the doubles put below the tie: 100 x 1,025.10 is
    // 102509.99999999999.
    solve(kPayment, 1025.10, 0, 12, 60, 0);  // 17.085
    EXPECT_DOUBLE_EQ(w->gX, 17.09);
    solve(kPayment, 1024.62, 0, 12, 12, 0);  // 85.385
    EXPECT_DOUBLE_EQ(w->gX, 85.39);
}

TEST_F(LoanResults, SumsOfPaymentsAsTyped) {
    // In doubles 14 x 2.55 falls short of 35.70, 0.01 x 7.25 x 100,000 of
    // 7,250, 35.70 / 2.55 passes 14 and ln(1 - 1100 / 3600) / ln(1 / 1.2)
    // passes 2. As typed each is exact.
    struct Case {
        Int64 choice;
        double amount, rate, perYear, count, payment;
        Int64 box;            // -1: accepted
        const char* message;  // where refused
        double solved;        // where accepted
    };
    const Case cases[] = {
        {kPerYear, 35.70, 0, 0, 14, 2.55, -1, "", 1},
        {kPerYear, 61.50, 0, 0, 15, 4.10, -1, "", 1},
        {kPerYear, 35.70, 5, 0, 14, 2.55, 4, kEqual, 0},
        // Sums that truly differ keep their messages.
        {kPerYear, 1000, 0, 0, 12, 83.33, 4, kLess, 0},
        {kCount, 35.70, 0, 12, 0, 2.55, -1, "", 14},
        {kCount, 35.71, 0, 12, 0, 2.55, -1, "", 15},
        // Among the subnormal doubles the table pays off the doubles
        // themselves: 3,123,067 units of the smallest by 207 take 15,088
        // payments (15,087 was shown; the decimals would make it 15,084).
        {kCount, 1.543e-317, 0, 12, 0, 1.023e-321, -1, "", 15088},
        // 3,600 / 1.2 + 3,600 / 1.44 = 5,500; 1,050 / 1.05 = 1,000.
        {kCount, 5500, 20, 1, 0, 3600, -1, "", 2},
        {kCount, 5500.01, 20, 1, 0, 3600, -1, "", 3},
        {kCount, 1000, 5, 1, 0, 1050, -1, "", 1},
        {kCount, 10000, 6, 12, 0, 10050, -1, "", 1},
        // The payment is exactly the interest.
        {kCount, 100000, 7.25, 1, 0, 7250, 4, kUncovered, 0},
        {kCount, 12345, 3, 1, 0, 370.35, 4, kUncovered, 0},
        {kCount, 12345, 3, 1, 0, 370.36, -1, "", 356},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " at " << c.rate << "% by " << c.payment);
        w->gK = 0;
        graphModule.gN = 0;
        solve(c.choice, c.amount, c.rate, c.perYear, c.count, c.payment);
        EXPECT_EQ(w->gCheck, c.box) << w->gWarning;
        if (c.box >= 0) EXPECT_EQ(w->gWarning, c.message);
        else EXPECT_EQ(static_cast<double>(c.choice == kPerYear ? w->gK : graphModule.gN), c.solved);
    }
}

TEST_F(LoanResults, FrequencyWordAndZeroRateDuration) {
    solve(kPayment, 1200, 0, 3, 12, 0);
    EXPECT_EQ(w->gName1, "");
    EXPECT_DOUBLE_EQ(w->gDuration, 13.0 / 6);
    solve(kPayment, 1200, 5, 2, 12, 0);
    EXPECT_EQ(w->gName1, "semi-annual ");
}

}  // namespace
