// Exact sums and moments of dated amounts, against the same worked out in
// exact fractions (Python's fractions module) and rounded to 64 bits by
// hand, ties to even.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "calculators/timevalue/implicit_moments.h"

namespace {

using timevalue::ExactBinary;
using timevalue::ExactMoments;
using timevalue::ExactSum;

constexpr bool kLongDouble64 = std::numeric_limits<long double>::digits == 64;

// Sums whose parts lie too far apart for any floating sum, and whose large
// parts cancel: what is left is exact.
TEST(ImplicitMoments, SumsAcrossTheRangeOfTheDoubles) {
    struct Case {
        const char* name;
        std::vector<double> parts;
        long double sum;
    };
    const Case cases[] = {
        {"1e-300 between 1e300 and its negative", {1e300, 1e-300, -1e300}, 1e-300},
        {"the smallest subnormal beside the largest double", {DBL_MAX, 4.9406564584124654e-324, -DBL_MAX},
         std::ldexp(1.0L, -1074)},
        {"the largest double twice, less once", {DBL_MAX, DBL_MAX, -DBL_MAX}, static_cast<long double>(DBL_MAX)},
        // 2^64 - 1 needs a carry across every 32-bit digit.
        {"a borrow across the digits", {0x1p64, -1}, 18446744073709551615.0L},
        {"nothing left", {0.1, -0.1, 1e308, -1e308}, 0},
        {"a negative sum", {-3, 0x1p-1000, -0x1p-1000, 1}, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExactSum s;
        for (double p : c.parts) s.add(p);
        if (kLongDouble64 || std::fabs(c.sum) <= DBL_MAX) {
            EXPECT_EQ(s.rounded(), c.sum);
        }
        EXPECT_EQ(s.exact().isZero(), c.sum == 0);
    }
    // The shift is applied to the exact sum: 3 x 2^-16000 lies far below
    // the doubles, 1.5 within them.
    ExactSum s;
    s.add(3);
    EXPECT_EQ(s.rounded(-1), 1.5L);
    if (kLongDouble64) {
        EXPECT_EQ(s.rounded(-16000), std::ldexp(3.0L, -16000));
    }
}

// Rounded once to nearest, ties to even, at the long double's 64 bits: a
// part far below the last kept bit still breaks a tie.
TEST(ImplicitMoments, RoundsOnceToNearestTiesToEven) {
    if (!kLongDouble64) GTEST_SKIP() << "long double here has no 64-bit mantissa";
    struct Case {
        const char* name;
        std::vector<double> parts;
        long double sum;
    };
    const Case cases[] = {
        {"a tie below an even last bit", {1, 0x1p-64}, 1},
        {"a tie below an odd last bit", {1, 0x1p-63, 0x1p-64}, 1 + 0x1p-62L},
        {"just past a tie", {1, 0x1p-64, 0x1p-900}, 1 + 0x1p-63L},
        {"just short of a tie", {1, 0x1p-64, -0x1p-900}, 1},
        {"a negative tie", {-1, -0x1p-63, -0x1p-64}, -1 - 0x1p-62L},
        // All 64 bits set, and one more below them: rounds up to 2^64.
        {"a carry out of the kept bits", {0x1p64, -1, 0.5}, 0x1p64L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExactSum s;
        for (double p : c.parts) s.add(p);
        EXPECT_EQ(s.rounded(), c.sum);
    }
}

TEST(ImplicitMoments, ProductsAreExact) {
    // (2^53 - 1)^2 = 2^106 - 2^54 + 1, and the same times 2^-2000: no
    // double holds it, four 32-bit digits and a power of two do.
    const ExactBinary a = ExactBinary::of(0x1.fffffffffffffp52);
    const ExactBinary square = a * a;
    const ExactBinary tiny = square * ExactBinary::of(0x1p-1000) * ExactBinary::of(-0x1p-1000);
    EXPECT_EQ(square.digits.size(), 4u);
    ExactSum s;
    s.add(square);
    s.add(-0x1p106);
    s.add(0x1p54);
    EXPECT_EQ(s.rounded(), 1);
    ExactSum t;
    t.add(tiny);
    EXPECT_TRUE(t.exact().negative);
    // 2^106 and -2^54 times 2^-2000, which no double holds either.
    const ExactBinary high{{1}, 106 - 2000, false}, middle{{1}, 54 - 2000, true};
    t.add(high);
    t.add(middle);
    EXPECT_EQ(t.rounded(2000), -1);
}

// Moments sum over dates of amount x (time / 2^scale)^k, each date's
// amounts added exactly; the references from exact fractions.
TEST(ImplicitMoments, MomentsOfDatedAmounts) {
    if (!kLongDouble64) GTEST_SKIP() << "the references are rounded to 64 bits";
    struct Date {
        std::vector<double> amounts;
        double time;
    };
    struct Case {
        const char* name;
        std::vector<Date> dates;
        std::size_t order;
        int scale;
        long double moment, first, atZero;
    };
    const Case cases[] = {
        {"ordinary flows, one date of two amounts",
         {{{-6088.72}, 36.58}, {{7818.1, 1e-3}, 32}, {{617.97}, 3}},
         7,
         6,
         -0xf10239dd625fc937p-58L,
         0xe4f7875f6fd23c14p-49L,
         0x92b59db22d0e586ap-52L},
        // -1e300 (1 - x)^3 as four dated amounts: the moments below the
        // third are 0, the third 6e300 over 2^6.
        {"a cube near the largest double",
         {{{-1e300}, 0}, {{3e300}, 1}, {{-3e300}, 2}, {{1e300}, 3}},
         3,
         2,
         0x8f596b3002c1a800p+930L,
         0,
         0},
        // Amounts of 1e4 at 1e-300 and 3e-300 years cancel at 0% but for
        // 3.5e-310; the two dates whose amounts cancel add nothing.
        {"amounts at 1e-300 years beside dates that cancel",
         {{{1e4}, 1e-300}, {{-1e4, 3.5e-310}, 3e-300}, {{1.7e308, -1.7e308}, 1}, {{2.5, -2.5}, 7}},
         5,
         0,
         -0x9f2bc3aaa37b839fp-5025L,
         -0xd1476e2c07287606p-1046L,
         0x80dbd0164b2e0000p-1091L},
        {"1e300, 1e300 and -2e300 at 1e-200, 3e-200 and 2e-200 years beside ordinary flows",
         {{{-532.54}, 17}, {{1e300}, 1e-200}, {{10130.65}, 2}, {{1e300}, 3e-200}, {{-2e300}, 2e-200}},
         3,
         5,
         -0x9abe6f47ae1477dcp-57L,
         0xaf207ae147ae1400p-50L,
         0x95f870a3d70a3c00p-50L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExactMoments m;
        for (const Date& d : c.dates) m.addDate(d.amounts, d.time);
        const std::size_t all = c.dates.size();
        EXPECT_EQ(m.moment(all, c.order, c.scale), c.moment);
        EXPECT_EQ(m.moment(all, 1, 0), c.first);
        EXPECT_EQ(m.moment(all, 0, 0), c.atZero);
        // Asked again, and after a higher order, the same.
        (void)m.moment(all, c.order + 3, c.scale);
        EXPECT_EQ(m.moment(all, c.order, c.scale), c.moment);
    }
    // The first dates alone: -5e299 now and 1e300 in a year leave 5e299 at
    // 0%, and 1e300 as their first moment.
    ExactMoments m;
    m.addDate({-5e299}, 0);
    m.addDate({1e300}, 1);
    m.addDate({-5e299}, 2);
    EXPECT_EQ(m.moment(2, 0, 0), 5e299);
    EXPECT_EQ(m.moment(2, 1, 0), 1e300);
    EXPECT_EQ(m.moment(3, 1, 0), 0);
    EXPECT_EQ(m.moment(3, 2, 0), -1e300);
    EXPECT_EQ(m.roundedAmount(1), 1e300);
}

}  // namespace
