// Bond results: price by summing the discounted coupons, yield by bisection,
// Macaulay duration by its definition, and the rejections in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "calculators/timevalue/timevalue.h"
#include "app/app.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"
#include "screens/formatting.h"

namespace {

constexpr Int64 kYield = 1;
constexpr Int64 kPrice = 2;

class BondResults : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        w = &shared::MainWindow();
    }
    void TearDown() override { resetApplication(); }

    // Boxes: coupons a year, coupons, coupon, maturation value, then the
    // yield (solving for the price) or the price (solving for the yield).
    void solve(Int64 choice, double k, double n, double c, double M, double given) {
        const double v[4] = {k, n, c, M};
        for (Int64 b = 1; b <= 4; ++b) {
            w->gBoxVal(b) = v[b - 1];
            w->gBoxEntry(b) = 1;
        }
        const Int64 box = choice == kPrice ? 5 : 6;
        w->gBoxVal(box) = given;
        w->gBoxEntry(box) = 1;
        w->gChoice = choice;
        bondResults(*w);
    }

    ScopedTestPlatform tp;
    MainWindow* w = nullptr;
};

// Each coupon and the maturation value discounted one by one.
double priceBySum(double c, double M, int n, double y) {
    double p = M / std::pow(1 + y, n);
    for (int j = 1; j <= n; ++j) p += c / std::pow(1 + y, j);
    return p;
}

// Mean time of the cash flows, weighted by their present values, in years.
double macaulay(double k, double c, double M, int n, double y) {
    double num = n * M / std::pow(1 + y, n), den = M / std::pow(1 + y, n);
    for (int j = 1; j <= n; ++j) {
        num += j * c / std::pow(1 + y, j);
        den += c / std::pow(1 + y, j);
    }
    return num / den / k;
}

