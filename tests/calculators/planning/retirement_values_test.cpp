// Retirement projection: the rejections in their order, the rows against a
// year-at-a-time closed form of the monthly recurrence, and the chart axes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calculators/planning/retirement_values.h"

namespace {

using planning::retirement::Inputs;

// An ordinary plan that every test starts from.
Inputs plan() {
    Inputs in;
    in.wealth = 100000;
    in.income = 40000;
    in.spending = 30000;
    in.incomeGrowth = 3;
    in.spendingBefore = 3;
    in.spendingAfter = 2;
    in.age = 40;
    in.retirementAge = 65;
    in.deathAge = 85;
    in.rate = 6;
    return in;
}

TEST(RetirementCheck, RejectionsInTheirOrder) {
    struct Case {
        const char* what;
        void (*change)(Inputs&);
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {"negative income, then everything else wrong too",
         [](Inputs& in) { in.income = -1; in.spending = -1; in.rate = -100; in.deathAge = 1; },
         2, "Your current income must be a nonegative number."},
        {"negative spending before a bad growth rate",
         [](Inputs& in) { in.spending = -0.01; in.incomeGrowth = -100; },
         3, "Your current spending must be a nonegative number."},
        {"income growth at -100", [](Inputs& in) { in.incomeGrowth = -100; in.spendingBefore = -200; },
         4, "Please choose an income growth rate larger than -100%."},
        {"spending growth before retirement", [](Inputs& in) { in.spendingBefore = -100; in.spendingAfter = -100; },
         5, "Please choose a spending growth rate larger than -100%."},
        {"spending growth after retirement", [](Inputs& in) { in.spendingAfter = -150; in.age = -1; },
         6, "Please choose a spending growth rate larger than -100%."},
        {"negative age", [](Inputs& in) { in.age = -1; }, 7, "Your current age cannot be negative!"},
        {"fractional age", [](Inputs& in) { in.age = 25.5; in.retirementAge = 62.5; },
         7, "Please enter an integer (whole) number for your current age."},
        {"negative retirement age", [](Inputs& in) { in.retirementAge = -65; },
         8, "Your retirement age cannot be negative!"},
        {"fractional retirement age", [](Inputs& in) { in.retirementAge = 62.5; in.deathAge = 10; },
         8, "Please enter an integer (whole) number for your retirement age."},
        {"death at the current age", [](Inputs& in) { in.age = 60; in.deathAge = 60; },
         9, "Are you already dead?"},
        {"fractional age at death", [](Inputs& in) { in.deathAge = 80.5; },
         9, "Please enter an integer (whole) number for your age at death."},
        {"age at death 300", [](Inputs& in) { in.deathAge = 300; in.rate = -100; },
         9, "Please enter an age at death that is less than 300."},
        {"return at -100", [](Inputs& in) { in.rate = -100; },
         10, "Please choose a rate of return larger than -100%."},
    };
    for (const Case& c : cases) {
        Inputs in = plan();
        c.change(in);
        const auto r = planning::retirement::check(in);
        EXPECT_EQ(r.box, c.box) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_TRUE(planning::retirement::project(in).rows.empty()) << c.what;
    }
}

TEST(RetirementCheck, BoundaryValuesAccepted) {
    Inputs in = plan();
    in.wealth = -5000000;  // any wealth
    in.incomeGrowth = -99.9;
    in.age = 0;
    in.deathAge = 299;
    in.retirementAge = 0;
    EXPECT_EQ(planning::retirement::check(in).box, -1);
    in.age = 60;
    in.deathAge = 61;
    EXPECT_EQ(planning::retirement::project(in).rows.size(), 2u);
}

TEST(RetirementProjection, FiveYearsWithoutGrowthOrReturn) {
    Inputs in;
    in.wealth = 100000;
    in.income = 40000;
    in.spending = 30000;
    in.age = 60;
    in.retirementAge = 62;
    in.deathAge = 64;
    const auto p = planning::retirement::project(in);
    ASSERT_EQ(p.check.box, -1);
    ASSERT_EQ(p.rows.size(), 5u);
    const double income[5] = {40000, 40000, 0, 0, 0};
    const double wealth[5] = {110000, 120000, 90000, 60000, 30000};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.rows[i].age, 60 + i);
        EXPECT_NEAR(p.rows[i].income, income[i], 1e-9);
        EXPECT_NEAR(p.rows[i].spending, 30000, 1e-9);
        EXPECT_NEAR(p.rows[i].wealth, wealth[i], 1e-6);
    }
    EXPECT_EQ(p.low, 0);
    EXPECT_NEAR(p.high, 120000, 1e-6);
}

