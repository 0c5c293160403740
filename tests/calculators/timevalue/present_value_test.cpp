// Present and future values of dated cash flows, against hand-worked values.
#include <gtest/gtest.h>

#include <vector>

#include "calculators/timevalue/present_value.h"

namespace {

using timevalue::presentValueOf;
using timevalue::valueInYears;

TEST(PresentValue, TwoYearlyPaymentsAtTenPercent) {
    // 100 / 1.1 + 100 / 1.21 = 90.9090... + 82.6446... = 173.5537...
    EXPECT_NEAR(presentValueOf({1, 2}, {100, 100}, 10), 173.553719, 1e-6);
}

TEST(PresentValue, OneDollarTodayFiftyYearsAtTenPercent) {
    // The example of the description text: the answer is $117.39.
    const double pv = presentValueOf({0}, {1}, 10);
    EXPECT_DOUBLE_EQ(pv, 1);
    EXPECT_NEAR(valueInYears(pv, 10, 50), 117.390853, 1e-6);
}

TEST(PresentValue, ValueInThePast) {
    EXPECT_NEAR(valueInYears(110, 10, -1), 100, 1e-10);
    EXPECT_DOUBLE_EQ(valueInYears(123.45, 10, 0), 123.45);
}

TEST(PresentValue, EmptyColumnAddsNothingEvenAtAnOverflowingTime) {
    // 0.5^-2000 overflows; its amount is zero, so it must not turn the sum
    // into NaN.
    EXPECT_NEAR(presentValueOf({2000, 1}, {0, 100}, -50), 200, 1e-10);
}

TEST(PresentValue, NegativeRateAndTimeBeforeToday) {
    // 100 paid a year ago at -20% is worth 100 x 0.8 today.
    EXPECT_NEAR(presentValueOf({-1}, {100}, -20), 80, 1e-10);
}

}  // namespace