// Per-period yield of a bond with c, M >= 0 (its price falls as the yield
// rises), by bisection.
double yieldByBisection(double c, double M, int n, double P) {
    double lo = -1 + 1e-12, hi = 1000;
    for (int i = 0; i < 300; ++i) {
        const double mid = (lo + hi) / 2;
        (priceBySum(c, M, n, mid) > P ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

double cents(double v) { return std::round(100 * v) / 100; }

TEST_F(BondResults, WorkedExamples) {
    struct Case {
        Int64 choice;
        double k, n, c, M, given, result, duration;
    };
    const Case cases[] = {
        {kPrice, 2, 20, 50, 1000, 14.25, 777.05, 6.04},
        {kYield, 2, 20, 50, 1000, 986.75, 10.21, 6.52},
        {kPrice, 2, 20, 50, 1000, 10, 1000.00, 6.54},
        {kYield, 2, 20, 50, 1000, 1000, 10.00, 6.54},
        {kPrice, 1, 10, 0, 1000, 8, 463.19, 10.00},
        {kYield, 1, 10, 0, 1000, 463.19, 8.00, 10.00},
        {kPrice, 1, 5, 100, 1000, 0, 1500.00, 4.33},
        {kYield, 1, 5, 100, 1000, 1500, 0.00, 4.33},
    };
    for (const Case& c : cases) {
        solve(c.choice, c.k, c.n, c.c, c.M, c.given);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        if (c.choice == kPrice) {
            EXPECT_NEAR(w->gPV, c.result, 1e-9) << c.given;
            EXPECT_EQ(w->gBoxVal(6), w->gPV);
            EXPECT_EQ(w->gBoxEntry(6), 1);
        } else {
            EXPECT_NEAR(w->gR, c.result, 0.005) << c.given;
            // The root itself (463.19 is worth 8.00008% over ten years).
            EXPECT_NEAR(w->gR, 100 * c.k * yieldByBisection(c.c, c.M, static_cast<int>(c.n), c.given), 1e-9);
            EXPECT_EQ(w->gBoxVal(5), w->gR);
            EXPECT_EQ(w->gBoxEntry(5), 1);
        }
        EXPECT_NEAR(w->gDuration, c.duration, 0.005) << c.given;
    }
    // At the undiscounted sum the yield is exactly zero.
    solve(kYield, 1, 5, 100, 1000, 1500.00005);
    EXPECT_EQ(w->gR, 0);
}

TEST_F(BondResults, AgreesWithDiscountedSumsAndDefinitions) {
    struct Bond {
        double k;
        int n;
        double c, M, R;
    };
    const Bond bonds[] = {{2, 20, 50, 1000, 14.25}, {1, 30, 70, 1000, 5}, {4, 40, 20, 1000, 9.5},
                          {12, 120, 5, 500, 3},      {1, 10, 0, 1000, 8},  {2, 60, 40, 0, 6},
                          {1, 7, 100, 1000, -3}};
    for (const Bond& b : bonds) {
        const double y = 0.01 * b.R / b.k;
        const double price = cents(priceBySum(b.c, b.M, b.n, y));
        solve(kPrice, b.k, b.n, b.c, b.M, b.R);
        ASSERT_EQ(w->gCheck, -1);
        EXPECT_NEAR(w->gPV, price, 1e-9) << b.R;
        // The weights are the flows' shares of their worth, not of its cents.
        EXPECT_NEAR(w->gDuration, macaulay(b.k, b.c, b.M, b.n, y), 1e-9) << b.R;

        solve(kYield, b.k, b.n, b.c, b.M, price);
        ASSERT_EQ(w->gCheck, -1);
        const double yb = yieldByBisection(b.c, b.M, b.n, price);
        // The root, not a yield within a millionth of the price of it.
        EXPECT_NEAR(w->gR, 100 * b.k * yb, 1e-9) << b.R;
        EXPECT_NEAR(w->gDuration, macaulay(b.k, b.c, b.M, b.n, yb), 1e-5) << b.R;
    }
}

// Yields checked against bisection, never against printed output.
TEST_F(BondResults, YieldIterationFindsTheYieldWhereItUsedToFail) {
    struct Case {
        double k, n, c, M, P;
    };
    const Case cases[] = {
        {1, 2000, 50, 1000, 500},  // the start value was shown: 6.70% for 10.00%
        {1, 1, 100, 0, 1000},      // start below -100%: -90%
        {1, 10, 50, 1000, 2000},   // a negative yield, -3.28%
        {1, 10, 50, 1000, 0.6},    // about 8,333.33%
        {1, 100, 50, 1000, 50.51},
        {2, 20000, 1, 1000, 30},
        {1, 1, 0, 0.001, 0.00091},  // within 0.0001 of its sum, but 9.89%, not 0%
    };
    for (const Case& c : cases) {
        solve(kYield, c.k, c.n, c.c, c.M, c.P);
        ASSERT_EQ(w->gCheck, -1) << c.P << " " << w->gWarning;
        const double yb = yieldByBisection(c.c, c.M, static_cast<int>(c.n), c.P);
        EXPECT_NEAR(w->gR, 100 * c.k * yb, 1e-12 * std::max(100.0, std::fabs(100 * c.k * yb))) << c.n << " " << c.P;
    }
    solve(kYield, 1, 2000, 50, 1000, 500);
    EXPECT_NEAR(w->gR, 10.00, 0.005);
    solve(kYield, 1, 1, 100, 0, 1000);
    EXPECT_NEAR(w->gR, -90.00, 0.005);
    solve(kYield, 1, 10, 50, 1000, 2000);
    EXPECT_NEAR(w->gR, -3.28, 0.005);
    solve(kYield, 1, 10, 50, 1000, 0.6);
    EXPECT_NEAR(w->gR, 8333.33, 0.005);
}

TEST_F(BondResults, NoYieldIsAMessageNotAnAnswer) {
    // A negative maturation value: the price never reaches 100 at any yield
    // (its highest is about 86).
    solve(kYield, 1, 10, 50, 1000, 900);
    const double yield = w->gR;
    solve(kYield, 1, 10, 50, -1000, 100);
    EXPECT_EQ(w->gCheck, 6);
    EXPECT_EQ(w->gWarning, "No yield to maturity gives this price; please choose another.");
    EXPECT_EQ(w->gR, yield);
    EXPECT_EQ(w->gBoxVal(5), yield);
    // With a price it can reach, the same bond has a yield.
    solve(kYield, 1, 10, 50, -1000, 80);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_NEAR(priceBySum(50, -1000, 10, w->gR / 100), 80, 80e-6);
}

TEST_F(BondResults, ABondWithTwoYieldsShowsOne) {
    // Two monthly coupons of 1,476.65 and -2,462.44 at maturity cost 529.10
    // at two yields: with v = 1 / (1 + y), -985.79 v^2 + 1,476.65 v = 529.10,
    // whose roots give 10.5443% and 68.5428% a month. Newton does not settle
    // from its start, and both lie between two rates of the fallback's old
    // grid, 0% and 100% a month: it said there was no yield.
    solve(kYield, 12, 2, 1476.65, -2462.44, 529.10);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    const double a = 1476.65 - 2462.44, b = 1476.65, d = std::sqrt(b * b - 4 * a * -529.10);
    const double low = 1 / ((-b - d) / (2 * a)) - 1, high = 1 / ((-b + d) / (2 * a)) - 1;
    EXPECT_NEAR(1200 * low, 126.53, 0.005);
    EXPECT_NEAR(1200 * high, 822.51, 0.005);
    const double y = w->gR / 1200;
    EXPECT_TRUE(std::fabs(y - low) < 1e-6 || std::fabs(y - high) < 1e-6) << w->gR;
    EXPECT_EQ(cents(priceBySum(1476.65, -2462.44, 2, y)), 529.10);
}

// A price the bond's value only comes near has no yield, however near: the
// search's tolerance (a millionth of the price) is not a root. The value's
// highest points and the yields were worked out with mpmath (50 digits).
// With two coupons c and maturation value M, v = 1 / (1 + y), the price is
// c v + (c + M) v^2.
TEST_F(BondResults, AYieldOnlyWhereThePriceIsMet) {
    const struct {
        const char* what;
        double k, n, c, M, price;
        double yield, other;  // annual percent: the yields, NAN for none
    } cases[] = {
        {"400 v - 400 v^2 peaks at exactly 100, at 100%", 1, 2, 400, -800, 100.00005, NAN, NAN},
        {"a true double root", 1, 2, 400, -800, 100, 100, 100},
        {"just under the peak: v = 0.5 +- 0.0005", 1, 2, 400, -800, 99.9999, 99.800199800196487, 100.20020020020353},
        {"peaks at 8,008.37494 at 22.743997% a year", 12, 36, 570.02, -13305.02, 8008.38, NAN, NAN},
        // Among the subnormal doubles the sum 2c + M is the smallest double,
        // the price within 0.0001 of it, and the value peaks at
        // c^2 / (4 |c + M|) = 1.0017e-321.
        {"subnormal, within 0.0001 of the sum", 1, 2, 4e-321, -8e-321, 1.1e-321, NAN, NAN},
        // Coupons that add up to minus the maturation value are worth 0 at
        // 0%, where the two cancel: above the peak it showed 0.00%.
        {"2 x 400 less 800 is 0 at 0% and peaks at 100", 1, 2, 400, -800, 150, NAN, NAN},
        {"10 x 100 less 1,000 peaks at 258.3873 at 18.395%", 1, 10, 100, -1000, 500, NAN, NAN},
        {"one coupon that the maturation value cancels is worth 0 at any yield", 12, 1, 212.45, -212.45, 2978.57, NAN,
         NAN},
        // Below the peak, v = (2 +- sqrt 2) / 4: 3 -+ 2 sqrt 2 a year.
        {"2 x 400 less 800 at 50", 1, 2, 400, -800, 50, 100 * (3 - 2 * std::sqrt(2.0)), 100 * (3 + 2 * std::sqrt(2.0))},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const double duration = w->gDuration;
        solve(kYield, k.k, k.n, k.c, k.M, k.price);
        if (std::isnan(k.yield)) {
            EXPECT_EQ(w->gCheck, 6);
            EXPECT_EQ(w->gWarning, "No yield to maturity gives this price; please choose another.");
            // Nor a duration at a yield that is none.
            EXPECT_EQ(w->gDuration, duration);
        } else {
            ASSERT_EQ(w->gCheck, -1) << w->gWarning;
            EXPECT_LT(std::min(std::fabs(w->gR - k.yield), std::fabs(w->gR - k.other)), 1e-9) << w->gR;
        }
    }
}

// Prices within 0.0001 of the undiscounted sum n c + M whose yield shows as
// 0.00% but is not 0: the yield is taken at 0, and the duration is the
// flows' at the root, the weighted mean of their times. Durations from
// mpmath (60 digits: the root by bisection, the weights from the closed
// forms of sum v^t and sum t v^t).
TEST_F(BondResults, AYieldTakenAtZeroHasTheDurationAtTheRoot) {
    const struct {
        const char* what;
        double k, n, c, M, P;
        double years, within;
    } cases[] = {
        // Root 0.0009% a year. The duration at 0 over the price, which the
        // flows are not worth there, showed 31,339.28.
        {"subnormal coupons", 4, 100000, -5e-324, 1.05926e-303, 8.44994e-304, 25000.000000000006788, 1e-6},
        // A zero-coupon bond's duration is its maturity at any yield; it
        // showed 25,001.25.
        {"zero coupon", 4, 100000, 0, 1, 0.99995, 25000, 1e-6},
        // Root -0.0013% a year, the duration just above 1/8 year: it showed
        // 0.12, the duration at 0 over the price just below.
        {"on the edge between two figures", 12, 2, 27.08, 0, 54.16009, 0.12500002307974235626, 1e-12},
        // 9 units of the smallest double a year against 33,554,432 of them
        // at maturity, bought for 33,549,462: a root of 5.95e-8% a year, which
        // the search as given, its worths lost among the subnormal doubles,
        // did not find ("no yield").
        {"in units of a subnormal price", 1, 551, -4.4e-323, 1.6578092e-316, 1.65756366e-316, 551.04064818835834629,
         1e-9},
        // The duration at 0, 5,050 / 99.99991 / 2 = 25.2500227250 years,
        // shows as the one at the root, 25.2499925750, and stands.
        {"the same figure at 0", 2, 100, 1, 0, 99.99991, 5050 / 99.99991 / 2, 1e-12},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        solve(kYield, k.k, k.n, k.c, k.M, k.P);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        EXPECT_LT(std::fabs(w->gR), 0.005);
        EXPECT_NEAR(w->gDuration, k.years, k.within);
    }
}

TEST_F(BondResults, RejectionsOnTheirBoxesInOrder) {
    struct Case {
        Int64 choice;
        double k, n, c, M, given;
        Int64 box;
        const char* message;
    };
    const char* kPositive = "Please choose a positive value for the number of coupons per year.";
    const char* kWhole = "The number of coupons per year must be an integer (whole) number.";
    const char* nPositive = "Please choose a positive value for the total number of coupons.";
    const char* nWhole = "The total number of coupons must be an integer (whole) number.";
    const char* nLarge = "The total number of coupons must not be larger than 100,000.";
    const char* cash = "Please choose a postive value for either the coupons or maturation value.";
    const char* price = "The bond's price must be a positive number.";
    const char* yield = "Please choose a yield to maturity that is larger than -100%.";
    const char* high = "The yield to maturity is larger than 10,000%!";
    const char* smaller = "Please choose a smaller interest rate.";
    const char* larger = "Please choose a larger yield to maturity.";
    const char* fewer = "Please choose fewer coupons per year.";
    const char* noDuration = "This bond has no duration at this price; please choose another.";
    const Case cases[] = {
        {kPrice, 0, 20, 50, 1000, 10, 1, kPositive},
        {kPrice, -2, 20, 50, 1000, 10, 1, kPositive},
        {kPrice, -2.5, 20, 50, 1000, 10, 1, kPositive},  // positive tested first
        {kPrice, 2.5, 20, 50, 1000, 10, 1, kWhole},
        // Counts a year are 64-bit integers: 2^63 and more have none.
        {kPrice, 9223372036854775808.0, 20, 50, 1000, 10, 1, fewer},
        {kYield, 1e19, 20, 50, 1000, 900, 1, fewer},
        {kPrice, 1.7e308, 0, 50, 1000, 10, 1, fewer},
        {kPrice, 2, 0, 50, 1000, 10, 2, nPositive},
        {kPrice, 2, -2.5, 50, 1000, 10, 2, nPositive},
        {kPrice, 2, 20.5, 50, 1000, 10, 2, nWhole},
        {kPrice, 2, 100001, 50, 1000, 10, 2, nLarge},
        {kPrice, 2, 20, 0, 0, 10, 3, cash},
        {kPrice, 2, 20, -50, 0, 10, 3, cash},
        {kYield, 2, 20, 50, 1000, 0, 6, price},
        {kYield, 2, 20, 50, 1000, -5, 6, price},
        {kPrice, 2, 20, 50, 1000, -100, 5, yield},
        {kYield, 1, 10, 50, 1000, 0.4, 3, high},
        {kPrice, 1, 100, 50, 1000, 100, 5, smaller},
        {kPrice, 1, 100, 50, 1000, -50, 5, larger},
        // A price past the largest double: (1e308 - 0.7e308) / 1e-8.
        {kPrice, 1, 1, -1e308, 1.7e308, -99.999999, 5, larger},
        // 365 K c passes the largest double; the yield for a price of 1e-300
        // is far above 10,000% all the same.
        {kYield, 365, 12, 1e307, 0, 1e-300, 3, high},
        // Two coupons of -0.5 and 1 at maturity are worth 0 at a yield of 0,
        // where a price of 1e-320 is taken as it; their duration, (1 x -0.5
        // + 2 x 0.5) / 1e-320 = 5e319 periods, passes the largest double.
        {kYield, 1, 2, -0.5, 1, 1e-320, 6, noDuration},
        // Several failing: the first in order.
        {kYield, 0, 0, 0, 0, 0, 1, kPositive},
        {kYield, 2, 1e8, 0, 0, 0, 2, nLarge},
        {kYield, 2, 20, 0, 0, -1, 3, cash},
        {kPrice, 2, 20, 0, 0, -100, 3, cash},
    };
    for (const Case& c : cases) {
        solve(c.choice, c.k, c.n, c.c, c.M, c.given);
        EXPECT_EQ(w->gCheck, c.box) << c.message << " " << c.given;
        EXPECT_EQ(w->gWarning, c.message) << c.given;
    }
}

TEST_F(BondResults, AcceptedAtTheLimits) {
    // Zero-coupon bond, and coupons without a maturation value.
    solve(kPrice, 1, 10, 0, 1000, 8);
    EXPECT_EQ(w->gCheck, -1);
    solve(kPrice, 1, 10, 50, 0, 8);
    EXPECT_EQ(w->gCheck, -1);
    // Solving for the price, box 6 is not read.
    w->gBoxEntry(6) = 0;
    w->gBoxVal(6) = -7;
    solve(kPrice, 2, 20, 50, 1000, 10);
    EXPECT_EQ(w->gCheck, -1);
    solve(kPrice, 1, 100, 50, 1000, 99);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_NEAR(w->gPV, 50.51, 1e-9);
    solve(kPrice, 1, 100, 50, 1000, -49);
    EXPECT_EQ(w->gCheck, -1);
    solve(kPrice, 1, 10, 50, 1000, -99);
    EXPECT_EQ(w->gCheck, -1);
    solve(kPrice, 1, 100000, 1, 1000, 0.01);
    EXPECT_EQ(w->gCheck, -1);
    // The largest count a year below 2^63.
    solve(kPrice, 9223372036854774784.0, 20, 50, 1000, 10);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_EQ(w->gK, 9223372036854774784);
}

// Prices and yields near the ends of the doubles, worked out apart (exactly
// from the doubles, or at 50 digits).
TEST_F(BondResults, PricesAndYieldsNearTheEndsOfTheDoubles) {
    // Two annual coupons of 8e307 and 1e306 at maturity at 1%: 8e307 / 1.01
    // + 8.1e307 / 1.01^2 = 1.5861190079e308, a double, whose hundredfold is
    // not. Its cents do not exist; the duration is (c v + 2 (c + M) v^2) / P
    // = 1.5006 years, not the 0 of an infinite price.
    solve(kPrice, 1, 2, 8e307, 1e306, 1);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_NEAR(w->gPV / 1.586119007940398e+308, 1, 1e-15);
    EXPECT_EQ(w->gBoxVal(6), w->gPV);
    EXPECT_NEAR(w->gDuration, 1.5006180469715698, 1e-12);
    // At a yield of 0 the price is n c + M = 2e308 - 1.5e308, while n c
    // passes the largest double; the weighted flows cancel: 0 years.
    solve(kPrice, 1, 2, 1e308, -1.5e308, 0);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_NEAR(w->gPV / 5e307, 1, 1e-15);
    EXPECT_NEAR(w->gDuration, 0, 1e-12);
    // A zero-coupon bond of 1e306 in 10,000 years bought for the smallest
    // double, 2^-1074: (1e306 / 2^-1074)^(1 / 10000) - 1 = 15.592757%, to
    // within what a price with one digit can tell (about 0.013%); its
    // duration is its maturity.
    solve(kYield, 1, 10000, 0, 1e306, 4.9406564584124654e-324);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_NEAR(w->gR, 15.592756821971400, 0.02);
    EXPECT_NEAR(w->gDuration, 10000, 1e-9);
    // The same price's one digit found from the logarithms, which keep all
    // of theirs: in 604 years (1e306 / 2^-1074)^(1 / 604) - 1 =
    // 1001.2798866807257% (40 digits), where the value's own digits, lost
    // among the subnormal doubles, would take it 0.1% away.
    solve(kYield, 1, 604, 0, 1e306, 4.9406564584124654e-324);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_NEAR(w->gR, 1001.2798866807257, 1e-9);
    // 1e-320 in 1000 years for 1e10: (1e-320 / 1e10)^(1 / 1000) - 1 =
    // -53.226486392%, and 1000 years.
    solve(kYield, 1, 1000, 0, 1e-320, 1e10);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_NEAR(w->gR, -53.226486392004064, 1e-6);
    EXPECT_NEAR(w->gDuration, 1000, 1e-9);
}

// Yields solved from prices where the plain sums pass the range of the
// doubles. The yields solved lie among those at which the bond is worth the
// price within 1e-6 of it; the ranges below are the annual yields of that
// band and the durations over it (the weighted flows over the price), by
// mpmath at 60 digits from the closed forms. Shown to two decimals, yield
// and duration must fall in their ranges.
TEST_F(BondResults, DurationsWhereTheSumsPassTheDoublesLieInTheYieldsBand) {
    struct Case {
        const char* what;
        double k, n, c, M, P;
        double yieldLow, yieldHigh, durationLow, durationHigh;
    };
    const Case cases[] = {
        // Coupons and maturation value each worth some 730 times the price:
        // over the bond's value rather than the price, -36,354,351.04.
        {"nearly cancelling", 2, 100000, 8.54055e-275, -1.8793e+105, 1.3428538e-275, 1.7450252565171,
         1.7450252565226, -36354326.913092, -36354326.812976},
        // Negative coupons each worth 1e7 times the price against a
        // maturation value of 3.4e43: 1,022,298,363.47 was shown.
        {"negative coupons", 4, 669, -1.4761016e-261, 3.42702e+43, 1.3e-268, 741.34484889299, 741.34484889299,
         1022299682.4173, 1022299682.4177},
        {"negative daily coupons", 365, 6402, -2.0225509589e-281, 8.398101e+35, 4.393056666579824e-287,
         4388.8899457867, 4388.8899457867, 67059652.165912, 67059652.165947},
        // Prices among the subnormal doubles, one or a few units of the
        // smallest: 14 x 2^-1074 a year after a price of 2^-1074 is 1300%.
        {"one subnormal unit", 1, 1, 0, 7e-323, 5e-324, 1299.9986000014, 1300.0014000014, 0.999999, 1.000001},
        {"subnormal coupons", 1, 3, 1e-323, 7e-323, 5e-324, 270.52204773065, 270.52246527645, 1.7747600003306,
         1.774764455427},
        // Near the value's turning point: the band's durations run over
        // 0.3 years.
        {"near the turning point", 1, 100000, 1e-310, -2.2006657494156986e-303, 8.099950884458513e-307,
         0.0088284147460665, 0.0088284230794062, -24002.251356915, -24001.949238661},
        // A price of 4.6e-57 is not within 0.0001 of the undiscounted sum
        // 1.7e-54 in any sense that makes the yield 0.
        {"tiny price", 52, 1590, 1.087655057691e-57, 4.69709e-313, 4.62014202224e-57, 1224.1616419944,
         1224.1640903201, 0.10091906351184, 0.10091942872728},
        // Already right: near -100% a period, where the yields that are
        // doubles are too sparse to match the price.
        {"near -100%", 4, 23, 7.0491531e-223, -1.628906e-293, 4.478e+112, -400, -400, 5.74999425, 5.75000575},
        // Already right: a maturation value that cancels the last coupon.
        {"last coupon cancelled", 365, 30, 1e-323, -1e-323, 1.248697202833913, -36499.999999736,
         -36499.999999736, 0.079451975342446, 0.079452134246556},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        solve(kYield, k.k, k.n, k.c, k.M, k.P);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        EXPECT_GE(w->gR, k.yieldLow - 0.005);
        EXPECT_LE(w->gR, k.yieldHigh + 0.005);
        EXPECT_GE(w->gDuration, k.durationLow - 0.005);
        EXPECT_LE(w->gDuration, k.durationHigh + 0.005);
    }
}

// Coupons and prices near the ends of the doubles with up to 100,000
// coupons, whose yield and duration were summed coupon by coupon (15 to
// 60 ms a press, the first four), or whose subnormal coupons lost their
// digits in the plain sum (the shown figure in the comment). Expected: the
// root and the duration there by mpmath (60 digits, Newton on the closed
// forms of sum v^t and sum t v^t from the doubles typed); the durations
// lie far from the edges of their last shown digit.
TEST_F(BondResults, DurationsOfCouponsNearTheEndsOfTheDoubles) {
    const struct {
        const char* what;
        double k, n, c, M, P;
        double yield, years, within;
    } cases[] = {
        {"subnormal coupons, a tiny price", 4, 100000, -2.47033e-323, 5.16875e-127, 3.99648e-314,
         1.7270803269274423238, 25000.003570697946947, 1e-9},
        {"subnormal coupons, a large price", 2, 100000, -1.4822e-323, 6.28532e-305, 3.4848e+137,
         -2.0239946009011261089, 50000, 1e-9},
        {"monthly", 12, 100000, 8.78583e-300, 2.65167e-317, 1.18125e+201, -13.686727642071756779,
         8326.1103183111540539, 1e-9},
        {"a maturation value near the largest double", 2, 68672, 1.99751e-320, 9.29287e+286, 1.0795e-145,
         2.9176488415428461628, 34336, 1e-9},
        // It showed 11,537.06 years.
        {"coupons and maturation value subnormal", 6, 69302, 2.3947e-320, 3.9257e-319, 310.097,
         -6.3468050924050477088, 11537.047822729609317, 1e-6},
        // 16,661.08.
        {"coupons worth most of the price", 6, 100000, 1.36e-320, 5.4e-323, 55208.6, -4.438691654491697842,
         16644.3048330826743, 1e-6},
        // 99,864.80.
        {"yearly", 1, 100000, 1.0021973e-316, 2.0775e-320, 377534, -0.73284163695034146936, 99864.5450769251229,
         1e-6},
        // 256.03: the coupons' ratio to the price is below the smallest
        // double. The yield found is the root to 2e-10 of itself.
        {"daily, against a price near the largest double", 365, 100000, 5.71752e-23, 2.2430580321192593e-321,
         2.63033e+303, -270.90118574058644897, 273.60620417746346688, 1e-3},
        // Negative subnormal coupons against a maturation value that is
        // the price: worth 1e301 times themselves at the root, where the
        // weighted flows over the price pass 1e303 periods and their square
        // weights the largest double. It was refused for a bound on the
        // rounding that passed it too.
        {"weights past the largest double", 12, 84990, -3.26e-303, 4.01475e-301, 4.01475e-301,
         -9.7440687464972921366, 8.873744671719899692273268e+301, 1e-9 * 8.87e301},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        solve(kYield, k.k, k.n, k.c, k.M, k.P);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        EXPECT_NEAR(w->gR, k.yield, 1e-9 * std::fabs(k.yield));
        EXPECT_NEAR(w->gDuration, k.years, k.within);
    }
}

TEST_F(BondResults, DurationThatCannotBeToldIsRefused) {
    struct Case {
        const char* what;
        double k, n, c, M, P;
    };
    const Case cases[] = {
        // Near the value's turning point, where the band's durations run
        // from -140.72 to -127.21 years (mpmath, 60 digits).
        {"too wide a band", 1, 100000, 1e-310, -2.2006657494156986e-303, 8.999855427721853e-307},
        // The duration is 76,552,882,964.27 years across the band (mpmath);
        // its thirteen digits are lost where coupons worth 4.6e7 times the
        // price cancel. 76,552,843,336.66 was shown.
        {"cancelling beyond the digits", 4, 6623, -3.559982269984756e-285, 6.5062151091e+37, 6.505148e-292},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        solve(kYield, k.k, k.n, k.c, k.M, k.P);
        EXPECT_EQ(w->gCheck, 6);
        EXPECT_EQ(w->gWarning, "This bond has no duration at this price; please choose another.");
    }
    // Daily coupons that cancel most of the maturation value at -20.73%: the
    // duration is 699,213,496,828.24 years (mpmath, 150 digits); 830.60 was
    // shown. Its digits are shown right or not at all.
    solve(kYield, 365, 45239, -9.61e-302, 1.69209e-298, 1.69209e-298);
    if (w->gCheck == -1) {
        EXPECT_EQ(screens::formatNumber(w->gDuration, 2), "699,213,496,828.24");
    } else {
        EXPECT_EQ(w->gWarning, "This bond has no duration at this price; please choose another.");
    }
}

TEST_F(BondResults, PlausibilityRejectionKeepsResultsButTakesTheCounts) {
    solve(kPrice, 2, 20, 50, 1000, 14.25);
    const double price = w->gPV, duration = w->gDuration;
    solve(kPrice, 1, 100, 50, 1000, 100);
    ASSERT_EQ(w->gCheck, 5);
    EXPECT_EQ(w->gK, 1);
    EXPECT_EQ(graphModule.gN, 100);
    EXPECT_EQ(w->gName1, "annual ");
    EXPECT_EQ(w->gPV, price);
    EXPECT_EQ(w->gDuration, duration);
    EXPECT_EQ(w->gBoxVal(6), price);
}

TEST_F(BondResults, EveryFigureFromTheFlowsWorthNotItsCents) {
    // Shown in cents, and weighed by what the flows are worth at the yield:
    // a zero-coupon bond's duration is its maturity, however small the
    // bond, also where its price shows as $0.00.
    struct Case {
        double k, n, c, M, R;
        double cents;
    };
    const Case cases[] = {
        {1, 10, 0.05, 1, 6, 0.93},
        {1, 10, 5, 100, 6, 92.64},  // the same bond at 100 times the size
        {2, 40, 0, 1000, 24, 10.75},
        {12, 276, 0, 1, 33.51, 0},   // worth 0.0004996
        {10, 1000, 0, 986.75, 15, 0},  // worth 0.00034
        {10, 100, 0, 986.75, 15, 222.64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " coupons of " << c.c << " and " << c.M << " at " << c.R);
        solve(kPrice, c.k, c.n, c.c, c.M, c.R);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        const double y = 0.01 * c.R / c.k;
        EXPECT_NEAR(w->gPV, c.cents, 1e-9);
        EXPECT_NEAR(w->gWorth, priceBySum(c.c, c.M, static_cast<int>(c.n), y), 1e-12 * w->gWorth);
        const double maturity = c.n / c.k;
        EXPECT_NEAR(w->gDuration, c.c == 0 ? maturity : macaulay(c.k, c.c, c.M, static_cast<int>(c.n), y), 1e-9);
    }
    // 10 coupons of 0.05 and 1 at 6%: the duration is 8.02 years, as at 100
    // times the size, not the 7.99 of a price of $0.93.
    solve(kPrice, 1, 10, 0.05, 1, 6);
    EXPECT_EQ(screens::formatNumber(w->gDuration, 2), "8.02");

    // Refused only where the flows are worth nothing: 1e-300 in a year at
    // 9e31% is worth 1.1e-330, below the smallest double.
    solve(kPrice, 1, 1, 0, 1e-300, 9e31);
    EXPECT_EQ(w->gCheck, 5);
    EXPECT_EQ(w->gWarning, "Please choose a smaller yield to maturity.");
}

TEST_F(BondResults, TenThousandPercentOnlyWhereAYieldAboveItGivesThePrice) {
    // Two coupons of 400 and -800 at maturity are worth 400 v (1 - v),
    // v = 1 / (1 + y): at most 100, at 100%, and 3.92 at 10,000%. Below
    // the coupons' worth there, 3.9996, a price still has a yield under
    // 10,000%: v = (1 + sqrt(1 - P / 100)) / 2.
    for (double P : {3.0, 3.95}) {
        SCOPED_TRACE(P);
        solve(kYield, 1, 2, 400, -800, P);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        const double v = (1 + std::sqrt(1 - P / 100)) / 2;
        EXPECT_NEAR(w->gR, 100 * (1 / v - 1), 1e-9);
    }
    const char* high = "The yield to maturity is larger than 10,000%!";
    const char* none = "No yield to maturity gives this price; please choose another.";
    const struct {
        const char* what;
        double k, n, c, M, P;
        Int64 box;
        const char* message;
    } cases[] = {
        // 1 and -100 at maturity are worth v - 99 v^2, highest at v = 1 /
        // 198 (19,700%): 1 / 396 = 0.00252525... A price of 0.002 at v = (1 +-
        // sqrt(1 - 0.792)) / 198, 13,498% and 36,302%; of 0.0025252 at
        // 19,610% and 19,790%; above the top at none.
        {"below the top", 1, 2, 1, -100, 0.002, 3, high},
        {"just below the top", 1, 2, 1, -100, 0.0025252, 3, high},
        {"just above the top", 1, 2, 1, -100, 0.0025253, 6, none},
        {"far above the top", 1, 2, 1, -100, 0.005, 6, none},
        // The same with -1e308 at maturity: v - 1e308 v^2 is highest at v =
        // 5e-309, 1 + y past the largest double, and worth 2.5e-309 there.
        // 2e-309 at 1 + y = 1.38e308 and 3.6e308.
        {"a top past the largest double", 1, 2, 1, -1e308, 2e-309, 3, high},
        {"above a top past the largest double", 1, 2, 1, -1e308, 3e-309, 6, none},
        // Where the last coupon outweighs a negative maturation value the
        // value falls from above every price: 10 coupons of 50 and -20 at
        // maturity bought for 0.4 yield 12,500% (0.4 = 50 (1 - v^10) / y -
        // 20 v^10).
        {"falling from above every price", 1, 10, 50, -20, 0.4, 3, high},
        // One net flow of 0 or less is worth as much, or less than 0, at
        // every yield.
        {"one coupon that the maturation value cancels", 1, 1, 1, -1, 0.001, 6, none},
        {"one coupon that the maturation value outweighs", 1, 1, 526.70, -1393.79, 0.55, 6, none},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        solve(kYield, k.k, k.n, k.c, k.M, k.P);
        EXPECT_EQ(w->gCheck, k.box);
        EXPECT_EQ(w->gWarning, k.message);
    }
}

// Huge prices put the yield near -100% a period, where the doubles near -1
// are so sparse in 1 + y that the one nearest the root leaves the flows'
// worth far from the price, or where no double above -1 lies as near -100%
// as the root. The yield and the duration are the root's (mpmath, 60
// digits: the root in x = ln(1 + y) by bisection, the weights summed flow
// by flow).
TEST_F(BondResults, YieldsNearMinusHundredPercentAPeriodFromHugePrices) {
    const struct {
        const char* what;
        double k, n, c, M, P;
        double yield, years;
    } cases[] = {
        // 1 + y = 1.4e-15 a period: 6.83, 9.31 and 15.50 years were shown.
        {"1e300", 2, 20, 50, 1000, 1e300, -199.9999999999997168024704, 9.999999999999999966286008},
        {"1e280", 2, 20, 50, 1000, 1e280, -199.9999999999971680247038, 9.999999999999999662860084},
        {"1e299", 2, 20, 50, 1000, 1e299, -199.9999999999996822471455, 9.999999999999999962172279},
        {"the largest price", 2, 20, 50, 1000, 1e308, -199.9999999999998872570328, 9.999999999999999986578218},
        {"quarterly", 4, 40, 25, 1000, 1e300, -399.999984957220555637889, 9.999999999770689320701366},
        // 1 + y = 1.05e-16 and less a period, below 2^-53: no yield had
        // been found.
        {"just below the doubles", 1, 1, 50, 1000, 1e19, -99.9999999999999895, 1},
        {"one coupon", 1, 1, 50, 1000, 1e300, -100, 1},
        {"two coupons", 1, 2, 50, 1000, 1e300, -100, 2},
        {"a last coupon that the maturation value cancels", 12, 3, 1, -1, 1e300, -1200, 1.0 / 6},
        {"zero coupon", 365, 7, 0, 1e-300, 1e308, -36500, 7.0 / 365},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        solve(kYield, k.k, k.n, k.c, k.M, k.P);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        EXPECT_NEAR(w->gR, k.yield, 1e-12 * std::fabs(k.yield));
        EXPECT_NEAR(w->gDuration, k.years, 1e-12 * k.years);
    }
    // 12 coupons at 32 a year: the maturity, 0.375 years, is the edge
    // between two figures, and the duration lies 1.6e-18 short of it
    // (0.3749999999999999984), nearer than the doubles reach.
    solve(kYield, 32, 12, 916.2, 4372.6, 1.14784e190);
    ASSERT_EQ(w->gCheck, -1) << w->gWarning;
    EXPECT_EQ(screens::formatNumber(w->gDuration, 2), "0.37");
}

// A single payment lasts to when it is paid, exactly: a zero-coupon
// bond's maturity, or the first period. Where every flow has the worth's
// sign the duration lies strictly between the first period and the
// maturity. Where either is the edge between two figures, the figure is the
// exact value's (half away from zero), or the one inside, though the sums
// land a unit or more either side of it (and 1/200 or 3/200 is no double).
// Durations from mpmath (420 digits: the yield solved in x = ln(1 + y)
// by bisection, the sums in closed form); gap: maturity less duration.
TEST_F(BondResults, DurationsOnTheEdgeBetweenTwoFigures) {
    const struct {
        Int64 choice;
        double k, n, c, M, given;
        const char* years;
        const char* shown;
    } cases[] = {
        // Gaps of 3.2e-22, 4.6e-35, 2.3e-121 and 5.3e-28 years.
        {kYield, 32, 12, 235.61, 0, 1.75570113e242, "0.37499999999999999999968", "0.37"},
        {kYield, 200, 3, 4894.52, 563.45, 5.1099245e99, "0.015", "0.01"},
        {kYield, 400, 2, 1769.62, 5032.63, 6.82592e267, "0.005", "0.00"},
        {kYield, 200, 5, 4487.23, 6654.81, 8.48291e126, "0.025", "0.02"},
        // Zero-coupon bonds at every scale.
        {kYield, 32, 20, 0, 1.60911e-47, 2.84068e-47, "0.625", "0.63"},
        {kYield, 40, 143, 0, 5.52656e186, 1.25495e188, "3.575", "3.58"},
        {kPrice, 200, 105, 0, 3.98948e-60, -8.13, "0.525", "0.53"},
        {kPrice, 1, 10, 0, 1000, 8, "10", "10.00"},
        // One coupon, and two of which the maturation value cancels the last.
        {kPrice, 200, 1, 5, 100, 7, "0.005", "0.01"},
        {kPrice, 8, 2, 1, -1, 10, "0.125", "0.13"},
        // An ordinary bond keeps its figure.
        {kPrice, 2, 20, 50, 1000, 14.25, "6.0441419738033391284559", "6.04"},
        // Yields, given or solved, whose durations lie within 1e-16 of an
        // edge, nearer than the doubles' rounding tells: the exact yield
        // decides.
        {kPrice, 1, 3, 10, 100, 7.2230441999689265, "2.74499999999999999862041", "2.74"},
        {kPrice, 2, 40, 30, 1000, 6.100045653757465, "11.8550000000000000310818", "11.86"},
        {kPrice, 12, 120, 5, 1000, 4.782448096144806, "7.67499999999999996505328", "7.67"},
        {kYield, 2, 20, 50, 1000, 985.2943068397207, "6.51499999999999998189058", "6.51"},
        {kYield, 1, 30, 70, 1000, 1110.153746093708, "14.0250000000000005885532", "14.03"},
        {kYield, 4, 80, 10, 500, 495.86617294266654, "10.0949999999999999115207", "10.09"},
        // At 0% the duration is a ratio of the flows' sums, here 2.4 periods
        // at 32 a year, 0.075 years exactly, which the sums gave as 0.075 or
        // the double below as the scale changed; a price a little above the
        // flows' sum puts the root below 0% and the duration past 0.075.
        {kPrice, 32, 3, 1, 2, 0, "0.075", "0.08"},
        {kPrice, 32, 3, 7, 14, 0, "0.075", "0.08"},
        {kYield, 32, 3, 1, 2, 5, "0.075", "0.08"},
        {kYield, 32, 3, 0.3, 0.6, 1.5, "0.0750000000000000003083953", "0.08"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.years);
        solve(k.choice, k.k, k.n, k.c, k.M, k.given);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        EXPECT_EQ(screens::formatNumber(w->gDuration, 2), k.shown);
        EXPECT_NEAR(w->gDuration, std::stod(k.years), 1e-12 * std::stod(k.years));
    }
}

TEST_F(BondResults, FrequencyWord) {
    const std::pair<double, const char*> cases[] = {
        {1, "annual "}, {2, "semi-annual "}, {4, "quarterly "}, {12, "monthly "}, {3, ""}};
    for (const auto& [k, word] : cases) {
        solve(kPrice, k, 10, 50, 1000, 8);
        EXPECT_EQ(w->gName1, word) << k;
    }
}

}  // namespace
