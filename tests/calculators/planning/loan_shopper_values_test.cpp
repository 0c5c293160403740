// Loan Shopper: the rejections in their order, the prepayment dates, the
// payment and balances, and the implicit rates of each date checked against
// the payment-by-payment worth of the loan at that rate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calculators/planning/loan_shopper_values.h"

namespace {

using planning::loanshop::Inputs;

Inputs loan(double amount, double rate, double years, double perYear, double fees, double penalty) {
    Inputs in;
    in.amount = amount;
    in.rate = rate;
    in.years = years;
    in.perYear = perYear;
    in.fees = fees;
    in.penalty = penalty;
    return in;
}

double shown(double v) { return std::round(v * 100) / 100; }

// Worth at periodic rate r of k payments J and a final sum P paid with the
// k-th, one payment at a time.
double worth(double J, double P, int k, double r) {
    double v = P / std::pow(1 + r, k);
    for (int j = 1; j <= k; ++j) v += J / std::pow(1 + r, j);
    return v;
}

// Every found rate is the root: it makes the payments, balance and penalty
// worth the net amount, to far finer than the tolerance of 0.1% that says a
// rate exists.
void expectRatesMeetTheirTest(const Inputs& in, const planning::loanshop::Table& tab) {
    const double t = std::trunc(in.perYear);
    const double N = std::trunc(t * in.years);
    const double target = in.amount - in.fees;
    for (const auto& row : tab.rows) {
        ASSERT_TRUE(row.rateFound) << row.date;
        const double J = row.annual / t;
        const double P = row.date == N ? 0 : row.balance + in.penalty;
        EXPECT_LE(std::fabs(worth(J, P, static_cast<int>(row.date), row.rate / (100 * t)) - target), 1e-9 * target)
            << "date " << row.date;
    }
}

std::vector<double> years(const std::vector<double>& dates, double t) {
    std::vector<double> y;
    for (double d : dates) y.push_back(d / t);
    return y;
}

TEST(LoanShopCheck, RejectionsInTheirOrder) {
    struct Case {
        Inputs in;
        Int64 box;
        const char* message;
    };
    const char* positiveLength = "Please choose a positive value for the length of the mortgage.";
    const char* perYear = "Please choose a positive value for the number of payments each year.";
    const char* fees = "The loan fees must be smaller than the amount borrowed.";
    const Case cases[] = {
        {loan(0, -100, 0, 0, 0, 0), 1, "The size of the loan must be a positive number."},
        {loan(100000, -100, 0, 0, 0, 0), 2, "Please choose a loan rate larger than -100%."},
        {loan(100000, 7, 0, 0, 0, 0), 3, positiveLength},
        {loan(100000, 7, -30, 12, 0, 0), 3, positiveLength},
        {loan(100000, 7, 100.01, 0, 0, 0), 3, "Please choose a mortgage of no more than 100 years."},
        {loan(100000, 7, 30, 0.9, 100000, 0), 4, perYear},
        {loan(100000, 7, 30, -12, 0, 0), 4, perYear},
        {loan(100000, 7, 0.05, 12, 100000, 0), 5, fees},  // a loan shorter than one payment passes box 3
        {loan(100000, 7, 30, 12, 100000, 0), 5, fees},
        {loan(100000, 7, 30, 12, 250000, 0), 5, fees},
    };
    for (const Case& c : cases) {
        const auto tab = planning::loanshop::table(c.in);
        EXPECT_EQ(tab.check.box, c.box) << c.message;
        EXPECT_EQ(tab.check.message, c.message);
        EXPECT_TRUE(tab.rows.empty());
    }
    // Limits that pass.
    EXPECT_EQ(planning::loanshop::check(loan(1, -99.99, 100, 12.9, -5, -5)).box, -1);
    EXPECT_EQ(planning::loanshop::check(loan(100000, 7, 1.0 / 12, 12, 99999.99, 0)).box, -1);
}

TEST(LoanShopDates, MonthlyListsByLength) {
    struct Case {
        double years;
        std::vector<double> list;  // in years of monthly payments
    };
    const Case cases[] = {
        {15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {21, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 20, 21}},
        {30, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 20, 25, 30}},
        {66, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 25, 35, 45, 55, 65, 66}},
        {100, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 25, 35, 45, 55, 65, 75, 85, 95, 100}},
        {15.5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15.5}},
        {0.5, {0.5}},
    };
    for (const Case& c : cases) {
        const auto dates = planning::loanshop::prepayDates(12, std::trunc(12 * c.years));
        EXPECT_EQ(years(dates, 12), c.list) << c.years;
    }
    EXPECT_TRUE(planning::loanshop::prepayDates(12, 0).empty());
    EXPECT_EQ(years(planning::loanshop::prepayDates(4, 120), 4),
              (std::vector<double>{1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 20, 25, 30}));
}