TEST(RetirementProjection, SavingAddedAtTheEndOfEachMonth) {
    // 1000 a month at 7% a year effective: 1000 x ((1.07) - 1) / r with r
    // the monthly rate, the future value of an ordinary annuity.
    Inputs in;
    in.income = 12000;
    in.age = 60;
    in.retirementAge = 65;
    in.deathAge = 70;
    in.rate = 7;
    auto p = planning::retirement::project(in);
    ASSERT_EQ(p.check.box, -1);
    EXPECT_NEAR(p.rows[0].wealth, 12380.30, 0.005);
    in.wealth = 100000;
    in.income = 0;
    p = planning::retirement::project(in);
    EXPECT_NEAR(p.rows[0].wealth, 107000, 1e-6);
}

// Each year in one step: W (1 + r)^12 plus the year's twelve savings as an
// ordinary annuity, against the month-by-month recurrence.
TEST(RetirementProjection, RowsAgreeWithTheYearlyClosedForm) {
    const Inputs plans[] = {
        plan(),
        [] { Inputs in = plan(); in.spending = 55000; in.wealth = 2000; in.rate = 9; return in; }(),
        [] { Inputs in = plan(); in.age = 70; in.retirementAge = 50; in.rate = -20; return in; }(),
        [] { Inputs in = plan(); in.age = 0; in.deathAge = 299; in.retirementAge = 400; return in; }(),
    };
    for (const Inputs& in : plans) {
        const auto p = planning::retirement::project(in);
        ASSERT_EQ(p.check.box, -1);
        ASSERT_EQ(p.rows.size(), static_cast<std::size_t>(in.deathAge - in.age + 1));
        const double r = std::pow(1 + in.rate / 100, 1.0 / 12) - 1;
        const double year = std::pow(1 + r, 12);
        double W = in.wealth;
        double low = W, high = W;
        for (std::size_t i = 0; i < p.rows.size(); ++i) {
            const double a = in.age + static_cast<double>(i);
            const double worked = std::max(0.0, std::min(a, in.retirementAge - 1) - in.age + 1);  // years of growth
            const double I = a < in.retirementAge ? in.income * std::pow(1 + in.incomeGrowth / 100, worked - 1) : 0;
            double S;
            if (a < in.retirementAge)
                S = in.spending * std::pow(1 + in.spendingBefore / 100, a - in.age);
            else
                S = in.spending * std::pow(1 + in.spendingBefore / 100, worked - 1) *
                    std::pow(1 + in.spendingAfter / 100, a - std::max(in.age, in.retirementAge) + 1);
            W = W * year + (I - S) / 12 * (year - 1) / r;
            const double scale = std::max({1.0, std::fabs(W), std::fabs(I), std::fabs(S)});
            EXPECT_NEAR(p.rows[i].income, I, 1e-9 * scale) << "row " << i;
            EXPECT_NEAR(p.rows[i].spending, S, 1e-9 * scale) << "row " << i;
            EXPECT_NEAR(p.rows[i].wealth, W, 1e-9 * scale) << "row " << i;
            low = std::min({low, p.rows[i].income, p.rows[i].spending, p.rows[i].wealth});
            high = std::max({high, p.rows[i].income, p.rows[i].spending, p.rows[i].wealth});
        }
        EXPECT_EQ(p.low, low);
        EXPECT_EQ(p.high, high);
    }
}

