// Spending plan arithmetic: the worked examples, the geometric sum in closed
// form, solved rates checked against their roots (worked out in 40-digit
// arithmetic, and by bisection written here), the two truncations of the
// solved horizon, and the checks in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "calculators/planning/spending_wealth_values.h"
#include "screens/formatting.h"
#include "tests/calculators/planning/rate_solve_checks.h"

namespace {

using namespace planning;

double monthly(double annual) { return std::pow(1 + annual / 100, 1.0 / 12) - 1; }

// Wealth needed per dollar of the first withdrawal: (1 - q^N) / (1 - q).
double closedFactor(double r, double g, double N) {
    const double q = (1 + g) / (1 + r);
    if (q == 1) return N;
    return (1 - std::pow(q, N)) / (1 - q);
}

SpendingPlan plan(double h, double w, double ret, double growth, double x) { return {h, w, ret, growth, x}; }

SpendingPlan solved(SpendingPlan p, Int64 choice) {
    EXPECT_TRUE(checkSpendingPlan(p, choice).accepted());
    const Verdict r = solveSpendingPlan(p, choice);
    EXPECT_TRUE(r.accepted()) << r.message;
    return p;
}

TEST(SpendingPlan, WorkedExamples) {
    EXPECT_NEAR(solved(plan(20, 0, 7, 2, 3000), kSpendWealth).wealth, 464316.81, 0.005);
    EXPECT_EQ(solved(plan(0, 464316.81, 7, 2, 3000), kSpendHorizon).horizon, 20.0);
    EXPECT_NEAR(solved(plan(20, 464316.81, 0, 2, 3000), kSpendReturn).ret, 7.00, 0.005);
    EXPECT_NEAR(solved(plan(20, 464316.81, 7, 0, 3000), kSpendGrowth).growth, 2.00, 0.005);
    EXPECT_NEAR(solved(plan(20, 464316.81, 7, 2, 0), kSpendSpending).spending, 3000.00, 0.005);
    EXPECT_NEAR(solved(plan(10, 0, 0, 0, 1000), kSpendWealth).wealth, 120000.00, 1e-9);
    EXPECT_EQ(solved(plan(20, 0, 5, 5, 3000), kSpendWealth).wealth, 720000.00);
}

TEST(SpendingPlan, HorizonIsTruncatedToMonthsThenToYears) {
    // 119.999 months: 119 months, 9 years.
    EXPECT_EQ(monthsOfSpending(119999, 1000, 1, 1), 119);
    EXPECT_EQ(solved(plan(0, 119999, 0, 0, 1000), kSpendHorizon).horizon, 9.0);
    // m = 272.99: 272 months, 22 years.
    const double r = monthly(7), g = monthly(2);
    const double m = std::log(1 - (r - g) / (1 + r) * 500000 / 3000) / std::log((1 + g) / (1 + r));
    EXPECT_NEAR(m, 272.99, 0.005);
    EXPECT_EQ(monthsOfSpending(500000, 3000, 1 + r, 1 + g), 272);
    EXPECT_EQ(solved(plan(0, 500000, 7, 2, 3000), kSpendHorizon).horizon, 22.0);
    // Eleven months or fewer: no whole year.
    EXPECT_EQ(solved(plan(0, 11999, 0, 0, 1000), kSpendHorizon).horizon, 0.0);
}

// The months a wealth pays for, also where the logarithms of the closed
// form fall a hair short of a whole month: a wealth worked out for a whole
// number of years gives those years back. The counts are worked out apart
// with exact fractions of the doubles the plan holds (q = b / a rounded,
// as the sum takes it).
TEST(SpendingPlan, HorizonIsTheMonthsTheWealthPaysFor) {
    struct Case {
        double x, ret, growth;
        Int64 years;  // the wealth worked out for this horizon, or 0
        double w;
        Int64 months;
    } cases[] = {
        {3000, 7, 2, 0, 464316.81, 240},
        {1000, 0, 0, 0, 119999, 119},
        {3000, 7, 2, 0, 500000, 272},
        {3500, 8, 1, 20, 463977.8752398119, 240},  // the closed form gives 239.99999999999997
        {3500, 8, 1, 0, 463977.8752393478, 239},   // 1e-12 of it less
        {1000, 4, 0, 1, 11786.963563782896, 12},   // the closed form: 11.999999999999998
        {1000, 4, 0, 0, 11786.963563771107, 11},
    };
    for (const Case& c : cases) {
        if (c.years > 0) {
            EXPECT_EQ(solved(plan(static_cast<double>(c.years), 0, c.ret, c.growth, c.x), kSpendWealth).wealth, c.w);
            EXPECT_EQ(solved(plan(0, c.w, c.ret, c.growth, c.x), kSpendHorizon).horizon, static_cast<double>(c.years));
        }
        EXPECT_EQ(monthsOfSpending(c.w, c.x, monthlyFactor(c.ret), monthlyFactor(c.growth)), c.months) << c.w;
    }
}

// A 1,000-year plan of 100 a month for a wealth of 4e8: Newton's steps on
// the wealth take some 700 steps. Each rate is the root, worked out in
// 50-digit arithmetic.
TEST(SpendingPlan, ThousandYearRatesAreTheirRoots) {
    const SpendingPlan r = solved(plan(1000, 4e8, 0, 0, 100), kSpendReturn);
    EXPECT_NEAR(r.ret, -0.78424199285302910, 1e-10);
    EXPECT_EQ(screens::formatNumber(r.ret, 2), "-0.78");
    const SpendingPlan g = solved(plan(1000, 4e8, 0, 0, 100), kSpendGrowth);
    EXPECT_NEAR(g.growth, 0.79044096281211349, 1e-10);
    EXPECT_EQ(screens::formatNumber(g.growth, 2), "0.79");
}

TEST(SpendingPlan, FactorAgreesWithClosedFormAndSlopeWithDifferences) {
    const double qs[] = {0.5, 0.99, 1.001, 1.3};
    for (double q : qs) {
        for (Int64 N : {12, 240, 1200}) {
            const SpendingFactor f = spendingFactor(q, N);
            const double n = static_cast<double>(N);
            const double closed = (1 - std::pow(q, n)) / (1 - q);
            EXPECT_NEAR(f.value / closed, 1, 1e-11);
            const double h = 1e-7 * q;
            const double slope = ((1 - std::pow(q + h, n)) / (1 - q - h) - (1 - std::pow(q - h, n)) / (1 - q + h)) / (2 * h);
            EXPECT_NEAR(f.slope / slope, 1, 1e-5) << q << " " << N;
            // Its logarithm, worked with the largest term taken out.
            EXPECT_NEAR(lnSpendingFactor(std::log(q), N), std::log(closed), 1e-12) << q << " " << N;
        }
    }
}

// Bisection on the closed form for the monthly rate that spends W.
double bisect(double W, double X, double N, double other, bool forReturn) {
    double lo = -0.9999, hi = 10;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        const double F = X * (forReturn ? closedFactor(mid, other, N) : closedFactor(other, mid, N));
        // F falls as the return rises and rises with the spending growth.
        if ((F > W) == forReturn) lo = mid;
        else hi = mid;
    }
    return (lo + hi) / 2;
}

