// Annuity values against a direct sum over the payments, and hand-worked
// cases.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "calculators/timevalue/annuity_values.h"
#include "screens/formatting.h"

namespace {

using timevalue::growingAnnuity;

// The annuity's values, where its inputs are accepted.
bool valued(double x, double growthPercent, double perYear, double n, double ratePercent, timevalue::AnnuityValues& a) {
    return timevalue::valueAnnuity({x, growthPercent, perYear, n, ratePercent}, a).accepted();
}

// Payment k = x (1 + g)^(k - 1) at the end of period k, discounted at i.
struct Direct {
    double pv = 0, fv = 0, duration = 0;
};
Direct directSum(double x, double growthPercent, double ratePercent, int perYear, int n) {
    const double i = std::pow(1 + ratePercent / 100, 1.0 / perYear) - 1;
    const double g = std::pow(1 + growthPercent / 100, 1.0 / perYear) - 1;
    Direct d;
    double weighted = 0;
    for (int k = 1; k <= n; ++k) {
        const double pay = x * std::pow(1 + g, k - 1);
        d.pv += pay / std::pow(1 + i, k);
        d.fv += pay * std::pow(1 + i, n - k);
        weighted += (static_cast<double>(k) / perYear) * pay / std::pow(1 + i, k);
    }
    d.duration = weighted / d.pv;
    return d;
}

TEST(AnnuityValues, LevelThreeYearAnnuityByHand) {
    // 100 / 1.1 + 100 / 1.21 + 100 / 1.331 = 248.6852; future value
    // 121 + 110 + 100 = 331.
    const timevalue::AnnuityValues a = growingAnnuity(100, 0, 10, 1, 3);
    EXPECT_NEAR(a.presentValue, 248.685199, 1e-6);
    EXPECT_NEAR(a.futureValue, 331, 1e-9);
    EXPECT_NEAR(a.durationYears, (90.909091 + 2 * 82.644628 + 3 * 75.131480) / 248.685199, 1e-6);
}

TEST(AnnuityValues, AgreeWithTheDirectSum) {
    struct Case {
        double x, growth, rate;
        int perYear, n;
    };
    const Case cases[] = {
        {1000, 5, 8, 1, 30}, {250, 3, 6, 12, 120}, {100, -2, 4, 4, 40}, {50, 10, 2, 2, 25}, {1, 0, -5, 1, 10},
    };
    for (const Case& c : cases) {
        const timevalue::AnnuityValues a = growingAnnuity(c.x, c.growth, c.rate, c.perYear, c.n);
        const Direct d = directSum(c.x, c.growth, c.rate, c.perYear, c.n);
        EXPECT_NEAR(a.presentValue, d.pv, 1e-9 * std::fabs(d.pv)) << c.rate;
        EXPECT_NEAR(a.futureValue, d.fv, 1e-9 * std::fabs(d.fv)) << c.rate;
        EXPECT_NEAR(a.durationYears, d.duration, 1e-9 * d.duration) << c.rate;
    }
}

TEST(AnnuityValues, GrowthEqualToTheRate) {
    // Every payment is worth x / (1 + i) today: 4 x 100 / 1.05.
    const timevalue::AnnuityValues a = growingAnnuity(100, 5, 5, 1, 4);
    EXPECT_NEAR(a.presentValue, 400 / 1.05, 1e-9);
    // Equal weights: the mean of 1, 2, 3, 4 years.
    EXPECT_NEAR(a.durationYears, 2.5, 1e-12);
}

// The sums stop once the terms only shrink and no later one can move them,
// and level terms are summed in closed form: every figure is, bit for bit,
// what the sums over all the payments give. The cases stop at very
// different payments, or, where the terms shrink too slowly (or grow), not
// at all; in some the weighted terms k v^(k-1) are the last to fall below
// the sum's last place, long after the plain ones.
TEST(AnnuityValues, SumsThatStopEarlyGiveEveryBitOfTheWholeSums) {
    struct Case {
        double x, growthPercent, ratePercent;
        Int64 perYear, n;
    };
    const Case cases[] = {
        {1000, 5, 7.25, 12, 100000}, {1000, 0, 1, 12, 100000},   {1000, 0, 0.01, 12, 100000},
        {1000, -50, 10, 1, 5000},    {1000, 0, 1e6, 1, 60},       {1000, 3, 3.0001, 365, 100000},
        {1000, 0, 40, 1, 60},        {1000, 0, 40, 1, 120},       {-250.5, 2, 9, 365, 100000},
        {1e-300, -99.99, 0, 1, 5000}, {7e200, 0, 500, 52, 5000},  {1000, 10, 5, 12, 20000},
        {1000, 7.25, 5, 12, 100000},
        // Rates so small a period that 1 + g and 1 + i are one double: level terms.
        {1000, 5, 6, 1000000000000000, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.growthPercent) + "% " + std::to_string(c.ratePercent) + "% " +
                     std::to_string(c.n));
        const double K = static_cast<double>(c.perYear);
        const double i = screens::rateFixer(c.ratePercent, K), g = screens::rateFixer(c.growthPercent, K);
        const double v = (1 + g) / (1 + i);
        double S = 1, D = 1;
        for (Int64 k = 2; k <= c.n; ++k) {
            const double term = std::pow(v, static_cast<double>(k - 1));
            S += term;
            D += static_cast<double>(k) * term;
        }
        const double pv = S * c.x / (1 + i);
        const timevalue::AnnuityValues a = growingAnnuity(c.x, c.growthPercent, c.ratePercent, c.perYear, c.n);
        EXPECT_EQ(a.presentValue, pv);
        EXPECT_EQ(a.futureValue, std::pow(1 + i, static_cast<double>(c.n)) * pv);
        EXPECT_EQ(a.durationYears, ((D * c.x / (1 + i)) / pv) / K);
    }
}

