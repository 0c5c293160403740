// Constant-growth model: price D1/(r - g) per dividend period, the growth rate
// and return that a price implies, the duration of a growing perpetuity by
// summing its discounted dividends, and the checks in their order.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/stocks/constant_growth.h"

namespace {

using stocks::ConstantGrowthInput;
using stocks::ConstantGrowthResult;

// Duration in years of dividends D (1 + g)^(t-1) paid at t = 1, 2, ...
// periods, discounted at r per period, summed term by term.
double durationBySum(double g, double r, double perYear) {
    double pv = 0, weighted = 0, term = 1 / (1 + r);
    for (int t = 1; t < 200000 && term > 1e-18; ++t) {
        pv += term;
        weighted += t * term;
        term *= (1 + g) / (1 + r);
    }
    return weighted / pv / perYear;
}

ConstantGrowthResult solve(Int64 choice, double n, double D, double g, double r, double price) {
    ConstantGrowthResult out;
    const Verdict c = stocks::constantGrowth({choice, n, D, g, r, price}, out);
    EXPECT_TRUE(c.accepted()) << c.message;
    return out;
}

TEST(ConstantGrowth, PriceIsNextDividendOverSpreadPerPeriod) {
    // Quarterly: r = 10% / 4, g = 4% / 4, D = 0.50.
    const ConstantGrowthResult res = solve(stocks::kSolvePrice, 4, 0.5, 4, 10, 0);
    EXPECT_NEAR(res.price, 0.5 / (0.025 - 0.01), 1e-12);
    EXPECT_NEAR(res.price, 33.33, 0.005);
    EXPECT_EQ(res.perYear, 4);
    EXPECT_NEAR(res.duration, durationBySum(0.01, 0.025, 4), 1e-9);
    EXPECT_NEAR(res.duration, 17.08, 0.005);
}

TEST(ConstantGrowth, SolvedRatesAreAnnualPercentagesNotCompounded) {
    // Price 40: dividend yield 0.5 / 40 = 1.25% a quarter.
    const ConstantGrowthResult g = solve(stocks::kSolveGrowth, 4, 0.5, 0, 10, 40);
    EXPECT_NEAR(g.growth, 4 * (2.5 - 1.25), 1e-12);
    EXPECT_NEAR(g.duration, durationBySum(0.0125, 0.025, 4), 1e-9);
    EXPECT_NEAR(g.duration, 20.50, 0.005);

    const ConstantGrowthResult r = solve(stocks::kSolveReturn, 4, 0.5, 4, 0, 40);
    EXPECT_NEAR(r.required, 4 * (1 + 1.25), 1e-12);
    EXPECT_NEAR(r.duration, durationBySum(0.01, 0.0225, 4), 1e-9);
    EXPECT_NEAR(r.duration, 20.45, 0.005);
}

TEST(ConstantGrowth, SolvedGrowthRateMayFallBelowMinusHundred) {
    // The result itself is not checked: a tiny price gives a huge yield.
    const ConstantGrowthResult g = solve(stocks::kSolveGrowth, 1, 5, 0, 10, 1);
    EXPECT_NEAR(g.growth, 100 * (0.1 - 5), 1e-9);
}

TEST(ConstantGrowth, ChecksInOrder) {
    struct Case {
        Int64 choice;
        double n, D, g, r, price;
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {2, 0, 1, 4, 10, 0, 1, "Please choose a positive value for the number of dividends per year."},
        {2, -3, -1, 4, 10, 0, 1, "Please choose a positive value for the number of dividends per year."},
        {2, 2.5, 1, 4, 10, 0, 1, "The number of dividends per year must be an integer (whole) number."},
        {2, 4, -1, 4, 10, 0, 2, "Dividends cannot be negative."},
        {2, 4, 0, 4, 10, 0, 2, "The intrinsic value of a stock that never pays dividends is zero."},
        {2, 4, 1, -100, 10, 0, 3, "Please choose a growth rate that is larger than -100%."},
        {0, 4, 1, -100, -100, 0, 4, "Please choose a required return that is larger than -100%."},
        {2, 4, 1, 5, -100, 0, 4, "Please choose a required return that is larger than -100%."},
        {2, 4, 1, 10, 10, 0, 4, "The value is infinite if the required return is not larger than the growth rate."},
        {2, 4, 1, 11, 10, 0, 4, "The value is infinite if the required return is not larger than the growth rate."},
        {0, 4, 1, 20, 10, 0, 5, "The stock's price must be a positive number."},
        {1, 4, 1, 4, -200, -1, 5, "The stock's price must be a positive number."},
    };
    for (const Case& c : cases) {
        ConstantGrowthResult out;
        out.price = 123;
        const Verdict k = stocks::constantGrowth({c.choice, c.n, c.D, c.g, c.r, c.price}, out);
        EXPECT_EQ(k.box, c.box) << c.message;
        EXPECT_EQ(k.message, c.message);
        EXPECT_EQ(out.price, 123) << "a rejection leaves the results alone";
    }
    // The solved quantity's own box is never checked.
    ConstantGrowthResult out;
    EXPECT_TRUE(stocks::constantGrowth({1, 4, 1, 4, -500, 40}, out).accepted());
    EXPECT_TRUE(stocks::constantGrowth({0, 4, 1, -500, 10, 40}, out).accepted());
    EXPECT_TRUE(stocks::constantGrowth({2, 4, 1, 4, 10, -5}, out).accepted());
}

TEST(ConstantGrowth, ExtremeTypedValuesGiveFiniteAnswers) {
    // Ten-digit boxes: the largest return with the smallest yield, and the
    // nearest rates that still leave a spread.
    const double big = 9999999999, tiny = 0.0000000001;
    const ConstantGrowthInput inputs[] = {
        {0, big, tiny, 0, big, big},     {1, big, tiny, -99.9999999, 0, big}, {2, 1, big, 9999999998, big, 0},
        {2, big, big, 0, tiny, 0},       {1, 1, big, big, 0, tiny},           {0, 1, big, 0, -99.9999999, tiny},
    };
    for (const ConstantGrowthInput& in : inputs) {
        ConstantGrowthResult out;
        const Verdict c = stocks::constantGrowth(in, out);
        if (!c.accepted()) continue;
        EXPECT_TRUE(std::isfinite(out.growth) && std::isfinite(out.required) && std::isfinite(out.price));
        EXPECT_TRUE(std::isfinite(out.duration) && out.duration > 0);
    }
}

// Numbers at the ends of the range: answers the arithmetic can reach only by
// another route, each worked out by hand (in long double where the digits
// matter), and refusals that name what is too large.
TEST(ConstantGrowth, AnswersAndRefusalsAtTheEndsOfTheRange) {
    // 10^18 dividends a year are held as typed: the price is the dividend
    // over 10% / 10^18, and the duration (1 + 10^-19) / 0.1 years.
    const ConstantGrowthResult many = solve(stocks::kSolvePrice, 1e18, 1, 0, 10, 0);
    EXPECT_EQ(many.perYear, 1000000000000000000);
    EXPECT_NEAR(many.price, 1e19, 1e19 * 1e-15);
    EXPECT_NEAR(many.duration, 10, 1e-12);
    // A yield of 10^-325 rounds to 0 per period, yet the growth rate is the
    // return less it, and the duration P / (D n) = 10^325 / 10^18 years.
    const ConstantGrowthResult faint = solve(stocks::kSolveGrowth, 1e18, 1e-300, 0, 10, 1e25);
    EXPECT_NEAR(faint.growth, 10, 1e-12);
    const long double years = (1 + 0.1L / 1e18L) * (1e25L / (1e-300L * 1e18L));
    EXPECT_NEAR(faint.duration / static_cast<double>(years), 1, 1e-12);
    // Returns 2e-320 and 1e-320: the price 10^-310 / 10^-322 = 10^12 has a
    // number, the duration 1 / 10^-322 years has none, and the refusal says
    // so (not that the value is infinite).
    {
        ConstantGrowthResult out;
        const double r = 2e-320, g = 1e-320, D = 1e-310;
        const Verdict v = stocks::constantGrowth({stocks::kSolvePrice, 1, D, g, r, 0}, out);
        EXPECT_EQ(v.box, 4);
        EXPECT_EQ(v.message, "The duration is too long; please choose a larger required return.");
    }
    struct Refused {
        const char* name;
        ConstantGrowthInput in;
        Int64 box;
        const char* message;
    };
    const Refused refused[] = {
        {"2^63 dividends a year", {stocks::kSolvePrice, 0x1p63, 1, 0, 10, 0}, 1,
         "Please choose fewer dividends per year."},
        {"a price of 10^312", {stocks::kSolvePrice, 1, 1e10, 0, 1e-300, 0}, 4,
         "The stock's value is too large; please choose a larger required return."},
        {"a yield of 10^310 a period, growth solved", {stocks::kSolveGrowth, 1, 1e300, 0, 10, 1e-10}, 5,
         "Please choose a larger price for this dividend."},
        {"a yield of 10^310 a period, return solved", {stocks::kSolveReturn, 1, 1e300, 0, 10, 1e-10}, 5,
         "Please choose a larger price for this dividend."},
        {"a duration of 10^310 years", {stocks::kSolveReturn, 1, 1e-300, 0, 10, 1e10}, 5,
         "The duration is too long; please choose a smaller price."},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.name);
        ConstantGrowthResult out;
        const Verdict v = stocks::constantGrowth(c.in, out);
        EXPECT_EQ(v.box, c.box);
        EXPECT_EQ(v.message, c.message);
    }
}

