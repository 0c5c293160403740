// The value less the target at rates past 2^64 a period, in pairs of
// doubles, against sums worked out with mpmath at 80 digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "calculators/numeric/level_rate.h"
#include "calculators/numeric/level_rate_far.h"

namespace {

struct Case {
    double c, m, n, target, r;
    double exact;  // levelPrice less the target, mpmath
};

// The sign where the doubles cannot tell it: in the first three cases the
// plain sum in doubles is off by more than the miss itself (its figure in
// the comment); the last two, which the doubles get nearly right, hold the
// value and its bound to the same account at a count between whole numbers
// and at a power that leaves nothing.
TEST(FarMiss, TellsTheSignWhereTheDoublesCannot) {
    const Case cases[] = {
        // Two payments of 5.27e31 and -7.79e129 at the end, worth 8.9e-68:
        // the root lies between the two rates (doubles: -1.37e-81 and
        // -1.40e-81, the second of the wrong sign).
        {0x1.4cb09ef4e5d44p+105, -0x1.67bbfa4fcbcb6p+431, 2, 0x1.33adc0cf4f73ap-223, 0x1.14cf59ae2929ep+327,
         -1.6743351079820531302e-89},
        {0x1.4cb09ef4e5d44p+105, -0x1.67bbfa4fcbcb6p+431, 2, 0x1.33adc0cf4f73ap-223, 0x1.14cf59ae2929fp+327,
         1.987586975715823262e-89},
        // Five payments whose value tops out 1e-14 short of the target, at
        // the top's rate (doubles: -1.13e-235).
        {0x1.92d49f18b0587p-589, -0x1.f459b213495dfp-17, 5, 0x1.9848997f7ae6p-733, 0x1.94211ef28c103p+143,
         -3.5331601335754017012e-235},
        // A count between whole numbers, a value with a bottom.
        {-0x1.8p+200, 0x1.4p+900, 2.5, -0x1.3p+50, 0x1p+300, 1.7840596158824498513e+45},
        // A million payments: the final sum's power leaves nothing of it.
        {1, -0x1p+1000, 1e6, 0x1.0000000000001p-64, 0x1p+64, -1.2037062152420224082e-35},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c << " " << k.m << " " << k.n << " " << k.target << " at " << k.r);
        const std::optional<calc::FarMiss> f = calc::farMiss(k.c, k.m, k.n, k.target, k.r);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->sign, k.exact < 0 ? -1 : 1);
        EXPECT_LE(std::fabs(f->value - k.exact), f->bound + 0x1p-52 * std::fabs(k.exact));
        // The bound is some 90 bits of the parts, c / r, m (1 + r)^-n and
        // the target, where the pairs of doubles decide; where long double
        // tells the sign, its 64 bits of them, a tenth of the miss at most
        // here (a hundredth in the third case).
        const double parts =
            std::fabs(k.c / k.r) + std::fabs(k.m) * std::exp(-k.n * std::log1p(k.r)) + std::fabs(k.target);
        EXPECT_LE(f->bound, std::max(1e-26 * parts, 0.1 * std::fabs(k.exact)));
        // The logarithms' judgement, where certain, agrees.
        EXPECT_GE(calc::levelMissSign(k.c, k.m, k.n, k.target, k.r) * f->sign, 0);
    }
}

// Payments of 2.3e-5 worth a target among the subnormal doubles, 3e-313,
// at 1 + r = 7.9e307: the value is c / r there (the final power is
// e^-7.6e10), so the root is c / target, 0.34 units of the last place below
// 0x1.bfaf92be0af43p+1022 (exact fractions). There the doubles' miss is 0
// a few thousand rates off, a root to a search that takes it as given.
TEST(FarMiss, ARootBesideATargetAmongTheSubnormalDoubles) {
    const double c = 0x1.89a28da19c856p-16, n = 107464715, target = 0x0.0000e117952e7p-1022;
    const double above = 0x1.bfaf92be0af43p+1022, below = std::nextafter(above, 0.0);
    for (const double start : {above, 0x1.bfaf92be0p+1022, 0x1.bfaf92be1p+1022}) {
        const std::optional<double> r = calc::levelRate(c, 0, n, target, 1e-3 * target, start);
        ASSERT_TRUE(r) << start;
        EXPECT_TRUE(*r == above || *r == below) << std::hexfloat << *r << " from " << start;
    }
}

TEST(FarMiss, OnlyPastTheGridAndForNumbers) {
    EXPECT_FALSE(calc::farMiss(1, -1, 2, 1, 0x1p63));
    EXPECT_FALSE(calc::farMiss(1, -1, 0, 1, 0x1p70));
    EXPECT_FALSE(calc::farMiss(INFINITY, -1, 2, 1, 0x1p70));
    EXPECT_FALSE(calc::farMiss(1, -1, 2, NAN, 0x1p70));
    // Nothing at all: 0, exactly.
    const std::optional<calc::FarMiss> none = calc::farMiss(0, 0, 2, 0, 0x1p70);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->value, 0);
    EXPECT_EQ(none->sign, 0);
}

}  // namespace