TEST(LoanShopDates, EveryAcceptedLoanHasAtMostTwentyRisingDatesEndingAtMaturity) {
    const double perYear[] = {1, 2, 3, 4, 7, 12, 26, 52, 365, 9999999999};
    for (double t : perYear) {
        for (double y = 0.25; y <= 100; y += 0.25) {
            const double N = std::trunc(t * y);
            if (N < 1) continue;  // shorter than one payment: no date at all
            const auto d = planning::loanshop::prepayDates(t, N);
            ASSERT_FALSE(d.empty());
            ASSERT_LE(d.size(), 20u) << t << " " << y;
            EXPECT_EQ(d.back(), N);
            for (std::size_t i = 1; i < d.size(); ++i) ASSERT_LT(d[i - 1], d[i]);
        }
    }
}

TEST(LoanShopTable, ThirtyYearsWithFeesAndPenalty) {
    const Inputs in = loan(100000, 7.75, 30, 12, 4500, 5000);
    const auto tab = planning::loanshop::table(in);
    ASSERT_EQ(tab.check.box, -1);
    ASSERT_EQ(tab.rows.size(), 13u);
    // The payment by the annuity formula, rounded to cents.
    const double h = 0.0775 / 12;
    EXPECT_NEAR(100000 * h / (1 - std::pow(1 + h, -360)), 716.41, 0.005);
    for (const auto& row : tab.rows) EXPECT_NEAR(row.annual, 12 * 716.41, 1e-9);
    EXPECT_NEAR(shown(tab.rows[0].balance), 99122.00, 1e-9);
    EXPECT_NEAR(tab.rows[0].balance, worth(716.41, 0, 348, h), 1e-6);
    EXPECT_EQ(tab.rows.back().balance, 0);
    for (std::size_t i = 1; i < tab.rows.size(); ++i) EXPECT_LT(tab.rows[i].rate, tab.rows[i - 1].rate);
    expectRatesMeetTheirTest(in, tab);
}

// Each row shows its own root, worked out apart (50-digit root finding on
// the same payment, balances and penalty), not the first rate within 0.1%
// of the net amount: that showed 17.33 at year 1, 9.64 for the second loan
// at year 1, and repeated year 25's 8.24 at year 30.
TEST(LoanShopTable, EveryRowShowsItsRoot) {
    struct Case {
        Inputs in;
        std::vector<double> roots;  // percent, row by row
    };
    const Case cases[] = {
        {loan(100000, 7.75, 30, 12, 4500, 5000),
         {17.33523908, 12.55717997, 10.97237823, 10.18357414, 9.712823773, 9.180028246, 8.889403547, 8.7089108,
          8.587786549, 8.502345036, 8.374902519, 8.311898766, 8.234362275}},
        {loan(100000, 7.75, 30, 12, 4500, 0), {}},
        {loan(300000, 6.5, 30, 12, 4500, 5000), {9.689471914, 8.102100019}},
    };
    for (const Case& c : cases) {
        const auto tab = planning::loanshop::table(c.in);
        ASSERT_EQ(tab.check.box, -1);
        for (std::size_t i = 0; i < c.roots.size(); ++i) EXPECT_NEAR(tab.rows[i].rate, c.roots[i], 1e-8) << i;
        expectRatesMeetTheirTest(c.in, tab);
    }
    const auto noPenalty = planning::loanshop::table(cases[1].in);
    EXPECT_NEAR(noPenalty.rows[11].rate, 8.240231973, 1e-8);
    EXPECT_NEAR(noPenalty.rows[12].rate, 8.234362275, 1e-8);
    EXPECT_NEAR(planning::loanshop::table(cases[2].in).rows[5].rate, 6.975754789, 1e-8);
}