// Figures within the range of numbers whose products on the way pass the
// largest double.
TEST(AnnuityValues, FiguresWhoseProductsPassTheLargestDouble) {
    // 1000 payments of 100,000 at -50%: v = 2, so S = 2^1000 - 1 and
    // D = 999 x 2^1000 + 1; D x passes the largest double, the duration
    // D / S is 999 years. Present value 200,000 S, future value 200,000 S /
    // 2^1000.
    timevalue::AnnuityValues a{};
    ASSERT_TRUE(timevalue::valueAnnuity({100000, 0, 1, 1000, -50}, a).accepted());
    EXPECT_NEAR(a.durationYears, 999, 1e-9);
    EXPECT_NEAR(a.presentValue / std::ldexp(200000.0, 1000), 1, 1e-12);
    EXPECT_NEAR(a.futureValue, 200000, 1e-6);

    // Payments of 0.00001 that grow a millionfold a period, at 499,999 a
    // period: the table's future value after 53 payments is
    // x (a^53 - b^53) / (a - b) with a = 10^6, b = 5 x 10^5, or 2e307 (less
    // 2^-53 of it), though (10^6)^52 alone is past the largest double.
    const timevalue::AnnuityTableRows rows{0.00001, 499999, 999999, 1};
    timevalue::AnnuityTableRows::State s = rows.start();
    for (Int64 k = 1; k <= 53; ++k) rows.next(s, k);
    EXPECT_NEAR(s[1] / 2e307, 1, 1e-12);
    EXPECT_DOUBLE_EQ(s[0], 53);
    rows.next(s, 54);
    EXPECT_FALSE(std::isfinite(s[1]));
}

