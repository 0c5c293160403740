// College saving plans: the worked examples, the plans checked by summing
// the discounted monthly savings one by one, the equal-rate limit, and the
// checks in their order.
#include <gtest/gtest.h>

#include <algorithm>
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

// Figures whose plain form passes the range of doubles, falls below its
// normal numbers or loses its digits: many years, rates near -100% or near
// each other. Each reference is the plan's formulas with the rates
// 1 + rate / 100 as typed, worked in mpmath at 60 digits; a figure shows
// its digits within a thousandth of a cent up to 1e12 and within 2^-40 of
// itself beyond, where nine digits are shown.
TEST(CollegePlan, FiguresWhosePlainFormFailsShowTheirDigits) {
    struct Case {
        CollegePlan p;
        double first, level, growing;
    } cases[] = {
        // 1.19e9 years: M^Y and (1 + return)^(Y+3) lie far past the range of
        // long double; the growing plan's (Y + j) ln M against (Y + 3) ln M.
        {{3.16837e245, -15.04, 1.19e9, 1.05194e133, -99.99999528}, 0, 0, 2.3487877113191639692e+245},
        {{1e6, -15.04, 1.19e9, 0, -99.99999528}, 0, 0, 741323.68104708857483},
        // The growth near the return, or both near -100%, over many years.
        {{3e59, -69.3224, 5.3e9, -3.4e179, -69.3238}, 0, 0, 4.135434295676386034e+54},
        {{1.87e219, -99.999999957, 4.5e38, 0, -99.9999999597}, 0, 0, 6.0785576972895768382e+216},
        {{1.8e29, -37.4, 2.4e95, 0, -40.4}, 0, 0, 2.6311182230623285133e+27},
        // A debt of 1.1e270 over 1.64e47 years, each month's saving e^-36.
        {{1.19e95, 1.1e-267, 1.64e47, -1.1e270, -99.99999999999999},
         1.1899999999999999277e+95, 1.1331236159572026724e+95, 1.1331236159572026724e+95},
        // A rate one step above -100%: 1 + rate / 100 is 1.42e-14. The first
        // year's cost is the plain form's (NaN: not checked); the savings,
        // whose ratio M is subnormal, come from the rates' own digits.
        {{1e300, -99.99999999999999, 1, 0, 1.7976931348623157e308}, NAN, 2625.0098428833709858, 2625.0098428833709858},
        // Already right: four years past the largest double, and a growing
        // plan whose powers fall below the normal doubles.
        {{1e308, 0, 17, 0, 0}, 1e308, 1.666666666666666685e+306, 1.666666666666666685e+306},
        {{25000, -90, 300, 0, -99.99999999}, 0, 0, 16965.606671587573718},
    };
    auto expectShown = [](double v, double ref, const char* what, const CollegePlan& p) {
        if (std::isnan(ref)) return;
        const double tolerance = std::fabs(ref) <= 1e12 ? 1e-3 : 0x1p-40 * std::fabs(ref);
        EXPECT_LE(std::fabs(v - ref), tolerance) << what << " of " << p.cost << " " << p.growth << " " << p.years << " "
                                                 << p.saved << " " << p.ret << ": " << v << " for " << ref;
    };
    for (const Case& c : cases) {
        const CollegeSavings s = solved(c.p);
        expectShown(s.firstYearCost, c.first, "first year", c.p);
        expectShown(s.level, c.level, "level", c.p);
        expectShown(s.growing, c.growing, "growing", c.p);
    }
}

// A plain form that keeps its digits stays exactly what the double
// arithmetic gives, also where long double's figure differs in its last
// places (the last case: the growing plan 12019106486.702528 against
// 12019106486.703247; both show $12,019,106,486.70).
TEST(CollegePlan, PlainFormsThatKeepTheirDigitsStayAsTheyAre) {
    const CollegePlan cases[] = {{25000, 5, 17, 7500, 7},
                                 {25000, 5, 17, 7500, 5},
                                 {12000, 2, 1, 500, -20},
                                 {58435815959, -9.48, 70.5, 6644898089.86, -92.9}};
    for (const CollegePlan& p : cases) {
        const CollegeSavings s = solved(p);
        const double rm = std::pow(1.0 + 0.01 * p.ret, 1.0 / 12.0) - 1;
        const double gm = std::pow(1.0 + 0.01 * p.growth, 1.0 / 12.0) - 1;
        const double M = (1 + 0.01 * p.growth) / (1 + 0.01 * p.ret), Y = p.years, n = 12 * (Y + 3);
        const double S =
            p.cost * (std::pow(M, Y) + std::pow(M, Y + 1) + std::pow(M, Y + 2) + std::pow(M, Y + 3)) - p.saved;
        const double lnRatio = std::log1p(gm) - std::log1p(rm);
        const double growing = rm == gm ? S * (1 + rm) / n : (rm - gm) * S / -std::expm1(n * lnRatio);
        EXPECT_EQ(s.firstYearCost, p.cost * std::pow(1 + 0.01 * p.growth, Y)) << p.cost;
        EXPECT_EQ(s.level, rm * S / -std::expm1(-n * std::log1p(rm))) << p.cost;
        EXPECT_EQ(s.growing, growing) << p.cost;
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
