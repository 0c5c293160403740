// Bond duration and the reinvestment table, against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/timevalue/bond_values.h"
#include "screens/formatting.h"

namespace {

using timevalue::BondReinvestment;
using timevalue::bondDuration;
using timevalue::couponsGrown;

// Direct sums in long double, cash flow by cash flow: the coupons received
// up to coupon i grown to it, and the bond's price after coupon i at rate r.
long double grownBySum(double c, double r, Int64 i) {
    long double s = 0;
    for (Int64 j = 1; j <= i; ++j) s += c * std::pow(1.0L + r, static_cast<long double>(i - j));
    return s;
}
long double priceBySum(double c, double M, Int64 n, double r, Int64 i) {
    long double s = M / std::pow(1.0L + r, static_cast<long double>(n - i));
    for (Int64 j = i + 1; j <= n; ++j) s += c / std::pow(1.0L + r, static_cast<long double>(j - i));
    return s;
}

TEST(BondValues, DurationOfAParBond) {
    // 5 / 1.05 + 2 x 5 / 1.05^2 + 3 x 105 / 1.05^3 = 285.941043, over 100.
    EXPECT_NEAR(bondDuration(5, 100, 3, 100, 0.05).periods, 2.85941043, 1e-8);
}

TEST(BondValues, DurationAtZeroYield) {
    // (1 x 5 + 2 x 5 + 2 x 100) / 110.
    EXPECT_NEAR(bondDuration(5, 100, 2, 110, 0).periods, 215.0 / 110.0, 1e-12);
}

TEST(BondValues, ZeroCouponDurationIsItsMaturity) {
    EXPECT_NEAR(bondDuration(0, 100, 7, 100 / std::pow(1.04, 7), 0.04).periods, 7, 1e-12);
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

TEST(BondValues, CouponsGrownAgreeWithTheDirectSum) {
    struct Case {
        double c, r;
        Int64 i;
    };
    // The last: 99,999,999 x 10001^76 passes the largest double before the
    // division by 10,000 brings the coupons back to 1.0076e308.
    const Case cases[] = {{20, 0.015, 30},          {50, 0, 7}, {3, 1e-13, 1000}, {1, -0.5, 40}, {50, 499999.995, 20},
                          {99999999, 10000, 76}};
    for (const Case& k : cases) {
        const long double want = grownBySum(k.c, k.r, k.i);
        EXPECT_NEAR(couponsGrown(k.c, k.r, k.i) / static_cast<double>(want), 1, 1e-12) << k.r << " " << k.i;
    }
}

TEST(BondValues, CouponsGrownPastTheLargestDoubleToTheCent) {
    // (1 + r)^i alone passes the largest double, the coupons grown lie near
    // 1e11 and show their cents; the power was e to a logarithm of some 700,
    // whose rounding moved them (348,578,134,578.00 for .99). The last rate's
    // 1 + r is not a double. mpmath, 80 digits: c ((1 + r)^i - 1) / r.
    struct Case {
        double c, r;
        Int64 i;
        const char* shown;
    };
    const Case cases[] = {
        {1.53835e-313, 99.5, 163, "348,578,134,577.99"},
        {1.75847e-305, 3.7, 472, "807,462,171,023.43"},
        {8.72856e-313, 250000.5, 61, "656,902,938,569.49"},
        {8.68533e-309, 0.0123, 59789, "191,797,591,264.35"},
    };
    for (const Case& k : cases) EXPECT_EQ(screens::formatNumber(couponsGrown(k.c, k.r, k.i), 2), k.shown) << k.r;
}

TEST(BondValues, HighReinvestmentRateKeepsEveryRowsPrice) {
    // 20 semi-annual coupons of 50 reinvested at 99,999,999% a year, a
    // rate of 499,999.995 a period: after coupon i the bond is worth about
    // 50 / 500,000.995 = 0.0001. A backward recurrence multiplies rounding
    // by 500,001 a row and ends at values like 1e+218.
    BondReinvestment t(50, 1000, 20, 499999.995, 777.05, 2);
    for (Int64 i = 1; i <= 20; ++i) {
        t.next();
        const long double price = priceBySum(50, 1000, 20, 499999.995, i);
        EXPECT_NEAR(t.bond() / static_cast<double>(price), 1, 1e-12) << i;
        EXPECT_NEAR(t.coupons() / static_cast<double>(grownBySum(50, 499999.995, i)), 1, 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(t.bond(), 1000);
}

TEST(BondValues, RowsBeyondTheRangeOfNumbersAreNotFinite) {
    // At a million per period the coupons grow past 1.8e308 after about 52
    // periods: from there coupons and total are not numbers, while the price
    // of what is left stays about 50 / 1,000,001, and the realized rate, the
    // 60th root of the total over the price, is an ordinary number (mpmath).
    BondReinvestment t(50, 1000, 100, 999999.99, 800, 1);
    for (Int64 i = 1; i <= 60; ++i) {
        t.next();
        if (i <= 50) {
            EXPECT_TRUE(std::isfinite(t.total())) << i;
        }
    }
    EXPECT_FALSE(std::isfinite(t.coupons()));
    EXPECT_FALSE(std::isfinite(t.total()));
    EXPECT_NEAR(t.realizedPercent(), 75845739.66749417294708242, 1e-12 * 75845739.67);
    EXPECT_NEAR(t.bond(), static_cast<double>(priceBySum(50, 1000, 100, 999999.99, 60)), 1e-15);
}

// Where the coupons grown pass the largest double the realized rate is
// still a number: 100,000 semi-annual coupons of 50 on 1,000 bought for
// 986.75, reinvested at 8.25% (4.125% a period), from row 17,384 on; and
// the row before, whose total is still a double, agrees with it. Rates
// from mpmath (60 digits: the coupons grown and the price of the rest from
// their closed forms).
TEST(BondValues, RealizedRatesPastTheLargestDouble) {
    const struct {
        Int64 row;
        double percent;
        bool finiteTotal;
    } rows[] = {
        {17383, 8.2524644455024390217, true},
        {17384, 8.2524643037364424872, false},
        {17385, 8.2524641619867550508, false},
        {50000, 8.2508567858162626519, false},
        {100000, 8.2504283924675068212, false},
    };
    BondReinvestment t(50, 1000, 100000, 0.04125, 986.75, 2);
    for (const auto& r : rows) {
        t.moveTo(r.row);
        EXPECT_EQ(std::isfinite(t.total()), r.finiteTotal) << r.row;
        EXPECT_NEAR(t.realizedPercent(), r.percent, 1e-12) << r.row;
    }
}

// Not reinvested (0%), coupons of 1e308 add up past the largest double too:
// two of them and 1,000 at maturity over 1e300 paid, 100 (sqrt((2e308 +
// 1,000) / 1e300) - 1) a year (mpmath).
TEST(BondValues, RealizedRateOfCouponsPastTheLargestDoubleAtZero) {
    BondReinvestment t(1e308, 1000, 2, 0, 1e300, 1);
    t.moveTo(2);
    ASSERT_FALSE(std::isfinite(t.total()));
    EXPECT_NEAR(t.realizedPercent(), 1414113.562373095019, 1e-12 * 1414113.56);
}

TEST(BondValues, RowsWhoseGrowthAlonePassesTheLargestDouble) {
    // Coupons of 1e-300 reinvested at 1,000 a period: 1001^i passes the
    // largest double from coupon 103 on, while the coupons grown stay far
    // below it (1e6 after 103 coupons, 1e147 after 150, where even the
    // square root of the growth passes it). The price paid, 1e-10, is so
    // small that the total over it passes the largest double, while its
    // i-th root, the realized growth a period, does not.
    BondReinvestment t(1e-300, 1000, 150, 1000, 1e-10, 1);
    for (Int64 i : {102, 103, 110, 140, 150}) {
        t.moveTo(i);
        const long double grown = 1e-300L * (std::pow(1001.0L, static_cast<long double>(i)) - 1) / 1000;
        ASSERT_TRUE(std::isfinite(t.coupons())) << i;
        EXPECT_NEAR(t.coupons() / static_cast<double>(grown), 1, 1e-12) << i;
        EXPECT_NEAR(couponsGrown(1e-300, 1000, i) / static_cast<double>(grown), 1, 1e-12) << i;
        const long double total = grown + priceBySum(1e-300, 1000, 150, 1000, i);
        const long double realized =
            100 * (std::exp((std::log(total) - std::log(static_cast<long double>(1e-10))) / i) - 1);
        ASSERT_TRUE(std::isfinite(t.realizedPercent())) << i;
        EXPECT_NEAR(t.realizedPercent() / static_cast<double>(realized), 1, 1e-12) << i;
    }
}

TEST(BondValues, DurationOfManyCouponsAgreesWithItsClosedForm) {
    // Thousands of coupons at a yield where every one counts. The weights
    // from the closed forms of sum v^t and sum t v^t, v = 1 / (1 + y) for the
    // double y = 0.01 R / K itself, by mpmath at 60 digits, over the price at
    // that yield; in years.
    struct Bond {
        double k;
        Int64 n;
        double c, R, years;
    };
    const Bond bonds[] = {
        {2, 100000, 50, 0.1, 1000.499999999999979173649},
        {365, 10950, 1, 5, 12.08985661344253562855029},
        {12, 4097, 10, 6, 16.74999976083360688565725},
        {1, 100000, 1, 0.01, 9996.866366789350031638158},
    };
    for (const Bond& b : bonds) {
        SCOPED_TRACE(testing::Message() << b.n << " coupons at " << b.R << "%");
        const double y = 0.01 * b.R / b.k;
        const double price = static_cast<double>(priceBySum(b.c, 1000, b.n, y, 0));
        const timevalue::BondDuration d = bondDuration(b.c, 1000, b.n, price, y);
        EXPECT_NEAR(d.periods / b.k, b.years, 1e-12 * b.years);
        EXPECT_LT(d.error / b.k, 1e-9);
    }
}

TEST(BondValues, DurationOfFlowsPastTheEndsOfTheDoubles) {
    struct Bond {
        const char* what;
        double c, M;
        Int64 n;
        double P, y;
        double periods;
    };
    // Zero-coupon bonds at about their yields for the price P, solved to
    // within 1e-6 of it: the duration is n periods, whatever the last digits
    // of the price.
    const Bond bonds[] = {
        // (1 + y)^-1000 = 1e330 passes the largest double.
        {"maturation value 1e-320 for 1e10", 0, 1e-320, 1000, 1e10, std::pow(10.0, -0.33) - 1, 1000},
        // (1 + y)^-10000 = 2e-630 is below the smallest double.
        {"maturation value 1e306 for the smallest double", 0, 1e306, 10000, 4.9406564584124654e-324,
         std::exp((std::log(1e306) - std::log(4.9406564584124654e-324)) / 10000) - 1, 10000},
    };
    for (const Bond& b : bonds) {
        SCOPED_TRACE(b.what);
        const double d = bondDuration(b.c, b.M, b.n, b.P, b.y, 1e-6).periods;
        EXPECT_NEAR(d, b.periods, 1e-9 * b.periods);
    }
}

TEST(BondValues, DurationOfFlowsThatNearlyCancelIsOverThePrice) {
    // 100,000 coupons of 8.54055e-275 and -1.8793e105 at maturity, worth
    // 1.3428538e-275 at about 0.8725% a period: the coupons' value and the
    // maturation value's are each some 730 times the price. At the yield
    // 0.0087251262825900448, where the value misses the price by -6.64e-7 of
    // it, the weighted flows over P are -72,708,653.79257 periods; over the
    // value they would be -72,708,702.09. Across the yields whose value is
    // within 1e-6 of P the weighted flows over P run from -72,708,653.826184
    // to -72,708,653.625952 (mpmath, 60 digits, closed forms).
    const double c = 8.54055e-275, M = -1.8793e+105, P = 1.3428538e-275, y = 0.0087251262825900448;
    const timevalue::BondDuration atTheYield = bondDuration(c, M, 100000, P, y);
    EXPECT_NEAR(atTheYield.periods, -72708653.79257, 1e-4);
    EXPECT_LT(atTheYield.error, 1e-3);
    EXPECT_EQ(atTheYield.spread, 0);
    // A yield solved to within 1e-6 of P: the duration where the value is P,
    // and as its spread about half the band's width of 0.200232 periods.
    const timevalue::BondDuration solved = bondDuration(c, M, 100000, P, y, 1e-6);
    EXPECT_GE(solved.periods, -72708653.826184);
    EXPECT_LE(solved.periods, -72708653.625952);
    EXPECT_LT(solved.error, 1e-3);
    EXPECT_GT(solved.spread, 0.09);
    EXPECT_LT(solved.spread, 0.21);
}

TEST(BondValues, PriceOfTermsThatCancelPastTheLargestDouble) {
    // Coupons of 4,999,999 and a maturation value of -9,999,997 at -50% a
    // period: with k coupons left the price is 2^k (2c + M) - 2c =
    // 2^k - 9,999,998, while its two parts, near 1e7 x 2^k each, pass the
    // largest double for k above about 1000. Up to k = 1023 it is a number.
    BondReinvestment t(4999999, -9999997, 2000, -0.5, 1000, 1);
    for (Int64 i = 2000 - 1023; i <= 2000 - 995; ++i) {
        t.moveTo(i);
        const long double price = priceBySum(4999999, -9999997, 2000, -0.5, i);
        EXPECT_TRUE(std::isfinite(t.bond())) << i;
        EXPECT_NEAR(t.bond() / static_cast<double>(price), 1, 1e-9) << i;
    }
    t.moveTo(2000 - 1020);
    EXPECT_NEAR(t.bond() / (std::ldexp(1.0, 1020) - 9999998), 1, 1e-12);
    // With 1030 left the price itself is past the largest double.
    t.moveTo(2000 - 1030);
    EXPECT_FALSE(std::isfinite(t.bond()));
}

TEST(BondValues, NegativeTotalHasNoRealizedRate) {
    // Negative coupons of 30 on a maturation value of 10, at 0: after coupon
    // 2 the holder has -60 and 10; no yearly rate over two years turns 50
    // into -50 (its square root does not exist).
    BondReinvestment t(-30, 10, 2, 0, 50, 1);
    t.next();
    t.next();
    EXPECT_DOUBLE_EQ(t.total(), -50);
    EXPECT_FALSE(std::isfinite(t.realizedPercent()));
}

}  // namespace