// Without fees or penalty each row's root lies within the rounding of the
// payment to cents of the loan rate, and shows as it.
TEST(LoanShopTable, NoFeesNoPenaltyGiveTheLoanRate) {
    for (double rate : {7.75, 0.0, -3.0, 250.0}) {
        const Inputs in = loan(100000, rate, 30, 12, 0, 0);
        const auto tab = planning::loanshop::table(in);
        ASSERT_EQ(tab.check.box, -1);
        for (const auto& row : tab.rows) {
            ASSERT_TRUE(row.rateFound);
            EXPECT_EQ(shown(row.rate), rate) << rate;
        }
        expectRatesMeetTheirTest(in, tab);
    }
}

TEST(LoanShopTable, ZeroRateLoan) {
    const Inputs in = loan(100000, 0, 30, 12, 1000, 2000);
    const auto tab = planning::loanshop::table(in);
    ASSERT_EQ(tab.check.box, -1);
    const double J = std::round(100 * 100000.0 / 360) / 100;  // 277.78
    for (const auto& row : tab.rows) {
        EXPECT_NEAR(row.annual, 12 * J, 1e-9);
        if (row.date < 360) {
            EXPECT_NEAR(row.balance, 100000 - row.date * J, 1e-6);
        }
    }
    expectRatesMeetTheirTest(in, tab);
}

TEST(LoanShopTable, CountsAndHalfCentsAsTyped) {
    // 365 x 1.4 = 511 and 15 x 8.2 = 123 payments, which the doubles put a
    // hair below; 1,024.86 over 12 payments at 0% is 85.405: 85.41.
    EXPECT_EQ(planning::loanshop::paymentCount(loan(100000, 5, 1.4, 365, 0, 0)), 511);
    EXPECT_EQ(planning::loanshop::paymentCount(loan(100000, 5, 8.2, 15, 0, 0)), 123);
    EXPECT_EQ(planning::loanshop::paymentCount(loan(100000, 5, 8.19, 15, 0, 0)), 122);
    EXPECT_DOUBLE_EQ(planning::loanshop::levelPayment(1024.86, 0, 12), 85.41);
    EXPECT_DOUBLE_EQ(planning::loanshop::levelPayment(1024.74, 0, 12), 85.40);  // 85.395
    // A loan of 1e307 over 100 payments at 0%: 1e305 a payment, though a
    // hundred times the loan passes the largest double.
    EXPECT_DOUBLE_EQ(planning::loanshop::levelPayment(1e307, 0, 100), 1e305);
}

TEST(LoanShopTable, ShortAndOddLoans) {
    struct Case {
        Inputs in;
        std::size_t rows;
    };
    const Case cases[] = {
        {loan(100000, 7.75, 20, 12, 4500, 5000), 20},
        {loan(100000, 7.75, 21, 12, 4500, 5000), 12},
        {loan(100000, 7.75, 100, 12, 4500, 5000), 19},
        {loan(100000, 7.75, 0.5, 12, 4500, 5000), 1},
        {loan(100000, 7.75, 30, 12.9, 4500, 5000), 13},
        {loan(100000, 7.75, 15.5, 12, 4500, 5000), 16},
    };
    for (const Case& c : cases) {
        const auto tab = planning::loanshop::table(c.in);
        ASSERT_EQ(tab.check.box, -1);
        EXPECT_EQ(tab.rows.size(), c.rows) << c.in.years;
        expectRatesMeetTheirTest(c.in, tab);
    }
}

