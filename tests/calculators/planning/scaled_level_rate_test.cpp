// The rate search of a level stream at the scale where its worths keep their
// digits: one payment of 1.1 for 1, a rate of 10%, as given, in units of a
// target below the normal doubles, and a stream whose rate no double holds.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "calculators/planning/scaled_level_rate.h"

namespace {

using planning::ScaledStream;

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
        const auto r = planning::scaledLevelRate(s, 1, 1e-4, [](const ScaledStream&) { return 0.0; });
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

TEST(ScaledLevelRate, NoRateLeavesTheScaleOfTheLastSearch) {
    // 1e300 paid a period on is worth 1e-300 only at a rate of about 1e600.
    // In units of the target the payment passes the largest double, so the
    // first search runs as given, the second in units of the payment, 2^996.
    ScaledStream s{1e300, 0, 1e-300, 0};
    std::optional<double> start;
    const auto r = planning::scaledLevelRate(s, 1, 1e-4, [&](const ScaledStream& at) {
        start = at.payment;
        return 0.0;
    });
    EXPECT_FALSE(r.has_value());
    EXPECT_EQ(s.shift, -996);
    EXPECT_EQ(s.payment, std::ldexp(1e300, -996));
    EXPECT_EQ(start, s.payment);
}

}  // namespace
