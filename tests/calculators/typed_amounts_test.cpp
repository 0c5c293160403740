// Amounts added and multiplied as typed, against sums worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "calculators/typed_amounts.h"

namespace {

using calc::Decimal;
using calc::typedSum;

TEST(TypedAmounts, ProductsAndSumsAreThoseOfTheDecimals) {
    // The doubles disagree with the decimals in each of these.
    ASSERT_NE(14 * 2.55, 35.70);
    EXPECT_EQ(Decimal(14) * Decimal(2.55), Decimal(35.70));
    ASSERT_NE(12 * 0.1, 1.2);
    EXPECT_EQ(Decimal(12) * Decimal(0.1), Decimal(1.2));
    // A product that truly differs: 12 x 83.33 = 999.96 < 1,000.
    EXPECT_LT(Decimal(12) * Decimal(83.33), Decimal(1000));
    EXPECT_GT(Decimal(3) * Decimal(0.35), Decimal(1.04999));

    EXPECT_EQ(typedSum({0.1, 0.2, -0.3}), 0.0);
    EXPECT_EQ(typedSum({0.1, 0.2}), 0.3);
    EXPECT_EQ(typedSum({-2.5, 1.25}), -1.25);
    // Rounded once: 1 + 2^-53 + 2^-53 is 1 + 2^-52, not 1.
    EXPECT_EQ(typedSum({1, 0x1p-53, 0x1p-53}), 1 + 0x1p-52);
}

TEST(TypedAmounts, TheOrderOfTheAmountsChangesNothing) {
    std::vector<double> amounts = {5, 1e16, -1e16, 1e20, -1e20, 0.7, -3e-300, 1e308, -1e308};
    // 5 + 0.7 - 3e-300, exactly, rounded once.
    const double want = 5.7;
    std::mt19937 shuffle(7);
    for (int k = 0; k < 200; ++k) {
        std::shuffle(amounts.begin(), amounts.end(), shuffle);
        ASSERT_EQ(typedSum(amounts), want);
    }
}

TEST(TypedAmounts, TheEndsOfTheDoubles) {
    EXPECT_EQ(typedSum({DBL_MAX, DBL_MAX}), HUGE_VAL);
    EXPECT_EQ(typedSum({-DBL_MAX, -DBL_MAX}), -HUGE_VAL);
    EXPECT_EQ(typedSum({DBL_MAX, DBL_MAX, -DBL_MAX}), DBL_MAX);
    // 5e-324 is the shortest decimal of the smallest double: twice it,
    // 1e-323, lies nearest to twice the smallest double.
    EXPECT_EQ(typedSum({DBL_TRUE_MIN, DBL_TRUE_MIN}), 2 * DBL_TRUE_MIN);
    EXPECT_EQ(typedSum({1e308, 1e-308, -1e308}), 1e-308);
    EXPECT_EQ(typedSum({}), 0.0);
    // Not finite amounts are added as doubles.
    EXPECT_EQ(typedSum({HUGE_VAL, 1}), HUGE_VAL);
    EXPECT_TRUE(std::isnan(typedSum({HUGE_VAL, -HUGE_VAL})));
    EXPECT_EQ((Decimal(-1e-320) * Decimal(1e300)).toDouble(), -1e-20);
}

}  // namespace
