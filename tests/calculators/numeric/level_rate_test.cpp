// The level-payment value, its slope and its rate, checked against
// payment-by-payment sums written out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "calculators/numeric/level_rate.h"
#include "calculators/planning/buy_or_lease_values.h"
#include "calculators/planning/loan_shopper_values.h"
#include "calculators/timevalue/bond_values.h"

namespace {

// Sum over j = 1..n of c (1 + r)^-j, plus m (1 + r)^-n.
double bruteValue(double c, double m, int n, double r) {
    double v = 0;
    for (int j = 1; j <= n; ++j) v += c * std::pow(1 + r, -j);
    return v + m * std::pow(1 + r, -n);
}

// Its derivative in r, term by term.
double bruteSlope(double c, double m, int n, double r) {
    double d = 0;
    for (int j = 1; j <= n; ++j) d -= j * c * std::pow(1 + r, -j - 1);
    return d - n * m * std::pow(1 + r, -n - 1);
}

struct Case {
    double c, m;
    int n;
    double r;
};

// The Bonds calculator's yield a period, or nothing when it finds none.
std::optional<double> bondRate(const timevalue::BondEntries& e) {
    timevalue::BondSolution out{};
    if (!timevalue::solveBond(e, timevalue::kSolveYield, out).accepted()) return std::nullopt;
    return out.yieldPercent / (100 * e.perYear);
}

const Case kCases[] = {
    {100, 1000, 36, 0.01}, {50, 0, 12, -0.2}, {10, 5, 1, 0}, {250, 12500, 48, 0.004}, {7, 3, 10, 1e-9}, {0, 100, 5, 0.5},
};

TEST(LevelPrice, MatchesThePaymentByPaymentSum) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.r);
        const double want = bruteValue(k.c, k.m, k.n, k.r);
        EXPECT_NEAR(calc::levelPrice(k.c, k.m, k.n, k.r), want, 1e-10 * std::fabs(want));
    }
}

TEST(LevelPriceSlope, MatchesTheTermByTermDerivative) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.r);
        const double want = bruteSlope(k.c, k.m, k.n, k.r);
        EXPECT_NEAR(calc::levelPriceSlope(k.c, k.m, k.n, k.r), want, 1e-8 * std::fabs(want));
    }
}

// The value and slope of streams whose two parts, or whose powers of
// 1 + r, pass the ends of the doubles while the value does not: worked out
// apart in long double (which reaches 10^4932) or exactly, where the former
// value was NaN, 0 or infinite.
TEST(LevelPrice, PartsPastTheEndsOfTheDoubles) {
    struct Value {
        const char* what;
        double c, m, n, r;
        long double want;
    };
    const Value values[] = {
        // (c + m) / (1 + r) with one payment; c / (1 + r) alone passes the
        // largest double.
        {"payments past it, brought back by the final sum", 1.7e308, -1e308, 1, -0.5,
         (static_cast<long double>(1.7e308) - static_cast<long double>(1e308)) / 0.5L},
        // 1.1^-10000 = e^-953 is below the smallest double; the value is
        // 1.18e-108.
        {"a power below the smallest double", 0, 1e306, 10000, 0.1,
         static_cast<long double>(1e306) * std::pow(1 + static_cast<long double>(0.1), -10000.0L)},
        // Within the range, as before.
        {"payments near the largest double", 1e306, 0, 360, 0.005,
         static_cast<long double>(1e306) * (1 - std::pow(1 + static_cast<long double>(0.005), -360.0L)) /
             static_cast<long double>(0.005)},
    };
    for (const Value& v : values) {
        SCOPED_TRACE(v.what);
        const double got = calc::levelPrice(v.c, v.m, v.n, v.r);
        ASSERT_TRUE(std::isfinite(got)) << got;
        EXPECT_NEAR(got / static_cast<double>(v.want), 1, 1e-12);
    }
    // 3.02e308 is past the largest double: an infinity, not a NaN, so that a
    // search sees which side of a price it lies on.
    EXPECT_EQ(calc::levelPrice(1e306, 0, 360, 0.001), HUGE_VAL);

    // The slope of 100,000 coupons of 0.01 and -1e308 at maturity at 0.71%
    // a period, where n m (1 + r)^-n, 6e5, is the larger part and n m alone
    // passes the largest double.
    long double slope = 0;
    const long double r = static_cast<long double>(0.0071);
    for (int j = 1; j <= 100000; ++j) slope -= j * static_cast<long double>(0.01) * std::pow(1 + r, -j - 1.0L);
    slope -= 100000 * static_cast<long double>(-1e308) * std::pow(1 + r, -100001.0L);
    const double got = calc::levelPriceSlope(0.01, -1e308, 1e5, 0.0071);
    ASSERT_TRUE(std::isfinite(got)) << got;
    EXPECT_NEAR(got / static_cast<double>(slope), 1, 1e-9);
}

