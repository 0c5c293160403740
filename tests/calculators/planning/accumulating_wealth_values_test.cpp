// Saving plan arithmetic: the worked examples, the growing-annuity closed
// form, solved rates checked against their roots (worked out in 40-digit
// arithmetic, and by bisection written here), the horizon search by
// counting deposits, and the checks in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "calculators/planning/accumulating_wealth_values.h"
#include "screens/formatting.h"
#include "tests/calculators/planning/rate_solve_checks.h"

namespace {

using namespace planning;

double monthly(double annual) { return std::pow(1 + annual / 100, 1.0 / 12) - 1; }

// End-of-horizon wealth per dollar of the first deposit, in closed form:
// b^N q (q^N - 1) / (q - 1) with q = a / b.
double closedFactor(double r, double g, double N) {
    const double a = 1 + r, b = 1 + g;
    if (a == b) return N * std::pow(a, N);
    const double q = a / b;
    return std::pow(b, N) * q * (std::pow(q, N) - 1) / (q - 1);
}

SavingPlan plan(double h, double x, double growth, double ret, double w) { return {h, x, growth, ret, w}; }

SavingPlan solved(SavingPlan p, Int64 choice) {
    EXPECT_TRUE(checkSavingPlan(p, choice).accepted());
    const Verdict r = solveSavingPlan(p, choice);
    EXPECT_TRUE(r.accepted()) << r.message;
    return p;
}

TEST(SavingPlan, WorkedExamples) {
    EXPECT_NEAR(solved(plan(10, 100, 0, 0, 0), kSaveWealth).wealth, 12000.00, 1e-9);
    EXPECT_NEAR(solved(plan(10, 0, 0, 0, 12000), kSaveSaving).saving, 100.00, 1e-9);
    EXPECT_NEAR(solved(plan(1, 100, 0, 12, 0), kSaveWealth).wealth, 1276.65, 0.005);
    EXPECT_NEAR(solved(plan(10, 100, 5, 7, 0), kSaveWealth).wealth, 21529.41, 0.005);
    EXPECT_NEAR(solved(plan(10, 100, 5, 0, 21529.41), kSaveReturn).ret, 7.00, 0.005);
    EXPECT_NEAR(solved(plan(10, 100, 0, 7, 21529.41), kSaveGrowth).growth, 5.00, 0.005);
    EXPECT_EQ(solved(plan(0, 100, 5, 7, 21529.41), kSaveHorizon).horizon, 10.0);
    // The search counts the deposit made on the day the target is reached.
    EXPECT_EQ(solved(plan(0, 100, 0, 0, 12000), kSaveHorizon).horizon, 119.0 / 12);
}

TEST(SavingPlan, FactorAgreesWithClosedFormAndSlopesWithDifferences) {
    struct Case {
        double ret, growth;
        Int64 N;
    } cases[] = {{7, 5, 120}, {12, 0, 12}, {0, 9, 360}, {-30, 20, 600}, {40, -50, 1200}, {3, 3, 240}};
    for (const Case& c : cases) {
        const double r = monthly(c.ret), g = monthly(c.growth);
        const SavingFactor f = savingFactor(1 + r, 1 + g, c.N);
        const double N = static_cast<double>(c.N);
        EXPECT_NEAR(f.value / closedFactor(r, g, N), 1, 1e-10) << c.ret << " " << c.growth;
        const double h = 1e-6;
        const double dR = (closedFactor(r + h, g, N) - closedFactor(r - h, g, N)) / (2 * h);
        const double dG = (closedFactor(r, g + h, N) - closedFactor(r, g - h, N)) / (2 * h);
        EXPECT_NEAR(f.slopeR / dR, 1, 1e-5);
        EXPECT_NEAR(f.slopeG / dG, 1, 1e-5);
    }
}

// ln of sum_j x^j y^(n-1-j), against the sums worked in 50-digit decimals,
// also where the sum itself passes the largest double; and the ln of the
// saving factor against the month-by-month sum where that is a double.
TEST(SavingPlan, PowerSumLogsAgreeWithTheSumsWorkedOut) {
    struct Case {
        double x, y;
        Int64 n;
        double ln, tol;
    } cases[] = {
        {2, 3, 4, 4.1743872698956371, 1e-15},        // ln(27 + 18 + 12 + 8)
        {3, 2, 4, 4.1743872698956371, 1e-15},        // the same terms
        {0.5, 1, 3, 0.55961578793542269, 1e-15},     // ln 1.75
        {7, 7, 5, 9.3930785086553536, 1e-14},        // 4 ln 7 + ln 5
        {1, 1, 1, 0, 0},
        {1e-300, 1, 5, 0, 0},                        // ln(1 + 1e-300)
        {1e300, 1e-300, 3, 1381.5510557964274, 1e-12},  // 1e-600 + 1 + 1e600
        {2, 1, 2000, 1386.2943611198906, 1e-12},        // 2^2000 - 1
        {1e200, 1, 12000, 5525743.7061671108, 1e-8},    // 1e2399800, all but
    };
    for (const Case& c : cases)
        EXPECT_NEAR(lnPowerSum(std::log(c.x), std::log(c.y), c.n), c.ln, c.tol) << c.x << " " << c.y << " " << c.n;
    // Given by their logs, x and y may lie past the doubles: e^-2000 and 1,
    // two terms, ln(1 + e^-2000) = 0; e^2000 and e^1000 over three terms,
    // 4000 + ln(1 + e^-1000 + e^-2000).
    EXPECT_EQ(lnPowerSum(-2000, 0, 2), 0);
    EXPECT_NEAR(lnPowerSum(2000, 1000, 3), 4000, 1e-12);

    struct Plan {
        double ret, growth;
        Int64 N;
    } plans[] = {{7, 5, 120}, {5, 7, 120}, {12, 0, 12}, {-30, 20, 600}, {40, -50, 1200}, {3, 3, 240}};
    for (const Plan& c : plans) {
        const double a = 1 + monthly(c.ret), b = 1 + monthly(c.growth);
        EXPECT_NEAR(lnSavingFactor(std::log(a), std::log(b), c.N), std::log(savingFactor(a, b, c.N).value), 1e-12)
            << c.ret << " " << c.growth;
    }
}

TEST(SavingPlan, SavingIsWealthOverFactor) {
    const SavingPlan p = solved(plan(30, 0, 3, 8, 1000000), kSaveSaving);
    EXPECT_NEAR(p.saving, 1000000 / closedFactor(monthly(8), monthly(3), 360), 1e-6);
}

// Bisection on the closed form for the monthly rate that gives W.
double bisect(double X, double W, double N, double other, bool forReturn) {
    double lo = -0.999, hi = 10;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        const double F = X * (forReturn ? closedFactor(mid, other, N) : closedFactor(other, mid, N));
        (F < W ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

TEST(SavingPlan, SolvedRatesMeetTheTargetAsBisectionDoes) {
    struct Case {
        double h, x, growth, ret, w;
    } cases[] = {
        {30, 500, 3, 0, 1000000},   {5, 100, 0, 0, 3000},     {1, 100, 0, 0, 5000},
        {40, 10, 0, 0, 9999999999}, {1000, 1, 2, 0, 1e9},     {20, 1000, 10, 0, 100000},
    };
    for (const Case& c : cases) {
        const double N = 12 * c.h;
        const SavingPlan p = solved(plan(c.h, c.x, c.growth, 0, c.w), kSaveReturn);
        const double want = bisect(c.x, c.w, N, monthly(c.growth), true);
        const double got = monthly(p.ret);
        EXPECT_NEAR(c.x * closedFactor(got, monthly(c.growth), N) / c.w, 1, 0.001) << c.w;
        EXPECT_NEAR(std::log1p(got), std::log1p(want), 1e-3) << c.w;
    }
    // The growth rate, with a return of 6%.
    const double W[] = {50000, 200000, 20000};
    for (double w : W) {
        const SavingPlan p = solved(plan(10, 100, 0, 6, w), kSaveGrowth);
        const double got = monthly(p.growth);
        EXPECT_NEAR(100 * closedFactor(monthly(6), got, 120) / w, 1, 0.001) << w;
        EXPECT_NEAR(got, bisect(100, w, 120, monthly(6), false), 1e-3);
    }
}

// The plan's iteration: the wealth and its slope in the unknown monthly
// rate, the sums written term by term.
Iteration savingIteration(double X, double W, int N, double other, bool forReturn) {
    return planIteration(
        [&](double x) {
            const double r = forReturn ? x : other, g = forReturn ? other : x;
            double F = 0, dF = 0;
            for (int k = 1; k <= N; ++k) {
                F += X * std::pow(1 + r, k) * std::pow(1 + g, N - k);
                dF += forReturn ? X * k * std::pow(1 + r, k - 1) * std::pow(1 + g, N - k)
                                : X * (N - k) * std::pow(1 + r, k) * std::pow(1 + g, N - k - 1);
            }
            return std::pair{F, dF};
        },
        W, 0.001, other);
}

// Solves the plan for its growth rate or rate of return and checks the
// answer; returns it with the iteration's steps.
std::pair<double, int> solvedRate(double h, double x, double other, double w, Int64 choice) {
    const bool forReturn = choice == kSaveReturn;
    const int N = static_cast<int>(12 * h);
    const double m = monthly(other);
    const SavingPlan p = solved(forReturn ? plan(h, x, other, 0, w) : plan(h, x, 0, other, w), choice);
    const double got = forReturn ? p.ret : p.growth;
    const Iteration it = savingIteration(x, w, N, m, forReturn);
    const double F = forReturn ? closedFactor(monthly(got), m, N) : closedFactor(m, monthly(got), N);
    expectRoot(got, it, bisect(x, w, N, m, forReturn), x * F, w);
    return {got, it.steps};
}

// Plans whose iteration needs more than 30 steps, or never settles, with
// the rate shown to two decimals (the roots worked out in 40-digit
// arithmetic).
TEST(SavingPlan, LongOrUnsettledIterationsShowTheRoot) {
    struct Case {
        double h, x, other, w;
        Int64 choice;
        double shown;
    } cases[] = {
        // 34 steps: the iterate 25.5684 and the root 25.5682.
        {20, 1000, 0, 5000000, kSaveReturn, 25.57},
        {36, 30, 3, 25000000, kSaveReturn, 30.97},  // 597 steps
        // 40 steps; the iterate 66.1915 is inside the band, the root is
        // 66.18498.
        {10, 250, 2, 1000000, kSaveReturn, 66.18},
        {40, 100, 8, 2e11, kSaveReturn, 56.54},  // the first step overflows
        {30, 5500, 13, 2.4e10, kSaveGrowth, 46.56},  // 352 steps
        {10, 500, 5, 2000000, kSaveGrowth, 65.78},
        {15, 12, 4, 358000, kSaveGrowth, 59.32},
        {40, 2000, -4, 2e12, kSaveGrowth, 54.97},  // the first step overflows
    };
    for (const Case& c : cases) {
        const auto [got, steps] = solvedRate(c.h, c.x, c.other, c.w, c.choice);
        EXPECT_TRUE(steps > 30 || steps < 0) << c.w << ": " << steps << " steps";
        EXPECT_EQ(cents(got), cents(c.shown)) << c.w << ": " << got;
    }
}

// Seeded ordinary plans, from a few Newton steps to several hundred.
TEST(SavingPlan, SeededPlansSolveToTheRoot) {
    forSeededRatePlans([](const SeededRatePlan& p) {
        const double r = monthly(p.forReturn ? p.target : p.other);
        const double g = monthly(p.forReturn ? p.other : p.target);
        const double w = threeDigits(p.x * closedFactor(r, g, 12 * p.h));
        return solvedRate(p.h, p.x, p.other, w, p.forReturn ? kSaveReturn : kSaveGrowth).second;
    });
}

// End-of-horizon wealth month by month: each month's deposit joins the
// balance at the start of the month, and the balance earns a month's return.
double wealthMonthByMonth(double X, int N, double r, double g) {
    double balance = 0, deposit = X;
    for (int month = 0; month < N; ++month) {
        balance = (balance + deposit) * (1 + r);
        deposit *= 1 + g;
    }
    return balance;
}

// Solved rates of ordinary plans show their roots, rounded to the two
// decimals shown, not the first rate within 0.1% of the wealth (`was`, the
// figure that showed then). The roots are worked out in 40-digit
// arithmetic, and again here by bisection on the month-by-month balance.
TEST(SavingPlan, ShownRatesAreTheRootsRounded) {
    struct Case {
        double h, x, other, w;
        Int64 choice;
        double root;  // annual percent
        const char* shown;
        const char* was;
    } cases[] = {
        // 9 years of 1,172.30 a month growing 3.1% a year, to 198,445.62.
        {9, 1172.30, 3.1, 198445.62, kSaveReturn, 7.030719782106303, "7.03", "7.04"},
        {6, 1697.47, -5.4, 68711.27, kSaveReturn, -12.95558185019362, "-12.96", "-12.93"},
        {31, 37.12, 24, 3124809.03, kSaveReturn, 11.33352535129636, "11.33", "11.34"},
        {30, 500, 3, 1000000, kSaveReturn, 8.187378485558508, "8.19", "8.19"},
        {40, 250, 2, 1200000, kSaveReturn, 8.61701549920634, "8.62", "8.62"},
        {1, 638.15, 7, 8316.21, kSaveGrowth, 10.50674535739303, "10.51", "10.54"},
        {8, 3049.99, 17.6, 931501.82, kSaveGrowth, 13.42385640519034, "13.42", "13.43"},
        {25, 800, 6.5, 750000, kSaveGrowth, 2.540205393350648, "2.54", "2.54"},
        {18, 400, 5, 250000, kSaveGrowth, 7.117639013958463, "7.12", "7.12"},
        // Within 0.1% of the wealth already at equal rates: no Newton step
        // was taken and the other rate showed.
        {10, 100, 4, 17778.92, kSaveReturn, 4.018558113348806, "4.02", "4.00"},
        {10, 100, 4, 17778.92, kSaveGrowth, 4.018869948416202, "4.02", "4.00"},
    };
    for (const Case& c : cases) {
        const bool forReturn = c.choice == kSaveReturn;
        const SavingPlan typed = forReturn ? plan(c.h, c.x, c.other, 0, c.w) : plan(c.h, c.x, 0, c.other, c.w);
        const SavingPlan p = solved(typed, c.choice);
        const int N = static_cast<int>(12 * c.h);
        const double m = monthly(c.other);
        auto wealthAt = [&](double rate) {
            return forReturn ? wealthMonthByMonth(c.x, N, rate, m) : wealthMonthByMonth(c.x, N, m, rate);
        };
        expectShownRoot(forReturn ? p.ret : p.growth, c.root, c.shown, c.was, wealthAt, c.w);
    }
}

TEST(SavingPlan, NoNewtonStepWhenTheStartMeetsTheTarget) {
    // At equal monthly rates the wealth is N X (1 + r)^N: solving for either
    // rate starts on the answer and gives back the other rate as it stands.
    const double m = monthly(4);
    const double W = 100 * 120 * std::pow(1 + m, 120.0);
    EXPECT_NEAR(solved(plan(10, 100, 4, 0, W), kSaveReturn).ret, 4, 1e-9);
    EXPECT_NEAR(solved(plan(10, 100, 0, 4, W), kSaveGrowth).growth, 4, 1e-9);
}

TEST(SavingPlan, HorizonSearchCountsDeposits) {
    // Brute force: the balance after each deposit, until it reaches W.
    struct Case {
        double x, growth, ret, w;
    } cases[] = {{100, 5, 7, 50000}, {250, 0, 10, 1e6}, {100, 0, 0, 100}, {100, 0, 0, 50}, {1, -10, 15, 1e4}};
    for (const Case& c : cases) {
        const double r = monthly(c.ret), g = monthly(c.growth);
        Int64 n = 0;
        while (c.x * closedFactor(r, g, static_cast<double>(n + 1)) / (1 + r) < c.w * (1 - 1e-12)) ++n;
        EXPECT_EQ(monthsToReach(c.x, 1 + r, 1 + g, c.w), n) << c.w;
        EXPECT_EQ(solved(plan(0, c.x, c.growth, c.ret, c.w), kSaveHorizon).horizon, static_cast<double>(n) / 12);
    }
}

// 1,000-year plans of 100 a month: for a wealth of 4e8 Newton's steps on the
// wealth take some 640 steps, for 1e20 the first leaves the doubles. Each
// rate is the root, worked out in 50-digit arithmetic.
TEST(SavingPlan, ThousandYearRatesAreTheirRoots) {
    struct Case {
        double w;
        Int64 choice;
        double root;  // annual percent
        const char* shown;
    } cases[] = {
        {4e8, kSaveReturn, 0.79036524804614042, "0.79"},
        {4e8, kSaveGrowth, 0.79044096281211349, "0.79"},
        {1e20, kSaveReturn, 3.6267635472927418, "3.63"},
        {1e20, kSaveGrowth, 3.6270800917288827, "3.63"},
    };
    for (const Case& c : cases) {
        const SavingPlan p = solved(plan(1000, 100, 0, 0, c.w), c.choice);
        const double got = c.choice == kSaveReturn ? p.ret : p.growth;
        EXPECT_NEAR(got, c.root, 1e-10) << c.w << " " << c.choice;
        EXPECT_EQ(screens::formatNumber(got, 2), c.shown) << c.w << " " << c.choice;
    }
}

// The horizon is the month in which the balance reaches the wealth, also
// where the balance added up in doubles falls a hair short of it. The
// counts are worked out apart with exact fractions: of the amounts as typed
// where both rates are 0, else of the doubles the plan holds (the monthly
// factors a and b written out, the wealth a double at or just below the
// exact balance after the deposit of month `months` + 1).
TEST(SavingPlan, HorizonIsTheMonthTheBalanceReachesTheWealth) {
    struct Typed {
        double x, growth, ret, w;
        Int64 months;
    } typed[] = {
        {1485.10, 0, 0, 72769.90, 48},  // 49 deposits; the sum of doubles is 1.5e-11 short
        {100, 0, 0, 12000, 119},
        {100, 5, 7, 21529.41, 120},
        {0.1, 0, 0, 12, 119},    // 120 deposits; the doubles add up to 12 less 1.8e-14
        {0.3, 0, 0, 3.6, 11},    // 12 deposits; as doubles 12 x 0.3 falls 2.2e-16 short of 3.6
        {250, 0, 0, 3000.01, 12},  // a cent more than 12 deposits: the 13th
    };
    for (const Typed& c : typed)
        EXPECT_EQ(solved(plan(0, c.x, c.growth, c.ret, c.w), kSaveHorizon).horizon, static_cast<double>(c.months) / 12)
            << c.x << " " << c.w;

    struct Exact {
        double x, a, b, w;
        Int64 months;
    } exact[] = {
        // Growth 5%, return 8%: the balance after 42 deposits, rounded down.
        {3118.28, 0x1.01a5a91ce768ep+0, 0x1.010b0074691ecp+0, 0x1.3d39a034f4d31p+17, 41},
        // 1e-12 of it more: the next month, whatever the rounding.
        {3118.28, 0x1.01a5a91ce768ep+0, 0x1.010b0074691ecp+0, 162419.25161626184, 42},
        // Return 6%, 264 deposits.
        {3541.71, 0x1.013efff27d61ep+0, 1, 0x1.ce7e8b9dbe2efp+20, 263},
        {3541.71, 0x1.013efff27d61ep+0, 1, 1894376.7260133456, 264},
    };
    for (const Exact& c : exact) EXPECT_EQ(monthsToReach(c.x, c.a, c.b, c.w), c.months) << c.w;
}

struct Rejected {
    SavingPlan p;
    Int64 choice;
    Int64 box;
    std::string message;
};

TEST(SavingPlan, ChecksInOrder) {
    const Rejected cases[] = {
        {plan(-2, 0, 0, 0, 0), kSaveWealth, 1, "The planning horizon cannot be negative!"},
        {plan(0, 100, 0, 0, 0), kSaveWealth, 1, "Please plan over a horizon of at least one year."},
        {plan(0.5, 100, 0, 0, 0), kSaveWealth, 1, "Please plan over a horizon of at least one year."},
        {plan(10.5, 100, 0, 0, 0), kSaveWealth, 1, "Please choose an integer (whole) number for the horizon."},
        {plan(1001, 100, 0, 0, 0), kSaveWealth, 1, "Please plan over a horizon of at most 1,000 years."},
        {plan(9999999999, 100, 0, 0, 0), kSaveWealth, 1, "Please plan over a horizon of at most 1,000 years."},
        {plan(10, 0, -100, 0, 0), kSaveWealth, 2, "You won't accumulate wealth unless your savings are positive."},
        {plan(10, 100, -100, -100, 0), kSaveWealth, 3, "Please choose a growth rate larger than -100%."},
        {plan(10, 100, 0, -100, 0), kSaveWealth, 4, "Please choose a rate of return larger than -100%."},
        {plan(10, 100, 0, 0, 0), kSaveSaving, 5, "Please choose a positive value for wealth at the end of the horizon."},
    };
    for (const Rejected& c : cases) {
        const Verdict r = checkSavingPlan(c.p, c.choice);
        EXPECT_EQ(r.box, c.box) << c.message;
        EXPECT_EQ(r.message, c.message);
    }
}

TEST(SavingPlan, TheSolvedQuantityIsNotChecked) {
    EXPECT_TRUE(checkSavingPlan(plan(-2, 100, 0, 0, 1000), kSaveHorizon).accepted());
    EXPECT_TRUE(checkSavingPlan(plan(1, 0, 0, 0, 1000), kSaveSaving).accepted());
    EXPECT_TRUE(checkSavingPlan(plan(1, 100, -100, 0, 1000), kSaveGrowth).accepted());
    EXPECT_TRUE(checkSavingPlan(plan(1, 100, 0, -100, 1000), kSaveReturn).accepted());
    EXPECT_TRUE(checkSavingPlan(plan(1, 100, 0, 0, 0), kSaveWealth).accepted());
    EXPECT_TRUE(checkSavingPlan(plan(1, 100, -99.99, -99.99, 0), kSaveWealth).accepted());
    EXPECT_TRUE(checkSavingPlan(plan(1000, 100, 0, 0, 0), kSaveWealth).accepted());
}

TEST(SavingPlan, FirstDepositAtTargetGivesHorizonZero) {
    EXPECT_EQ(solved(plan(0, 1000, 0, 0, 1000), kSaveHorizon).horizon, 0.0);
    EXPECT_EQ(solved(plan(0, 5000, 3, 3, 1000), kSaveHorizon).horizon, 0.0);
}

// Targets that no finite answer meets end with a message on the box most
// responsible, and leave the plan as it was.
TEST(SavingPlan, UnreachableTargetsEndWithAMessage) {
    const Rejected cases[] = {
        // The balance tends to a limit below the target.
        {plan(0, 100, -50, -50, 1000), kSaveHorizon, 5,
         "Please choose a wealth that is reached within 1,000 years."},
        {plan(0, 0.0000000001, 0, 0, 9999999999), kSaveHorizon, 5,
         "Please choose a wealth that is reached within 1,000 years."},
        {plan(10, 100, 0, 7, 150), kSaveGrowth, 5,
         "Please choose a wealth larger than the first deposit grows to."},
        {plan(1000, 9999999999, 0, 9999999999, 0), kSaveWealth, 4,
         "Please choose a smaller rate of return."},
        {plan(1000, 9999999999, 9999999999, 0, 0), kSaveWealth, 3,
         "Please choose a smaller growth rate of saving."},
        {plan(1000, 0, -99.9999999, -99.9999999, 9999999999), kSaveSaving, 1,
         "The saving is too large to compute; please choose a shorter horizon."},
        // The saving alone takes the wealth past the largest double, the
        // rates being 0.
        {plan(1, 1e308, 0, 0, 0), kSaveWealth, 2, "Please choose a smaller monthly saving."},
        // Over one year, at rates a hair above -100%, the sum is about
        // 1.6e-15: no shorter horizon makes room for a wealth of 1e308.
        {plan(1, 0, -99.99999999999999, -99.99999999999999, 1e308), kSaveSaving, 5,
         "Please choose a smaller wealth at the end of the horizon."},
        // A saving of 1e-300 grows to 1e300 in one year only at a return of
        // 10^602 % (50-digit bisection on the sum), past the largest double:
        // the wealth is to change, not "no rate".
        {plan(1, 1e-300, 0, 0, 1e300), kSaveReturn, 5, "Please choose a smaller wealth at the end of the horizon."},
        {plan(1, 1e-300, 0, 0, 1e300), kSaveGrowth, 5, "Please choose a smaller wealth at the end of the horizon."},
    };
    for (const Rejected& c : cases) {
        ASSERT_TRUE(checkSavingPlan(c.p, c.choice).accepted()) << c.message;
        SavingPlan p = c.p;
        const Verdict r = solveSavingPlan(p, c.choice);
        EXPECT_EQ(r.box, c.box) << c.message;
        EXPECT_EQ(r.message, c.message);
        if (c.box >= 0) {
            EXPECT_EQ(p.horizon, c.p.horizon);
            EXPECT_EQ(p.wealth, c.p.wealth);
        }
    }
}

// A rate a hair above -100% is a rate: it shows as -100.00%, never as "no
// rate". The roots, by a 60-digit bisection on the log of the plan's sum,
// lie above -100% by the factor 10^k of the annual growth factor shown.
TEST(SavingPlan, RatesAHairAboveMinusHundredShowAsMinusHundred) {
    const struct {
        SavingPlan p;
        Int64 choice;
        double log10Factor;  // log10 of 1 + the annual rate at the root
    } cases[] = {
        // The root is -99.999999999999999725%.
        {plan(43, 1191.03, 15.02, 0, 17209.45), kSaveReturn, -17.560460939831094},
        {plan(1, 1, 0, 0, 1e-9), kSaveReturn, -108.00000000521153},
        {plan(1, 3000, 0, 0, 3000.0001), kSaveGrowth, -89.725455219812286},
        {plan(1000, 9999999999, 9999999999, 0, 0.0000000001), kSaveReturn, -96232.000051589364},
        // A monthly factor of e^-19801, below the smallest double (the sum
        // is a b^(N - 1) to all digits there).
        {plan(1000, 1e300, 1e10, 0, 1e-300), kSaveReturn, -103192.00005211099},
    };
    for (const auto& c : cases) {
        SavingPlan p = c.p;
        ASSERT_TRUE(checkSavingPlan(p, c.choice).accepted());
        const Verdict r = solveSavingPlan(p, c.choice);
        ASSERT_TRUE(r.accepted()) << r.message << " " << c.log10Factor;
        const double rate = c.choice == kSaveReturn ? p.ret : p.growth;
        // 100 x (10^k - 1) is -100 to the digits a double holds.
        EXPECT_GE(rate, -100) << c.log10Factor;
        EXPECT_LT(rate, -99.99999999999998) << c.log10Factor;
    }
}

// Extreme typed values: every accepted answer is a finite number.
TEST(SavingPlan, ExtremeInputsGiveFiniteAnswersOrMessages) {
    const double values[] = {0.0000000001, 1, 12, 9999999999};
    const double rates[] = {-99.9999999, -50, 0, 7, 9999999999};
    for (Int64 choice = 0; choice <= 4; ++choice)
        for (double h : {1.0, 1000.0})
            for (double x : values)
                for (double g : rates)
                    for (double r : rates)
                        for (double w : values) {
                            SavingPlan p = plan(h, x, g, r, w);
                            if (!checkSavingPlan(p, choice).accepted()) continue;
                            const Verdict rej = solveSavingPlan(p, choice);
                            if (!rej.accepted()) continue;
                            const double out[] = {p.horizon, p.saving, p.growth, p.ret, p.wealth};
                            EXPECT_TRUE(std::isfinite(out[choice]))
                                << choice << " " << h << " " << x << " " << g << " " << r << " " << w;
                        }
}

// The wealth per dollar of the first deposit, sum_k a^k b^(N - k), in long
// double (whose range reaches past 1e4000) from the plan's own monthly
// factors.
long double wideFactor(double growth, double ret, int N) {
    const long double a = std::pow(1 + 0.01 * ret, 1.0 / 12), b = std::pow(1 + 0.01 * growth, 1.0 / 12);
    long double S = 0;
    for (int k = 1; k <= N; ++k) S += std::pow(a, static_cast<long double>(k)) * std::pow(b, static_cast<long double>(N - k));
    return S;
}

// The sum passes the largest double (a return of 1e250% a year is a monthly
// factor of about 5e20, 24 months of it 1e496) while the wealth or the
// saving is an ordinary number.
TEST(SavingPlan, AnswersWhoseSumPassesTheLargestDouble) {
    const long double S = wideFactor(0, 1e250, 24);
    ASSERT_GT(S, 1e490L);
    const SavingPlan w = solved(plan(2, 1e-300, 0, 1e250, 0), kSaveWealth);
    EXPECT_NEAR(static_cast<double>(w.wealth / (1e-300L * S)), 1, 1e-12);
    const SavingPlan x = solved(plan(2, 0, 0, 1e250, 1e300), kSaveSaving);
    EXPECT_NEAR(static_cast<double>(x.saving / (1e300L / S)), 1, 1e-12);
}

// Rates whose plans pass the range of doubles on the way, or lie near the
// largest rate a box holds, are found; each gives the wealth within 0.1%.
TEST(SavingPlan, RatesFoundBeyondTheRangeOfTheSums) {
    struct Case {
        SavingPlan p;
        Int64 choice;
    } cases[] = {
        // A deposit of 1e-300 at a return of 1e300%: growth near the return.
        {plan(1, 1e-300, 0, 1e300, 3000), kSaveGrowth},
        // A return near 1e300% for a wealth of 1e300 times the deposits.
        {plan(1, 1e-300, 1e250, 0, 1), kSaveReturn},
        // Only a rate just above -100% gives a wealth 10% above the first
        // year's deposits: -99.9999999999%, which its box still holds.
        {plan(1, 3000, 0, 0, 3300), kSaveGrowth},
    };
    for (const Case& c : cases) {
        const SavingPlan p = solved(c.p, c.choice);
        ASSERT_TRUE(std::isfinite(p.growth) && std::isfinite(p.ret));
        EXPECT_GT(c.choice == kSaveGrowth ? p.growth : p.ret, -100);
        const long double F = p.saving * wideFactor(p.growth, p.ret, static_cast<int>(12 * p.horizon));
        EXPECT_NEAR(static_cast<double>(F / p.wealth), 1, 0.001) << c.p.wealth;
    }
}

}  // namespace
