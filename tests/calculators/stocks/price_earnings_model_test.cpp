// Price/earnings model: the end price from the benchmark's growth, and the
// implicit return against bisection on the present value of the dividends
// and the end price, written out here year by year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "calculators/stocks/price_earnings_model.h"

namespace {

using stocks::PriceEarningsInput;
using stocks::PriceEarningsResult;

// Present value at annual return r (percent) of the dividends, the partial
// last year's share and the end price.
double presentValue(const PriceEarningsInput& in, double r) {
    const double T = in.horizon;
    const double G = 1 + in.dividendGrowth / 100, d = 1 + r / 100;
    double pv = 0;
    int i = 1;
    for (; i <= T; ++i) pv += in.yield * std::pow(G, i - 1) / std::pow(d, i);
    const double whole = i - 1;
    if (T > whole) pv += (T - whole) * in.yield * std::pow(G, T - 1) / std::pow(d, T);
    const double end = 100 / in.ratioNow * std::pow(1 + in.benchmarkGrowth / 100, T) * in.ratioEnd;
    return pv + end / std::pow(d, T);
}

double rateByBisection(const PriceEarningsInput& in) {
    double lo = -100 + 1e-12, hi = 1e6;
    for (int k = 0; k < 300; ++k) {
        const double mid = (lo + hi) / 2;
        (presentValue(in, mid) > 100 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

PriceEarningsResult solve(const PriceEarningsInput& in) {
    PriceEarningsResult out;
    const Verdict c = stocks::priceEarnings(in, out);
    EXPECT_TRUE(c.accepted()) << c.message;
    return out;
}

TEST(PriceEarnings, WorkedExamples) {
    struct Case {
        PriceEarningsInput in;
        double end, rate;  // as shown, 2 decimals
    };
    const Case cases[] = {
        {{10, 3, 5, 5, 20, 20}, 162.89, 8.00},
        {{5, 4, 0, 0, 10, 10}, 100.00, 4.00},
        {{7.5, 3, 5, 5, 20, 15}, 108.14, 4.44},
        {{0.5, 3, 5, 5, 20, 20}, 102.47, 8.02},
        {{10, 3, 5, 5, 20, 0}, 0.00, -13.95},
    };
    for (const Case& c : cases) {
        const PriceEarningsResult res = solve(c.in);
        EXPECT_EQ(res.priceNow, 100);
        EXPECT_NEAR(res.priceEnd, 100 / c.in.ratioNow * std::pow(1 + c.in.benchmarkGrowth / 100, c.in.horizon) * c.in.ratioEnd,
                    1e-9);
        EXPECT_NEAR(res.priceEnd, c.end, 0.005);
        EXPECT_NEAR(res.rate, c.rate, 0.005);
        // The root, not only a return whose present value is within 0.0001
        // of 100.
        EXPECT_NEAR(presentValue(c.in, res.rate), 100, 1e-11);
        EXPECT_NEAR(res.rate, rateByBisection(c.in), 1e-10);
    }
}

// The return shown is the root of F(r) = 100: Newton's first return within
// 0.0001 of 100 is carried on to it. Roots by mpmath at 40 digits from the
// model's sums, checked here again against bisection on the present value
// written out year by year. The worked examples show the same figures as
// before; the others' first return within the tolerance showed one cent
// less.
TEST(PriceEarnings, ReturnIsTheRoot) {
    struct Case {
        PriceEarningsInput in;
        double root;  // mpmath
        const char *tolerated, *shown;
    };
    const Case cases[] = {
        {{10, 3, 5, 5, 20, 20}, 8, "8.00", "8.00"},
        {{5, 4, 0, 0, 10, 10}, 4, "4.00", "4.00"},
        {{7.5, 3, 5, 5, 20, 15}, 4.43842803678397, "4.44", "4.44"},
        {{0.5, 3, 5, 5, 20, 20}, 8.02142857142857, "8.02", "8.02"},
        {{10, 3, 5, 5, 20, 0}, -13.9476868307758, "-13.95", "-13.95"},
        {{1, 3, 0, 10, 40, 5}, -83.25, "-83.25", "-83.25"},
        {{5.23, 7.3, 14, -1.9, 11, 9}, 5.20500233115083, "5.20", "5.21"},
        {{8, 5.9, -0.53, 6, 21, 18.3}, 9.29500141317088, "9.29", "9.30"},
        {{13, 5.35, 14, 9, 18.5, 30}, 18.7050089905474, "18.70", "18.71"},
        {{0.4, 5.64, 0, 6.6, 10, 39.8}, 3315.44544982709, "3315.44", "3315.45"},
        {{0.32, 7.1, 3, 1.94, 11, 40}, 5770.36149147867, "5770.35", "5770.36"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const PriceEarningsResult res = solve(c.in);
        const double tol = 1e-10 * std::max(1.0, std::fabs(c.root));
        EXPECT_NEAR(res.rate, c.root, tol);
        EXPECT_NEAR(res.rate, rateByBisection(c.in), tol);
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.2f", res.rate);
        EXPECT_STREQ(shown, c.shown);
    }
}

TEST(PriceEarnings, InputsWhereNewtonRunsOffStillFindTheRate) {
    // Newton as written leaves -100% on these and never settles.
    const PriceEarningsInput inputs[] = {{10, 1, 0, -50, 20, 20}, {1, 3, 0, 10, 40, 5}, {30, 0.5, -20, -60, 50, 2}};
    for (const PriceEarningsInput& in : inputs) {
        const PriceEarningsResult res = solve(in);
        EXPECT_NEAR(presentValue(in, res.rate), 100, 1e-9);
        EXPECT_NEAR(res.rate, rateByBisection(in), 1e-10);
    }
    EXPECT_NEAR(solve(inputs[1]).rate, -83.25, 0.005);
}

// The present value falls from infinity at -100% to 0 as the return rises,
// so one return above -100% gives 100 and no other; no growth rate bounds it,
// as the horizon is finite. On random inputs the return shown is that one,
// the root itself.
TEST(PriceEarnings, RandomInputsGiveTheOneRateAboveMinusHundred) {
    std::mt19937 rng(20261214);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int k = 0; k < 2000; ++k) {
        const PriceEarningsInput in{k % 2 ? uniform(0.05, 60) : std::floor(uniform(1, 60)), uniform(0.01, 20),
                                    uniform(-95, 40), uniform(-95, 40), uniform(0.5, 100), uniform(0, 100)};
        const PriceEarningsResult res = solve(in);
        ASSERT_GT(res.rate, -100) << k;
        EXPECT_NEAR(presentValue(in, res.rate), 100, 1e-9) << k;
        EXPECT_NEAR(res.rate, rateByBisection(in), 1e-9 * std::max(1.0, std::fabs(res.rate))) << k;
    }
}

TEST(PriceEarnings, ChecksInOrder) {
    struct Case {
        PriceEarningsInput in;
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {{0, 0, 5, 5, 0, -1}, 1, "The planning horizon must be a positive number."},
        {{-2, 3, 5, 5, 20, 20}, 1, "The planning horizon must be a positive number."},
        {{1000.5, 3, 5, 5, 20, 20}, 1, "Please choose a planning horizon of at most 1,000 years."},
        {{10, 0, 5, 5, 0, 20}, 2, "Please choose a positive value for the dividend yield."},
        {{10, 3, -100, -100, 0, -1}, 5, "Please choose a positive value for the current price/earnings ratio."},
        {{10, 3, -100, 5, 20, -1}, 6, "The end-of-horizon price/earnings ratio cannot be negative."},
        {{10, 3, -100, -100, 20, 20}, 3, "Please choose a growth rate that is larger than -100%."},
        {{10, 3, 5, -100, 20, 20}, 4, "Please choose a growth rate that is larger than -100%."},
    };
    for (const Case& c : cases) {
        PriceEarningsResult out;
        const Verdict k = stocks::priceEarnings(c.in, out);
        EXPECT_EQ(k.box, c.box) << c.message;
        EXPECT_EQ(k.message, c.message);
    }
    // The longest horizon, an end ratio of 0 and growth rates just above
    // -100% are accepted.
    PriceEarningsResult out;
    EXPECT_TRUE(stocks::priceEarnings({1000, 3, 5, 5, 20, 0}, out).accepted());
    EXPECT_TRUE(stocks::priceEarnings({7.5, 3, -99.99, -99.99, 20, 20}, out).accepted());
}

TEST(PriceEarnings, HugeGrowthIsRefusedNotShownAsInfinity) {
    PriceEarningsResult out;
    EXPECT_EQ(stocks::priceEarnings({1000, 3, 5, 9999999999.0, 20, 20}, out).box, 4);
    // Extremes of ten-digit boxes: an accepted answer is always finite.
    const double values[] = {0.0000000001, 1, 9999999999.0};
    for (double T : {0.0000000001, 0.5, 1000.0})
        for (double y : values)
            for (double g : {-99.9999999, 0.0, 50.0})
                for (double q : values) {
                    const PriceEarningsInput in{T, y, g, g, q, 9999999999.0 / q};
                    if (stocks::priceEarnings(in, out).accepted()) {
                        EXPECT_TRUE(std::isfinite(out.rate) && std::isfinite(out.priceEnd)) << T << " " << y << " " << g;
                    }
                }
}

// A year's horizon: 100 (1 + r) = the dividend plus the end price, so
// r = (y + P_T) / 100 - 1 whatever its size. An end ratio of 10^100 on a
// benchmark that does not grow puts P_T at 10^102 and the return at
// 10^100 a year, past any doubling of the first guess Newton makes.
TEST(PriceEarnings, ReturnsFarAboveAnyUsualOne) {
    stocks::PriceEarningsResult out;
    const Verdict v = stocks::priceEarnings({1, 1, 0, 0, 1, 1e100}, out);
    ASSERT_TRUE(v.accepted()) << v.message;
    EXPECT_NEAR(out.rate / 1e102, 1, 1e-4);
}

// Where the plain arithmetic passes the largest number or falls below the
// normal numbers on the way, the end price and the return are worked out
// again from the typed numbers, and must be right to the places shown
// (2 decimals up to 10^12, else 9 digits); a return past the largest number
// is refused in the calculator's words. References by mpmath at 50 digits:
// P_T = (100 / q0)(1 + bg / 100)^T qT, and the return by bisection on the
// present value, dividend by dividend.
TEST(PriceEarnings, FiguresWhereThePlainArithmeticLeavesTheRange) {
    struct Case {
        const char* name;
        PriceEarningsInput in;
        double end, rate;
    };
    const Case cases[] = {
        // (1 + bg / 100)^100 = 5^100 * 10^-400 and 6^100 * 10^-400: no
        // double holds it, yet the end price is 10^72 and 10^80.
        {"earnings shrinking to 10^-330 of today, ratio 10^400 times higher", {100, 3, 5, -99.95, 1e-200, 1e200},
         7.8886090521652764057e+71, 400.03811738615281432},
        {"the same at -99.94 %", {100, 3, 5, -99.94, 1e-200, 1e200}, 6.5331862350254668896e+79, 500.03647268949260895},
        // 2.03^1000 passes the largest number; the end ratio brings it back.
        {"earnings growing 2.03 times a year for 1,000 years", {1000, 1, 0, 103, 1, 1e-300}, 3133559267.0823405468,
         1.8220200234783096746},
        // Dividends of 10^6^99: each of them past the largest number.
        {"dividends growing 10,001 times a year", {100, 1, 1e6, 0, 20, 20}, 100, 890425.34993394847284},
        {"dividends growing 100,000,000 times a year", {1000, 3, 9999999999.0, 5, 20, 20}, 1.546318920731927239e+23,
         9822640910.164527623},
        // 1 + 0.01 g keeps 8 digits of the typed growth rate's double, the
        // logarithms all of them: (100 + g) / 100. Half a year's dividend
        // of 0.5 / sqrt(1 + 0.01 g) is worth 100 at a return near 25,000
        // times the price, whose root the logarithms place (the first
        // return within the tolerance, from the plain sums, showed
        // 2,499,900.07).
        {"half a year's dividend grown by 10^-9 to the -1/2", {0.5, 1, -99.9999999, -99.9999999, 9999999999.0, 1},
         3.1622775666152771088e-13, 2499900.1484204492938},
        // A return just above -100 %, where every power of 1 + r passes
        // the range of numbers.
        {"dividends and earnings shrinking 10,000 times a year", {1000, 1e-10, -99.99, -99.99, 20, 20}, 0,
         -99.989999999899994884},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PriceEarningsResult res = solve(c.in);
        if (c.end <= 1e12) {
            EXPECT_NEAR(res.priceEnd, c.end, 1e-3);
        } else {
            EXPECT_NEAR(res.priceEnd / c.end, 1, 1e-10);
        }
        EXPECT_NEAR(res.rate, c.rate, 1e-3 * std::max(1.0, 1e-9 * std::fabs(c.rate)));
    }
    // The return, ((P_T / 100)^(1 / T) - 1) at least, with P_T = 2 * 10^303
    // and T = 10^-5 years, passes the largest number.
    PriceEarningsResult out;
    const Verdict v = stocks::priceEarnings({1e-5, 3, 5, 5, 1e-300, 20}, out);
    EXPECT_EQ(v.box, 1);
    EXPECT_EQ(v.message, "The rate of return is too large; please choose a longer horizon.");
}

}  // namespace