// Rates and amounts near the smallest doubles: the payments' numerator
// c (1 - (1 + r)^-n) fell below the normal doubles, or to 0, before its
// division by r (the first was worth 0; the second lost 7 digits). Values
// from mpmath (4,000 bits).
TEST(LevelPrice, RatesAndAmountsNearTheSmallestDoublesKeepTheirDigits) {
    struct Case {
        double c, m, n, r, want;
    };
    const Case cases[] = {
        {-1.0247708500027661e-188, 0, 1, -6.672105774559544e-222, -1.0247708500027661357e-188},
        {3e-300, 0, 360, 1e-20, 1.0800000000000000848e-297},
        {1e-200, 5e-201, 1e6, -3e-150, 1.0000004999999999821e-194},
        {-4.2e-250, 1e-250, 360, 3.3e-80, -1.5110000000000000369e-247},
        // n ln(1 + r) rounds to 0 among the subnormal doubles.
        {1, 0, 0.5, 5e-324, 0.5},
        // n ln(1 + r) among them while c times it is not: its rounding there
        // is 5e-14 of the value.
        {1e290, 0, 0.1, 1e-310, 1.0000000000000001172e+289},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c << " " << k.m << " " << k.n << " " << k.r);
        EXPECT_NEAR(calc::levelPrice(k.c, k.m, k.n, k.r) / k.want, 1, 4 * DBL_EPSILON);
    }
}

// The same stream is worth 1 at 0.7126% a period, where it climbs from
// minus past the largest double to its top of about 1.4, and again near 1%
// on its way down. Its slope near the climb was a NaN, which hid the turn
// that parts the two rates: there was no rate.
TEST(LevelRate, FindsARateOfAStreamPastTheLargestDouble) {
    const std::optional<double> r = calc::levelRate(0.01, -1e308, 1e5, 1, 1e-6, 2e-5);
    ASSERT_TRUE(r);
    const long double v = static_cast<long double>(*r);
    long double price = static_cast<long double>(-1e308) * std::pow(1 + v, -100000.0L);
    for (int j = 1; j <= 100000; ++j) price += static_cast<long double>(0.01) * std::pow(1 + v, -static_cast<long double>(j));
    EXPECT_NEAR(static_cast<double>(price), 1, 1e-6) << *r;
}

TEST(LevelRate, FindsTheRateThatPricesTheStream) {
    // 36 payments of 100 and 1000 at the end, priced at 1% a period.
    const double target = bruteValue(100, 1000, 36, 0.01);
    for (double start : {0.0, 0.05, -0.5, 3.0}) {
        SCOPED_TRACE(start);
        const std::optional<double> r = calc::levelRate(100, 1000, 36, target, 1e-9 * target, start);
        ASSERT_TRUE(r);
        EXPECT_NEAR(*r, 0.01, 1e-9);
    }
}

TEST(LevelRate, ReportsNoRateWhenNoneExists) {
    // Payments that are all negative are never worth a positive amount.
    EXPECT_FALSE(calc::levelRate(-100, -10, 12, 1000, 0.1, 0.01));
}

TEST(LevelRate, NewtonStepsStayAboveMinusOneHundredPercent) {
    // One payment of 100 priced at 1000: the rate is -90%. Newton from 50%
    // would first step to -2,050%; halving the way to -100% instead, it
    // still finds the rate.
    const std::optional<double> r = calc::levelRate(100, 0, 1, 1000, 1e-9, 0.5);
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, -0.9, 1e-12);
}