TEST(SpendingPlan, SolvedRatesMeetTheTargetAsBisectionDoes) {
    struct Case {
        double h, w, other, x;
    } cases[] = {
        {20, 300000, 2, 3000}, {30, 1000000, 3, 4000}, {1, 20000, 0, 1000},
        {1, 1e10, 0, 1},       // a return near -100%: Newton would step below it
        {40, 5000, 2, 3000},   // barely more than the first withdrawal
        {1000, 1e6, 3, 100},
    };
    for (const Case& c : cases) {
        const double N = 12 * c.h;
        const SpendingPlan pr = solved(plan(c.h, c.w, 0, c.other, c.x), kSpendReturn);
        const double r = monthly(pr.ret), g = monthly(c.other);
        EXPECT_NEAR(c.x * closedFactor(r, g, N) / c.w, 1, 1e-4) << c.w;
        const double want = bisect(c.w, c.x, N, g, true);
        EXPECT_NEAR(std::log1p(r), std::log1p(want), 1e-3) << c.w;

        const SpendingPlan pg = solved(plan(c.h, c.w, c.other, 0, c.x), kSpendGrowth);
        const double rr = monthly(c.other), gg = monthly(pg.growth);
        EXPECT_NEAR(c.x * closedFactor(rr, gg, N) / c.w, 1, 1e-4) << c.w;
        EXPECT_NEAR(std::log1p(gg), std::log1p(bisect(c.w, c.x, N, rr, false)), 1e-3) << c.w;
    }
}

