// The sums of the level streams' durations, summed in blocks of periods,
// against the same sums term by term in long double.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "calculators/numeric/geometric_sums.h"
#include "calculators/numeric/rounding.h"

namespace {

// Sum over t = first..last of w(t) e^(-t x) / 2^exponent, each term from
// its own exponential in long double, added with the rounding of each
// addition kept. Beside it the bound that calc::geometricSums states,
// rounding (4 |t x| + 160) of each term, and that of the term itself here,
// rounding (2 |t x| + 4) (its exponent's roundings and expl's).
struct Direct {
    long double sum = 0, lost = 0, bound = 0;
    void add(long double v, long double b) {
        const long double s = sum + v;
        lost += std::fabs(sum) >= std::fabs(v) ? (sum - s) + v : (v - s) + sum;
        sum = s;
        bound += b;
    }
    long double value() const { return sum + lost; }
    // The sums come rounded to doubles: half a unit in their last place more.
    long double within() const { return bound + std::fabs(value()) * DBL_EPSILON / 2; }
};

TEST(GeometricSums, WithinTheirBoundOfTheTermByTermSums) {
    struct Case {
        const char* what;
        double x, first, last;
    };
    const Case cases[] = {
        // 100,000 coupons at 1% a period, and at -1% (the terms grow, the
        // largest block is the last, 55 terms short of a full one).
        {"falling", std::log1p(0.01), 1, 99999},
        {"growing", std::log1p(-0.01), 1, 99999},
        // Weights t (last + 1 - t) change little across a block near 0%.
        {"near 0%", 1e-9, 1, 100000},
        {"at 0%", 0, 0, 99999},
        // One term a block past |x| = 64: the sums end once the factors fall
        // 1100 bits below the largest.
        {"one term a block", 70, 0, 99999},
        // A few terms, fewer than a block.
        {"three terms", -0.3, 5, 7},
    };
    constexpr long double e = calc::GeometricSums::rounding;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const calc::GeometricSums g = calc::geometricSums(c.x, c.first, c.last);
        Direct plain, t, t2, toEnd, tToEnd;
        for (double k = c.first; k <= c.last; ++k) {
            const long double T = k, term = std::exp(-T * c.x - g.exponent * std::log(2.0L));
            const long double bound = term * e * (6 * std::fabs(T * c.x) + 164), end = c.last + 1 - T;
            plain.add(term, bound);
            t.add(T * term, T * bound);
            t2.add(T * T * term, T * T * bound);
            toEnd.add(end * term, end * bound);
            tToEnd.add(T * end * term, T * end * bound);
        }
        EXPECT_LE(std::fabs(g.plain - plain.value()), plain.within());
        EXPECT_LE(std::fabs(g.t - t.value()), t.within());
        EXPECT_LE(std::fabs(g.t2 - t2.value()), t2.within());
        EXPECT_LE(std::fabs(g.toEnd - toEnd.value()), toEnd.within());
        EXPECT_LE(std::fabs(g.tToEnd - tToEnd.value()), tToEnd.within());
        // The sums are shown in units of the largest factor.
        EXPECT_GE(g.plain, 0.5);
    }
}

// geometricSumError against the sums' true errors: the sums as doubles
// beside the exact sums (mpmath, 200 bits, each written as a fraction and
// its power of two), where the terms' distances |t x| run to 10,000 and
// 20,000 and the long double roundings those carry come to 3 to 6 units of
// 2^-53 of the sum, some 30% of the bound: x taken as exact, and after the
// sums' own rounding to a double, 2^-53 of them.
TEST(GeometricSums, WithinTheirErrorBoundOfTheExactSums) {
    struct Exact {
        long double fraction;
        long exponent;
    };
    struct Case {
        double x, first, last;
        Exact plain, t, toEnd;
    };
    const Case cases[] = {
        {0.1, 100000, 100040,
         {0.6684739430649182531957L, -14423}, {0.5100501137524981926327L, -14406}, {0.6722883871888707250268L, -14418}},
        {-0.1, 100000, 100040,
         {0.532384758153654373152L, 14437}, {0.8126079857700356655954L, 14453}, {0.6533293780849705058172L, 14440}},
        {-0.2, 1, 100000,
         {0.6437675164402120120815L, 28857}, {0.9822669062482418788622L, 28873}, {0.8878609132154117637113L, 28859}},
        {-0.2, 0, 99999,
         {0.5270722635422368417628L, 28857}, {0.8042040813917123831366L, 28873}, {0.7269190341053587606909L, 28859}},
        {0.2, 0, 99999, {0.689581945765874316055L, 3}, {0.7786510334110298741225L, 5}, {0.5260855100437453268891L, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " over " << c.first << ".." << c.last);
        const calc::GeometricSums g = calc::geometricSums(c.x, c.first, c.last);
        // In the sums' units, 2^g.exponent.
        auto units = [&](const Exact& e) { return std::ldexp(e.fraction, static_cast<int>(e.exponent - g.exponent)); };
        auto within = [&](double got, const Exact& want, double byPeriod) {
            return std::fabs(got - units(want)) <= calc::geometricSumError(got, byPeriod, c.x, 0, calc::kUnitRoundoff);
        };
        EXPECT_TRUE(within(g.plain, c.plain, g.t));
        EXPECT_TRUE(within(g.t, c.t, g.t2));
        EXPECT_TRUE(within(g.toEnd, c.toEnd, g.tToEnd));
    }
}

TEST(GeometricSums, FactorsPastTheBinaryFractions) {
    // e^-10,000 = 2^-14,426.95 as a binary fraction; the next term is
    // 2^-14,427 smaller, and nothing after the first counts.
    const calc::GeometricSums falling = calc::geometricSums(10000, 1, 100000);
    EXPECT_NEAR(std::log(falling.plain) + falling.exponent * std::log(2.0), -10000, 1e-9);
    EXPECT_EQ(falling.t, falling.plain);
    EXPECT_EQ(falling.toEnd, 100000 * falling.plain);
    // e^(100,000 x 0.3) passes even the exponents: the sums are not numbers.
    EXPECT_TRUE(std::isnan(calc::geometricSums(-0.3, 1, 100000).plain));
    // No terms at all.
    EXPECT_EQ(calc::geometricSums(1, 3, 2).plain, 0);
    // More than 2^20 terms give no number, at once also at x = 0, where no
    // factor falls: 2^20 of them still sum to 2^20.
    EXPECT_EQ(calc::geometricSums(0, 1, 0x1p20).plain, 0x1p20);
    EXPECT_TRUE(std::isnan(calc::geometricSums(0, 1, 0x1p20 + 1).plain));
    EXPECT_TRUE(std::isnan(calc::geometricSums(0, 1, 1e300).plain));
}

}  // namespace