// Payments of one sign and a final sum of the other are worth the same at
// two rates. In the first three cases both rates lie in one step of a coarse
// grid of rates; in the last four their 1 + r lie within 1.2% of each other,
// inside one step of any grid the fallback could afford, where only the
// value's turning point parts them (the Loan Shopper's pair is also found by
// Newton from its start). Each calculator finds one of the two. The rates
// were worked out apart, by bisection at 40 digits on each payment-by-payment
// sum. Amortized Loans has no final sum, so its payments are worth a given
// amount at one rate only.
TEST(LevelRate, SeesBothRatesOfAStreamThatHasTwo) {
    struct Case {
        const char* name;
        double c, m;
        int n;
        double target, tol;
        double low, high;  // the two rates a period
        std::function<std::optional<double>()> solve;  // the calculator's rate a period
    };
    const Case cases[] = {
        {"Bonds: monthly, 2 coupons of 1,476.65, -2,462.44 at maturity, price 529.10", 1476.65, -2462.44, 2, 529.10,
         529.10e-6, 0.10544309827721685, 0.6854281925940742,
         [] { return bondRate({12, 2, 1476.65, -2462.44, 0, 529.10}); }},
        {"Buy or Lease: $5,643, $4,784 down, 33 quarterly payments of $589, residual -$51,295", 589, -51295, 33,
         5643 - 4784, 0.0001 * (5643 - 4784), 0.0598273720457997, 0.6856796572244357,
         [] {
             const planning::lease::Result r = planning::lease::implicitRate({5643, 4784, 4, 33, 589, -51295});
             return r.check.accepted() ? std::optional<double>(r.periodic) : std::nullopt;
         }},
        {"Loan Shopper: $20,897 at 19.8% for 37 years, $6,782 fees, penalty -$397,515, repaid after 30 years", 4142.79,
         -397515 + 15015.324437536265 /* the 7 payments still due, at 19.8% */, 30, 20897 - 6782,
         0.001 * (20897 - 6782),
         0.09093785956381897, 0.2895441887016805,
         [] {
             const planning::loanshop::Table t = planning::loanshop::table({20897, 19.8, 37, 1, 6782, -397515});
             for (const planning::loanshop::Row& row : t.rows)
                 if (row.date == 30) return row.rateFound ? std::optional<double>(row.rate / 100) : std::nullopt;
             return std::optional<double>();
         }},
        {"Bonds: monthly, 2 coupons of 1,000, -1,526.32 at maturity, price 474.98", 1000, -1526.32, 2, 474.98,
         474.98e-6, 0.046528274874731568, 1.0 / 17, [] { return bondRate({12, 2, 1000, -1526.32, 0, 474.98}); }},
        {"Bonds: monthly, 8 coupons of 500, -2,276.02 at maturity, price 1,724.38", 500, -2276.02, 8, 1724.38, 1724.38e-6,
         0.0026545920952267362, 0.0072106135138783093, [] { return bondRate({12, 8, 500, -2276.02, 0, 1724.38}); }},
        {"Buy or Lease: $18,660.69, $1,000 down, 22 monthly payments of $100, residual -$378", 100, -378, 22,
         17660.69, 0.0001 * 17660.69, -0.22503605656038314, -0.22038189451965967,
         [] {
             const planning::lease::Result r = planning::lease::implicitRate({18660.69, 1000, 12, 22, 100, -378});
             return r.check.accepted() ? std::optional<double>(r.periodic) : std::nullopt;
         }},
        // The coupon times the maturation value is below the smallest
        // double: the two still differ in sign (rates from mpmath, 50
        // digits, 7.97447835% and 18.14648010% a year).
        {"Bonds: monthly, 31,766 coupons of 2.72197201425e-278, -5.448533363899302e-185 at maturity, price 1.8e-276",
         2.72197201425e-278, -5.448533363899302e-185, 31766, 1.8e-276, 1.8e-282, 0.0797447835 / 12, 0.1814648010 / 12,
         [] { return bondRate({12, 31766, 2.72197201425e-278, -5.448533363899302e-185, 0, 1.8e-276}); }},
        {"Loan Shopper: $5,000 at 38.89% for 20 years monthly, $67.10 fees, penalty -$166,266, repaid after 16 years",
         162.12, -166266 + 3920.2163231771328 /* the 48 payments still due, at 38.89% */, 192, 5000 - 67.10,
         0.001 * (5000 - 67.10), 0.023392233871431092, 0.028376479629125354,
         [] {
             const planning::loanshop::Table t = planning::loanshop::table({5000, 38.89, 20, 12, 67.10, -166266});
             for (const planning::loanshop::Row& row : t.rows)
                 if (row.date == 192) return row.rateFound ? std::optional<double>(row.rate / 1200) : std::nullopt;
             return std::optional<double>();
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Both rates are the stream's.
        EXPECT_NEAR(bruteValue(k.c, k.m, k.n, k.low), k.target, k.tol);
        EXPECT_NEAR(bruteValue(k.c, k.m, k.n, k.high), k.target, k.tol);
        const std::optional<double> r = k.solve();
        if (!r) {
            ADD_FAILURE() << "no rate found";
            continue;
        }
        // Nearer one of the two than a tenth of their distance.
        const double near = std::min(std::fabs(*r - k.low), std::fabs(*r - k.high));
        EXPECT_LT(near, std::min(1e-4, 0.1 * (k.high - k.low))) << *r;
        EXPECT_NEAR(bruteValue(k.c, k.m, k.n, *r), k.target, k.tol);
    }
    // The first bond of the close pairs: its yield priced back to the cent.
    const std::optional<double> y = bondRate({12, 2, 1000, -1526.32, 0, 474.98});
    ASSERT_TRUE(y);
    EXPECT_NEAR(bruteValue(1000, -1526.32, 2, *y), 474.98, 0.005);
}

// Where the value turns just short of the target, within the searches'
// tolerance, there is no rate: a turning point is a rate only where the
// value meets the target there to within its own rounding. Peaks worked out
// with mpmath (50 digits).
TEST(LevelRate, NoRateWhereTheValueOnlyComesNearTheTarget) {
    // 400 v - 400 v^2 with v = 1 / (1 + r) peaks at exactly 100, at 100%.
    for (double start : {-0.5, 0.0, 0.5, 1.0, 3.0}) {
        SCOPED_TRACE(start);
        EXPECT_FALSE(calc::levelRate(400, -800, 2, 100.00005, 1e-4, start));
        const std::optional<double> touch = calc::levelRate(400, -800, 2, 100, 1e-4, start);
        ASSERT_TRUE(touch);
        EXPECT_NEAR(*touch, 1, 1e-7);
    }
    // A lease of 2,022.15 financed whose payments are worth at most
    // 2,022.1076 (at 22.0626% a year): it showed 22.06%.
    const planning::lease::Result lease = planning::lease::implicitRate({3022.15, 1000, 1, 7, 1100.45, -6985.4});
    EXPECT_EQ(lease.check.box, 5);
    // Loan Shopper: repaid after 16 years, the payments and the balance with
    // the penalty are worth at most 8,763.99, at 28.9576% a year, against a
    // net amount of 8,766.54: the row showed 28.96%.
    const planning::loanshop::Table t = planning::loanshop::table({14709.89, 21.79, 20, 12, 5943.35, -236294.53});
    ASSERT_TRUE(t.check.accepted());
    const auto row = std::find_if(t.rows.begin(), t.rows.end(),
                                  [](const planning::loanshop::Row& r) { return r.date == 192; });
    ASSERT_NE(row, t.rows.end());
    EXPECT_FALSE(row->rateFound) << row->rate;
}

// Streams whose payments add up to minus their final sum, n c + m = 0, are
// worth 0 at 0%, where their two parts cancel. Above the stream's highest
// value no rate gives the target, however near 0% the search comes (it
// found 0.00%); below it the rates are the stream's. 400 v - 400 v^2, with
// v = 1 / (1 + r), peaks at 100 at 100% and is 50 at 3 -+ 2 sqrt 2; the
// other peaks and roots were worked out with mpmath (50 digits: the peak
// where the slope in v vanishes, the roots by findroot on the
// payment-by-payment sum).
TEST(LevelRate, PartsThatCancelAtZeroPercent) {
    struct Case {
        const char* what;
        double c, m;
        int n;
        double target;
        std::vector<double> roots;  // a period: none above the peak
    };
    const double s2 = std::sqrt(2.0);
    const Case cases[] = {
        {"2 x 400 less 800 peaks at 100", 400, -800, 2, 150, {}},
        {"10 x 100 less 1,000 peaks at 258.3873 (at 18.395%)", 100, -1000, 10, 500, {}},
        {"the same a cent above its peak", 100, -1000, 10, 258.40, {}},
        {"36 x 500 less 18,000 peaks at 5,165.6176 (at 5.0179%)", 500, -18000, 36, 20000, {}},
        {"2 x 400 less 800 at 50", 400, -800, 2, 50, {3 - 2 * s2, 3 + 2 * s2}},
        {"10 x 100 less 1,000 just under its peak", 100, -1000, 10, 258.38,
         {0.18231956718593351, 0.18559846718229537}},
        {"36 x 500 less 18,000 at 5,000", 500, -18000, 36, 5000, {0.037238950701967175, 0.066811501743893363}},
        {"36 x 500 less 18,000 worth a cent, near 0%", 500, -18000, 36, 0.01, {3.1746056605385880e-8, 50000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (const double root : k.roots)
            EXPECT_NEAR(bruteValue(k.c, k.m, k.n, root), k.target, 1e-9 * k.target + 1e-13 * std::fabs(k.m));
        for (double start : {-0.5, 0.0, 1e-9, 0.05, 1.0, 30.0}) {
            SCOPED_TRACE(start);
            const std::optional<double> r = calc::levelRate(k.c, k.m, k.n, k.target, 1e-6 * k.target, start);
            // As Buy or Lease a Car? and Loan Shopper search it.
            const std::optional<double> far =
                calc::levelRateToTheLargest(k.c, k.m, k.n, k.target, 1e-4 * k.target, start);
            if (k.roots.empty()) {
                EXPECT_FALSE(r) << *r;
                EXPECT_FALSE(far) << *far;
                continue;
            }
            for (const std::optional<double>& x : {r, far}) {
                ASSERT_TRUE(x);
                double near = HUGE_VAL;
                for (const double root : k.roots) near = std::min(near, std::fabs(*x - root) / root);
                EXPECT_LT(near, 1e-9) << *x;
            }
        }
    }
}

// The sign of such a stream's value less the target, from the logarithms of
// its parts, where they cancel near 0%: there the value is c n (n - 1) r / 2
// to within a share n r of itself. A target above what is left of the parts
// is certainly missed from below (they called it uncertain up to the size of
// the parts themselves); one below it is never given the wrong side (their
// rounding was taken as that of the parts' logs, not of the large logs
// near r = 0 whose small difference forms the gap between them).
TEST(LevelMissSign, PartsThatCancelNearZeroPercent) {
    const struct {
        double c, m;
        int n;
    } streams[] = {{400, -800, 2}, {100, -1000, 10}, {500, -18000, 36}, {1, -3, 3}, {0.01, -0.49, 49}};
    for (const auto& s : streams) {
        SCOPED_TRACE(s.c);
        EXPECT_EQ(calc::levelMissSign(s.c, s.m, s.n, 150, 0), -1);
        for (double e = -300; e <= -8; e += 0.5) {
            for (const double r : {std::pow(10.0, e), -std::pow(10.0, e)}) {
                SCOPED_TRACE(r);
                const double value = s.c * s.n * (s.n - 1) / 2 * r;
                EXPECT_EQ(calc::levelMissSign(s.c, s.m, s.n, 150, r), -1);
                const int below = calc::levelMissSign(s.c, s.m, s.n, 1e-3 * std::fabs(value), r);
                EXPECT_NE(below, value > 0 ? -1 : 1);
            }
        }
    }
    // One payment that the final sum cancels is worth 0 at every rate; and
    // payments of -1e-200 each, the last one cancelled, are worth less than
    // nothing however near -100%, where they grow past 1e110 apart.
    for (const double r : {-0.999999, -0.5, 0.0, 1e-300, 5.0, 1e300})
        EXPECT_EQ(calc::levelMissSign(212.45, -212.45, 1, 2978.57, r), -1) << r;
    EXPECT_EQ(calc::levelMissSign(-1e-200, 1e-200, 24, 1e100, -0.9999999999998952), -1);
}

// Where the plain value has too few digits to place the root, the rate
// comes from the signs the logarithms of its parts give: the root itself,
// not the rate where the plain value happens to meet the target (it was
// that one, up to 2e-4 away). One payment of 183.69 that a final sum nearly
// cancels is worth (c + m) / (1 + r), whose parts keep 16 digits where
// their sum keeps 7; amounts among the subnormal doubles keep a few digits
// (rates from mpmath, 50 digits).
TEST(LevelRate, WhereThePlainValueHasTooFewDigits) {
    const double c1 = 0x1.6f6147ae147aep+7, m1 = -0x1.6f6147ac8987fp+7, t1 = 0x1.465f8dd1a9c99p-50;
    const double unit = 0x1p-1074;  // the smallest double
    const struct {
        const char* what;
        double c, m, n, target, root;
    } cases[] = {
        // c + m is exact (the two lie within a factor 2).
        {"one payment nearly cancelled", c1, m1, 1, t1,
         static_cast<double>((static_cast<long double>(c1) + m1) / t1 - 1)},
        {"13 payments of 2024 units for 1619", 2024 * unit, 0, 13, 1619 * unit, 1.2501214336048826305},
        {"69 payments of 1619 units, the last cancelled, for 2024", 1619 * unit, -1619 * unit, 69, 2024 * unit,
         0.79990118577075098},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        for (double start : {0.05, 1.0}) {
            const std::optional<double> r = calc::levelRate(k.c, k.m, k.n, k.target, 1e-6 * k.target, start);
            ASSERT_TRUE(r) << start;
            EXPECT_NEAR(*r, k.root, 1e-10 * k.root) << start;
        }
    }
}

// The highest value of a stream whose payments and final sum differ in sign,
// where its term-by-term slope changes sign (bisected), and that rate.
struct Peak {
    double rate, value;
};
Peak peak(double c, double m, int n) {
    double lo = -0.9, hi = 1000;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (bruteSlope(c, m, n, mid) > 0 ? lo : hi) = mid;
    }
    return {lo, bruteValue(c, m, n, lo)};
}

// A few cents under its highest value a stream is worth the same at two
// rates close together. The fallback finds one from any start, and so does
// the Bonds calculator for such a price.
TEST(LevelRate, ARootPairEitherSideOfTheRate) {
    // One payment of 1 and -1.0000000000000004 with it are worth
    // v - 2^-51 v^2, v = 1 / (1 + r): 5.6e14 at v = (1 +- s) 2^50,
    // s = sqrt(1 - 2^-49 x 5.6e14), 1 + r of 7.46 and 8.62 x 2^-53. The double
    // between them, 1 + r = 8 x 2^-53, stands for both.
    const std::optional<double> r = calc::levelRate(1, -1.0000000000000004, 2, 5.6e14, 5.6e8, 0.05);
    ASSERT_TRUE(r.has_value());
    const double s = std::sqrt(1 - 0x1p-49 * 5.6e14);
    EXPECT_LT(1 / ((1 + s) * 0x1p50), 1 + *r);
    EXPECT_LT(1 + *r, 1 / ((1 - s) * 0x1p50));
    EXPECT_EQ(1 + *r, 8 * 0x1p-53);
}

TEST(LevelRate, TwoRootsInOneStepAmongTheSubnormalDoubles) {
    // 120 payments of 16 units of the smallest double and -1,920 units with
    // the last, against 566: the value turns between its two roots, 1.44084%
    // and 1.55648% a period (mpmath), which share a step of the grid. The
    // logarithms' own search sees them only with the turn among its points.
    const std::optional<double> r = calc::levelRate(8e-323, -9.486e-321, 120, 2.796e-321, 0, 0.05);
    ASSERT_TRUE(r.has_value());
    const double roots[] = {0.014408372375516077, 0.015564756375226459};
    EXPECT_LT(std::min(std::fabs(*r - roots[0]), std::fabs(*r - roots[1])), 1e-9 * roots[0]);
}

// n payments of 1 whose last comes with a final sum that leaves -k, at
// x = ln(1 + r) > 0, in closed form: the payments before the last are
// worth e^-x (1 - e^-(n-1)x) / (1 - e^-x).
long double outweighedValue(long double k, long double n, long double x) {
    return std::exp(-x) * -std::expm1(-(n - 1) * x) / -std::expm1(-x) - k * std::exp(-n * x);
}

// The peak of outweighedValue over ln x in [-40, hi], by golden sections.
double outweighedTop(long double k, long double n, long double hi, int steps) {
    const long double golden = (std::sqrt(5.0L) - 1) / 2;
    long double a = -40, b = hi;
    auto at = [&](long double y) { return outweighedValue(k, n, std::exp(y)); };
    for (int i = 0; i < steps; ++i) {
        const long double y1 = b - golden * (b - a), y2 = a + golden * (b - a);
        (at(y1) < at(y2) ? a : b) = at(y1) < at(y2) ? y1 : y2;
    }
    return static_cast<double>(at(a));
}

TEST(LevelRate, AFinalSumThatOutweighsEveryPayment) {
    // Where the final sum outweighs all the payments (k >= n - 1) the value
    // is below 0 at r <= 0 and has one peak above it: found by a
    // golden-section search in ln x. Just under the peak there is a rate,
    // just over it none, for short streams and for long ones alike.
    struct Case {
        double n, k;
    };
    const Case cases[] = {{2, 1.5}, {10, 9e6}, {1000, 1e200}, {5000, 7500}, {100000, 1e300}, {1e7, 1.5e7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " payments, " << c.k << " less at the end");
        const double top = outweighedTop(c.k, c.n, 4, 200);
        ASSERT_GT(top, 0);
        const double under = 0.99 * top, tol = 1e-6 * under;
        const std::optional<double> r = calc::levelRate(1, -1 - c.k, c.n, under, tol, 0.05);
        ASSERT_TRUE(r.has_value());
        EXPECT_NEAR(static_cast<double>(outweighedValue(c.k, c.n, std::log1p(static_cast<long double>(*r)))), under,
                    tol);
        EXPECT_FALSE(calc::levelRate(1, -1 - c.k, c.n, 1.01 * top, 1e-6 * top, 0.05));
    }
}

// The same streams as the search past the grid's end meets them: before
// any search, bounds on the parts say "no rate" where the value's top stays
// short of the target. Those bounds must stay above the top wherever it
// lies: tops at x = ln(1 + r) from 6 to 690, their targets just under it
// reached, just over it not. And 3 payments of 1, the last with a final
// sum of -920,020,834,796.8976, worth 2.28e-7 at 1 + r = 1.1e6 (the top is
// 4.0e-7 there), whose rate the bound, taken at the far end of each of its
// steps, put out of reach.
TEST(LevelRateToTheLargest, ATargetJustUnderAFarTop) {
    const struct {
        double n, k;
    } streams[] = {{2, 1e30}, {2, 1e100}, {2, 1e200}, {2, 1e300}, {3, 1e30}, {3, 1e100}, {3, 1e300}, {5, 1e30},
                   {5, 1e200}, {12, 1e100}, {12, 1e300}, {40, 1e100}, {40, 1e200}, {40, 1e300}};
    for (const auto& s : streams) {
        SCOPED_TRACE(testing::Message() << s.n << " payments, " << s.k << " less at the end");
        const double top = outweighedTop(s.k, s.n, 8, 300);
        for (const double share : {0.9, 0.999}) {
            const double under = share * top, tol = 1e-9 * under;
            const std::optional<double> r = calc::levelRateToTheLargest(1, -1 - s.k, s.n, under, tol, 0.05);
            ASSERT_TRUE(r) << share;
            EXPECT_NEAR(static_cast<double>(outweighedValue(s.k, s.n, std::log1p(static_cast<long double>(*r)))),
                        under, tol);
        }
        EXPECT_FALSE(calc::levelRateToTheLargest(1, -1 - s.k, s.n, 1.001 * top, 1e-9 * top, 0.05));
    }
    const double m = -920020834796.8976, target = 2.2800921380531866e-7, tol = 2.28e-16;
    const std::optional<double> r = calc::levelRateToTheLargest(1, m, 3, target, tol, -0.999999);
    ASSERT_TRUE(r);
    EXPECT_NEAR(static_cast<double>(outweighedValue(-1.0L - m, 3, std::log1p(static_cast<long double>(*r)))), target,
                tol);
}

// Leases whose value tops out past 2^64 a period a hair above or below the
// amount financed: there the doubles' sum is off by some 1e-13 of itself,
// more than the gap, and the rates shown were not roots (or none was shown
// where two exist, or one where none does). Roots and tops from mpmath
// (60 digits); each root is the double nearest it.
TEST(LevelRateToTheLargest, LeasesNearerAFarTopThanTheDoublesTell) {
    const struct {
        double payment, residual, count, price;
        std::optional<double> root;  // a period
    } leases[] = {
        // Top 4.44377139e-196 at 1 + r = 1.0763e162, 1e-6 above the price:
        // roots 1.075209388439080e162 and 1.077361959787367e162 ("no rate").
        {0x1.3dde7d9d55f48p-110, -0x1.7c38f3a4fe884p+427, 2, 0x1.09bdac96d2e81p-649, 0x1.31e942f0df7ccp+538},
        // Top 1e-12 above the price: roots 2.956312452969830e98 and
        // 2.956318365760323e98 (a rate 6e-8 of itself from either).
        {0x1.4cb09ef4e5d44p+105, -0x1.67bbfa4fcbcb6p+431, 2, 0x1.33adc0cf4f73ap-223, 0x1.14cf59ae2929ep+327},
        // Top 3.52967842343353e-221 at 1 + r = 1.76e43, 1e-14 below the
        // price: no root (a rate was shown).
        {0x1.92d49f18b0587p-589, -0x1.f459b213495dfp-17, 5, 0x1.9848997f7ae6p-733, std::nullopt},
    };
    for (const auto& k : leases) {
        SCOPED_TRACE(testing::Message() << k.count << " payments of " << k.payment << ", " << k.residual);
        const planning::lease::Result res =
            planning::lease::implicitRate({k.price, 0, 12, k.count, k.payment, k.residual});
        if (!k.root) {
            EXPECT_EQ(res.check.message, "No interest rate fits these lease payments; please change them.");
            continue;
        }
        ASSERT_LT(res.check.box, 0) << res.check.message;
        EXPECT_EQ(res.periodic, *k.root);
    }
}

// A target just under the value's top is met at two rates close together,
// where the value comes within the rounding of its own sum of the target
// at its turn: there the rate is the turn's, and only the band of that
// rounding tells it from a value that comes near without meeting the
// target. Each target is the largest double not above the top (mpmath,
// 300 bits), the streams those where a band 8 times too narrow lost the
// rate.
TEST(LevelRate, ATargetJustUnderTheTopIsMet) {
    struct Case {
        double c, m;
        int n;
        double target;
    };
    const Case cases[] = {
        {332.46, -1123.74, 6, 873.6404544038029},         // top 873.64045440380292206 at -2.09937%
        {2901.19, -33614.67, 24, 36356.092137342326},     // top 36356.092137342332586 at -1.00666%
        {160.25, -9316.69, 120, 9937.054124481161},       // top 9937.0541244811613346 at -0.101364%
        {280.17, -694.11, 4, 426.6859620436857},          // top 426.68596204368575222 at -0.905689%
        {2839.54, -586005.66, 360, 449253.1150493317},    // top 449253.11504933171014 at 0.108399%
        {1416.83, -8652.89, 12, 8410.124922385938},       // top 8410.1249223859381999 at -1.71974%
        {2918.84, -12979.85, 6, 5436.968844202038},       // top 5436.9688442020384166 at 14.0762%
        {3268.02, -966294.3, 360, 393862.4582004049},     // top 393862.4582004049177 at 0.369835%
        {3013.76, -14349.44, 2, 200.31328816621502},      // top 200.31328816621501936 at 652.262%
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.n << " payments of " << k.c << ", " << k.m << " at the end");
        for (double start : {0.05, -0.5, 3.0}) {
            const std::optional<double> r = calc::levelRate(k.c, k.m, k.n, k.target, 1e-6 * k.target, start);
            ASSERT_TRUE(r) << "from " << start;
            EXPECT_NEAR(bruteValue(k.c, k.m, k.n, *r), k.target, 1e-6 * k.target) << "from " << start;
        }
    }
}

TEST(LevelRate, TheRootWhereTheSlopePassesTheLargestDouble) {
    // 321 payments of 4.7e304 with a final sum of 1.8e308, worth 1.79e308
    // (a Loan Shopper date for a loan near the largest double): near the
    // root the slope is infinite, and a Newton step rounds to nothing
    // however far the root. The root, to its last digit (mpmath), is
    // 0x1.3bd2c21bfa5eap-11 a period, 19.3366% a year; the narrowing once
    // stopped at 19.3544%, where the value is still 0.016% short.
    const double c = 0x1.340a246b069a6p+1013, m = 0x1.fffffff473132p+1023, target = 0x1.fdc832617332fp+1023;
    for (double start : {0.0, 0.01, 0.1}) {
        const std::optional<double> r = calc::levelRate(c, m, 321, target, 1e-3 * target, start);
        ASSERT_TRUE(r.has_value()) << "from " << start;
        EXPECT_EQ(*r, 0x1.3bd2c21bfa5eap-11) << "from " << start;
    }
}

// With no tolerance the rate is the root to within the rounding of the
// value's parts, as at any other scale: for 2 payments near the largest
// double, whose payments' part passes it, within 4 units of 2^-53 of the
// parts over the slope, 1.1e-15 (the root and that width from mpmath). The
// parts were added from their logarithms there, off by 341,312 units of the
// rate's last place.
TEST(LevelRate, WithNoToleranceNearTheLargestDouble) {
    const double c = 1.2828328583700145e308, m = -1.1670904277976668e308, target = 1.4011084936199858e308;
    const double root = -0.0016698288338861625412;
    for (const int scale : {0, -600}) {
        SCOPED_TRACE(scale);
        const std::optional<double> r =
            calc::levelRate(std::ldexp(c, scale), std::ldexp(m, scale), 2, std::ldexp(target, scale), 0, 1);
        ASSERT_TRUE(r);
        EXPECT_NEAR(*r, root, 1.1e-15);
    }
}

// A count of payments between whole numbers: 1.5 payments of 1 with -1 at
// the end are worth 0.7 at -36.7025510515504% (mpmath), all of it in the
// payments before the last, which the early "no rate" took as absent. From a
// start where Newton finds nothing, the search runs.
TEST(LevelRate, ACountBetweenWholeNumbers) {
    for (double start : {1e300, 0.05}) {
        SCOPED_TRACE(start);
        const std::optional<double> found[] = {calc::levelRate(1, -1, 1.5, 0.7, 1e-9, start),
                                               calc::levelRateToTheLargest(1, -1, 1.5, 0.7, 1e-9, start)};
        for (const std::optional<double>& r : found) {
            ASSERT_TRUE(r);
            EXPECT_NEAR(*r, -0.36702551051550383, 1e-9);
        }
    }
}

TEST(LevelTurn, WhereTheSlopeChangesSignAndNowhereElse) {
    // One payment of 1 and -0.4 with the second, v - 0.4 v^2 in
    // v = 1 / (1 + r), is highest at v = 1.25: r = -0.2.
    const std::optional<double> turn = calc::levelTurn(1, -1.4, 2, -0.9, 5);
    ASSERT_TRUE(turn.has_value());
    EXPECT_NEAR(*turn, -0.2, 1e-15);
    // Payments of one sign never turn; nor does a range that is no range.
    EXPECT_FALSE(calc::levelTurn(1, 1, 2, -0.9, 5));
    EXPECT_FALSE(calc::levelTurn(1, -1.4, 2, 5, -0.9));
    EXPECT_FALSE(calc::levelTurn(1, -1.4, 2, -0.9, -HUGE_VAL));
    EXPECT_FALSE(calc::levelTurn(1, -1.4, 2, -0.9, HUGE_VAL));
    EXPECT_FALSE(calc::levelTurn(1, -1.4, 2, -1, 5));
    EXPECT_FALSE(calc::levelTurn(1, -1.4, 2, NAN, 5));
}

// 197 payments of 1.6e-301 against a final sum of -1.7e124, and a target of
// 2.4e-308: the value climbs from minus past the largest double to a top of
// about 3.7e-303 near 145 a period, then falls. Where (1 + r)^-197 passes
// below the smallest double, a slope that lost its final sum's part with
// the power said the value falls from 44 a period on, while it still
// climbs: a search that trusted that turn would not look between 44 and
// 151, where the first rate lies. The slope keeps that part (at 44.25 it is
// 4.7341325234874e-202, mpmath). 145.4288... a period is a root: the value there
// lies 2.3e-316 above the target, within the tolerance of 2.7e-314
// (mpmath, 80 digits, at the rate found and at its neighbours: 9.1e-317
// below, 3.7e-316 above).
TEST(LevelRate, FindsTheRateWhereThePowerPassesBelowTheDoubles) {
    const double c = 0x1.6e1c4eea1277fp-998, m = -0x1.79b0a35b6a50fp+412, target = 0x1.3784f9ee6187ap-1022;
    const double tol = 0x0.0000146a6dcd1p-1022;
    EXPECT_NEAR(calc::levelPriceSlope(c, m, 197, 44.25) / 4.7341325234874e-202, 1, 1e-12);
    EXPECT_GT(calc::levelPrice(c, m, 197, 60), calc::levelPrice(c, m, 197, 44.25));  // the value still climbs
    const std::optional<double> r = calc::levelRate(c, m, 197, target, tol, 0);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, 145.42889, 1e-4);
}

// Where the slope's size falls below the smallest double (rates near the
// largest, amounts near the smallest) it keeps its sign: the turn found is
// the one there is, and none where the value turns outside the range (the
// first stream turns at 2.32%, below 97%; its slope at 1e300 was 0, which
// was taken for the turn). Turns from mpmath (3,000 bits), where c S + n m
// changes sign, S = sum over k < n of (n - k) (1 + r)^k.
TEST(LevelTurn, WhereTheSlopeFallsBelowTheSmallestDouble) {
    for (const double hi : {1e300, DBL_MAX})
        EXPECT_FALSE(calc::levelTurn(0.10812016917666764, -2.6668300154122524, 36, 0.9701086287350972, hi));
    struct Case {
        double c, m, n, lo, hi, turn;
    };
    const Case cases[] = {
        {6.308568299163277e-76, -1.2294126296158528e+59, 10000, -0.5, 1e300, 0.031638800727254559697},
        {5.077161189606067e-23, -9.33777080341159e+41, 36, 0.97, DBL_MAX, 74.904710874873652699},
        {1.94493303e-315, -2.477307003223113e-16, 360, -0.354, 1e100, 5.916789684266561549},
        {1e-200, -1, 3, 0, DBL_MAX, 1.732050807568877309e+100},
        // The final sum's power below the smallest normal double, n m times
        // it not: the part kept its digits (the turn was found ten times too
        // low, where the power underflows to 0).
        {-1, 1e300, 10, 1, 1e308, 2.7825594022071246139e+33},
        {-1e-5, 1e290, 12, 100, 1e300, 8.2468710556925715138e+26},
        // The slope passes the largest double near -100% (none was found).
        {1.689217376096865e+306, -4.725340029185926e+307, 1522, -0.99999999999999989, 100,
         -0.035102432527345939718},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c << " " << k.m << " " << k.n);
        const std::optional<double> t = calc::levelTurn(k.c, k.m, k.n, k.lo, k.hi);
        ASSERT_TRUE(t);
        EXPECT_NEAR(std::log1p(*t) / std::log1p(k.turn), 1, 1e-12) << *t;
    }
}

