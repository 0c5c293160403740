// Amounts added and multiplied as typed, and exactly, against sums worked
// out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "calculators/numeric/typed_amounts.h"

namespace {

using calc::dateSum;
using calc::Decimal;

TEST(TypedAmounts, ProductsAreThoseOfTheDecimals) {
    // The doubles disagree with the decimals in each of these.
    ASSERT_NE(14 * 2.55, 35.70);
    EXPECT_EQ(Decimal(14) * Decimal(2.55), Decimal(35.70));
    ASSERT_NE(12 * 0.1, 1.2);
    EXPECT_EQ(Decimal(12) * Decimal(0.1), Decimal(1.2));
    EXPECT_EQ(Decimal(0.1) + Decimal(0.2), Decimal(0.3));
    // Ones that truly differ: 12 x 83.33 = 999.96 < 1,000.
    EXPECT_LT(Decimal(12) * Decimal(83.33), Decimal(1000));
    EXPECT_GT(Decimal(3) * Decimal(0.35), Decimal(1.04999));
    EXPECT_EQ((Decimal(-1e-320) * Decimal(1e300)).toDouble(), -1e-20);
    // Infinities compare as they do with every double.
    EXPECT_GT(Decimal(HUGE_VAL), Decimal(14) * Decimal(DBL_MAX));
    EXPECT_LT(Decimal(-HUGE_VAL), Decimal(-DBL_MAX));
    EXPECT_EQ(Decimal(HUGE_VAL), Decimal(HUGE_VAL));
    EXPECT_EQ((Decimal(3) * Decimal(-HUGE_VAL)).toDouble(), -HUGE_VAL);
}

TEST(TypedAmounts, ExactlyIsTheDoublesOwnValue) {
    // 0.1 is 0.1000000000000000055511151231257827... as a double.
    EXPECT_EQ((Decimal::exactly(0.1) - Decimal(0.1)).toDouble(), 5.551115123125783e-18);
    EXPECT_EQ(Decimal::exactly(0.5), Decimal(0.5));
    EXPECT_EQ(Decimal::exactly(-3), Decimal(-3));
    for (double v : {DBL_TRUE_MIN, DBL_MIN, 1 / 3.0, -DBL_MAX, 0x1p1000 + 0x1p948}) {
        EXPECT_EQ(Decimal::exactly(v).toDouble(), v);
        EXPECT_EQ(Decimal::exactly(v).toLongDouble(), static_cast<long double>(v));
    }
}

TEST(TypedAmounts, ADatesSumIsExactInAnyOrderAndNothingWhereTheyCancelAsTyped) {
    EXPECT_EQ(dateSum({0.1, 0.2, -0.3}), 0.0);
    // Else exact, rounded once: 1 + 2^-53 + 2^-53 is 1 + 2^-52, not 1.
    EXPECT_EQ(dateSum({1, 0x1p-53, 0x1p-53}), 1 + 0x1p-52);
    EXPECT_EQ(dateSum({0.1, 0.2}), 0x1.3333333333334p-2);  // 0.30000000000000004
    EXPECT_EQ(dateSum({-2.5}), -2.5);

    std::vector<double> amounts = {5, 1e16, -1e16, 1e20, -1e20, 0.7, -3e-300, 1e308, -1e308};
    std::mt19937 shuffle(7);
    for (int k = 0; k < 200; ++k) {
        std::shuffle(amounts.begin(), amounts.end(), shuffle);
        ASSERT_EQ(dateSum(amounts), 5 + 0.7);
    }

    EXPECT_EQ(dateSum({DBL_MAX, DBL_MAX}), HUGE_VAL);
    EXPECT_EQ(dateSum({-DBL_MAX, -DBL_MAX}), -HUGE_VAL);
    EXPECT_EQ(dateSum({DBL_MAX, DBL_MAX, -DBL_MAX}), DBL_MAX);
    EXPECT_EQ(dateSum({DBL_TRUE_MIN, DBL_TRUE_MIN}), 2 * DBL_TRUE_MIN);
    EXPECT_EQ(dateSum({1e308, 1e-308, -1e308}), 1e-308);
    // Not finite amounts are added as doubles.
    EXPECT_EQ(dateSum({HUGE_VAL, 1}), HUGE_VAL);
    EXPECT_TRUE(std::isnan(dateSum({HUGE_VAL, -HUGE_VAL})));
}

TEST(TypedAmounts, HundredthsAndWholePartsOfTheDecimals) {
    // 100 x 1,025.10 / 60 is 1708.4999999999998 in doubles, 1708.5 as typed.
    EXPECT_EQ(calc::hundredthsAsTyped(1025.10, 60), 1709);
    EXPECT_EQ(calc::hundredthsAsTyped(-1025.10, 60), -1709);
    EXPECT_EQ(calc::hundredthsAsTyped(1.005, 1), 101);
    EXPECT_EQ(calc::hundredthsAsTyped(1.0049, 1), 100);
    // Past 2^52 hundredths no decimals are left to round; 100 x 1e307
    // passes the largest double where its hundredth does not.
    EXPECT_DOUBLE_EQ(calc::hundredthsAsTyped(1e300, 3), 1e302 / 3);
    EXPECT_DOUBLE_EQ(calc::hundredthsAsTyped(1e307, 100), 1e307);
    EXPECT_EQ(calc::truncatedProduct(365, 1.4), 511);
    EXPECT_EQ(calc::truncatedProduct(-365, 1.4), -511);
    EXPECT_EQ(calc::truncatedProduct(12, 0.0833), 0);
    EXPECT_EQ(calc::truncatedProduct(15, 8.19), 122);
}

}  // namespace