TEST(RetirementProjection, RetiredAlreadyHasNoIncome) {
    Inputs in = plan();
    in.retirementAge = 40;  // at the current age
    const auto p = planning::retirement::project(in);
    ASSERT_EQ(p.check.box, -1);
    for (const auto& row : p.rows) EXPECT_EQ(row.income, 0);
    EXPECT_NEAR(p.rows[0].spending, 30000 * 1.02 / 1.03, 1e-9);
}

TEST(RetirementProjection, NumbersTooLargeToHoldAreRejectedOnTheirBox) {
    struct Case {
        void (*change)(Inputs&);
        Int64 box;
    };
    const Case cases[] = {
        {[](Inputs& in) { in.rate = 99999999; in.age = 0; in.deathAge = 299; }, 10},
        {[](Inputs& in) { in.incomeGrowth = 9999999999; in.age = 0; in.deathAge = 299; in.retirementAge = 299; }, 4},
        {[](Inputs& in) { in.spendingBefore = 9999999999; in.age = 0; in.deathAge = 299; in.retirementAge = 299; }, 5},
        {[](Inputs& in) { in.spendingAfter = 9999999999; in.age = 0; in.deathAge = 299; in.retirementAge = 1; }, 6},
    };
    for (const Case& c : cases) {
        Inputs in = plan();
        c.change(in);
        const auto p = planning::retirement::project(in);
        EXPECT_EQ(p.check.box, c.box);
        EXPECT_FALSE(p.check.message.empty());
        EXPECT_TRUE(p.rows.empty());
    }
    // A return of thousands of percent over a shorter life stays finite and
    // is shown.
    Inputs in = plan();
    in.rate = 5000;
    const auto p = planning::retirement::project(in);
    ASSERT_EQ(p.check.box, -1);
    EXPECT_TRUE(std::isfinite(p.high));
    EXPECT_GT(p.high, 1e60);
}

// A growth rate just above -100% divides the amounts typed by its one
// year's growth, past the largest double, before the first year multiplies
// it back: the first year still has the amounts typed, and the years after
// them grown, worked in long double.
TEST(RetirementProjection, FirstYearOfAGrowthJustAboveMinus100) {
    const double nearly = -99.99999999999999;  // one year's growth 1.4e-16
    Inputs in = plan();
    in.wealth = 0;
    in.income = 1e308;
    in.spending = 1.7e308;
    in.incomeGrowth = nearly;
    in.spendingBefore = nearly;
    in.rate = 0;
    const auto p = planning::retirement::project(in);
    ASSERT_EQ(p.check.box, -1) << p.check.message;
    ASSERT_EQ(p.rows.size(), 46u);
    const double g = 1 + 0.01 * nearly;  // the year's growth, as the program's doubles hold it
    EXPECT_EQ(p.rows[0].income, 1e308);
    EXPECT_EQ(p.rows[0].spending, 1.7e308);
    EXPECT_NEAR(p.rows[1].income / (1e308L * g), 1, 1e-12);
    EXPECT_NEAR(p.rows[1].spending / (1.7e308L * g), 1, 1e-12);
    // The first year's saving of -0.7e308, then next to none.
    EXPECT_NEAR(p.rows[0].wealth / -0.7e308L, 1, 1e-12);

    // Retired already: the spending typed, grown once after retirement
    // (here by -99.999999999%, to 1e-11 of itself) and divided by a year's
    // growth before (1.4e-16): 1e300 x 1e-11 / 1.4e-16, about 7e304,
    // while 1e300 / 1.4e-16 alone passes the largest double.
    in = plan();
    in.retirementAge = 40;
    in.spending = 1e300;
    in.spendingBefore = nearly;
    in.spendingAfter = -99.999999999;
    const auto q = planning::retirement::project(in);
    ASSERT_EQ(q.check.box, -1) << q.check.message;
    const long double first = 1e300L * (1 + 0.01 * in.spendingAfter) / g;
    EXPECT_NEAR(q.rows[0].spending / first, 1, 1e-12);
    // Grown by nothing after retirement, the division alone passes it.
    in.spendingAfter = 0;
    const auto r = planning::retirement::project(in);
    EXPECT_EQ(r.check.box, 5) << r.check.message;
    EXPECT_EQ(r.check.message, "Please choose a larger spending growth rate.");
}

