// The forward rate implied by two zeros, against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/timevalue/forward_rate.h"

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

}  // namespace