// A loan that ends before its first payment has no date and no row; one
// exactly a payment period long has the one date at maturity: one payment
// of A (1 + h), no balance and no penalty, so its rate makes J / (1 + r)
// worth A - F.
TEST(LoanShopTable, ShorterThanOnePaymentIsEmptyOnePeriodHasOneRow) {
    for (const Inputs& in : {loan(100000, 7, 0.05, 12, 4500, 5000), loan(100000, 7, 0.99, 1, 0, 0),
                             loan(100000, 0, 0.0833, 12, 0, 0), loan(1, -99.99, 0.5, 1.9, -5, -5)}) {
        const auto tab = planning::loanshop::table(in);
        EXPECT_EQ(tab.check.box, -1) << in.years;
        EXPECT_TRUE(tab.rows.empty()) << in.years;
    }

    struct Case {
        Inputs in;
        double annual;  // t x A (1 + h), A (1 + h) rounded to cents
        double rate;    // the shown rate
    };
    const Case cases[] = {
        // No fees: the loan rate itself, J / (1 + h) = A at the start.
        {loan(100000, 7.75, 1, 1, 0, 0), 107750.00, 7.75},
        // 107750 / 95500 - 1 = 12.8272%; the search's iterates, from
        // 0.0775 + 9500 / 10000000: 12.6072%, then 12.8268%, whose worth
        // 95500.36 is within 95.5 of the net amount.
        {loan(100000, 7.75, 1, 1, 4500, 5000), 107750.00, 12.83},
        // 100000 x (1 + 0.0775 / 12) = 100645.83 a month, a year's worth:
        // one payment in 0.084 years (12 x 0.084 = 1.008; 12 x 0.08333333333333333,
        // the nearest a box holds to a twelfth, is below 1 as typed).
        {loan(100000, 7.75, 0.084, 12, 0, 0), 12 * 100645.83, 7.75},
    };
    for (const Case& c : cases) {
        const auto tab = planning::loanshop::table(c.in);
        ASSERT_EQ(tab.check.box, -1);
        ASSERT_EQ(tab.rows.size(), 1u) << c.in.years;
        const auto& row = tab.rows[0];
        EXPECT_EQ(row.date, 1);
        EXPECT_NEAR(row.annual, c.annual, 1e-6);
        EXPECT_EQ(row.balance, 0);
        ASSERT_TRUE(row.rateFound);
        EXPECT_NEAR(shown(row.rate), c.rate, 1e-9);
        expectRatesMeetTheirTest(c.in, tab);
    }
}

TEST(LoanShopTable, ExtremeLoansEndWithFiniteCellsOrAMark) {
    const Inputs cases[] = {
        loan(9999999999, 9999999999, 100, 9999999999, 0, 0),
        loan(1, 0.00000001, 100, 9999999999, 0.5, 0),
        loan(9999999999, -99.99999999, 100, 1, -9999999999, 9999999999),
        loan(100000, -99.99999999, 100, 12, 0, 0),
        loan(100000, 7.75, 30, 12, 0, -10000000),  // a penalty paid back that no rate can match
        loan(0.01, 7, 100, 9999999999, 0, 0),
        loan(100000, 7.75, 30, 12, -9999999999, 9999999999),
    };
    for (const Inputs& in : cases) {
        const auto tab = planning::loanshop::table(in);
        if (tab.check.box >= 0) {
            EXPECT_FALSE(tab.check.message.empty());
            continue;
        }
        EXPECT_LE(tab.rows.size(), 20u);
        for (const auto& row : tab.rows) {
            EXPECT_TRUE(std::isfinite(row.date) && std::isfinite(row.annual) && std::isfinite(row.balance));
            if (row.rateFound) {
                EXPECT_TRUE(std::isfinite(row.rate));
            }
        }
    }
    // The repaid penalty: no rate before maturity, the loan rate at it.
    const auto tab = planning::loanshop::table(loan(100000, 7.75, 30, 12, 0, -10000000));
    ASSERT_EQ(tab.check.box, -1);
    EXPECT_FALSE(tab.rows.front().rateFound);
    ASSERT_TRUE(tab.rows.back().rateFound);
    EXPECT_NEAR(tab.rows.back().rate, 7.75, 0.01);
}

// Worth at periodic rate r of k payments J and a final sum P paid with the
// k-th, in closed form in long double, whose range holds the sums of any
// doubles and whose precision reaches far below the smallest normal double.
long double worthLong(long double J, long double P, long double k, long double r) {
    const long double v = std::pow(1 + r, -k);
    return (r == 0 ? k * J : J * (1 - v) / r) + P * v;
}

// Each found rate makes the payments, balance and penalty worth the net
// amount to within 0.1% of it, worked in long double.
void expectRatesMeetTheirTestLong(const Inputs& in, const planning::loanshop::Table& tab) {
    const long double t = std::trunc(in.perYear);
    const long double N = std::trunc(std::trunc(in.perYear) * in.years);
    const long double target = static_cast<long double>(in.amount) - in.fees;
    ASSERT_FALSE(tab.rows.empty());
    for (const auto& row : tab.rows) {
        ASSERT_TRUE(row.rateFound) << row.date;
        EXPECT_EQ(row.rate, 100 * std::trunc(in.perYear) * row.periodic);
        const long double J = row.annual / t;
        const long double P = row.date == N ? 0 : row.balance + static_cast<long double>(in.penalty);
        EXPECT_LE(std::fabs(worthLong(J, P, row.date, row.periodic) - target), 0.0010001L * target)
            << "date " << row.date;
    }
}