// The plan's iteration: the wealth needed and its slope in the unknown
// monthly rate, the sums written term by term.
Iteration spendingIteration(double W, double X, int N, double other, bool forReturn) {
    return planIteration(
        [&](double x) {
            const double r = forReturn ? x : other, g = forReturn ? other : x;
            const double q = (1 + g) / (1 + r);
            double E = 0, S = 0;
            for (int i = 0; i < N; ++i) E += std::pow(q, i);
            for (int j = 1; j < N; ++j) S += j * std::pow(q, j - 1);
            const double dF = forReturn ? -X * (1 + g) / ((1 + r) * (1 + r)) * S : X / (1 + r) * S;
            return std::pair{X * E, dF};
        },
        W, 0.0001, other);
}

// Solves the plan for its rate of return or rate of increase and checks the
// answer; returns it with the iteration's steps.
std::pair<double, int> solvedRate(double h, double w, double other, double x, Int64 choice) {
    const bool forReturn = choice == kSpendReturn;
    const int N = static_cast<int>(12 * h);
    const double m = monthly(other);
    const SpendingPlan p = solved(forReturn ? plan(h, w, 0, other, x) : plan(h, w, other, 0, x), choice);
    const double got = forReturn ? p.ret : p.growth;
    const Iteration it = spendingIteration(w, x, N, m, forReturn);
    const double F = forReturn ? closedFactor(monthly(got), m, N) : closedFactor(m, monthly(got), N);
    expectRoot(got, it, bisect(w, x, N, m, forReturn), x * F, w);
    return {got, it.steps};
}

// Plans whose iteration needs more than 30 steps, or never settles, with
// the rate shown to two decimals (the roots worked out in 40-digit
// arithmetic).
TEST(SpendingPlan, LongOrUnsettledIterationsShowTheRoot) {
    struct Case {
        double h, w, other, x;
        Int64 choice;
        double shown;
    } cases[] = {
        // 43 steps: the iterate -54.97553, the root -54.97546.
        {5, 100000, 7, 100, kSpendReturn, -54.98},
        // 68 steps; the iterate -37.8356 is inside the band, the root is
        // -37.83486.
        {10, 10000000, 2, 3000, kSpendReturn, -37.83},
        {35, 15800000, 11, 235, kSpendReturn, -9.21},  // 591 steps
        {1, 100000, 0, 1000, kSpendReturn, -97.20},  // the first step goes below -100%
        // The iterate 37.8151 is inside the band, the root is 37.81477.
        {20, 5000000, 5, 500, kSpendGrowth, 37.81},
        {20, 20000000, 3, 1000, kSpendGrowth, 40.96},  // 120 steps
        {30, 1e9, 5, 3000, kSpendGrowth, 41.95},  // 643 steps
        {32, 1.12e9, 0, 150, kSpendGrowth, 47.38},  // the first step overflows
    };
    for (const Case& c : cases) {
        const auto [got, steps] = solvedRate(c.h, c.w, c.other, c.x, c.choice);
        EXPECT_TRUE(steps > 30 || steps < 0) << c.w << ": " << steps << " steps";
        EXPECT_EQ(cents(got), cents(c.shown)) << c.w << ": " << got;
    }
}

// Seeded ordinary plans, from a few Newton steps to several hundred.
TEST(SpendingPlan, SeededPlansSolveToTheRoot) {
    forSeededRatePlans([](const SeededRatePlan& p) {
        const double r = monthly(p.forReturn ? p.target : p.other);
        const double g = monthly(p.forReturn ? p.other : p.target);
        const double w = threeDigits(p.x * closedFactor(r, g, 12 * p.h));
        return solvedRate(p.h, w, p.other, p.x, p.forReturn ? kSpendReturn : kSpendGrowth).second;
    });
}

// The wealth needed today month by month: each month's withdrawal, from
// today's on, discounted at the return to today.
double neededMonthByMonth(double X, int N, double r, double g) {
    double needed = 0, withdrawal = X, discount = 1;
    for (int month = 0; month < N; ++month) {
        needed += withdrawal * discount;
        withdrawal *= 1 + g;
        discount /= 1 + r;
    }
    return needed;
}

