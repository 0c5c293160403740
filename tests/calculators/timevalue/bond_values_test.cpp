// Bond duration and the reinvestment table, against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/timevalue/bond_values.h"

namespace {

using timevalue::BondReinvestment;
using timevalue::bondDurationPeriods;

TEST(BondValues, DurationOfAParBond) {
    // 5 / 1.05 + 2 x 5 / 1.05^2 + 3 x 105 / 1.05^3 = 285.941043, over 100.
    EXPECT_NEAR(bondDurationPeriods(5, 100, 3, 100, 0.05), 2.85941043, 1e-8);
}

TEST(BondValues, DurationAtZeroYield) {
    // (1 x 5 + 2 x 5 + 2 x 100) / 110.
    EXPECT_NEAR(bondDurationPeriods(5, 100, 2, 110, 0), 215.0 / 110.0, 1e-12);
}

TEST(BondValues, ZeroCouponDurationIsItsMaturity) {
    EXPECT_NEAR(bondDurationPeriods(0, 100, 7, 100 / std::pow(1.04, 7), 0.04), 7, 1e-12);
}

TEST(BondValues, ReinvestedAtTheCouponRateEarnsTheCouponRate) {
    // A par 5% bond: after coupon 1, 5 in hand and the bond at 105 / 1.05;
    // after coupon 2, 5 x 1.05 + 5 and the maturation value.
    BondReinvestment t(5, 100, 2, 0.05, 100, 1);
    t.next();
    EXPECT_EQ(t.coupon(), 1);
    EXPECT_NEAR(t.coupons(), 5, 1e-12);
    EXPECT_NEAR(t.bond(), 100, 1e-9);
    EXPECT_NEAR(t.total(), 105, 1e-9);
    EXPECT_NEAR(t.realizedPercent(), 5, 1e-9);
    t.next();
    EXPECT_NEAR(t.coupons(), 10.25, 1e-12);
    EXPECT_DOUBLE_EQ(t.bond(), 100);
    EXPECT_NEAR(t.realizedPercent(), 5, 1e-9);
}

TEST(BondValues, ReinvestedAtAnotherRate) {
    // Semi-annual 3 coupons on a bond bought at 95, reinvested at 4% a
    // period: after coupon 2, 3 x 1.04 + 3 = 6.12 in hand and the bond worth
    // (3 + 100) / 1.04 = 99.0385; realized 2 x ((105.1585 / 95)^(1/2) - 1).
    BondReinvestment t(3, 100, 3, 0.04, 95, 2);
    t.next();
    t.next();
    EXPECT_NEAR(t.coupons(), 6.12, 1e-12);
    EXPECT_NEAR(t.bond(), 103 / 1.04, 1e-9);
    EXPECT_NEAR(t.realizedPercent(), 200 * (std::sqrt((6.12 + 103 / 1.04) / 95) - 1), 1e-9);
}

}  // namespace