// A growth near the largest divides a tiny amount typed by its one year's
// growth below the smallest double: the first year still has the amounts
// typed, and the next year them grown, 1e-300 x (1 + 1e306), about 1e6
// (references: the doubles typed as exact rationals, in mpmath at 400 bits).
TEST(RetirementProjection, FirstYearOfAGrowthNearTheLargest) {
    Inputs in = plan();
    in.wealth = 0;
    in.income = 1e-300;
    in.spending = 2e-300;
    in.incomeGrowth = 1e308;
    in.spendingBefore = 1e308;
    in.spendingAfter = 0;
    in.age = 20;
    in.retirementAge = 22;
    in.deathAge = 23;
    in.rate = 0;
    const auto p = planning::retirement::project(in);
    ASSERT_EQ(p.check.box, -1) << p.check.message;
    ASSERT_EQ(p.rows.size(), 4u);
    EXPECT_EQ(p.rows[0].income, 1e-300);
    EXPECT_EQ(p.rows[0].spending, 2e-300);
    EXPECT_NEAR(p.rows[1].income, 1000000.000000000036, 1e-6);
    EXPECT_NEAR(p.rows[1].spending, 2000000.000000000072, 1e-6);
    EXPECT_NEAR(p.rows[1].wealth, -1000000.000000000036, 1e-6);
    EXPECT_NEAR(p.rows[3].wealth, -5000000.00000000018, 1e-6);

    // Retired already: 1e-300 x (1 + 1e306) / (1 + 1e306) the first year,
    // then grown by 1 + 1e306.
    in.income = 0;
    in.spending = 1e-300;
    in.spendingAfter = 1e308;
    in.retirementAge = 20;
    in.deathAge = 21;
    const auto q = planning::retirement::project(in);
    ASSERT_EQ(q.check.box, -1) << q.check.message;
    EXPECT_NEAR(q.rows[0].spending / 1e-300, 1, 1e-15);
    EXPECT_NEAR(q.rows[1].spending, 1000000.000000000036, 1e-6);
}

// A wealth past the largest double without any growth or return to carry it
// there: the amount that did is named, not a rate.
TEST(RetirementProjection, WealthPastTheLargestDoubleNamesTheAmountThatCarriedIt) {
    struct Case {
        const char* what;
        void (*change)(Inputs&);
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {"a spending of 1e308 a year, 15 years retired",
         [](Inputs& in) { in.wealth = 1e308; in.income = 1e308; in.spending = 1e308; },
         3, "Please choose a smaller current spending."},
        {"a saving of 1e307 a year onto 1.7e308",
         [](Inputs& in) { in.wealth = 1.7e308; in.income = 1e307; in.spending = 0; },
         1, "Please choose a smaller current wealth."},
        {"a saving of 1e308 a year onto nothing",
         [](Inputs& in) { in.wealth = 0; in.income = 1e308; in.spending = 0; },
         2, "Please choose a smaller current income."},
        {"a spending of 1e307 a year under a debt of 1.7e308",
         [](Inputs& in) { in.wealth = -1.7e308; in.income = 0; in.spending = 1e307; },
         1, "Please choose a larger current wealth."},
        {"a return of 1e-300% adds nothing to it",
         [](Inputs& in) { in.wealth = 0; in.income = 1e308; in.spending = 0; in.rate = 1e-300; },
         2, "Please choose a smaller current income."},
        {"a return of 5% on 1e308 does carry it",
         [](Inputs& in) { in.wealth = 1e308; in.income = 0; in.spending = 0; in.rate = 5; },
         10, "Please choose a smaller rate of return."},
        {"spending grown 50% a year for 40 years, then spent for 20: the growth before retirement",
         [](Inputs& in) {
             in.wealth = 0; in.income = 0; in.spending = 2e300; in.spendingBefore = 50; in.spendingAfter = -5;
             in.age = 25; in.retirementAge = 65; in.deathAge = 99;
         },
         5, "Please choose a smaller spending growth rate."},
        {"as does a growth of income of 30% (1e305 x 2347 saved by 65)",
         [](Inputs& in) { in.wealth = 0; in.income = 1e305; in.spending = 0; in.incomeGrowth = 30; },
         4, "Please choose a smaller income growth rate."},
    };
    for (const Case& c : cases) {
        Inputs in = plan();
        in.incomeGrowth = 0;
        in.spendingBefore = 0;
        in.spendingAfter = 0;
        in.rate = 0;
        c.change(in);
        const auto p = planning::retirement::project(in);
        EXPECT_EQ(p.check.box, c.box) << c.what;
        EXPECT_EQ(p.check.message, c.message) << c.what;
        EXPECT_TRUE(p.rows.empty()) << c.what;
    }
}