// Solved rates of ordinary plans show their roots, rounded to the two
// decimals shown, not the first rate within 0.01% of the wealth (`was`, the
// figure that showed then). The roots are worked out in 40-digit
// arithmetic, and again here by bisection on the month-by-month sum.
TEST(SpendingPlan, ShownRatesAreTheRootsRounded) {
    struct Case {
        double h, w, other, x;
        Int64 choice;
        double root;  // annual percent
        const char* shown;
        const char* was;
    } cases[] = {
        {2, 3824.52, 7, 179.27, kSpendReturn, 21.32167238162778, "21.32", "21.31"},
        {22, 1046944.45, 5.07, 1908.78, kSpendReturn, -1.064739180433561, "-1.06", "-1.07"},
        {1, 5880.30, 24.9, 443.17, kSpendReturn, 0.726579637538381, "0.73", "0.71"},
        {25, 850000, 3, 4200, kSpendReturn, 6.561935344379093, "6.56", "6.56"},
        {30, 900000, 2.5, 3500, kSpendReturn, 4.981626772139825, "4.98", "4.98"},
        {3, 29153.60, 2.26, 919.43, kSpendGrowth, -6.455542686868757, "-6.46", "-6.45"},
        {5, 1348469.55, 27, 35458.26, kSpendGrowth, 3.693470780389612, "3.69", "3.70"},
        {3, 17954.82, -5.6, 441.24, kSpendGrowth, 2.494295560739786, "2.49", "2.50"},
        {25, 850000, 5.5, 4200, kSpendGrowth, 1.973560867512753, "1.97", "1.97"},
        {20, 500000, 6, 3000, kSpendGrowth, 1.928049302998043, "1.93", "1.93"},
        // Within 0.01% of the wealth already at equal rates: no Newton step
        // was taken and the other rate showed.
        {20, 720064.80, 5.0055, 3000, kSpendReturn, 5.004551057660903, "5.00", "5.01"},
        {20, 720064.80, 5.0045, 3000, kSpendGrowth, 5.005448941877681, "5.01", "5.00"},
    };
    for (const Case& c : cases) {
        const bool forReturn = c.choice == kSpendReturn;
        const SpendingPlan typed = forReturn ? plan(c.h, c.w, 0, c.other, c.x) : plan(c.h, c.w, c.other, 0, c.x);
        const SpendingPlan p = solved(typed, c.choice);
        const int N = static_cast<int>(12 * c.h);
        const double m = monthly(c.other);
        auto neededAt = [&](double rate) {
            return forReturn ? neededMonthByMonth(c.x, N, rate, m) : neededMonthByMonth(c.x, N, m, rate);
        };
        expectShownRoot(forReturn ? p.ret : p.growth, c.root, c.shown, c.was, neededAt, c.w);
    }
}

TEST(SpendingPlan, NoNewtonStepWhenWealthIsTwelveTimesHorizonTimesSpending) {
    EXPECT_NEAR(solved(plan(20, 720000, 0, 5, 3000), kSpendReturn).ret, 5, 1e-9);
    EXPECT_NEAR(solved(plan(20, 720000, 5, 0, 3000), kSpendGrowth).growth, 5, 1e-9);
}

struct Rejected {
    SpendingPlan p;
    Int64 choice;
    Int64 box;
    std::string message;
};

