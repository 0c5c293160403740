// Implicit rates of dated cash flows, against rates worked out by hand from
// the quadratic formula, by bisection at 40 digits, and by counting the
// roots of random cash flows in long double.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "calculators/timevalue/implicit_rates.h"

namespace {

using timevalue::CashFlow;
using timevalue::findImplicitRates;

TEST(ImplicitRates, PresentValue) {
    const std::vector<CashFlow> flows = {{110, 1}};
    EXPECT_NEAR(timevalue::presentValue(flows, 0.1), 100, 1e-10);
}

// A chart's values, which leave out the powers of terms too small to move
// the sum: the same doubles as presentValue at every rate, from -100% to
// 1e300%. Where an amount of -1e-320 in 1000 years has a power that falls
// below the doubles at -75% and -70% (its term is -1.1e282 there, not
// infinite), both lie within 2^-32 of the values worked out with mpmath at
// 5,000 bits.
TEST(ImplicitRates, PresentValuesAtManyRatesAsPresentValue) {
    const std::vector<CashFlow> tinyFar = {{-1e300, 1e-300}, {-1e-320, 1000}, {-3044.19, 35.75},
                                           {2869.9, 6.5},    {1e300, 1.5},     {14718.37, 10}};
    const std::pair<double, double> exact[] = {{-0.75, 0x1.4e7b4f70066e8p+999}, {-0.7, 0x1.e607f91020683p+998}};
    const timevalue::PresentValues tinyFarAt(tinyFar);
    for (const auto& [r, value] : exact) {
        EXPECT_NEAR(timevalue::presentValue(tinyFar, r) / value, 1, 0x1p-32) << r;
        EXPECT_EQ(tinyFarAt(r), timevalue::presentValue(tinyFar, r)) << r;
    }
    const std::vector<CashFlow> streams[] = {
        tinyFar,
        {{-1000, 0}, {300, 1}, {400, 2}, {500, 3}},
        // Amounts near the largest double that cancel within a quarter of a
        // year, beside far times and ordinary flows, in order of time.
        {{4314.06, -37.75}, {1698.48, -36}, {6784.95, -24.14}, {12349.34, -17.1}, {-2791.34, -12.91},
         {-1.7e308, 0}, {1.7e308, 0.25}, {369.3, 0.5}, {11885.77, 4}, {-399.25, 14}, {918.68, 23},
         {-2520.1, 24.19}, {11822.77, 32.87}, {-3843.72, 36}, {3119.52, 38}, {-2e100, 1e200}, {1, 1.7e308}},
        {{1e-320, 2}, {1e300, 1e300}, {-5e-324, 3}, {7, -1e10}},
        // A running sum on a power of two, where 1 + 2^-53 rounds to 1 twice
        // (to 1 + 2^-52 once, summed another way).
        {{0.75, 0}, {0.25, 0}, {0x1p-53, 0}, {0x1p-53, 0}},
        {{0.75, 0}, {0.25, 0}, {0x1p-53, 1}, {0x1p-53, 2}},
    };
    for (const std::vector<CashFlow>& flows : streams) {
        const timevalue::PresentValues at(flows);
        std::vector<double> rates = {-1, -0.999999, 0, 1e-300, -1e-300};
        for (double x = -1; x < 6; x += 0.0073) rates.push_back(x);
        for (double x = 1; x < 1e300; x *= 3.7) rates.push_back(x);
        for (double r : rates) {
            const double plain = timevalue::presentValue(flows, r), curve = at(r);
            // Not a number at the same rates; else the same double.
            if (std::isnan(plain)) EXPECT_TRUE(std::isnan(curve)) << r;
            else EXPECT_EQ(curve, plain) << r;
        }
    }
}

TEST(ImplicitRates, OneFlowOneRate) {
    const timevalue::ImplicitRates r = findImplicitRates({{110, 1}}, 100);
    EXPECT_FALSE(r.notUnique);
    ASSERT_EQ(r.ratesPercent.size(), 1u);
    EXPECT_NEAR(r.ratesPercent[0], 10, 1e-12);
}

TEST(ImplicitRates, TwoFlowsSolvedByTheQuadraticFormula) {
    // 60 x + 60 x^2 = 100 with x = 1 / (1 + r).
    const double x = (-1 + std::sqrt(1 + 4 * 100.0 / 60.0)) / 2;
    const double want = 100 * (1 / x - 1);
    const timevalue::ImplicitRates r = findImplicitRates({{60, 1}, {60, 2}}, 100);
    ASSERT_EQ(r.ratesPercent.size(), 1u);
    EXPECT_NEAR(r.ratesPercent[0], want, 1e-12);
}

TEST(ImplicitRates, TwoRatesWhenTheFlowsChangeSignTwice) {
    // 230 / (1 + r) - 132 / (1 + r)^2 = 100: 1 + r is 1.1 or 1.2, each rate
    // found to its last digits.
    const timevalue::ImplicitRates r = findImplicitRates({{230, 1}, {-132, 2}}, 100);
    ASSERT_EQ(r.ratesPercent.size(), 2u);
    EXPECT_NEAR(r.ratesPercent[0], 10, 1e-12);
    EXPECT_NEAR(r.ratesPercent[1], 20, 1e-12);
}

TEST(ImplicitRates, NoRateAndNoUniqueRate) {
    // 100 in a year is worth more than 0 at every rate: no price of -10 or
    // of 0 has a rate, however far the value falls below the smallest
    // double (past 490% at 400 years, past 105% at 1,000, and at any rate
    // above 0% for -1e-108 at 10^300 years, whose power passes the largest
    // double there), and it is not the price at every rate either.
    for (const auto& [flow, price] : {std::pair{CashFlow{100, 1}, -10.0}, std::pair{CashFlow{1, 400}, 0.0},
                                      std::pair{CashFlow{1, 1000}, 0.0}, std::pair{CashFlow{1e308, 9999999999}, 0.0},
                                      std::pair{CashFlow{-1e-108, 1e300}, 0.0}}) {
        SCOPED_TRACE(testing::Message() << flow.amount << " at " << flow.time << " for " << price);
        const timevalue::ImplicitRates r = findImplicitRates({flow}, price);
        EXPECT_FALSE(r.notUnique);
        EXPECT_TRUE(r.ratesPercent.empty());
    }
    // A flow paid today is worth its amount at every rate.
    const timevalue::ImplicitRates flat = findImplicitRates({{100, 0}}, 100);
    EXPECT_TRUE(flat.notUnique);
    EXPECT_TRUE(flat.ratesPercent.empty());
    // So are flows at one time whose amounts cancel, up to rounding.
    EXPECT_TRUE(findImplicitRates({{0.1, 5}, {0.2, 5}, {-0.3, 5}}, 0).notUnique);
    // Two of 1.79e308 at one time do not cancel, though their sum and the
    // sum of their sizes pass the largest double: no rate at a price of 0.
    const timevalue::ImplicitRates huge = findImplicitRates({{1.79e308, 1}, {1.79e308, 1}}, 0);
    EXPECT_FALSE(huge.notUnique);
    EXPECT_TRUE(huge.ratesPercent.empty());
}

TEST(ImplicitRates, EachDatesAmountsAddedAsTypedInAnyOrder) {
    // 5 = 10 / (1 + r) at 100%, however the amounts of one date that cancel
    // are ordered, the price among today's; amounts that cancel as typed
    // leave no rate (0.1 + 0.2 - 0.3 in a year, then -1 in two).
    struct Case {
        std::vector<CashFlow> flows;
        double price;
        std::vector<double> rates;
    };
    const Case cases[] = {
        {{{5, 0}, {1e16, 0}, {-10, 1}}, 1e16, {100}},
        {{{1e16, 0}, {5, 0}, {-10, 1}}, 1e16, {100}},
        {{{1e20, 1}, {5, 1}, {-1e20, 1}, {-10, 2}}, 0, {100}},
        {{{5, 1}, {-1e20, 1}, {-10, 2}, {1e20, 1}}, 0, {100}},
        {{{0.1, 1}, {0.2, 1}, {-0.3, 1}, {-1, 2}}, 0, {}},
        // At 0% the value less the price is the amounts' sum less it,
        // exactly: 1.7e308 paid today and received in a year leave 1,001
        // less 100 at 0%, where the doubles leave 0. The terms at a year and
        // at -1.7e308 years are least at 0%, so above it no rate; with 1,000
        // at half a year and -1 at 365 years, -85.76% (mpmath) only.
        {{{-1.7e308, 0}, {1.7e308, 1}, {1, -1.7e308}, {1000, 1}}, 100, {}},
        {{{-1.7e308, 0}, {1.7e308, 1}, {1, -1.7e308}, {1000, 0.5}, {-1, 365}}, 100, {-85.76372777}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flows[0].amount << " at " << c.flows[0].time);
        const timevalue::ImplicitRates r = findImplicitRates(c.flows, c.price);
        EXPECT_FALSE(r.notUnique);
        ASSERT_EQ(r.ratesPercent.size(), c.rates.size());
        for (std::size_t k = 0; k < c.rates.size(); ++k) EXPECT_NEAR(r.ratesPercent[k], c.rates[k], 1e-8);
    }
    // Amounts that cancel at every date, as typed though not in doubles.
    EXPECT_TRUE(findImplicitRates({{0.1, 0}, {0.2, 0}, {0.7, 3}, {-0.7, 3}}, 0.3).notUnique);
    // 5 left beside 1e16 and -1e16 is not the price at every rate.
    EXPECT_FALSE(findImplicitRates({{1e16, 1}, {5, 1}, {-1e16, 1}}, 0).notUnique);
}

// Cash flows whose rates the scan alone does not show: three rates in three
// neighbouring intervals, two rates in one interval, a rate so near -100%
// that Newton's method does not settle, and a rate of flows whose value is
// the price to within rounding over a stretch. The rates were bisected at 40
// digits, and each is found to its own, though at the interval midpoints of
// the first and last cases the value is already within 0.0001 x the price
// (or the largest amount when the price is 0) of the price.
// The flows at the price have as many rates as `rates`, each within
// `within` percentage points of its own.
void expectRates(const std::vector<timevalue::CashFlow>& flows, double price, const std::vector<double>& rates,
                 double within) {
    const timevalue::ImplicitRates r = findImplicitRates(flows, price);
    EXPECT_FALSE(r.notUnique);
    ASSERT_EQ(r.ratesPercent.size(), rates.size());
    for (std::size_t k = 0; k < rates.size(); ++k) EXPECT_NEAR(r.ratesPercent[k], rates[k], within);
}

TEST(ImplicitRates, EveryRateTheValueOrItsSlopeReveals) {
    struct Case {
        const char* name;
        std::vector<CashFlow> flows;
        double price;
        std::vector<double> rates;  // percent
        double within;              // percentage points
    };
    const Case cases[] = {
        {"three rates close together",
         {{-13174.90, 0}, {16756.26, 10}, {-7094.47, 20}, {1000, 30}},
         0,
         {-8.71723534894477, -8.37729700504876, -7.60820974982502},
         1e-9},
        {"two rates in one interval", {{-344.56, 5}, {427.65, 23}, {14.47, 30}}, -165.41,
         {10.1485220143949, 10.447048674542}, 1e-9},
        {"a rate Newton cannot polish", {{159.04, 1.5}, {822.02, 8.75}, {-320.42, 9}}, -100.84,
         {-97.691398744073}, 1e-9},
        // The later flows' value falls below the price's rounding at high
        // rates, but it is not the price there; it is again at 3,411%.
        {"an amount paid today that equals the price",
         {{-4411.95, 0}, {-2461.67, 30.49}, {15515.13, 39}, {12.26, 29}},
         -4411.95,
         {24.2521111649589, 3411.2573363117317928},
         1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRates(c.flows, c.price, c.rates, c.within);
    }
}

// An independent count of the rates of a cash flow on an interval, in long
// double: the interval is halved until, on each piece, the value (each term
// is monotone in r, so its range lies between its ends' values) keeps one
// sign, or its slope does and the ends' signs tell whether the one root is
// there (then bisected). A piece too small to decide is counted as unsure.
// The amounts paid today are taken off the price first, so that where they
// cancel it the later flows alone are weighed.
class RootCount {
public:
    RootCount(const std::vector<CashFlow>& flows, double price) : price_(price) {
        for (const CashFlow& f : flows) {
            if (f.time == 0) price_ -= f.amount;
            else flows_.push_back(f);
        }
    }
    std::vector<long double> certain;
    int unsure = 0;

    void count(long double a, long double b) { walk(a, b, value(a), value(b), 0); }

private:
    std::vector<CashFlow> flows_;
    long double price_;

    long double value(long double r) const {
        long double s = -price_;
        for (const CashFlow& f : flows_) s += f.amount * std::pow(1 + r, -static_cast<long double>(f.time));
        return s;
    }
    long double root(long double a, long double b, long double va) const {
        for (int k = 0; k < 100; ++k) {
            const long double m = (a + b) / 2, vm = value(m);
            if ((vm < 0) == (va < 0)) a = m, va = vm;
            else b = m;
        }
        return (a + b) / 2;
    }
    void walk(long double a, long double b, long double va, long double vb, int depth) {
        long double lo = -price_, hi = -price_, dlo = 0, dhi = 0;
        for (const CashFlow& f : flows_) {
            const long double t = f.time;
            const long double x = f.amount * std::pow(1 + a, -t), y = f.amount * std::pow(1 + b, -t);
            lo += std::min(x, y);
            hi += std::max(x, y);
            const long double dx = -f.amount * t * std::pow(1 + a, -t - 1), dy = -f.amount * t * std::pow(1 + b, -t - 1);
            dlo += std::min(dx, dy);
            dhi += std::max(dx, dy);
        }
        const long double slack = 1e-15L * (std::fabs(lo) + std::fabs(hi));
        if (lo - slack > 0 || hi + slack < 0) return;
        const bool change = (va < 0) != (vb < 0) || vb == 0;
        if (dlo > 0 || dhi < 0 || b - a < 1e-13L || depth > 80) {
            if (change) certain.push_back(root(a, b, va));
            else if (!(dlo > 0 || dhi < 0)) ++unsure;
            return;
        }
        const long double m = (a + b) / 2, vm = value(m);
        walk(a, m, va, vm, depth + 1);
        walk(m, b, vm, vb, depth + 1);
    }
};

// Random cash flows of 2 to 20 dated amounts of mixed sign, at whole,
// quarter and hundredth years, priced at 0, at their value at some rate, at
// random, or at an amount paid today: the rates listed, without repeats,
// are as many as the roots counted from -99.99999% to 1,000,000%, far past the
// scan's -99% to 500%, each is its root, and no rate lies outside.
TEST(ImplicitRates, AsManyRatesAsAnIndependentCount) {
    constexpr long double kFrom = -0.9999999L, kTo = 10000;
    std::mt19937 rng(33);
    std::uniform_real_distribution<double> unit(0, 1);
    int decided = 0, beyondScan = 0;
    for (int i = 0; i < 300; ++i) {
        const int n = 2 + static_cast<int>(rng() % 19);
        std::vector<CashFlow> flows;
        for (int j = 0; j < n; ++j) {
            const int kind = static_cast<int>(rng() % 3);
            const double time = kind == 0   ? static_cast<double>(rng() % 41)
                                : kind == 1 ? static_cast<double>(rng() % 161) / 4
                                            : std::round(4000 * unit(rng)) / 100;
            const double size = std::round(100 * (10 + 20000 * unit(rng) * unit(rng))) / 100;
            flows.push_back({rng() % 2 ? size : -size, time});
        }
        const int kind = static_cast<int>(rng() % 4);
        if (kind == 3) flows[0].time = 0;
        const double price = kind == 0   ? 0
                             : kind == 1 ? std::round(100 * timevalue::presentValue(flows, -0.5 + 1.5 * unit(rng))) / 100
                             : kind == 2 ? std::round(20000 * (unit(rng) - 0.5)) / 100
                                         : flows[0].amount;
        SCOPED_TRACE(testing::Message() << "case " << i);
        const timevalue::ImplicitRates r = findImplicitRates(flows, price);
        RootCount roots(flows, price);
        roots.count(kFrom, kTo);
        EXPECT_FALSE(r.notUnique);
        std::vector<double> rates = r.ratesPercent;
        std::sort(rates.begin(), rates.end());
        rates.erase(std::unique(rates.begin(), rates.end(), [](double x, double y) { return y - x < 1e-7; }),
                    rates.end());
        for (double rate : rates) {
            EXPECT_GE(rate, 100 * static_cast<double>(kFrom));
            EXPECT_LE(rate, 100 * static_cast<double>(kTo));
            beyondScan += rate < -99 || rate > 500.5;
        }
        if (roots.unsure > 0) continue;
        ++decided;
        EXPECT_EQ(rates.size(), roots.certain.size());
        if (rates.size() != roots.certain.size()) continue;
        for (std::size_t k = 0; k < rates.size(); ++k)
            EXPECT_NEAR(rates[k], 100 * static_cast<double>(roots.certain[k]), 1e-9 * std::max(1.0, std::fabs(rates[k])));
    }
    EXPECT_GT(decided, 270);
    EXPECT_GT(beyondScan, 10);
}

// A stream, its price and the rates it must list (percent).
struct NamedRates {
    const char* name;
    std::vector<CashFlow> flows;
    double price;
    std::vector<double> rates;
};

// Terms, partial sums or a net price that pass the largest double while
// the value less the price does not: 1.79e308 at one and two years less as
// much at three is worth 1.79e308 at 0% (and 1.4585e308 at 50%); two
// flows 194 and 196 years out are each worth more than 1e308 near -97.43%,
// where their difference meets the price. The rates were bisected at 40
// digits.
TEST(ImplicitRates, TermsAndSumsPastTheLargestDouble) {
    const std::vector<CashFlow> partial = {{1.79e308, 1}, {1.79e308, 2}, {-1.79e308, 3}};
    EXPECT_DOUBLE_EQ(timevalue::presentValue(partial, 0), 1.79e308);
    EXPECT_DOUBLE_EQ(timevalue::presentValue(partial, 0.5), 1.458518518518518488996959076073249272484e308);
    const NamedRates cases[] = {
        {"partial sums past the largest double", partial, 1.5e308, {-21.0927742534223, 44.8397478616668}},
        // The price less the amount paid today is 3.58e308; the later
        // flows are worth as much at 0% only.
        {"a net price past the largest double", {{-1.79e308, 0}, {1.79e308, 1}, {1.79e308, 2}}, 1.79e308, {0}},
        {"terms past the largest double", {{6665703, 194}, {-4418, 196}}, 423198, {-97.4255179023075, 1.43088597402463}},
    };
    for (const NamedRates& c : cases) {
        SCOPED_TRACE(c.name);
        expectRates(c.flows, c.price, c.rates, 1e-9);
    }
}

// Rates where the terms of the value leave the doubles, and turning points
// that fall on the scan's own points. Each root is held to 1e-13 of itself;
// a pair of roots a hair apart around a value that turns within the
// rounding of its sum may be listed once (a touch) or twice. Every rate
// listed is one of them. The roots were bisected at 60 digits with mpmath
// on the value in u = ln(1 + r), a sum of exponentials of the amounts as
// doubles (those at one time summed exactly), its zeros isolated between
// those of its derived sums; those of the cubics also by mpmath's polyroots.
TEST(ImplicitRates, RatesWhereTheTermsLeaveTheDoublesOrTurnOnTheScan) {
    struct Root {
        double lo, hi;  // percent
        int most;       // rates listed for it at most
    };
    auto root = [](double r) {
        const double within = 1e-13 * std::max(1.0, std::fabs(r));
        return Root{r - within, r + within, 1};
    };
    auto pair = [](double lo, double hi) { return Root{lo, hi, 2}; };
    struct Case {
        const char* name;
        std::vector<CashFlow> flows;
        double price;
        std::vector<Root> roots;
    };
    const Case cases[] = {
        // (1 + r)^2 = 1e600: past 1.3e156% the power passes the largest
        // double and the term falls to 0.
        {"a power past the largest double", {{1e300, 2}}, 1e-300, {root(1.0000000000000000137e302)}},
        // In x = 1 / (1 + r), 1e300 x^2 - x^3 = 1e-300 near x = 1e-300 and
        // near x = 1e300, where 1 + r is 1e-300 and the rate shows as -100%.
        {"and a rate a hair above -100%", {{1e300, 2}, {-1, 3}}, 1e-300, {root(-100), root(1.0000000000000000137e302)}},
        // Near -85.65% both terms pass 1e324 and cancel: the value leaps from
        // one infinity to the other between neighbouring rates.
        {"terms past the largest double that cancel", {{2.741218e305, 22.8}, {-1.36859e303, 25.53}}, 2.11e301,
         {root(-85.648497927730178849), root(51.493189702799623213)}},
        {"the same 1e300 times smaller", {{2.741218e5, 22.8}, {-1.36859e3, 25.53}}, 2.11e1,
         {root(-85.648497927730178961), root(51.49318970279962247)}},
        {"an amount today as large", {{1.69914e303, 0}, {5.71776e303, 13.02}, {-3.88e300, 14.82}}, -6.782e301,
         {root(-98.263075256727953954)}},
        // The value turns at 228%, on the scan's own point there, between
        // two roots 4e-6 points apart.
        {"a turn on a point of the scan",
         {{474913.06814406154, 1}, {-916224.1781431861, 2}, {300375.28543275414, 3}},
         68139.17648478918,
         {root(-59.024937129845274975), pair(227.99999813967888049, 228.00000186031598961)}},
        // And on the scan's seams, the first point (-99%) and the last
        // (500.5% as the steps add up), which the ranges on either side leave
        // out.
        {"a turn on the seam at -99%",
         {{-97919816.06912303, 1}, {1937388.5545775683, 2}, {-9651.929828213026, 3}},
         -70025889.34964599,
         {pair(-99.000000006377817385, -98.999999993622182615), root(37.833734321030881631)}},
        // 1 at 10^300 years is worth nothing above 0%, where the cubic in
        // x = 1 / (1 + r), 504 x^3 - 191 x^2 + 24 x - 1 = 504 (x - 1/7)
        // (x - 1/8) (x - 1/9), gives the rates; set first, its time would
        // have been taken for the differences that drop a term in turn.
        {"a time so long that its differences lose the others", {{1, 1e300}, {24, 1}, {-191, 2}, {504, 3}}, 1,
         {root(600), root(700), root(800)}},
        // An amount and a time among the subnormal doubles, whose product is
        // 0 in the slope's sum, where no coefficient may be: a term worth
        // 4.9e-324 at every rate, so the rate is (1000 / 9.25)^(1/5) - 1.
        {"an amount and a time among the subnormal doubles", {{1000, 5}, {4e-324, 4e-324}}, 9.25,
         {root(155.13594773783665751)}},
        {"a turn on the seam at 500.5%",
         {{-310.8077465721246, 1}, {811.2052483941887, 2}, {488.38669279003136, 3}},
         -27.006782791905596,
         {pair(500.49999867102667395, 500.50000132895667093)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const timevalue::ImplicitRates r = findImplicitRates(c.flows, c.price);
        EXPECT_FALSE(r.notUnique);
        EXPECT_TRUE(std::is_sorted(r.ratesPercent.begin(), r.ratesPercent.end()));
        std::vector<int> listed(c.roots.size());
        for (double rate : r.ratesPercent) {
            const auto at = std::find_if(c.roots.begin(), c.roots.end(),
                                         [rate](const Root& k) { return rate >= k.lo && rate <= k.hi; });
            if (at == c.roots.end()) ADD_FAILURE() << "no root at " << rate;
            else ++listed[static_cast<std::size_t>(at - c.roots.begin())];
        }
        for (std::size_t k = 0; k < c.roots.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "root " << c.roots[k].lo / 2 + c.roots[k].hi / 2);
            EXPECT_GE(listed[k], 1);
            EXPECT_LE(listed[k], c.roots[k].most);
        }
    }
}

// Amounts near the largest double that cancel near 0% leave the value a
// remainder that their sum in doubles loses (10,000 is below the rounding
// of 1e300), and flows at far times turn it at rates so near 0% that 1 + r
// rounds to 1, where the powers lose the rate. The rates were bisected with
// mpmath at 4,000 bits on the value in u = ln(1 + r), each date's amounts
// added exactly; each is held to 1e-12 of itself, a rate of 0 to 1e-300.
TEST(ImplicitRates, RatesNearZeroWhereHugeAmountsCancel) {
    const NamedRates cases[] = {
        // The value turns at -6.9e-299%, 10,000.3 short of the price.
        {"a turn short of the price", {{-1e300, 0}, {1e300, 1}, {-0.5, 1e300}}, 10000, {}},
        // -3.5 beside 1e308 now and -1e308 in a year, at -5e18 years, and
        // -0.5 beside 9.9e299 and -9.9e299, at -1e15 years: one rate where
        // what is left of the pair meets the price, one where the far flow,
        // grown, does (where the rounding of 1 + r moves its power by a
        // tenth).
        {"a pair and a flow 5e18 years ago", {{1e308, 0}, {-1e308, 1}, {-3.5, -5e18}}, 0,
         {3.4999999999999999616e-306, 1.3427936729200457382e-14}},
        {"a pair and a flow 1e15 years ago", {{9.9e299, 0}, {-0.5, -1e15}, {-9.9e299, 1}}, -10000,
         {-1.0100505050505050582e-294, 6.6341725248055463129e-11}},
        // 1e300 in a year less 1e300 now with -0.5 at 1e300 years peaks at
        // ln 2 - 1 = -0.306852819440054690... near -6.93e-299%. The double
        // just above the peak is never met, however near (it was taken for
        // a touch within the rounding of the sum); the double nearest it,
        // 1e-17 below, is crossed twice, 1e-8 of the rate apart; 1e-12
        // above the peak there is no rate, 1e-12 below two.
        {"a price a hair above the peak", {{-1e300, 0}, {1e300, 1}, {-0.5, 1e300}}, -0.30685281944005466, {}},
        {"a price a hair below the peak", {{-1e300, 0}, {1e300, 1}, {-0.5, 1e300}}, -0.3068528194400547,
         {-6.9314718737030034245e-299, -6.9314717374959018814e-299}},
        {"a turn 1e-12 short of the price", {{-1e300, 0}, {1e300, 1}, {-0.5, 1e300}}, -0.30685281943905474, {}},
        {"a turn 1e-12 past the price", {{-1e300, 0}, {1e300, 1}, {-0.5, 1e300}}, -0.30685281944105466,
         {-6.9314859473467721454e-299, -6.9314576638454670114e-299}},
        // -1.7e308 at 10^100 years falls from the sum near 6.98e-96%, and
        // -8,644 at -3e20 years outgrows the rest near 7.84e-19%.
        {"flows at far times",
         {{1e-8, 8}, {12, -99}, {-8644, -3e20}, {81234, 23.7}, {58280.62, 17.2}, {1000, 16}, {29, 4}, {-1270, 22},
          {7934, 0}, {-1.7e308, 1e100}, {-2380, 7}, {-12.4, 14}, {-86, 12.4}, {3289, 19}, {365, 15}, {541.66, 27}},
         58068,
         {6.9840962368158207056e-96, 7.8418404989563002657e-19}},
        // The value turns 8.7e279 above the price, far below the rounding
        // of 1.7e308.
        {"a turn below the rounding of the amounts", {{-1.7e308, 1}, {1.7e308, 0}, {1e300, 1e30}}, 10000, {}},
        // 15,882.87 a year out, lost in that date's double -2e300, keeps the
        // value above the price near 0%.
        {"a date's amount beside one near the largest double", {{-2e300, 1}, {15882.87, 1}, {2e300, 3}, {3.5, -1.7e308}},
         10000, {}},
        // 5e307 in a year less 5e307 now beside ordinary flows, 3.5 at
        // -1.7e308 years and -1e-8 at 2e280: three rates between 1e-277% and
        // 1e-306%, each bisected down from the scan's half a percent.
        {"a pair beside ordinary flows and far times",
         {{-6088.72, 36.58}, {7818.1, 32}, {617.97, 3}, {-475.27, 19.96}, {1131.61, -27.25}, {5.84, -38.25},
          {3.5, -1.7e308}, {9898.28, 15.54}, {4038.61, 17.23}, {-3453.66, -24.31}, {-14266.54, 30},
          {-9391.43, 17.25}, {-1e-8, 2e280}, {-3771.4, 22.84}, {1306.51, 19.3}, {5e307, 1}, {-5e307, 0}},
         0,
         {-4.298032936076379306e-277, -2.5260200000020000287e-302, 4.8183917038959345149e-306}},
        // 1.7e308 paid now and received in a quarter of a year, beside 1 at
        // 1.7e308 years, -2e100 at 1e200 and ordinary flows: the value's
        // derived sums turn some 1e-305 from 0% in u, each found after
        // hundreds of halvings from the scan's first point, where one term
        // outweighs the rest.
        {"a pair beside flows at far times, turning near 0%",
         {{1, 1.7e308}, {-2e100, 1e200}, {369.3, 0.5}, {11822.77, 32.87}, {-3843.72, 36}, {-1.7e308, 0},
          {1.7e308, 0.25}, {4314.06, -37.75}, {-2520.1, 24.19}, {11885.77, 4}, {1698.48, -36}, {918.68, 23},
          {12349.34, -17.1}, {6784.95, -24.14}, {-399.25, 14}, {-2791.34, -12.91}, {3119.52, 38}},
         58068,
         {-1.3585391557644971885e-304, 11712389396.541213257}},
        // Ordinary flows whose root is 0% itself.
        {"a root at 0%", {{-100, 0}, {50, 1}, {50, 2}}, 0, {0}},
        // -5e299 (1 - 1/(1 + r))^2: the amounts cancel at 0% and in their
        // first moment, so the value turns at 0% exactly, where it is 0. A
        // price above it has no rate, the price 0 meets it there, and one
        // below crosses it twice, where (1 - 1/(1 + r))^2 = 2e-296.
        {"a square short of the price", {{-5e299, 0}, {1e300, 1}, {-5e299, 2}}, 10000, {}},
        {"a square touching the price", {{-5e299, 0}, {1e300, 1}, {-5e299, 2}}, 0, {0}},
        {"a square across the price", {{-5e299, 0}, {1e300, 1}, {-5e299, 2}}, -10000,
         {-1.4142135623730950117e-146, 1.4142135623730950117e-146}},
        // -1e300 (1 - 1/(1 + r))^3 falls through every price once.
        {"a cube", {{-1e300, 0}, {3e300, 1}, {-3e300, 2}, {1e300, 3}}, 10000, {-2.1544346900318836841e-97}},
        // 10,000 at 1e-300 years against a price of 10,000 leaves 1e-296
        // ln(1 + r), which the payment in a year meets far past 1e60%.
        {"an amount at 1e-300 years and one in a year", {{10000, 1e-300}, {1, 1}}, 10000, {1.4813708720805761356e+295}},
        {"an amount at 1e-300 years and one in five", {{10000, 1e-300}, {0.0001, 5}}, 10000,
         {9.4386275125642542141e+59}},
        // 1e300, -2e300 and 1e300 at 1e-200, 2e-200 and 3e-200 years cancel
        // at 0% and in their first moment, and leave less than 1e-99 at any
        // rate: the ordinary flows beside them stay tens of thousands short
        // of the price everywhere, though nearly nothing of that shows
        // beside 1e300 in the sums' rounding.
        {"three amounts within 1e-199 years beside six ordinary ones",
         {{-532.54, 17}, {1e300, 1e-200}, {8.63e-112, 1}, {10130.65, 2}, {-2124.96, 28}, {1e300, 3e-200},
          {216.38, 14.72}, {-2e300, 2e-200}},
         58068, {}},
        {"three amounts within 1e-199 years beside three ordinary ones",
         {{-9619.84, 37}, {-2e300, 2e-200}, {3001.6, 23}, {1e300, 1e-200}, {1e300, 3e-200}, {-8.14e-33, 1}}, 58068, {}},
        // What is left of 10,000 at 1e-100 years and -10,000 now, about
        // 1e-96 ln(1 + r), meets -2.54e213 in ten years far past 1e30%,
        // where the two come to 1e-94 and their rounding to far less.
        {"an amount at 1e-100 years against one in ten", {{-10000, 1e-100}, {10000, 0}, {-2.54e213, 10}}, 0,
         {5.6946831693213098922e+32}},
    };
    for (const NamedRates& c : cases) {
        SCOPED_TRACE(c.name);
        const timevalue::ImplicitRates r = findImplicitRates(c.flows, c.price);
        EXPECT_FALSE(r.notUnique);
        EXPECT_EQ(r.ratesPercent.size(), c.rates.size());
        if (r.ratesPercent.size() != c.rates.size()) continue;
        for (std::size_t k = 0; k < c.rates.size(); ++k)
            EXPECT_NEAR(r.ratesPercent[k], c.rates[k], c.rates[k] == 0 ? 1e-300 : 1e-12 * std::fabs(c.rates[k]));
    }
}

// Times so long that their products with the rate, and their differences,
// pass the largest double. The amounts cancel at 0% and nowhere else: just
// above it the payment 1e308 years ago has grown past everything else,
// just below it the income 1e308 years ahead is worth more than all the rest.
TEST(ImplicitRates, TimesPastTheLargestDoubleInTheirProducts) {
    const timevalue::ImplicitRates r =
        findImplicitRates({{1, 1e308}, {-1, -1e308}, {1, 1e300}, {-1, -1.7e308}, {1, 1.7e308}, {-1, 5}}, 0);
    EXPECT_FALSE(r.notUnique);
    ASSERT_EQ(r.ratesPercent.size(), 1u);
    EXPECT_NEAR(r.ratesPercent[0], 0, 1e-12);
}

// Amounts near the largest double whose terms nearly cancel at every rate:
// each term passes the largest double long before their sum does, and the
// largest term never outweighs the others (at 1e20 and 1e40 the sum has the
// other sign). Where the sum lies within the doubles it is the value to the
// rounding of terms 10^6 times as large; past them, the infinity of its
// sign. Values from mpmath at 50 digits; the chart's values the same.
TEST(ImplicitRates, TermsPastTheLargestDoubleThatNearlyCancel) {
    const std::vector<CashFlow> pairs = {{-1.124e307, -2}, {1.124e307, -1.997}, {-3.371e307, -1.998}, {3.371e307, -1.999}};
    const std::vector<CashFlow> outweighed = {{1e308, -1}, {-6e307, -0.999}, {-6e307, -0.998}};
    struct Case {
        const std::vector<CashFlow>* flows;
        double r, value;
    };
    const Case cases[] = {
        {&pairs, 2, -9.88462211447e+301},     {&pairs, 1000, -7.21879000482e+307}, {&pairs, 1e6, -HUGE_VAL},
        {&pairs, 1e12, -HUGE_VAL},            {&pairs, 1e18, -HUGE_VAL},           {&pairs, 1e30, -HUGE_VAL},
        {&outweighed, 1, -3.9750611091e+307}, {&outweighed, 10, -HUGE_VAL},        {&outweighed, 1e20, -HUGE_VAL},
        {&outweighed, 1e40, -HUGE_VAL},       {&outweighed, 1e60, HUGE_VAL},       {&outweighed, 1e100, HUGE_VAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        const double value = timevalue::presentValue(*c.flows, c.r);
        if (std::isinf(c.value)) EXPECT_EQ(value, c.value);
        else EXPECT_NEAR(value, c.value, 1e-9 * std::fabs(c.value));
        EXPECT_EQ(timevalue::PresentValues(*c.flows)(c.r), value);
    }
}

// A term past 2^1024.5 whose sum with many others each under 2^-8 of it
// stays within the doubles: 1.3e308 a year ago at 100% is 2.6e308, and 80
// amounts of -1.015e306 within a year's 1e-7 take it to 1.788e308; 75 leave
// it past the largest double. Values from mpmath at 3,000 bits.
TEST(ImplicitRates, ManyTermsBesideOnePastTheLargestDouble) {
    for (const auto& [count, value] : {std::pair{80, 0x1.fd3d436c535c1p+1023}, std::pair{75, HUGE_VAL}}) {
        std::vector<CashFlow> flows = {{1.3e308, -1}};
        for (int j = 1; j <= count; ++j) flows.push_back({-1.015e306, 1e-9 * j});
        EXPECT_EQ(timevalue::presentValue(flows, 1), value) << count;
        EXPECT_EQ(timevalue::PresentValues(flows)(1), value) << count;
    }
}

// Huge amounts at near times that cancel, at rates away from 0%: every rate
// the double nearest its root, each root from an independent reference
// (the value of the typed doubles at rising precision, 2,500 bits and up).
TEST(ImplicitRates, NearTimesWhereHugeAmountsCancel) {
    const struct {
        const char* name;
        std::vector<CashFlow> flows;
        double price;
        std::vector<double> roots;  // as fractions
    } cases[] = {
        {"five amounts within a thousandth of a year",
         {{50e296, 3.0003}, {-50e296, 3.0002}, {25e296, 3.0001}, {5e296, 3.0005}, {-8.20, 28.49}, {-5e296, 3},
          {-25e296, 3.0004}, {59115, 20}},
         42278,
         {-0x1.ffffffffeec4bp-1, 0x1.57ef26cbeab61p-924}},
        {"five amounts within four ten-thousandths of a year",
         {{2e303, 1.0004}, {2e303, 1}, {-8e303, 1.0003}, {91814, 8}, {67101, -7}, {12e303, 1.0002}, {-8e303, 1.0001}},
         1509,
         {-0x1.9595a53d4ccb0p-1, 0x1.e7d9b65f8c9d9p+1}},
        {"five amounts within a twenty-fifth of a year",
         {{5e301, 0.5}, {-20e301, 0.51}, {5e301, 0.54}, {-20e301, 0.53}, {30e301, 0.52}},
         0,
         {-0x1.0de839cb372e1p-6, 0x1.126d921a505d8p-6}},
        {"amounts within a hundredth of a year beside far ordinary ones",
         {{-2.5e303, 0}, {-2.5e304, 0.004}, {29.99, -19}, {-42970, -1}, {2.5e304, 0.006}, {-1.25e304, 0.008},
          {270.83, 24.34}, {1.25e304, 0.002}, {2.5e303, 0.01}},
         69569,
         {-0x1.ade1cb2c354a7p-190, 0x1.b5abefc0877c9p+51}},
        {"amounts cancelling to the second order with no root",
         {{20e305, 1.001}, {-30e305, 1.002}, {-5e305, 1}, {-5e305, 1.004}, {20e305, 1.003}},
         0,
         {}},
        // Its minimum near -99.07% lies 2.3e295 above the price: no touch.
        {"a turn far above the price, beside two crossings",
         {{-9.504613606190597e304, 1}, {9.718679106288747e304, 2}, {-1.774250441371877e303, 3},
          {8.17132776844565e300, 4}},
         -2.31632950219435e304,
         {0x1.a1ad90a09f8cap-1, 0x1.44dec5b8c0d38p+0}},
        {"four runs each cancelling to the fourth order",
         {{-3.11e298, 14.573}, {4.16e303, -2.69}, {2.08e304, -2.65}, {4.16e304, -2.67}, {-4.16e304, -2.66},
          {3.11e298, 14.57}, {8.42e294, 28}, {214.83, -12}, {-2.08e304, -2.68}, {-8.42e294, 28.0005},
          {-8.42e295, 28.0003}, {-9.33e298, 14.571}, {224.64, 33.75}, {8.42e295, 28.0002}, {-4.21e295, 28.0001},
          {-4.16e303, -2.64}, {4.21e295, 28.0004}, {9.33e298, 14.572}, {9443.43, -20}, {-1.18, 12}},
         2.23,
         {-1, -0x1.2cfc9ffc91e80p-4, 0x1.96d1867ac2341p-948, 0x1.488ad18913200p-4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const timevalue::ImplicitRates r = findImplicitRates(c.flows, c.price);
        EXPECT_FALSE(r.notUnique);
        std::vector<double> percent;
        for (double root : c.roots) percent.push_back(100 * root);
        EXPECT_EQ(r.ratesPercent, percent);
    }
}

// Amounts near the largest double at times of 1e20 years and beyond, beside
// ordinary ones: the rate 4e-304% below 0 lies past hundreds of halvings
// whose values are only the scaled sum's sign (a power past e^10000 at
// each), one rate lies 2e-18% above 0 and one far past the scan. The
// rates from mpmath, bisecting the sum at 3000 bits.
TEST(ImplicitRates, RatesNearZeroPastHalvingsOfOneSign) {
    const std::vector<timevalue::CashFlow> flows = {
        {8.95e307, 4e20},   {-597.75, 14.75},   {43.08, -2.86},    {-1.79e308, 3e20}, {-1056.22, 34},
        {-13470.29, -20},   {-1.79e307, 5e20},  {-13952.78, 5e18}, {4809.47, 15},     {0.5, 1.7e308},
        {-157.66, -17.75},  {8.95e306, -1},     {-8.95e307, 1e20}, {14185.47, -2.25}, {1.79e308, 2e20},
        {-6002.5, 26.75}};
    const double rates[] = {-4.1616225833472042008e-304, 2.0444649242511775666e-18, 867008745865911974.98};
    const timevalue::ImplicitRates r = findImplicitRates(flows, 58068);
    EXPECT_FALSE(r.notUnique);
    ASSERT_EQ(r.ratesPercent.size(), std::size(rates));
    for (std::size_t k = 0; k < std::size(rates); ++k)
        EXPECT_NEAR(r.ratesPercent[k], rates[k], 1e-12 * std::fabs(rates[k]));
}

}  // namespace