// Spreads below the normal numbers keep few digits of their own, and a
// return within a rounding of -100% a period keeps few digits of 1 + rp:
// the figures are worked out again where the spread is lost, and must then
// be right to the places shown (2 decimals up to 10^12, else 9 digits).
// References by mpmath at 50 digits from the typed numbers:
// price = D 100 n / (R - g), duration = (1 + R / (100 n)) / spread / n.
TEST(ConstantGrowth, FiguresWhereTheSpreadLosesItsDigits) {
    struct Case {
        const char* name;
        ConstantGrowthInput in;
        double price, duration;
    };
    const Case cases[] = {
        // Spread 10^-310 a period: the price 3 * 10^11, shown to the cent.
        {"return 1e-290 %, 1e18 dividends a year", {stocks::kSolvePrice, 1e18, 3e-299, 0, 1e-290, 0},
         299999999999.99996357, 9.9999999999999993087e+291},
        {"return 4.321e-291 %, 1e18 dividends a year", {stocks::kSolvePrice, 1e18, 1.234e-299, 0, 4.321e-291, 0},
         285582041194.16803392, 2.3142791020597084e+292},
        // Yield 10^-310: the duration (1 + rp) / yield with 1 + rp = 10^-10
        // and 10^-12, which 0.01 R alone keeps to 6 and 4 digits.
        {"yield 1e-310, return -99.99999999 %", {stocks::kSolveGrowth, 1, 1e-300, 0, -99.99999999, 1e10},
         10000000000, 9.9999937219763521393e+299},
        {"yield 1e-310, return -99.9999999999 %", {stocks::kSolveGrowth, 1, 1e-300, 0, -99.9999999999, 1e10},
         10000000000, 1.0000178463087649765e+298},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConstantGrowthResult res = solve(c.in.solve, c.in.perYear, c.in.dividend, c.in.growth, c.in.required,
                                               c.in.price);
        EXPECT_NEAR(res.price, c.price, 1e-3);
        EXPECT_NEAR(res.duration / c.duration, 1, 1e-10);
    }
}

}  // namespace