TEST(SpendingPlan, ChecksInOrder) {
    const Rejected cases[] = {
        {plan(-0.5, 0, 0, 0, 0), kSpendSpending, 1, "The planning horizon cannot be negative!"},
        {plan(-2, 0, 0, 0, 0), kSpendSpending, 1, "The planning horizon cannot be negative!"},
        {plan(0, 0, 0, 0, 0), kSpendSpending, 1, "Please plan over a horizon of at least one year."},
        {plan(0.5, 0, 0, 0, 0), kSpendSpending, 1, "Please plan over a horizon of at least one year."},
        {plan(10.5, 0, 0, 0, 0), kSpendSpending, 1, "Please choose an integer (whole) number for the horizon."},
        {plan(1001, 0, 0, 0, 0), kSpendSpending, 1, "Please plan over a horizon of at most 1,000 years."},
        {plan(10, 0, -100, -100, 0), kSpendSpending, 2, "Please choose a positive value for current wealth."},
        {plan(10, 1, -100, -100, 0), kSpendSpending, 3, "Please choose a rate of return larger than -100%."},
        {plan(10, 1, 0, -100, 0), kSpendSpending, 4, "Please choose a spending growth rate larger than -100%."},
        {plan(10, 1, 0, 0, 0), kSpendWealth, 5, "Please choose a positive value for monthly spending."},
    };
    for (const Rejected& c : cases) {
        const Verdict r = checkSpendingPlan(c.p, c.choice);
        EXPECT_EQ(r.box, c.box) << c.message;
        EXPECT_EQ(r.message, c.message);
    }
    EXPECT_TRUE(checkSpendingPlan(plan(-2, 1, 0, 0, 1), kSpendHorizon).accepted());
    EXPECT_TRUE(checkSpendingPlan(plan(1, 0, 0, 0, 1), kSpendWealth).accepted());
    EXPECT_TRUE(checkSpendingPlan(plan(1, 1, -100, 0, 1), kSpendReturn).accepted());
    EXPECT_TRUE(checkSpendingPlan(plan(1, 1, 0, -100, 1), kSpendGrowth).accepted());
    EXPECT_TRUE(checkSpendingPlan(plan(1, 1, -99.99, -99.99, 0), kSpendSpending).accepted());
}

TEST(SpendingPlan, UnmeetableTargetsEndWithAMessage) {
    const Rejected cases[] = {
        {plan(0, 800000, 7, 2, 3000), kSpendHorizon, 2,
         "This wealth is never used up: its return keeps up with the spending."},
        {plan(0, 9999999999, 0, 0, 0.0000000001), kSpendHorizon, 2,
         "This wealth lasts more than 1,000 years with this spending."},
        {plan(20, 3000, 0, 2, 3000), kSpendReturn, 2, "Please choose a current wealth larger than the monthly spending."},
        {plan(20, 100, 7, 0, 3000), kSpendGrowth, 2, "Please choose a current wealth larger than the monthly spending."},
        {plan(1000, 0, 0, 9999999999, 9999999999), kSpendWealth, 4,
         "Please choose a smaller spending growth rate."},
        // At equal rates the sum is 12: the spending alone is too large.
        {plan(1, 0, 0, 0, 1e308), kSpendWealth, 5, "Please choose a smaller monthly spending."},
        // Rates past the largest double (60-digit bisections on the log of
        // the sum): a growth of 10^656 % to spend 1e300 from 1e-300 a month,
        // a return of 10^487 % where the spending grows at 1e300 % and the
        // wealth is hardly more than today's withdrawal.
        {plan(1, 1e300, 0, 0, 1e-300), kSpendGrowth, 2, "Please choose a smaller current wealth."},
        {plan(1, 1.0000000000000002, 0, 1e300, 1), kSpendReturn, 2, "Please choose a larger current wealth."},
    };
    for (const Rejected& c : cases) {
        ASSERT_TRUE(checkSpendingPlan(c.p, c.choice).accepted()) << c.message;
        SpendingPlan p = c.p;
        const Verdict r = solveSpendingPlan(p, c.choice);
        EXPECT_EQ(r.box, c.box) << c.message;
        EXPECT_EQ(r.message, c.message);
    }
}

// A rate a hair above -100% is a rate: it shows as -100.00%, never as "no
// rate". The roots, by a 60-digit bisection on the log of the plan's sum,
// lie above -100% by the factor 10^k of the annual growth factor shown.
TEST(SpendingPlan, RatesAHairAboveMinusHundredShowAsMinusHundred) {
    const struct {
        SpendingPlan p;
        Int64 choice;
        double log10Factor;  // log10 of 1 + the annual rate at the root
        double below;        // the rate shown lies below it
    } cases[] = {
        // A wealth three trillion times the spending over one year: the
        // root is -99.9999999999973394%.
        {plan(1, 3000, 0, 0, 1e-9), kSpendReturn, -13.575022762605496, -99.99999999999},
        // A wealth a double's last digit above today's withdrawal.
        {plan(1, 1.0000000000000002, 0, 0, 1), kSpendGrowth, -187.84271729432427, -99.99999999999998},
    };
    for (const auto& c : cases) {
        SpendingPlan p = c.p;
        ASSERT_TRUE(checkSpendingPlan(p, c.choice).accepted());
        const Verdict r = solveSpendingPlan(p, c.choice);
        ASSERT_TRUE(r.accepted()) << r.message << " " << c.log10Factor;
        const double rate = c.choice == kSpendReturn ? p.ret : p.growth;
        EXPECT_GE(rate, -100) << c.log10Factor;
        EXPECT_LT(rate, c.below) << c.log10Factor;
    }
}