TEST(RetirementAxes, AgeAxisStartsAtTheDecade) {
    auto a = planning::retirement::ageAxis(60, 64);
    EXPECT_EQ(a.min, 60);
    EXPECT_EQ(a.max, 64);
    EXPECT_EQ(a.step, 5);
    a = planning::retirement::ageAxis(37, 90);
    EXPECT_EQ(a.min, 30);
    a = planning::retirement::ageAxis(0, 299);
    EXPECT_EQ(a.min, 0);
}

TEST(RetirementAxes, DigitCount) {
    EXPECT_EQ(planning::retirement::digitCount(0), 1);
    EXPECT_EQ(planning::retirement::digitCount(9), 1);
    EXPECT_EQ(planning::retirement::digitCount(10), 2);
    EXPECT_EQ(planning::retirement::digitCount(-99999), 5);
    EXPECT_EQ(planning::retirement::digitCount(120000), 6);
    EXPECT_EQ(planning::retirement::digitCount(1e22), 23);
    EXPECT_EQ(planning::retirement::digitCount(std::numeric_limits<double>::max()), 309);
}

TEST(RetirementAxes, DollarAxisWorkedByHand) {
    struct Case {
        double low, high, min, max, step;
    };
    const Case cases[] = {
        {0, 120000, 0, 120000, 10000},        // six digits: a step of 10^4
        {0, 0, 0, 1000, 100},                 // a flat line gets 1000 of room
        {0, 5.2, 0, 6, 1},                    // one digit: whole steps
        {-3.5, 7, -4, 7, 1},                  // one digit below zero too
        {-12345.5, 5000, -20000, 5000, 1000},
        {-20000, 99, -20000, 99, 1000},       // a multiple exactly at lo
        {-7, 123456.2, -100000, 123457, 10000},
        {250, 980, 0, 980, 10},
    };
    for (const Case& c : cases) {
        const auto a = planning::retirement::dollarAxis(c.low, c.high);
        EXPECT_EQ(a.min, c.min) << c.low << " " << c.high;
        EXPECT_EQ(a.max, c.max) << c.low << " " << c.high;
        EXPECT_EQ(a.step, c.step) << c.low << " " << c.high;
    }
}

TEST(RetirementAxes, DollarAxisStaysFiniteForAnyRange) {
    const double big = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double ranges[][2] = {{-big, big}, {0, big}, {-big, 0}, {-inf, inf}, {nan, nan}, {nan, 5}, {1e300, 1e300},
                                {-1e-300, 1e-300}};
    for (const auto& r : ranges) {
        const auto a = planning::retirement::dollarAxis(r[0], r[1]);
        EXPECT_TRUE(std::isfinite(a.min) && std::isfinite(a.max) && std::isfinite(a.step)) << r[0] << " " << r[1];
        EXPECT_GE(a.step, 1);
        EXPECT_LE(a.min, a.max);
    }
}

}  // namespace