TEST(LevelRate, FindsARateJustUnderTheHighestValue) {
    std::mt19937 rng(33);
    std::uniform_real_distribution<double> unit(0, 1);
    int bonds = 0;
    for (int i = 0; bonds < 200 && i < 5000; ++i) {
        const int n = 2 + static_cast<int>(unit(rng) * 59);
        const double c = std::round(100 * (10 + 2000 * unit(rng))) / 100;
        const double m = -std::round(100 * c * (1.05 + (n - 1.05) * unit(rng))) / 100;
        const Peak top = peak(c, m, n);
        if (top.rate < -0.5 || top.rate > 5 || top.value < 1) continue;
        const double price = std::floor(100 * top.value) / 100 - std::floor(1 + 5 * unit(rng)) / 100;
        if (price <= 0) continue;
        SCOPED_TRACE(testing::Message() << n << " payments of " << c << ", " << m << " at the end, price " << price);
        const double tol = 1e-6 * price;
        for (double start : {-0.99, -0.5, 0.0, 0.05, 1.0, 30.0, 1e6}) {
            const std::optional<double> r = calc::levelRate(c, m, n, price, tol, start);
            ASSERT_TRUE(r) << "from " << start;
            EXPECT_NEAR(bruteValue(c, m, n, *r), price, 1.01 * tol) << "from " << start;
        }
        if (top.rate > 10 / 12.0) continue;  // Bonds takes yields up to 10,000% a year
        ++bonds;
        const std::optional<double> y = bondRate({12, static_cast<double>(n), c, m, 0, price});
        ASSERT_TRUE(y);
        EXPECT_NEAR(bruteValue(c, m, n, *y), price, 1.01 * tol);
    }
    EXPECT_EQ(bonds, 200);
}

}  // namespace