TEST(SpendingPlan, NeverUsedUpFromTheLimitOfTheClosedForm) {
    // With return 7 and increase 2 the wealth lasts for ever from
    // X (1 + r) / (r - g), about 753,757.
    const double r = monthly(7), g = monthly(2);
    const double limit = 3000 * (1 + r) / (r - g);
    EXPECT_NEAR(limit, 753757, 1);
    EXPECT_GT(monthsOfSpending(limit * 0.999, 3000, 1 + r, 1 + g), 0);
    EXPECT_EQ(monthsOfSpending(limit * 1.0001, 3000, 1 + r, 1 + g), -1);
}

TEST(SpendingPlan, ExtremeInputsGiveFiniteAnswersOrMessages) {
    const double values[] = {0.0000000001, 1, 12, 9999999999};
    const double rates[] = {-99.9999999, -50, 0, 7, 9999999999};
    for (Int64 choice = 0; choice <= 4; ++choice)
        for (double h : {1.0, 1000.0})
            for (double w : values)
                for (double r : rates)
                    for (double g : rates)
                        for (double x : values) {
                            SpendingPlan p = plan(h, w, r, g, x);
                            if (!checkSpendingPlan(p, choice).accepted()) continue;
                            if (!solveSpendingPlan(p, choice).accepted()) continue;
                            const double out[] = {p.horizon, p.wealth, p.ret, p.growth, p.spending};
                            EXPECT_TRUE(std::isfinite(out[choice]))
                                << choice << " " << h << " " << w << " " << r << " " << g << " " << x;
                        }
}

// The wealth needed per dollar of the first withdrawal, sum_i (b / a)^i, in
// long double (whose range reaches past 1e4000) from the plan's own monthly
// factors.
long double wideFactor(double ret, double growth, int N) {
    const long double a = std::pow(1 + 0.01 * ret, 1.0 / 12), b = std::pow(1 + 0.01 * growth, 1.0 / 12);
    long double E = 0;
    for (int i = 0; i < N; ++i) E += std::pow(b / a, static_cast<long double>(i));
    return E;
}

// The sum passes the largest double (spending growing 1e250% a year for 24
// months: about 1e475) while the wealth or the spending is an ordinary
// number.
TEST(SpendingPlan, AnswersWhoseSumPassesTheLargestDouble) {
    const long double E = wideFactor(0, 1e250, 24);
    ASSERT_GT(E, 1e470L);
    const SpendingPlan w = solved(plan(2, 0, 0, 1e250, 1e-300), kSpendWealth);
    EXPECT_NEAR(static_cast<double>(w.wealth / (1e-300L * E)), 1, 1e-12);
    const SpendingPlan x = solved(plan(2, 1e300, 0, 1e250, 0), kSpendSpending);
    EXPECT_NEAR(static_cast<double>(x.spending / (1e300L / E)), 1, 1e-12);
}

// Rates whose plans pass the range of doubles on the way are found; each
// gives the wealth within 0.01%.
TEST(SpendingPlan, RatesFoundBeyondTheRangeOfTheSums) {
    struct Case {
        SpendingPlan p;
        Int64 choice;
    } cases[] = {
        // Spending growing 1e300% a year: the return lies near it.
        {plan(1, 3000, 0, 1e300, 1), kSpendReturn},
        // A wealth 1e280 times a spending of 1e-300 over 10 years.
        {plan(10, 1e-20, 0, 0, 1e-300), kSpendGrowth},
    };
    for (const Case& c : cases) {
        const SpendingPlan p = solved(c.p, c.choice);
        ASSERT_TRUE(std::isfinite(p.ret) && std::isfinite(p.growth));
        const long double W = p.spending * wideFactor(p.ret, p.growth, static_cast<int>(12 * p.horizon));
        EXPECT_NEAR(static_cast<double>(W / p.wealth), 1, 0.0001) << c.p.wealth;
    }
}

}  // namespace