// A payment, an annual payment, a net amount or a final payment that would
// pass the largest double on the way while the table's figures do not.
TEST(LoanShopTable, FiguresWhoseWayPassesTheLargestDouble) {
    const double largest = std::numeric_limits<double>::max();
    const Inputs cases[] = {
        loan(1e308, 7.75, 30, 12, -1e308, 5000),   // a net amount of 2e308
        loan(1e308, 7.75, 30, 12, 0, 1.7e308),     // balance and penalty past it
        loan(largest, 7.75, 30, 12, -largest, largest),
        loan(1e308, 7.75, 1, 1, 0, 0),             // a payment of 1.0775e308
        loan(100000, 7.75, 30, 12, 4500, 1e308),
    };
    for (const Inputs& in : cases) {
        SCOPED_TRACE(in.penalty);
        const auto tab = planning::loanshop::table(in);
        ASSERT_EQ(tab.check.box, -1) << tab.check.message;
        expectRatesMeetTheirTestLong(in, tab);
    }
    // The one payment of a one-year loan, A (1 + h), has no cents to round.
    const auto tab = planning::loanshop::table(loan(1e308, 7.75, 1, 1, 0, 0));
    ASSERT_EQ(tab.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(tab.rows[0].annual, 1.0775e308);
    EXPECT_NEAR(tab.rows[0].rate, 7.75, 1e-9);
}

// Amounts and rates near the smallest doubles: a loan rate of a few units of
// the smallest double has the payment and balances of a loan at 0%, J (N -
// k) once J is rounded to cents;
// a net amount below the smallest normal double still has its rates.
TEST(LoanShopTable, FiguresNearTheSmallestDoubles) {
    for (double rate : {1e-318, 1e-310}) {
        const Inputs in = loan(100000, rate, 30, 12, 4500, 5000);
        const auto tab = planning::loanshop::table(in);
        ASSERT_EQ(tab.check.box, -1) << rate;
        ASSERT_EQ(tab.rows.size(), 13u);
        for (const auto& row : tab.rows) {
            EXPECT_NEAR(row.annual, 12 * 277.78, 1e-9);
            if (row.date < 360) {
                EXPECT_NEAR(row.balance, 277.78 * (360 - row.date), 1e-6) << row.date;
            }
        }
        expectRatesMeetTheirTestLong(in, tab);
    }
    // A payment of less than half a cent is none; the penalty, twice the
    // amount borrowed, is repaid with the balance: (1 + r)^k = 2. At
    // maturity, where no penalty is due, nothing at all is repaid: no rate.
    const Inputs in = loan(1e-310, 7.75, 30, 12, 0, 2e-310);
    const auto tab = planning::loanshop::table(in);
    ASSERT_EQ(tab.check.box, -1);
    ASSERT_EQ(tab.rows.size(), 13u);
    for (const auto& row : tab.rows) {
        const double k = row.date;
        EXPECT_EQ(row.annual, 0);
        EXPECT_EQ(row.rateFound, k < 360) << k;
        if (k < 360) {
            EXPECT_NEAR(row.periodic, std::pow(2.0, 1 / k) - 1, 1e-3 / k) << k;
        }
    }
}

TEST(LoanShopTable, FiguresPastTheLargestDoubleAreRefusedOnTheirBox) {
    struct Case {
        Inputs in;
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        // 30 years of 1e308 payments a year: more payments than a double holds.
        {loan(100000, 7.75, 30, 1e308, 4500, 5000), 4, "Please choose fewer payments per year."},
        // A payment of at least A h = 1e308 / 6 a month: 2e308 a year.
        {loan(1e308, 200, 1, 12, 0, 0), 1, "Please choose a smaller amount borrowed."},
        // A payment of at least A h = 100000 x 1e308 / 1200.
        {loan(100000, 1e308, 30, 12, 4500, 5000), 2, "Please choose a smaller loan rate."},
    };
    for (const Case& c : cases) {
        const auto tab = planning::loanshop::table(c.in);
        EXPECT_EQ(tab.check.box, c.box) << c.message;
        EXPECT_EQ(tab.check.message, c.message);
        EXPECT_TRUE(tab.rows.empty());
    }
}

// Rates of more than 2^64 a period, past the shared grid of rates: a
// penalty of 1e308 against a net amount of 95,500 repaid after a year
// needs (1 + r)^12 of about 1e303; fees that leave 1e-16 of a dollar
// against payments of 1 cent, about 1e14 a period from the second year.
TEST(LoanShopTable, RatesPastTheSharedGridAreFound) {
    const double gridEnd = 18446744073709551616.0;  // 2^64
    const Inputs cases[] = {
        loan(100000, 7.75, 30, 12, 4500, 1e308),
        loan(1, 7.75, 30, 12, 1 - 1e-16, 1e300),
    };
    for (const Inputs& in : cases) {
        SCOPED_TRACE(in.penalty);
        const auto tab = planning::loanshop::table(in);
        ASSERT_EQ(tab.check.box, -1);
        expectRatesMeetTheirTestLong(in, tab);
        EXPECT_GT(tab.rows.front().periodic, gridEnd);
    }
}

// A loan at 1,096% whose fees leave 130,748 of 452,108 and whose penalty
// is -6.3e114: at each date the value climbs from minus past the largest
// double to a top and falls. Its top stays below the net amount up to the
// fifteenth year (52% of it at year 11, 98.6% at year 15), so those dates
// have no rate; from year 16 on it passes it. Year 16 shows the lower of
// its two roots, the later dates the upper one, where Newton starts from
// the rate before. Tops and roots by mpmath (60 digits) from the payment
// and balances the table shows.
TEST(LoanShopTable, APenaltyThatOutweighsTheEarlyDates) {
    const auto tab = planning::loanshop::table(loan(452108, 1096, 20, 12, 321360, -6.3e114));
    ASSERT_EQ(tab.check.box, -1);
    ASSERT_EQ(tab.rows.size(), 20u);
    for (const auto& row : tab.rows) {
        SCOPED_TRACE(row.date);
        if (row.date <= 180) {
            EXPECT_FALSE(row.rateFound);
            continue;
        }
        ASSERT_TRUE(row.rateFound);
        const double root = row.date == 192 ? 2.7641927092452362217 : 3.1581768745984641191;
        EXPECT_NEAR(row.periodic, root, 4e-16 * root);
    }
}

// Loans whose dates no rate fits, though a search at another scale would
// have met its tolerance: 3.23851e-157 borrowed at 0% over 13.5 years of
// 230,595 payments a year is paid by payments that round to $0.00, so each
// date's payments and balance, with a penalty of -2.39327e269, are worth
// less than 0 at every rate, and at maturity nothing at all: "no rate" on
// every row. And a root nearer -100% than the doubles reach: a dollar
// borrowed for one payment of $1.00 with fees of -1e20 makes it worth
// 1e20 + 1, so 1 + r = 1 / (1e20 + 1): refused on the fees.
TEST(LoanShopTable, DatesWithoutARootShowNoRate) {
    const auto tab = planning::loanshop::table(loan(3.23851e-157, 0, 13.5, 230595, 0, -2.39327e+269));
    ASSERT_EQ(tab.check.box, -1) << tab.check.message;
    ASSERT_FALSE(tab.rows.empty());
    for (const auto& row : tab.rows) {
        EXPECT_EQ(row.annual, 0) << row.date;
        EXPECT_FALSE(row.rateFound) << row.date;
    }
    const auto near = planning::loanshop::table(loan(1, 0, 1, 1, -1e20, 0));
    EXPECT_EQ(near.check.box, 5);
    EXPECT_EQ(near.check.message, "The implicit rate is too close to -100% to show.");
    EXPECT_TRUE(near.rows.empty());
}

// A rate whose annual percentage passes the largest double: a dollar
// borrowed for two years with a penalty of 1e308 after the first, where
// 1 + r is about 1e308 a year.
TEST(LoanShopTable, RateTooLargeToShowIsRefusedOnItsBox) {
    const auto tab = planning::loanshop::table(loan(1, 0, 2, 1, 0, 1e308));
    EXPECT_EQ(tab.check.box, 6);
    EXPECT_EQ(tab.check.message, "Please choose a smaller prepayment penalty.");
    EXPECT_TRUE(tab.rows.empty());
}

}  // namespace
