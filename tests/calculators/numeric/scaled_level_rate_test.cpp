// The rate search of a level stream at the scale where its worths keep their
// digits: one payment of 1.1 for 1, a rate of 10%, as given, in units of a
// target below the normal doubles, and a stream whose rate no double holds.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "calculators/numeric/scaled_level_rate.h"
#include "calculators/shown_span.h"

namespace {

using calc::ScaledStream;

TEST(ScaledLevelRate, SearchedAtTheScaleWhereTheWorthsKeepTheirDigits) {
    struct Case {
        const char* what;
        ScaledStream given;
        int shift;  // of the search that found the rate
    } cases[] = {
        {"as given", {1.1, 0, 1, 0}, 0},
        {"halved by the caller", {0.55, 0, 0.5, -1}, -1},
        // 2^-1040 is a subnormal double: 1.1 of it keeps 34 bits.
        {"in units of a target of 2^-1040", {std::ldexp(1.1, -1040), 0, std::ldexp(1.0, -1040), 0}, 1040},
        {"in units of a target of 2^-961", {std::ldexp(1.1, -961), 0, std::ldexp(1.0, -961), 0}, 961},
        {"a target of 2^-960 as given", {std::ldexp(1.1, -960), 0, std::ldexp(1.0, -960), 0}, 0},
    };
    for (const Case& c : cases) {
        ScaledStream s = c.given;
        const auto r = calc::scaledLevelRate(
            s, 1, 1e-4, [](const ScaledStream&) { return 0.0; }, [](double x) { return calc::shownSpan(100, x); });
        ASSERT_TRUE(r.has_value()) << c.what;
        // One payment of 1.1 a period on is worth 1.1 / (1 + r): within a
        // ten-thousandth of 1 (and of the 34 bits of 1.1 kept below the
        // normal doubles).
        EXPECT_LE(std::fabs(1.1 / (1 + *r) - 1), 1e-4 + 1e-9) << c.what;
        EXPECT_EQ(s.shift, c.shift) << c.what;
        // The same target at every scale.
        EXPECT_EQ(std::ldexp(s.target, -s.shift), std::ldexp(c.given.target, -c.given.shift)) << c.what;
    }
}

TEST(ScaledLevelRate, ATargetWithoutUnitsIsKeptAsGiven) {
    // 0 has no power of two to count in (its ilogb is the least int).
    for (double target : {0.0, -0.0, HUGE_VAL, static_cast<double>(NAN)}) {
        const ScaledStream s = calc::keepingDigits({std::ldexp(1.0, -1060), 1, target, 3});
        EXPECT_EQ(s.shift, 3) << target;
        EXPECT_EQ(s.payment, std::ldexp(1.0, -1060)) << target;
    }
}

TEST(ScaledLevelRate, NoRateLeavesTheScaleOfTheLastSearch) {
    // 1e300 paid a period on is worth 1e-300 only at a rate of about 1e600.
    // In units of the target the payment passes the largest double, so the
    // first search runs as given; in units of the payment, 2^996, the target
    // would fall below the smallest double, so no second search is made.
    ScaledStream s{1e300, 0, 1e-300, 0};
    int searches = 0;
    const auto r = calc::scaledLevelRate(
        s, 1, 1e-4,
        [&](const ScaledStream& at) {
            ++searches;
            EXPECT_EQ(at.payment, 1e300);
            return 0.0;
        },
        [](double x) { return calc::shownSpan(100, x); });
    EXPECT_FALSE(r.has_value());
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(s.shift, 0);
}

// Streams that no rate meets, whose amounts lie so far apart that a search
// at another scale would lose one of them: no rate, where a target lost to
// 0 met a worth lost to 0 at any high rate. And a stream whose parts pass
// the largest double on the way and cancel to the target: its rate to the
// digits shown.
TEST(ScaledLevelRate, ARateOnlyWhereTheStreamAsGivenHasARoot) {
    struct Case {
        const char* what;
        ScaledStream given;
        double n;
    } none[] = {
        // A negative final sum and no payments are worth less than 0 at
        // every rate.
        {"a penalty of -2.39327e269 for a net amount of 3.23851e-157", {0, -2.39327e+269, 3.23851e-157, 0}, 230595},
        {"nothing paid for 3.23851e-157", {0, 0, 3.23851e-157, 0}, 3113032},
        {"payments of -1e300 for 1e-300", {-1e300, 0, 1e-300, 0}, 12},
    };
    for (const Case& c : none) {
        ScaledStream s = c.given;
        EXPECT_FALSE(calc::scaledLevelRate(
                         s, c.n, 1e-3, [](const ScaledStream&) { return 0.01; },
                         [](double x) { return calc::shownSpan(1200, x); })
                         .has_value())
            << c.what;
    }
}

}  // namespace
