// College saving plans: the worked examples, the plans checked by summing
// the discounted monthly savings one by one, the equal-rate limit, and the
// checks in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculators/planning/college_planner_values.h"

namespace {

using namespace planning;

double monthly(double annual) { return std::pow(1 + annual / 100, 1.0 / 12) - 1; }

CollegeSavings solved(const CollegePlan& p) {
    EXPECT_TRUE(checkCollegePlan(p).accepted());
    CollegeSavings s;
    const Verdict r = solveCollegePlan(p, s);
    EXPECT_TRUE(r.accepted()) << r.message;
    return s;
}

// Present value today of n monthly savings, the first one month from now,
// each (1 + g) times the one before; n whole.
double presentValue(double first, double g, double rm, int n) {
    double pv = 0;
    for (int k = 1; k <= n; ++k) pv += first * std::pow(1 + g, k - 1) / std::pow(1 + rm, k);
    return pv;
}

TEST(CollegePlan, WorkedExamples) {
    CollegeSavings s = solved({25000, 5, 17, 7500, 7});
    EXPECT_NEAR(s.firstYearCost, 57300.46, 0.005);
    EXPECT_NEAR(s.level, 480.72, 0.005);
    EXPECT_NEAR(s.growing, 316.92, 0.005);

    s = solved({25000, 0, 10, 0, 0});
    EXPECT_NEAR(s.level, 641.03, 0.005);
    EXPECT_NEAR(s.growing, 641.03, 0.005);

    s = solved({10000, 3, 1, 100000, 6});
    EXPECT_NEAR(s.level, -1469.15, 0.005);
    EXPECT_NEAR(s.growing, -1388.89, 0.005);
}

TEST(CollegePlan, SavingsPayForTheFourYears) {
    struct Case {
        CollegePlan p;
    } cases[] = {{{25000, 5, 17, 7500, 7}}, {{40000, 6, 5, 0, 3}}, {{12000, 2, 1, 500, -20}}, {{30000, 8, 10, 1000, 8.5}}};
    for (const Case& c : cases) {
        const CollegeSavings s = solved(c.p);
        // The four yearly costs, each grown to its date and discounted back.
        double C = 0;
        for (int j = 0; j < 4; ++j)
            C += c.p.cost * std::pow(1 + c.p.growth / 100, c.p.years + j) / std::pow(1 + c.p.ret / 100, c.p.years + j);
        const double S = C - c.p.saved;
        const int n = static_cast<int>(12 * (c.p.years + 3));
        const double rm = monthly(c.p.ret);
        EXPECT_NEAR(presentValue(s.level, 0, rm, n) / S, 1, 1e-9);
        EXPECT_NEAR(presentValue(s.growing, monthly(c.p.growth), rm, n) / S, 1, 1e-9);
        EXPECT_NEAR(s.firstYearCost, c.p.cost * std::pow(1 + c.p.growth / 100, c.p.years), 1e-6);
    }
}

// At equal rates the growing plan is the limit of its general formula,
// S (1 + rm) / n, not S / n: it moves smoothly when one rate moves a hair.
TEST(CollegePlan, EqualRatesTakeTheLimitOfTheGeneralFormula) {
    const CollegeSavings equal = solved({25000, 5, 17, 7500, 5});
    EXPECT_NEAR(equal.level, 604.80, 0.005);
    const double rm = monthly(5);
    EXPECT_NEAR(equal.growing, 92500 * (1 + rm) / 240, 1e-9);
    EXPECT_NEAR(equal.growing, 386.99, 0.005);
    EXPECT_NEAR(presentValue(equal.growing, rm, rm, 240), 92500, 1e-6);
    for (double ret : {5.0001, 4.9999, 5.0000001})
        EXPECT_NEAR(solved({25000, 5, 17, 7500, ret}).growing, equal.growing, 0.01) << ret;
}

TEST(CollegePlan, FractionalYears) {
    const CollegeSavings s = solved({20000, 4, 2.5, 0, 6});
    const double rm = monthly(6);
    // n = 66 months.
    EXPECT_NEAR(s.level, (20000 * (std::pow(1.04 / 1.06, 2.5) + std::pow(1.04 / 1.06, 3.5) + std::pow(1.04 / 1.06, 4.5) +
                                   std::pow(1.04 / 1.06, 5.5))) *
                             rm / (1 - std::pow(1 + rm, -66.0)),
                1e-9);
}

TEST(CollegePlan, ChecksInOrder) {
    struct Case {
        CollegePlan p;
        Int64 box;
        std::string message;
    } cases[] = {
        {{0, -100, 0, 0, -100}, 1, "The current cost must be a positive number."},
        {{-5, 0, 1, 0, 0}, 1, "The current cost must be a positive number."},
        {{25000, -100, 0, 0, -100}, 2, "Please choose a growth rate larger than -100%."},
        {{25000, 5, 0, 0, -100}, 3, "Please choose a positive value for the number of years until college."},
        {{25000, 5, -1, 0, 7}, 3, "Please choose a positive value for the number of years until college."},
        {{25000, 5, 17, 0, -100}, 5, "Please choose a rate of return larger than -100%."},
    };
    for (const Case& c : cases) {
        const Verdict r = checkCollegePlan(c.p);
        EXPECT_EQ(r.box, c.box) << c.message;
        EXPECT_EQ(r.message, c.message);
    }
    EXPECT_TRUE(checkCollegePlan({25000, -99.99, 0.0000000001, -9999999999, -99.99}).accepted());
}

TEST(CollegePlan, AmountsTooLargeToComputeAreRejected) {
    CollegeSavings s{1, 2, 3};
    Verdict r = solveCollegePlan({25000, 5, 9999999999, 0, 7}, s);
    EXPECT_EQ(r.box, 3);
    EXPECT_EQ(r.message, "Please choose fewer years until college.");
    r = solveCollegePlan({25000, 9999999999, 50, 0, 7}, s);
    EXPECT_EQ(r.box, 2);
    EXPECT_EQ(r.message, "Please choose a smaller growth rate of cost.");
    EXPECT_EQ(s.level, 2);

    // Past the largest double only by the part of the shortfall that is to
    // change: the cost where the four years' value is no more than four
    // years' cost (growth and return equal), the amount saved where that
    // debt is the larger part. A return of 10000% saves about half the
    // shortfall a month, one of 1e300% about 7e24 times it.
    struct Case {
        CollegePlan p;
        Int64 box;
        std::string message;
    } cases[] = {
        {{1.7e308, 10000, 0.000000001, 0, 10000}, 1, "Please choose a smaller current cost."},
        {{1, 0, 17, -1.7e308, 1e300}, 4, "Please choose an amount already saved closer to 0."},
        {{1e300, 1e300, 1, 0, 1e300}, 2, "Please choose a smaller growth rate of cost."},
        {{1, 100, 1100, 0, 100}, 3, "Please choose fewer years until college."},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(checkCollegePlan(c.p).accepted()) << c.message;
        r = solveCollegePlan(c.p, s);
        EXPECT_EQ(r.box, c.box) << c.message;
        EXPECT_EQ(r.message, c.message);
    }
}

// Plans whose four years' value, first year's cost or number of months
// passes the largest double on the way, or whose powers fall below the
// normal doubles, while the savings are ordinary numbers: checked against
// the formulas in long double, whose range reaches past 1e4000.
TEST(CollegePlan, SavingsWhosePartsPassTheRangeOfDoubles) {
    using L = long double;
    struct Case {
        CollegePlan p;
    } cases[] = {
        // Four years at 1e308 a year, nothing saved, both rates 0: the
        // shortfall 4e308 over 240 months.
        {{1e308, 0, 17, 0, 0}},
        // A debt of 1.7e308 paid over 12 (1.7e308 + 3) months: 1/12 a month.
        {{1, 0, 1.7e308, -1.7e308, 0}},
        // 2^1100 times a cost of 1e-300.
        {{1e-300, 100, 1100, 0, 100}},
        // A return of nearly the largest rate against a cost growing at a
        // hair above -100%: their ratio M is a subnormal 6e-323.
        {{1e300, -99.99999999999999, 1, 0, 1.7976931348623157e308}},
    };
    for (const Case& c : cases) {
        const CollegePlan& p = c.p;
        const CollegeSavings s = solved(p);
        const L g = 1 + 0.01 * p.growth, R = 1 + 0.01 * p.ret;  // as the plan rounds them
        const L rm = monthly(p.ret), gm = monthly(p.growth);
        const L Y = p.years, n = 12 * (Y + 3);
        L C = 0;
        for (int j = 0; j < 4; ++j) C += p.cost * std::pow(g / R, Y + j);
        const L S = C - p.saved;
        const L level = rm == 0 ? S / n : rm * S / (1 - std::pow(1 + rm, -n));
        const L growing = rm == gm ? S * (1 + rm) / n : (rm - gm) * S / (1 - std::pow((1 + gm) / (1 + rm), n));
        EXPECT_NEAR(static_cast<double>(s.firstYearCost / (p.cost * std::pow(g, Y))), 1, 1e-10) << p.cost;
        EXPECT_NEAR(static_cast<double>(s.level / level), 1, 1e-10) << p.cost;
        EXPECT_NEAR(static_cast<double>(s.growing / growing), 1, 1e-10) << p.cost;
    }
}

TEST(CollegePlan, ExtremeInputsGiveFiniteAnswersOrMessages) {
    const double amounts[] = {0.0000000001, 25000, 9999999999};
    const double rates[] = {-99.9999999, -50, 0, 5, 9999999999};
    const double years[] = {0.0000000001, 17, 9999999999};
    for (double cost : amounts)
        for (double g : rates)
            for (double y : years)
                for (double saved : {-9999999999.0, 0.0, 9999999999.0})
                    for (double r : rates) {
                        const CollegePlan p{cost, g, y, saved, r};
                        ASSERT_TRUE(checkCollegePlan(p).accepted());
                        CollegeSavings s;
                        if (!solveCollegePlan(p, s).accepted()) continue;
                        EXPECT_TRUE(std::isfinite(s.firstYearCost) && std::isfinite(s.level) && std::isfinite(s.growing))
                            << cost << " " << g << " " << y << " " << saved << " " << r;
                    }
}

}  // namespace