// Values within the range of numbers where the sums of the powers, or the
// powers themselves, pass the largest double, or the present value falls
// below the smallest normal double; worked out exactly from the doubles the
// rates make (i = 1e298, 100 and 0). The first three were refused.
TEST(AnnuityValues, ValuesWhoseSumsOrPowersPassTheEndsOfTheDoubles) {
    struct Case {
        const char* what;
        double x, growthPercent, ratePercent;
        Int64 perYear, n;
        double pv, fv, years;
    };
    const Case cases[] = {
        // -(1 / i + 1 / i^2) and -(i + 1): (1 + i)^2 passes the largest double.
        {"two payments of -1 at 1e300%", -1, 0, 1e300, 1, 2, -1e-298, -1.0000000000000001e+298, 1},
        // 1e-300 (101^200 - 1) / 100 today and then: the sum passes it.
        {"payments of 1e-300 growing 10,000% a year", 1e-300, 1e4, 0, 1, 200, 7.31601785182994e+98,
         7.31601785182994e+98, 199.99},
        // Present value 1e-312, a subnormal; 101^158 passes the largest double.
        {"payments of 1e-310 at 10,000%", 1e-310, 0, 1e4, 1, 158, 1e-312, 48170.0456243561, 1.01},
        // A subnormal present value over 93,817 payments falling 18% a year
        // against 5.44%: its sums, past the largest double as shares of the
        // last term, from 50 digits of the closed forms.
        {"payments of 6.63887e-311 falling for 93,817 payments", 6.63887e-311, -18, 5.44, 6, 93817,
         1.6035186081254894756e-309, 8.3425657270951727084e+50, 4.0612789678369027003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        timevalue::AnnuityValues a{};
        ASSERT_TRUE(valued(c.x, c.growthPercent, c.perYear, c.n, c.ratePercent, a));
        EXPECT_NEAR(a.presentValue / c.pv, 1, 1e-11);
        EXPECT_NEAR(a.futureValue / c.fv, 1, 1e-12);
        EXPECT_NEAR(a.durationYears, c.years, 1e-12 * c.years);
    }

    // The table's payment 79 of 1e-320 growing 10^10% a year: (10^8 + 1)^78
    // = 1e624 passes even the square of the largest double, the payment,
    // 1e304, does not. Row 79 is x ((10^8 + 1)^79 - 1) / 10^8 at a rate of 0.
    const timevalue::AnnuityTableRows rows{1e-320, 0, 1e8, 1};
    timevalue::AnnuityTableRows::State s = rows.start();
    for (Int64 k = 1; k <= 78; ++k) rows.next(s, k);
    EXPECT_NEAR(s[1] / 9.999896471742998e+295, 1, 1e-12);
    rows.next(s, 79);
    EXPECT_NEAR(s[1] / 9.999896571741962e+303, 1, 1e-12);
}

// Values past the range of the doubles on the way and shown to the cent:
// the powers and the sum were put together from logarithms, whose rounding
// (some 1e-13 of a figure near either end of the doubles) moved the cents.
// Expected texts: mpmath at 60 digits, x S / (1 + i) and (1 + i)^n times it
// with S the sum of v^(k-1) in closed form, from the per-period rates the
// program forms, (1 + R / 100)^(1 / K) - 1 in doubles.
TEST(AnnuityValues, ValuesPastTheDoublesOnTheWayToTheCent) {
    struct Case {
        const char* what;
        double x, growthPercent, ratePercent;
        Int64 perYear, n;
        const char* pv;
        const char* fv;
    };
    const Case cases[] = {
        // (1 + i)^n passes the largest double; 635,757,250,434.59 was shown.
        {"future value, payments growing more slowly than the rate", 7.62168806369562e-306, 1, 3.7, 2, 39933,
         "0.00", "635,757,250,434.57"},
        {"future value, level payments", 5.5468338756356655e-304, 0, 5, 2, 29460, "0.00", "29,499,189,371.43"},
        // v^(n-1) passes it; 998,059,396,656.96 was shown.
        {"today's value, payments growing faster than the rate", 5.7337632805e-314, 21, 1, 12, 49463,
         "998,059,396,657.02", "6.47886612e+29"},
        {"today's value, a subnormal payment", 1.8524067e-317, 12, 2, 12, 96262, "159,663,308,523.41",
         "1.55721879e+80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        timevalue::AnnuityValues a{};
        ASSERT_TRUE(valued(c.x, c.growthPercent, c.perYear, c.n, c.ratePercent, a));
        EXPECT_EQ(screens::formatNumber(a.presentValue, 2), c.pv);
        EXPECT_EQ(screens::formatNumber(a.futureValue, 2), c.fv);
    }
}

// ---- The powers of v, and the sums of them

// The first differing power of v against std::pow's, or none: bit for bit.
std::string firstDifference(double v, Int64 count) {
    timevalue::PowersOf powers(v);
    for (Int64 j = 1; j <= count; ++j) {
        const double got = powers.next(), pow = std::pow(v, static_cast<double>(j));
        if (!sameValue(got, pow)) {
            std::ostringstream s;
            s << std::hexfloat << "v^" << j << ": " << got << " against pow's " << pow;
            return s.str();
        }
    }
    return "";
}

// Each power is the double std::pow gives: where v lies a few units from 1
// (each power moves by about a unit in the last place, so that many of them
// lie near a midpoint between two doubles), at 1 + 2^-30, where the powers
// pass the largest double or fall below the smallest, at powers of two, at
// exact powers and one exactly halfway between two doubles (3^34).
TEST(PowersOf, EachPowerIsTheDoublePowGives) {
    struct Case {
        const char* what;
        double v;
        Int64 count;
    };
    const Case cases[] = {
        {"1 + 2^-52", 1 + 0x1p-52, 100000},
        {"1 - 2^-53", 1 - 0x1p-53, 100000},
        {"1 + 5 units", 1 + 5 * 0x1p-52, 100000},
        {"1 - 3 units", 1 - 3 * 0x1p-53, 100000},
        {"1 + 2^-30", 1 + 0x1p-30, 100000},
        {"1 - 2^-30", 1 - 0x1p-30, 100000},
        {"1.1, past 2^960 and the largest double", 1.1, 7500},
        {"1e10, past the largest double", 1e10, 40},
        {"1e-10, below 2^-960 and to 0", 1e-10, 40},
        {"3, exact up to 3^33; 3^34 halfway", 3, 60},
        {"2, each power a power of two", 2, 1030},
        {"0.75, down through the subnormals", 0.75, 2700},
        {"1.5 x 2^970, whose square passes the largest double", 0x1.8p970, 3},
        {"1e300, too large to split into halves", 1e300, 3},
        {"1e306, whose halves pass the largest double", 1e306, 3},
        {"the smallest subnormal", 0x1p-1074, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(firstDifference(c.v, c.count), "") << c.what;

    // Seeded: ordinary ratios, and ratios within 1e-3 to 1e-15 of 1.
    std::mt19937_64 r(62);
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 60; ++k) {
        const double v = k % 2 ? 0.5 + u(r) : 1 + (u(r) - 0.5) * std::pow(10.0, -3 - 12 * u(r));
        EXPECT_EQ(firstDifference(v, 20000), "") << std::hexfloat << v;
    }
}

// Powers well off the midpoints between doubles are the nearest doubles to
// the exact powers, whatever a pow gives. From exact fractions (Python's
// Fraction(v) ** j, rounded); in brackets, how far from a midpoint, in units
// of the last place.
TEST(PowersOf, PowersAreTheNearestDoublesToTheExactPowers) {
    struct Case {
        double v;
        Int64 j;
        double nearest;
    };
    const Case cases[] = {
        {1 + 0x1p-30, 100000, 0x1.00061a92a078dp+0},            // (0.49)
        {1 - 0x1p-30, 100000, 0x1.fff3cb25405a1p-1},            // (0.28)
        {1 - 0x1p-53, 99999, 0x1.ffffffffe7961p-1},             // (0.50)
        {1 + 0x1p-52, 99999, 0x1.000000001869fp+0},             // (0.50)
        {0x1.00068db8bac71p+0, 100000, 0x1.57fdd2fe62a3dp+14},  // 1.0001 (0.46)
        {0x1.f0a3d70a3d70ap-1, 20000, 0x1.18bb51ad2cc28p-879},  // 0.97 (0.31)
        {0x1.ccccccccccccdp-1, 6000, 0x1.f97485fa57010p-913},   // 0.9 (0.21)
    };
    for (const Case& c : cases) {
        timevalue::PowersOf powers(c.v);
        double power = 0;
        for (Int64 j = 1; j <= c.j; ++j) power = powers.next();
        EXPECT_EQ(power, c.nearest) << std::hexfloat << c.v << "^" << c.j;
    }
}

// The sums are, bit for bit, those of the plain loop that adds every term
// std::pow gives: where the terms grow (every one counts), shrink (the sums
// stop early), are level, pass the largest double or fall to 0.
TEST(PowerSums, EveryBitOfThePlainPowLoop) {
    const double monthly725 = std::pow(1.0725, 1.0 / 12), monthly5 = std::pow(1.05, 1.0 / 12);
    struct Case {
        const char* what;
        double v;
        Int64 n;
    };
    const Case cases[] = {
        {"1 + 2^-52", 1 + 0x1p-52, 100000},
        {"1 - 2^-53", 1 - 0x1p-53, 100000},
        {"1 + 3 units", 1 + 3 * 0x1p-52, 100000},
        {"1 - 7 units", 1 - 7 * 0x1p-53, 100000},
        {"1 + 2^-30", 1 + 0x1p-30, 100000},
        {"1 - 2^-30", 1 - 0x1p-30, 100000},
        {"growth of 7.25% a year against 5%, monthly", monthly725 / monthly5, 100000},
        {"growth of 5% a year against 7.25%, monthly", monthly5 / monthly725, 100000},
        {"1.0001", 1.0001, 100000},
        {"0.9999", 0.9999, 100000},
        {"1.1, the sums past the largest double", 1.1, 100000},
        {"1e10", 1e10, 100},
        {"1e-10, the terms falling to 0", 1e-10, 100},
        {"2", 2, 2000},
        {"0.5", 0.5, 2000},
        {"level terms", 1, 100000},
        {"no growth at all", 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double plain = 1, weighted = 1;
        for (Int64 k = 2; k <= c.n; ++k) {
            const double term = std::pow(c.v, static_cast<double>(k - 1));
            plain += term;
            weighted += static_cast<double>(k) * term;
        }
        const timevalue::PowerSums s = timevalue::powerSums(c.v, c.n);
        EXPECT_TRUE(sameValue(s.plain, plain)) << std::hexfloat << s.plain << " against " << plain;
        EXPECT_TRUE(sameValue(s.weighted, weighted)) << std::hexfloat << s.weighted << " against " << weighted;
    }
}

// ---- The table's rows walked in turn

// The first row the walk gives otherwise than next() from std::pow, bit for
// bit, or none.
std::string firstWalkDifference(const timevalue::AnnuityTableRows& rows, Int64 n) {
    timevalue::AnnuityTableRows::State plain = rows.start(), walked = rows.start();
    timevalue::AnnuityTableWalk walk = rows.walk();
    for (Int64 k = 1; k <= n; ++k) {
        rows.next(plain, k);
        walk.next(walked, k);
        if (!sameValue(plain[0], walked[0]) || !sameValue(plain[1], walked[1])) {
            std::ostringstream s;
            s << std::hexfloat << "row " << k << ": " << walked[0] << " " << walked[1] << " against " << plain[0]
              << " " << plain[1];
            return s.str();
        }
    }
    return "";
}

// The per-period rates a table is made with, from the annual percentages.
timevalue::AnnuityTableRows table(double x, double growthPercent, double ratePercent, double perYear) {
    return {x, screens::rateFixer(ratePercent, perYear), screens::rateFixer(growthPercent, perYear), perYear};
}

// A walk through the table gives every row, bit for bit, as next() gives it
// with a pow a row: payments growing and falling, level, past 2^960 and the
// largest double, through the subnormals to 0, and seeded tables.
TEST(AnnuityTableWalk, EveryRowIsTheOneAPowARowGives) {
    struct Case {
        const char* what;
        timevalue::AnnuityTableRows rows;
        Int64 n;
    };
    const Case cases[] = {
        {"5% growth at 7.25%, monthly", table(1000, 5, 7.25, 12), 100000},
        {"7.25% growth at 5%, monthly", table(1000, 7.25, 5, 12), 100000},
        {"level payments", table(1000, 0, 7.25, 12), 20000},
        {"payments falling 90% a year, to 0", table(1000, -90, 5, 12), 100000},
        {"tenfold growth a year, past 2^960 and the largest double", table(1e-300, 900, 0, 1), 700},
        {"a millionfold a period, past twice the range of numbers", {0.00001, 499999, 999999, 1}, 60},
        {"a subnormal payment growing 10^10% a year", {1e-320, 0, 1e8, 1}, 90},
        {"growth a hair above 0", table(1000, 1e-9, 3, 365), 100000},
    };
    for (const Case& c : cases) EXPECT_EQ(firstWalkDifference(c.rows, c.n), "") << c.what;

    std::mt19937_64 r(68);
    std::uniform_real_distribution<double> u(0, 1);
    const double perYear[] = {1, 2, 4, 12, 52, 365};
    for (int k = 0; k < 40; ++k) {
        const double x = std::pow(10.0, -3 + 12 * u(r));
        const double growth = -99 + 200 * u(r) * u(r), rate = -50 + 100 * u(r);
        const double m = perYear[static_cast<std::size_t>(k) % 6];
        EXPECT_EQ(firstWalkDifference(table(x, growth, rate, m), 20000), "")
            << x << " growing " << growth << "% at " << rate << "%, " << m << " a year";
    }
}

// Rows taken out of turn are next()'s own: the walk goes on with a pow a row.
TEST(AnnuityTableWalk, RowsOutOfTurnAreNextsOwn) {
    const timevalue::AnnuityTableRows rows = table(1000, 5, 7.25, 12);
    timevalue::AnnuityTableWalk walk = rows.walk();
    timevalue::AnnuityTableRows::State walked = rows.start(), plain = rows.start();
    for (const Int64 k : {1, 2, 3, 7, 8, 9, 5}) {
        walk.next(walked, k);
        rows.next(plain, k);
        EXPECT_TRUE(sameValue(walked[1], plain[1])) << k;
    }
}

}  // namespace
