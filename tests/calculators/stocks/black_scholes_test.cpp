// Black-Scholes: the call value and hedge ratio against the closed form with
// the standard library's error function, the upper-tail probability against
// erfc in both tails, the implied volatility against bisection, the put by
// simple-interest parity, and the checks in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "calculators/stocks/black_scholes.h"

namespace {

using stocks::OptionInput;
using stocks::OptionResult;

double upperTail(double x) { return 0.5 * std::erfc(x / std::sqrt(2.0)); }

struct Closed {
    double call, hedge;
};

Closed blackScholes(double S, double X, double days, double r, double s) {
    const double t = days / 365, sig = s / 100, rr = r / 100;
    const double d1 = (std::log(S / X) + (rr + sig * sig / 2) * t) / (sig * std::sqrt(t));
    const double d2 = d1 - sig * std::sqrt(t);
    return {S * upperTail(-d1) - X * std::exp(-rr * t) * upperTail(-d2), upperTail(-d1)};
}

TEST(NormalDistribution, ValuesOfTheSeriesAndTheTailFormula) {
    EXPECT_EQ(stocks::NormalDistribution(0), 0.5);
    EXPECT_NEAR(stocks::NormalDistribution(1), 0.158655, 5e-7);
    EXPECT_NEAR(stocks::NormalDistribution(2), 0.0227501, 5e-8);
    EXPECT_NEAR(stocks::NormalDistribution(6.8), 5.23087e-12, 5e-18);
    EXPECT_NEAR(stocks::NormalDistribution(6.81), 4.87998e-12, 5e-18);
    EXPECT_NEAR(stocks::NormalDistribution(-1), 0.841345, 5e-7);
}

TEST(NormalDistribution, AccurateInBothTails) {
    // Against erfc: within 1e-15 everywhere, and to four significant digits
    // far out in the upper tail, where the probability itself is tiny (the
    // series subtracts from 1/2 up to x = 6.8).
    for (double x = -40; x <= 40; x += 0.01) {
        const double p = stocks::NormalDistribution(x), q = upperTail(x);
        ASSERT_NEAR(p, q, 1e-15) << x;
        if (x > 0 && q > 1e-300) {
            ASSERT_NEAR(p / q, 1, 5e-5) << x;
        }
        if (x < 0) {
            ASSERT_NEAR(p, 1 - upperTail(-x), 1e-15) << x;
        }
    }
    EXPECT_EQ(stocks::NormalDistribution(1e300), 0);
    EXPECT_EQ(stocks::NormalDistribution(-1e300), 1);
    EXPECT_TRUE(std::isnan(stocks::NormalDistribution(NAN)));  // and it returns
}

TEST(OptionPrice, AgreesWithTheClosedForm) {
    struct Case {
        double S, X;
        Int64 days;
        double r, s, call, hedge;  // the last two as worked: 0 when not given
    };
    const Case cases[] = {
        {20.75, 20, 47, 7.25, 20.5, 1.17634, 0.746698},
        {50, 50, 365, 5, 20, 5.22529, 0.636831},
        {100, 150, 30, 2, 40, 0, 0},
        {100, 60, 3000, -5, 80, 0, 0},
        {1, 1, 1, 0, 0.5, 0, 0},
    };
    for (const Case& c : cases) {
        const stocks::CallValue v = stocks::optionPrice(c.S, c.X, c.days, c.r, c.s);
        const Closed cf = blackScholes(c.S, c.X, static_cast<double>(c.days), c.r, c.s);
        EXPECT_NEAR(v.value, cf.call, 1e-12 * c.S);
        EXPECT_NEAR(v.hedge, cf.hedge, 1e-13);
        EXPECT_TRUE(v.hasHedge);
        if (c.call > 0) {
            EXPECT_NEAR(v.value, c.call, 5e-6);
        }
        if (c.hedge > 0) {
            EXPECT_NEAR(v.hedge, c.hedge, 5e-7);
        }
    }
}

TEST(OptionPrice, ZeroVolatilityGivesTheUndiscountedIntrinsicValue) {
    EXPECT_EQ(stocks::optionPrice(20.75, 20, 47, 7.25, 0).value, 20.75 - 20);
    EXPECT_EQ(stocks::optionPrice(18, 20, 47, 7.25, 0).value, 0);
    EXPECT_FALSE(stocks::optionPrice(20.75, 20, 47, 7.25, 0).hasHedge);
}

// The closed form in long double, whose wider range holds the square of any
// volatility and the ratio of any two prices, with the logarithm of the
// ratio taken as a difference.
Closed wideBlackScholes(double S, double X, double days, double r, double s) {
    const long double t = days / 365.0L, sig = s / 100.0L, rr = r / 100.0L;
    const long double spread = sig * std::sqrt(t);
    const long double d1 = (std::log(static_cast<long double>(S)) - std::log(static_cast<long double>(X)) + rr * t) / spread +
                           spread / 2;
    const long double d2 = d1 - spread;
    const long double n1 = 0.5L * std::erfc(-d1 / std::sqrt(2.0L)), n2 = 0.5L * std::erfc(-d2 / std::sqrt(2.0L));
    const long double call = S * n1 - X * std::exp(-rr * t) * n2;
    return {static_cast<double>(call < 0 ? 0 : call), static_cast<double>(n1)};
}

// Prices whose ratio leaves the range of numbers, volatilities whose square
// does or that vanish when taken as a fraction, and rates whose product with
// the time does: each call value and hedge ratio is the closed form's.
TEST(OptionPrice, ExtremeInputsAgreeWithTheWideClosedForm) {
    struct Case {
        const char* name;
        double S, X;
        Int64 days;
        double r, s;
        double call, hedge;  // as worked by hand from the limits
    };
    const double kMax = 1.7976931348623157e308, kTiny = 4.9406564584124654e-324;
    const Case cases[] = {
        // d1 -> +inf and d2 -> -inf: the call is worth the stock.
        {"a square past the largest number", 0.5, 0.5, 47, 0, 1e300, 0.5, 1},
        {"the largest volatility", 1, 1, 365, 5, kMax, 1, 1},
        {"a stock of 4e-324 at the largest volatility", kTiny, kMax, 365, 5, 1e300, kTiny, 1},
        // The volatility vanishes: the discounted intrinsic value.
        {"at the money, a volatility that vanishes", 1, 1, 365, 0, kTiny, 0, 0.5},
        {"in the money, a volatility that vanishes", 1, 1, 365, 5, kTiny, 1 - std::exp(-0.05), 1},
        {"out of the money, a volatility that vanishes", 1, 2, 365, 5, kTiny, 0, 0},
        // The ratio of the prices leaves the range.
        {"S / X rounds to 0", 1e-300, 1e100, 47, 5, 20, 0, 0},
        {"S / X past the largest number", 1e300, 1e-300, 47, 5, 20, 1e300, 1},
        // The rate times the time passes the largest number.
        {"the largest rate", 100, 100, 365, kMax, 20, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const stocks::CallValue v = stocks::optionPrice(c.S, c.X, c.days, c.r, c.s);
        const Closed wide = wideBlackScholes(c.S, c.X, static_cast<double>(c.days), c.r, c.s);
        EXPECT_NEAR(v.value, c.call, 1e-12 * c.S);
        EXPECT_NEAR(v.value, wide.call, 1e-12 * c.S);
        EXPECT_NEAR(v.hedge, c.hedge, 1e-12);
        EXPECT_NEAR(v.hedge, wide.hedge, 1e-12);
        // And the screen shows them.
        OptionResult out;
        const Verdict k = stocks::optionValuation({2, c.S, c.X, static_cast<double>(c.days), c.r, c.s, 0}, out);
        ASSERT_TRUE(k.accepted()) << k.message;
        EXPECT_EQ(out.call, v.value);
        EXPECT_TRUE(std::isfinite(out.put));
    }
}

TEST(PutValue, ParityWithSimpleInterestDiscount) {
    // X / (1 + r n / 365) + C - S, kept at 0 when negative.
    EXPECT_NEAR(stocks::putValue(20.75, 20, 47, 7.25, 1.17634), 20 / (1 + 0.0725 * 47 / 365) + 1.17634 - 20.75, 1e-12);
    EXPECT_NEAR(stocks::putValue(20.75, 20, 47, 7.25, 1.17634), 0.24, 0.005);
    EXPECT_EQ(stocks::putValue(20.75, 20, 47, 7.25, 0.9), 0);
    // The discounted exercise price alone passes the largest number, the put
    // does not: half a year at -100% halves the discount factor, so 1e308 is
    // worth 2e308, less the stock at 1.5e308, plus the call.
    EXPECT_NEAR(stocks::putValue(1.5e308, 1e308, 365, -50, 1e307), 0.5e308 + 1e307, 1e293);
}

// Volatility whose call value is p, by bisection on the closed form.
double volatilityByBisection(double S, double X, double days, double r, double p) {
    double lo = 1e-9, hi = 100000;
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        (blackScholes(S, X, days, r, mid).call < p ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

OptionResult solve(const OptionInput& in) {
    OptionResult out;
    const Verdict c = stocks::optionValuation(in, out);
    EXPECT_TRUE(c.accepted()) << c.message;
    return out;
}

// The volatility shown is the root of the typed price, not the walk's last
// volatility, which lies within 1/64 of a point of it: the walk brackets
// the root and the bracket is bisected. Roots by mpmath at 30 digits from
// the model's formula (the normal tails by erfc), checked here again
// against bisection on the closed form; each figure as the walk showed it
// and as the root shows it, with the hedge ratio at that volatility.
TEST(ImpliedVolatility, TheRootOfTheTypedPrice) {
    struct Case {
        double S, X, days, r, p;
        double root, hedge;  // mpmath
        const char *walkShown, *shown;
    };
    const Case cases[] = {
        // The worked example: the walk ended on 20 itself.
        {50, 50, 365, 5, 5.2253, 20.0000437794433, 0.636830527967460, "20.00", "20.00"},
        // 20.5% priced at 1.17634, walked back to 20.484375.
        {20.75, 20, 47, 7.25, 1.17634, 20.4998694654193, 0.746698776240376, "20.48", "20.50"},
        {191.65, 243, 64, 0.73, 0.46, 32.0936894842101, 0.0455400818136272, "32.08", "32.09"},
        {120.43, 95.5, 448, 5.11, 47.335, 65.2753049045541, 0.779066493414384, "65.27", "65.28"},
        // The same figure, but the hedge ratio at the walk's volatility
        // showed 0.135, at the root 0.136.
        {90.35, 102, 39, 0.45, 0.62, 32.0497015017046, 0.135513343060660, "32.05", "32.05"},
    };
    auto shown = [](double x) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", x);
        return std::string(text);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.S << " " << c.X << " " << c.days << " " << c.r << " " << c.p);
        const OptionResult res = solve({1, c.S, c.X, c.days, c.r, 0, c.p});
        EXPECT_NEAR(res.volatility, c.root, 1e-9 * c.root);
        EXPECT_NEAR(res.volatility, volatilityByBisection(c.S, c.X, c.days, c.r, c.p), 1e-9 * c.root);
        EXPECT_EQ(shown(res.volatility), c.shown);
        EXPECT_NEAR(res.hedge, c.hedge, 1e-12);
        EXPECT_EQ(res.call, c.p);
    }
    // Other prices, against the closed form: the root, and its hedge ratio.
    struct Other {
        double S, X, days, r, p;
    };
    const Other others[] = {
        {20.75, 20, 47, 7.25, 1.2}, {100, 150, 30, 2, 0.8}, {100, 60, 3000, -5, 70}, {10, 12, 365, 3, 9.99}};
    for (const Other& c : others) {
        const OptionResult res = solve({1, c.S, c.X, c.days, c.r, 0, c.p});
        const double root = volatilityByBisection(c.S, c.X, c.days, c.r, c.p);
        EXPECT_NEAR(res.volatility, root, 1e-9 * root) << c.p;
        EXPECT_NEAR(res.hedge, blackScholes(c.S, c.X, c.days, c.r, root).hedge, 1e-9) << c.p;
    }
}

TEST(ImpliedVolatility, PricesAtTheIntrinsicFloor) {
    // Exactly S - X: the first comparison at volatility 0 ends the walk; the
    // hedge ratio is that of a vanishing volatility, 1 here.
    const OptionResult exact = solve({1, 20.75, 20, 47, 7.25, 0, 0.75});
    EXPECT_EQ(exact.volatility, 0);
    EXPECT_EQ(exact.hedge, 1);
    // Between S - X and the discounted floor, 0.935843: volatility 0, and
    // the hedge ratio of a vanishing volatility.
    for (double p : {0.9, 0.9358}) {
        const OptionResult floor = solve({1, 20.75, 20, 47, 7.25, 0, p});
        EXPECT_EQ(floor.volatility, 0) << p;
        EXPECT_EQ(floor.hedge, 1) << p;
    }
    EXPECT_EQ(solve({1, 20.75, 20, 47, 7.25, 0, 0.9}).put, 0);
    // Just above the floor, the root (mpmath): the walk ended on 6.46875.
    const OptionResult above = solve({1, 20.75, 20, 47, 7.25, 0, 0.94});
    EXPECT_NEAR(above.volatility, 6.47655672236245, 1e-9);
    EXPECT_NEAR(above.hedge, 0.977106669772495, 1e-9);
}

// The floor S - X e^(-rT), worked out in doubles, lies a unit or a few in
// the last place from the floor of the figures as typed; a price within that
// of the floor is at the floor: volatility 0 and the hedge ratio of a
// vanishing volatility, 1 for a floor above 0. Floors by mpmath at 50
// digits from the typed decimals; at a rate of 0 they are S - X exactly.
// Prices beyond the rounding are refused, or have the root of the model's
// value (mpmath, bisected at 50 digits).
TEST(ImpliedVolatility, APriceAtTheFloorToWithinItsRounding) {
    constexpr double kRefused = -1;
    struct Case {
        const char* name;
        double S, X, days, r, p;
        int ulps;           // p moved by this many units in its last place
        double volatility;  // kRefused, 0, or the root
        double hedge;
    };
    const Case cases[] = {
        // S - X in doubles is 36.30000000000001: was refused.
        {"rate 0, S - X = 36.3", 131.3, 95, 747, 0, 36.3, 0, 0, 1},
        // S - X in doubles is 34.81999999999999: was 5.50%.
        {"rate 0, S - X = 34.82", 222.82, 188, 54, 0, 34.82, 0, 0, 1},
        {"rate 0, a unit above", 131.3, 95, 747, 0, 36.3, 1, 0, 1},
        {"rate 0, a unit below", 131.3, 95, 747, 0, 36.3, -1, 0, 1},
        {"rate 0, a unit above 34.82", 222.82, 188, 54, 0, 34.82, 1, 0, 1},
        {"rate 0, a unit below 34.82", 222.82, 188, 54, 0, 34.82, -1, 0, 1},
        // Floor 52.34417590408169270..., computed 2 units lower: was a
        // volatility.
        {"rate 0.75%, the rounded floor", 166.54, 116.11, 809, 0.75, 52.344175904081695, 0, 0, 1},
        {"rate 0.75%, a unit above", 166.54, 116.11, 809, 0.75, 52.344175904081695, 1, 0, 1},
        {"rate 0.75%, a unit below", 166.54, 116.11, 809, 0.75, 52.344175904081695, -1, 0, 1},
        // At a positive rate the walk's bottom is S - X, with its own
        // rounding: 36.30000000000001 again, was refused.
        {"rate 2.5%, S - X = 36.3", 131.3, 95, 747, 2.5, 36.3, 0, 0, 1},
        {"rate 2.5%, a unit under S - X", 131.3, 95, 747, 2.5, 36.3, -1, 0, 1},
        // Floor 39.93969638670920352..., computed 2 units higher: was
        // refused.
        {"rate -1.48%, the rounded floor", 237.03, 192.40, 594, -1.48, 39.9396963867092, 0, 0, 1},
        {"rate -1.48%, a unit above", 237.03, 192.40, 594, -1.48, 39.9396963867092, 1, 0, 1},
        {"rate -1.48%, a unit below", 237.03, 192.40, 594, -1.48, 39.9396963867092, -1, 0, 1},
        // Floor 1.779931161943189312..., a difference of numbers near 200:
        // computed 95 units of the price higher, was refused.
        {"rate -5.74%, a small floor", 226.76, 187.17, 1170, -5.74, 1.7799311619431892, 0, 0, 1},
        // Clearly above: the root. Clearly below: refused.
        {"rate 0, a cent above", 131.3, 95, 747, 0, 36.31, 0, 8.09374371330477, 0.997832704264294},
        {"rate 0.75%, above the floor", 166.54, 116.11, 809, 0.75, 52.35, 0, 8.35644204397869, 0.999016359952177},
        {"rate -1.48%, above the floor", 237.03, 192.40, 594, -1.48, 39.94, 0, 3.92938525193391, 0.999894808053036},
        {"rate 0, a cent below", 131.3, 95, 747, 0, 36.29, 0, kRefused, 0},
        {"rate 0, 1e-12 below", 131.3, 95, 747, 0, 36.3 - 1e-12, 0, kRefused, 0},
        {"rate 2.5%, a cent under S - X", 131.3, 95, 747, 2.5, 36.29, 0, kRefused, 0},
        {"rate -1.48%, 1e-12 under the floor", 237.03, 192.40, 594, -1.48, 39.9396963867092 - 1e-12, 0, kRefused, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double p = c.p;
        for (int k = 0; k < std::abs(c.ulps); ++k) p = std::nextafter(p, c.ulps > 0 ? 1e300 : 0);
        OptionResult out;
        const Verdict v = stocks::optionValuation({1, c.S, c.X, c.days, c.r, 0, p}, out);
        if (c.volatility == kRefused) {
            EXPECT_EQ(v.box, 6);
            EXPECT_EQ(v.message, "Please choose a larger price of the call option.");
            continue;
        }
        if (!v.accepted()) {
            ADD_FAILURE() << v.message;
            continue;
        }
        EXPECT_EQ(out.call, p);
        if (c.volatility == 0) {
            EXPECT_EQ(out.volatility, 0);
            EXPECT_EQ(out.hedge, c.hedge);
        } else {
            EXPECT_NEAR(out.volatility, c.volatility, 1e-9 * c.volatility);
            EXPECT_NEAR(out.hedge, c.hedge, 1e-9);
        }
    }
}

// Calls typed in cents, the price typed as the floor: at a rate of 0 as
// S - X in cents, at other rates as the floor of the doubles worked out in
// long double and rounded, or a unit either side. Each is at the floor, never
// refused and never given a volatility. (Rates down to -8% over ten years
// keep the put's simple-interest discount above 0.)
TEST(ImpliedVolatility, APriceTypedAsTheFloorIsAtTheFloor) {
    std::mt19937 rng(48);
    std::uniform_int_distribution<int> cents(100, 50000), days(1, 3650), bp(-800, 1500), ulps(-1, 1);
    int refused = 0, madeUp = 0, cases = 0;
    for (int i = 0; i < 3000; ++i) {
        const int xc = cents(rng), sc = xc + cents(rng) / 2;
        const double S = sc / 100.0, X = xc / 100.0, n = days(rng);
        const double r = i % 2 == 0 ? 0 : bp(rng) / 100.0;
        double p = (sc - xc) / 100.0;
        if (r != 0) {
            const long double floor =
                static_cast<long double>(S) - static_cast<long double>(X) * std::exp(-static_cast<long double>(r) * n / 36500);
            if (floor < 0.01L) continue;
            p = static_cast<double>(floor);
        }
        const int k = ulps(rng);
        if (k != 0) p = std::nextafter(p, k > 0 ? 1e300 : 0);
        ++cases;
        OptionResult out;
        const Verdict v = stocks::optionValuation({1, S, X, n, r, 0, p}, out);
        if (!v.accepted()) {
            ++refused;
            ADD_FAILURE() << "refused: " << S << " " << X << " " << n << " " << r << " " << p << ": " << v.message;
        } else if (out.volatility != 0 || out.hedge != 1) {
            ++madeUp;
            ADD_FAILURE() << "volatility " << out.volatility << ", hedge " << out.hedge << ": " << S << " " << X << " "
                          << n << " " << r << " " << p;
        }
        if (refused + madeUp > 10) break;
    }
    EXPECT_GT(cases, 2000);
}

// At a negative rate the floor S - X e^(-rT), which the values approach as
// the volatility falls to 0, lies below S - X. Every price above the floor
// has one volatility, its root: by mpmath, and bisected on the closed form.
TEST(ImpliedVolatility, BetweenTheFloorAndTheStockAtANegativeRate) {
    struct Case {
        const char* name;
        double S, X, days, r, p;
        double volatility;  // -1: refused; else the root
    };
    // S 100, X 80, a year at -0.5%: the floor is 100 - 80 e^0.005 = 19.598998.
    const Case cases[] = {
        {"under S - X", 100, 80, 365, -0.5, 19.80, 12.7225844575616},
        {"just above the floor", 100, 80, 365, -0.5, 19.60, 6.75310162928890},
        {"exactly S - X", 100, 80, 365, -0.5, 20, 14.7096966587001},
        {"under the floor", 100, 80, 365, -0.5, 19.5989, -1},
        {"a floor of 0 under S - X = 1", 100, 99, 365, -5, 0.5, 4.60328148998547},
        {"a positive rate, between S - X and the floor", 20.75, 20, 47, 7.25, 0.9, 0},
        {"a positive rate, under S - X", 20.75, 20, 47, 7.25, 0.74, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionResult out;
        const Verdict v = stocks::optionValuation({1, c.S, c.X, c.days, c.r, 0, c.p}, out);
        if (c.volatility < 0) {
            EXPECT_EQ(v.box, 6);
            EXPECT_EQ(v.message, "Please choose a larger price of the call option.");
            continue;
        }
        ASSERT_TRUE(v.accepted()) << v.message;
        EXPECT_NEAR(out.volatility, c.volatility, 1e-9 * std::max(1.0, c.volatility));
        EXPECT_EQ(out.call, c.p);
        if (c.volatility == 0) continue;
        EXPECT_NEAR(out.volatility, volatilityByBisection(c.S, c.X, c.days, c.r, c.p), 1e-9 * c.volatility);
        // Priced back at the volatility found: the price, its hedge ratio
        // and put.
        const Closed back = blackScholes(c.S, c.X, c.days, c.r, out.volatility);
        EXPECT_NEAR(back.call, c.p, 1e-12 * c.S);
        EXPECT_NEAR(back.hedge, out.hedge, 1e-12);
        EXPECT_NEAR(out.put, c.X / (1 + 0.01 * c.r * c.days / 365) + c.p - c.S, 1e-12);
    }
    // The first case shows 12.72%, and that volatility prices the call at
    // 19.80 to the cent.
    OptionResult out;
    ASSERT_TRUE(stocks::optionValuation({1, 100, 80, 365, -0.5, 0, 19.80}, out).accepted());
    EXPECT_NEAR(out.volatility, 12.72, 0.005);
    EXPECT_NEAR(stocks::optionPrice(100, 80, 365, -0.5, out.volatility).value, 19.80, 0.005);
}

// Random calls at negative rates, priced anywhere between the floor and the
// stock: each gets the root of its price.
TEST(ImpliedVolatility, EveryPriceAboveTheFloorAtNegativeRates) {
    std::mt19937 rng(33);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 400; ++i) {
        const double S = 10 + 190 * unit(rng), X = S * (0.3 + 1.2 * unit(rng));
        const double days = std::floor(1 + 1500 * unit(rng)), r = -20 * unit(rng);
        const double floor = std::max(S - X * std::exp(-0.01 * r * days / 365), 0.0);
        const double p = floor + (S - floor) * (0.001 + 0.99 * unit(rng));
        SCOPED_TRACE(testing::Message() << S << " " << X << " " << days << " " << r << " " << p);
        OptionResult out;
        const Verdict v = stocks::optionValuation({1, S, X, days, r, 0, p}, out);
        ASSERT_TRUE(v.accepted()) << v.message;
        const double root = volatilityByBisection(S, X, days, r, p);
        EXPECT_NEAR(out.volatility, root, 1e-8 * std::max(1.0, root));
    }
}

TEST(OptionChecks, InOrder) {
    struct Case {
        OptionInput in;
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {{2, 0, 20, 0, 5, 20, 0}, 1, "The stock's price must be a positive number."},
        {{2, 20, -1, 47, 5, 20, 0}, 2, "Please choose a positive value for the option's exercise price."},
        {{2, 20, 20, 0.9, 5, 20, 0}, 3, "Please choose a positive value for the number of days until the option expires."},
        {{2, 20, 20, 36501, 5, 20, 0}, 3, "Please choose at most 36,500 days until the option expires."},
        {{2, 20, 20, 47, -100, 0, 0}, 4, "Please choose an interest rate that is larger than -100%."},
        {{2, 20, 20, 47, 5, 0, 0}, 5, "Please choose a positive value for the standard deviation."},
        {{1, 20, 20, 47, 5, 0, 0}, 6, "Please choose a positive value for the price of the option."},
        {{1, 20, 20, 47, 5, 0, 20}, 6, "The price of a call option must be less than the stock's price."},
        {{1, 20, 20, 47, 5, 0, 25}, 6, "The price of a call option must be less than the stock's price."},
        {{1, 20.75, 20, 47, 5, 0, 0.74}, 6,
         "Please choose a larger price of the call option."},
        {{2, 20, 20, 730, -50, 20, 0}, 4,
         "Please choose a different interest rate or number of days."},
        // The simple-interest discount of the put turns negative: 1 - 0.6 x 2.
        {{2, 20, 20, 730, -60, 20, 0}, 4,
         "Please choose a different interest rate or number of days."},
        {{1, 20.75, 20, 36500, -1.5, 0, 5}, 4,
         "Please choose a different interest rate or number of days."},
    };
    for (const Case& c : cases) {
        OptionResult out;
        const Verdict k = stocks::optionValuation(c.in, out);
        EXPECT_EQ(k.box, c.box) << c.message;
        EXPECT_EQ(k.message, c.message);
    }
    // The box of the solved quantity is not read; 47.9 days are 47.
    OptionResult out;
    EXPECT_TRUE(stocks::optionValuation({1, 20, 20, 47, 5, 0, 1}, out).accepted());
    EXPECT_TRUE(stocks::optionValuation({2, 20, 20, 47.9, -99.99, 20, 0}, out).accepted());
    EXPECT_EQ(out.days, 47);
}

TEST(OptionValuation, ExtremesGiveFiniteAnswersQuickly) {
    const double values[] = {0.0000000001, 1, 9999999999.0};
    for (double S : values)
        for (double X : values)
            for (double days : {1.0, 36500.0})
                for (double r : {-99.9999999, 0.0, 9999999999.0})
                    for (double frac : {0.0000001, 0.5, 0.9999999}) {
                        const double lowest = S - X > 0 ? S - X : 0;
                        const double p = lowest + frac * (S - lowest);
                        OptionResult out;
                        const Verdict c = stocks::optionValuation({1, S, X, days, r, 0, p}, out);
                        if (c.accepted()) {
                            EXPECT_TRUE(std::isfinite(out.volatility) && std::isfinite(out.hedge) &&
                                        std::isfinite(out.put));
                        }
                        const Verdict v = stocks::optionValuation({2, S, X, days, r, 9999999999.0, 0}, out);
                        if (v.accepted()) {
                            EXPECT_TRUE(std::isfinite(out.call) && std::isfinite(out.put));
                        }
                    }
}

// Where the plain arithmetic falls below the normal numbers or passes the
// largest one on the way, the figures are worked out again, and must be
// right to the places shown: hedge ratios to 3 decimals, values to 9 digits,
// implied volatilities to the digits given (the root). References by
// mpmath at 50 digits from the model's formulas (its tail formula past 6.8,
// the rate term r n / 36500), the volatilities by bisection on that value.
TEST(OptionPrice, FiguresWhereThePlainArithmeticLosesItsDigits) {
    struct Priced {
        const char* name;
        double S, X;
        Int64 days;
        double r, s;
        double value, hedge;
    };
    const Priced priced[] = {
        // S / X = 7.4 * 10^-324 keeps one digit: ln(S / X) off by 0.4.
        {"S / X below the normal numbers", 7.4e-24, 1e300, 365, 0, 3856, 3.577650802e-24, 0.49379998582781868472},
        // The spread 2 * 10^-323 and the rate term keep a digit or two.
        {"a volatility of 2e-321 %", 100, 100, 365, 1.4e-321, 2e-321, 0, 0.7576506825702488466},
        // N(d2) = 10^-612 is no number, yet X N(d2) is 2% of the value.
        {"a lower tail below the numbers times 10^308", 1e-300, 1e308, 1, 0, 100000, 2.7618201081353903477e-301,
         0.28256911473731383168},
    };
    for (const Priced& c : priced) {
        SCOPED_TRACE(c.name);
        const stocks::CallValue v = stocks::optionPrice(c.S, c.X, c.days, c.r, c.s);
        EXPECT_NEAR(v.value, c.value, 1e-10 * c.value);
        EXPECT_NEAR(v.hedge, c.hedge, 1e-6);
    }
    struct Implied {
        const char* name;
        double S, X;
        Int64 days;
        double r, p;
        double volatility, hedge;
    };
    const Implied implied[] = {
        // Past 100,000 %, where the walk used to give up.
        {"a call of half the stock, X / S = 10^608", 1e-300, 1e308, 1, 0, 5e-301, 101129.08982665, 0.5075353418},
        {"a call of 0.999 of the stock, X / S = 10^628", 1e-320, 1.7e308, 1, 0, 0.999e-320, 108878.044516909,
         0.9990702874},
        // Prices below the normal numbers: the values compared in long double.
        {"a stock of 1.002e-319", 1.002e-319, 10.02, 47, 0, 8.40949e-320, 10985.0158733584, 0.845447524},
    };
    for (const Implied& c : implied) {
        SCOPED_TRACE(c.name);
        double s = 0, hedge = 0;
        EXPECT_TRUE(stocks::impliedVolatility(c.S, c.X, c.days, c.r, c.p, s, hedge));
        EXPECT_NEAR(s, c.volatility, 1e-9 * c.volatility);
        EXPECT_NEAR(hedge, c.hedge, 1e-3);
    }
    // The discounted exercise price 1.8 * 10^308 passes the largest number;
    // 1 - 0.9999999 keeps 9 digits as 1 + 0.01 r n / 365, all as
    // (36500 + r n) / 36500: the put X / d + C - S = 1.79769275e308.
    EXPECT_NEAR(stocks::putValue(4.02e301, 1.79769314e301, 365, -99.99999, 7.7e299) / 1.7976927451293875873e+308, 1,
                1e-12);
}

}  // namespace
