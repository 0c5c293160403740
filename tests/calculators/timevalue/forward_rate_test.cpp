// The forward rate implied by two zeros, against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/timevalue/forward_rate.h"
#include "screens/formatting.h"

namespace {

using timevalue::impliedForward;

TEST(ForwardRate, OneAndTwoYearZeros) {
    // 1.05^2 / 1.04 = 1.1025 / 1.04 = 1.0600961538...
    for (const auto& f : {impliedForward(1, 4, 2, 5), impliedForward(2, 5, 1, 4)}) {
        EXPECT_DOUBLE_EQ(f.startYears, 1);
        EXPECT_DOUBLE_EQ(f.lengthYears, 1);
        EXPECT_NEAR(f.ratePercent, 6.0096153846, 1e-8);
    }
}

TEST(ForwardRate, FlatCurveGivesTheSameRate) {
    const timevalue::ForwardRate f = impliedForward(2, 3, 5, 3);
    EXPECT_DOUBLE_EQ(f.startYears, 2);
    EXPECT_DOUBLE_EQ(f.lengthYears, 3);
    EXPECT_NEAR(f.ratePercent, 3, 1e-10);
}

TEST(ForwardRate, HalfYearToTwoYears) {
    // 1.02^0.5 x (1 + f)^1.5 = 1.06^2: (1 + f)^1.5 = 1.1236 / 1.0099504938.
    const timevalue::ForwardRate f = impliedForward(0.5, 2, 2, 6);
    EXPECT_DOUBLE_EQ(f.lengthYears, 1.5);
    const double grown = std::pow(1 + f.ratePercent / 100, 1.5) * std::sqrt(1.02);
    EXPECT_NEAR(grown, 1.1236, 1e-12);
}

TEST(ForwardRate, LongMaturityAtAHighRateStaysANumber) {
    // 100.99^9999 alone is far beyond the range of numbers. Worked to 60
    // digits with decimal arithmetic: exp((9999 ln 100.99 - ln 1.05) / 9998)
    // = 101.036134129260571..., a forward rate of 10,003.6134129...%.
    const timevalue::ForwardRate f = impliedForward(1, 5, 9999, 9999);
    EXPECT_DOUBLE_EQ(f.lengthYears, 9998);
    EXPECT_NEAR(f.ratePercent, 10003.6134129260571, 1e-7);
}

TEST(ForwardRate, NearlyEqualMaturitiesCanLeaveTheRangeOfNumbers) {
    // A tenth of a millionth of a year apart, from 1% to 99,999,999%: the
    // one-year growth is e^(ln 1e6 / 1e-7), far beyond the largest double.
    EXPECT_FALSE(std::isfinite(impliedForward(1, 1, 1.0000001, 99999999).ratePercent));
}

// Maturities whose growths pass the largest double, or fall below where
// doubles keep their digits, while the forward rate is an ordinary number:
// against the forward rate worked by hand from the same rates.
TEST(ForwardRate, GrowthsPastTheRangeOfDoubles) {
    struct Case {
        double t1, r1, t2, r2, want;
    } cases[] = {
        // Equal rates give that rate, however long the maturities: 1.7e308
        // years at 1e15% grow by e^(1.7e308 x 29.9).
        {1.7e308, 1e15, 1e308, 1e15, 1e15},
        // One and two of the smallest positive doubles of years: 1.1^2 /
        // 1.05 - 1 = 15.2380952...%, and -50% for two maturities at -50%.
        {4.9406564584124654e-324, 5, 9.8813129168249309e-324, 10, 100 * (1.21 / 1.05 - 1)},
        {9.8813129168249309e-324, -50, 4.9406564584124654e-324, -50, -50},
        // 1e-310 years at 100% and 2e-310 years at 300%: 4^2 / 2 - 1.
        {1e-310, 100, 2e-310, 300, 700},
    };
    for (const Case& c : cases) {
        timevalue::ForwardRate f{};
        const Verdict r = timevalue::termStructure(c.t1, c.r1, c.t2, c.r2, f);
        ASSERT_TRUE(r.accepted()) << r.message;
        EXPECT_NEAR(f.ratePercent / c.want, 1, 1e-9) << c.t1 << " " << c.t2;
    }
}

// Maturities far apart from today and close to each other, whose growths
// pass the largest double: the logarithms of the growths, of the size of
// 700 and more, cancelled in their difference and left it their own last
// digits. Expected: mpmath at 200 digits, 100 (e^f - 1) with f = (t2 ln(1 +
// r2 / 100) - t1 ln(1 + r1 / 100)) / (t2 - t1), shown with two decimals
// (nine digits beyond 10^12).
TEST(ForwardRate, LongMaturitiesCloseTogetherKeepTheirDigits) {
    struct Case {
        double t1, r1, t2, r2;
        const char* shown;
    } cases[] = {
        // Equal rates give that rate: 4.80 was shown.
        {1e15, 5, 1e15 + 1, 5, "5.00"},
        // 171.83 was shown.
        {1e15, 5, 1e15 + 1, 5.0000000000001, "173.09"},
        {136269.2781267, 5.626375970192178e+139, 136269.2781389596, 5.626375970192178e+139, "5.62637597e+139"},
    };
    for (const Case& c : cases) {
        timevalue::ForwardRate f{};
        const Verdict r = timevalue::termStructure(c.t1, c.r1, c.t2, c.r2, f);
        ASSERT_TRUE(r.accepted()) << r.message;
        EXPECT_EQ(screens::formatNumber(f.ratePercent, 2), c.shown) << c.t1 << " " << c.r2;
    }
}

// A forward rate past the largest number is refused on the box that makes
// it so: the second maturity where the two lie close together, else the
// rate of the longer zero.
TEST(ForwardRate, RatesPastTheLargestNumberAreRefusedOnTheirBox) {
    struct Case {
        double t1, r1, t2, r2;
        Int64 box;
        const char* message;
    } cases[] = {
        {1, 1, 1.0000001, 99999999, 3, "Please choose maturities further apart."},
        // 100 years at 1.7e308%: ln growth 705 a year, 712 a year over the
        // last 99 of them.
        {1, 0, 100, 1.7e308, 4, "Please choose a smaller interest rate."},
        {100, 1.7e308, 1, 0, 2, "Please choose a smaller interest rate."},
    };
    for (const Case& c : cases) {
        timevalue::ForwardRate f{};
        const Verdict r = timevalue::termStructure(c.t1, c.r1, c.t2, c.r2, f);
        EXPECT_EQ(r.box, c.box) << c.t1 << " " << c.t2;
        EXPECT_EQ(r.message, c.message);
    }
}

}  // namespace
