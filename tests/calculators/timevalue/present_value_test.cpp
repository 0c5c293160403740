// Present and future values of dated cash flows, against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calculators/timevalue/present_value.h"
#include "screens/formatting.h"

namespace {

using timevalue::presentValueOf;
using timevalue::largestFlowToday;
using timevalue::valueAtDate;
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

TEST(ValueAtDate, EachFlowGrownToTheDate) {
    // 100 at year 0 and 100 at year 1, valued at year 2 at 10%:
    // 100 x 1.21 + 100 x 1.1 = 231; at year -1: 100 / 1.1 + 100 / 1.21.
    EXPECT_NEAR(valueAtDate({0, 1}, {100, 100}, 10, 2), 231, 1e-9);
    EXPECT_NEAR(valueAtDate({0, 1}, {100, 100}, 10, -1), 90.909090909 + 82.644628099, 1e-6);
}

TEST(ValueAtDate, FarFlowValuedAtItsOwnTimeIsItself) {
    // 1.1^10000 overflows and 1.1^-10000 underflows: going through today
    // would give 0 x infinity. 1000 in year 10000, valued then, is 1000;
    // 1000 in year -2000 valued then is 1000 too.
    EXPECT_EQ(presentValueOf({10000}, {1000}, 10), 0);
    EXPECT_DOUBLE_EQ(valueAtDate({10000}, {1000}, 10, 10000), 1000);
    EXPECT_DOUBLE_EQ(valueAtDate({-2000, 5}, {1000, 0}, 50, -2000), 1000);
}

TEST(PresentValue, SameInAnyOrderWhereTwoFlowsPassTheLargestDouble) {
    // At 99,999,999% each 99 paid 51 years ago is worth 99 x 1,000,000.99^51
    // = 9.9005e307 today: the first two together pass the largest double,
    // the third brings the sum back. The value at the date 1 year ago is a
    // millionth of it, 9.9005e301.
    const double today = 9.900499863371513e307, yearAgo = 9.900490061886351e301;
    const std::vector<double> times = {-51, -51, -51};
    for (const std::vector<double>& amounts :
         {std::vector<double>{99, 99, -99}, std::vector<double>{99, -99, 99}, std::vector<double>{-99, 99, 99}}) {
        SCOPED_TRACE(amounts[0]);
        EXPECT_NEAR(presentValueOf(times, amounts, 99999999) / today, 1, 1e-12);
        timevalue::CashFlowValues v{};
        ASSERT_TRUE(timevalue::valueCashFlow(times, amounts, 99999999, -1, v).accepted());
        EXPECT_NEAR(v.today / today, 1, 1e-12);
        EXPECT_NEAR(v.atDate / yearAgo, 1, 1e-12);
        EXPECT_NEAR(valueAtDate(times, {amounts[0] * 1e6, amounts[1] * 1e6, amounts[2] * 1e6}, 99999999, -1) /
                        (1e6 * yearAgo),
                    1, 1e-12);
    }
    // Where the flows truly pass it, the value does too.
    EXPECT_FALSE(std::isfinite(presentValueOf(times, {99, 99, 99}, 99999999)));
}

TEST(PresentValue, AmountsOfOneTimeAddedAsTyped) {
    // 5 beside 1e16 and -1e16 is 5 in any order, also where the two grow to
    // 5 x 2^100 at 100% and cancel there.
    struct Case {
        std::vector<double> times, amounts;
        double rate, value;
    };
    const Case cases[] = {
        {{0, 0, 0}, {5, 1e16, -1e16}, 10, 5},
        {{0, 0, 0}, {1e16, 5, -1e16}, 10, 5},
        {{0, -100, -100}, {1, 5, -5}, 100, 1},
        {{-100, 0, -100}, {5, 1, -5}, 100, 1},
        // 0.1 + 0.2 - 0.3 in a year is nothing, though 2.8e-17 in doubles.
        {{1, 1, 1}, {0.1, 0.2, -0.3}, 100, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(presentValueOf(c.times, c.amounts, c.rate), c.value) << c.amounts[0];
}

TEST(LargestFlowToday, FoundAlsoWhereTodaysValueOverflows) {
    // At 50%: 1 x 1.5^3000 (flow 0) outweighs 1e9 x 1.5^2000 (flow 2), both
    // beyond the range of numbers; ln sizes 3000 ln 1.5 = 1216 against
    // ln 1e9 + 2000 ln 1.5 = 831.
    EXPECT_EQ(largestFlowToday({-3000, 5, -2000}, {1, 7, 1e9}, 50), 0);
    EXPECT_EQ(largestFlowToday({-3000, 5, -2000}, {0, 7, 1e9}, 50), 2);
    EXPECT_EQ(largestFlowToday({1, 2}, {0, 0}, 10), -1);
}

// Terms whose growth alone passes the largest double while the term, or the
// sum, does not.
TEST(ValueAtDate, TermsPastTheLargestDoubleOnTheWay) {
    // 1e-99 paid in 100 years at -99.9% is 1e-99 x 1000^100 = 1e201 today and
    // 1e-99 x 1000^110 = 1e231 ten years ago: 1000^110 alone is 1e330.
    timevalue::CashFlowValues v{};
    ASSERT_TRUE(timevalue::valueCashFlow({100}, {1e-99}, -99.9, -10, v).accepted());
    EXPECT_NEAR(v.today / 1e201, 1, 1e-9);
    EXPECT_NEAR(v.atDate / 1e231, 1, 1e-9);
    // 9e99 paid and received a year ago at 1e308% are each worth 9e99 x
    // (1 + 1e306), past the largest double, and cancel: today's value is
    // the 1 paid today, the value in 10 years 1 x (1 + 1e306)^10, past it.
    for (const std::vector<double>& amounts :
         {std::vector<double>{9e99, -9e99, 1}, std::vector<double>{-9e99, 1, 9e99}}) {
        const std::vector<double> times = amounts[1] == 1 ? std::vector<double>{-1, 0, -1} : std::vector<double>{-1, -1, 0};
        const Verdict r = timevalue::valueCashFlow(times, amounts, 1e308, 0, v);
        ASSERT_TRUE(r.accepted()) << r.message;
        EXPECT_EQ(v.today, 1);
        EXPECT_EQ(presentValueOf(times, amounts, 1e308), 1);
        EXPECT_FALSE(std::isfinite(valueAtDate(times, amounts, 1e308, 10)));
    }
}

// The amounts at one time are added before they are grown. Three of 1.5 x
// 2^1023 paid and three received a year ago at 1e308% are each worth past
// the largest double and cancel whatever their order (their sum at each step
// also passes it): the value is the 1 paid today. And the smallest double,
// paid 3000 years ago at 100%, is worth 2^-1074 x 2^3000 = 2^1926 today,
// past the largest double: refused on its time, not taken for 0.
TEST(ValueAtDate, AmountsAtOneTimeAddedBeforeTheyGrow) {
    const double a = 0x1.8p1023;
    const std::vector<double> times{-1, -1, -1, -1, -1, -1, 0};
    for (const std::vector<double>& amounts :
         {std::vector<double>{a, a, a, -a, -a, -a, 1}, std::vector<double>{a, -a, a, -a, a, -a, 1}}) {
        timevalue::CashFlowValues v{};
        const Verdict r = timevalue::valueCashFlow(times, amounts, 1e308, 0, v);
        ASSERT_TRUE(r.accepted()) << r.message;
        EXPECT_EQ(v.today, 1);
    }
    const double smallest = 4.9406564584124654e-324;
    for (const std::vector<double>& amounts : {std::vector<double>{smallest}, std::vector<double>{smallest, 1}}) {
        const std::vector<double> when = amounts.size() == 1 ? std::vector<double>{-3000} : std::vector<double>{-3000, 0};
        EXPECT_FALSE(std::isfinite(presentValueOf(when, amounts, 100)));
        timevalue::CashFlowValues v{};
        const Verdict r = timevalue::valueCashFlow(when, amounts, 100, 0, v);
        EXPECT_EQ(r.box, 1);
        EXPECT_EQ(r.message, "Please choose a time closer to the present.");
    }
}

// Figures whose terms pass the range of the doubles on the way, as shown
// (two decimals, or nine digits beyond 10^12). The terms were e to sums of
// logarithms of some 700, whose rounding moved the cents of figures near
// 1e11 and the ninth digit where terms past the largest double nearly
// cancel. Expected texts: mpmath at 2000 digits, the sum of a (1 + R /
// 100)^(date - t) over the flows, with 1 + R / 100 the double the program
// forms.
TEST(PresentValue, FiguresWhoseTermsPassTheDoublesKeepTheirDigits) {
    struct Case {
        const char* what;
        double rate, date;
        std::vector<double> times, amounts;
        const char* today;
        const char* atDate;
    };
    const Case cases[] = {
        // 4.165e-321 x 1.05^15669.09 = 433,111,764,996.8267; .85 was shown.
        {"a subnormal amount long ago", 5, 0, {-15669.087809541932}, {4.165e-321}, "433,111,764,996.83",
         "433,111,764,996.83"},
        {"at 100%", 100, 0, {-1104.5503491163763}, {4.15e-322}, "132,084,162,886.87", "132,084,162,886.87"},
        // 1e300 x 1.1^200 = 1.9e308 less 1e300 x 1.1^199.9999: 1.80998196e+303
        // and 2.91499409e+303 were shown.
        {"nearly cancelling", 10, 5, {-200, -199.9999}, {1e300, -1e300}, "1.80998198e+303", "2.91499408e+303"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        timevalue::CashFlowValues v{};
        const Verdict r = timevalue::valueCashFlow(c.times, c.amounts, c.rate, c.date, v);
        ASSERT_TRUE(r.accepted()) << r.message;
        EXPECT_EQ(screens::formatNumber(v.today, 2), c.today);
        EXPECT_EQ(screens::formatNumber(v.atDate, 2), c.atDate);
    }
    // Terms of 1.9e308 that cancel to 1.81079455e+296 leave no nine digits
    // to the doubles' rounding: refused, where 1.72717843e+296 was shown.
    timevalue::CashFlowValues v{};
    const Verdict r = timevalue::valueCashFlow({-200, -199.99999999999}, {1e300, -1e300}, 10, 0, v);
    EXPECT_EQ(r.box, 1);
    EXPECT_EQ(r.message, "Please choose a time closer to the present.");
}

}  // namespace
