// Federal income tax: the IRS 2021 rate schedules for all four filing
// statuses at each bracket top and one cent above, and the one check.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calculators/planning/income_taxes_values.h"

namespace {

using namespace planning;

// The 2021 schedules as the IRS prints them: the tax at each bracket's
// lower end and the rate on the excess.
struct Row {
    double over, base, rate;
};
const Row kSchedules[4][7] = {
    {{0, 0, .10}, {9950, 995, .12}, {40525, 4664, .22}, {86375, 14751, .24}, {164925, 33603, .32},
     {209425, 47843, .35}, {523600, 157804.25, .37}},
    {{0, 0, .10}, {19900, 1990, .12}, {81050, 9328, .22}, {172750, 29502, .24}, {329850, 67206, .32},
     {418850, 95686, .35}, {628300, 168993.50, .37}},
    {{0, 0, .10}, {9950, 995, .12}, {40525, 4664, .22}, {86375, 14751, .24}, {164925, 33603, .32},
     {209425, 47843, .35}, {314150, 84496.75, .37}},
    {{0, 0, .10}, {14200, 1420, .12}, {54200, 6220, .22}, {86350, 13293, .24}, {164900, 32145, .32},
     {209400, 46385, .35}, {523600, 156355, .37}},
};

Tax irs(double income, Int64 status) {
    Int64 k = 0;
    while (k < 6 && income > kSchedules[status][k + 1].over) ++k;
    const Row& row = kSchedules[status][k];
    return {row.base + row.rate * (income - row.over), row.rate};
}

TEST(FederalTax, AgreesWithTheIrsSchedulesAtEveryTopAndOneCentAbove) {
    for (Int64 s = 0; s <= 3; ++s) {
        for (Int64 k = 1; k <= 6; ++k) {
            const double top = kSchedules[s][k].over;
            for (double income : {top, top + 0.01}) {
                const Tax want = irs(income, s);
                const Tax got = federalTax(income, s);
                EXPECT_NEAR(got.owed, want.owed, 1e-6) << s << " " << income;
                EXPECT_EQ(got.marginal, want.marginal) << s << " " << income;
            }
            // The top itself stays in the lower bracket.
            EXPECT_EQ(federalTax(top, s).marginal, kSchedules[s][k - 1].rate);
            EXPECT_EQ(static_cast<double>(bracketTop(s, k)), top);
        }
    }
}

TEST(FederalTax, WorkedValues) {
    struct Case {
        Int64 status;
        double income, owed, average, marginal;
    } cases[] = {
        {0, 45000, 5648.50, 12.55, 22}, {1, 45000, 5002.00, 11.12, 12}, {2, 45000, 5648.50, 12.55, 22},
        {3, 45000, 5116.00, 11.37, 12}, {0, 9950, 995.00, 10.00, 10},   {0, 1000000, 334072.25, 33.41, 37},
        {0, 0.01, 0.001, 10.00, 10},
    };
    for (const Case& c : cases) {
        const Tax t = federalTax(c.income, c.status);
        EXPECT_NEAR(t.owed, c.owed, 1e-6);
        EXPECT_NEAR(100 * t.owed / c.income, c.average, 0.005);
        EXPECT_NEAR(100 * t.marginal, c.marginal, 1e-12);
    }
    EXPECT_NEAR(federalTax(9950.01, kSingle).owed, 995.0012, 1e-9);
}

// The average rate of incomes at both ends of the doubles, against the IRS
// schedule worked in long double, where 100 times any tax is finite and no
// tax of a positive income vanishes.
TEST(FederalTax, AverageRateOfTheLargestAndSmallestIncomes) {
    const double largest = std::numeric_limits<double>::max();
    const double smallest = std::numeric_limits<double>::denorm_min();
    for (Int64 s = 0; s <= 3; ++s) {
        for (double income : {1e300, 1e308, 1.7e308, largest, 1e-300, 1e-310, 1e-320, smallest}) {
            // The top bracket's row for the large incomes, the first for the
            // small ones.
            const Row& row = income > 1 ? kSchedules[s][6] : kSchedules[s][0];
            const long double x = income;
            const long double tax = row.base + static_cast<long double>(row.rate) * (x - row.over);
            const Tax t = federalTax(income, s);
            const double got = averageTaxRate(t.owed, income, t.marginal);
            EXPECT_NEAR(got, static_cast<double>(100 * tax / x), 1e-9) << s << " " << income;
        }
    }
    // Where 100 times the tax over the income is a number, that is the rate.
    for (double income : {45000.0, 9950.0, 1000000.0, 0.01, 1e300, 1e-300}) {
        const Tax t = federalTax(income, kSingle);
        EXPECT_EQ(averageTaxRate(t.owed, income, t.marginal), 100 * t.owed / income);
    }
}

TEST(FederalTax, IncomeMustBePositive) {
    for (double income : {0.0, -5.0, -9999999999.0}) {
        const Verdict r = checkIncome(income);
        EXPECT_EQ(r.box, 1);
        EXPECT_EQ(r.message, "You don't pay income taxes unless your income is greater than 0!");
    }
    EXPECT_TRUE(checkIncome(0.0000000001).accepted());
    const Tax t = federalTax(9999999999, kHeadOfHousehold);
    EXPECT_NEAR(t.owed, 156355 + 0.37 * (9999999999 - 523600.0), 1e-3);
}

TEST(FederalTax, StatusLabels) {
    EXPECT_STREQ(filingStatusLabel(kSingle), "single");
    EXPECT_STREQ(filingStatusLabel(kMarriedJointly), "married filing jointly, or qualifying widow(er)");
    EXPECT_STREQ(filingStatusLabel(kMarriedSeparately), "married filing separately");
    EXPECT_STREQ(filingStatusLabel(kHeadOfHousehold), "head of household");
}

}  // namespace
