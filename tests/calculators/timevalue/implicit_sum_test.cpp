// The sum of exponentials behind Implicit Return, against the same sums
// worked out here in MPFR at 2,000 bits, term by term: the doubles' bounds
// hold, a sign the doubles give is the sign, and the certain sign is right,
// at the rates found and beside them, on streams where huge amounts at near
// times cancel and on ordinary ones.
#include <gtest/gtest.h>

#include <mpfr.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

#include "calculators/numeric/multiprecision.h"
#include "calculators/timevalue/implicit_precise.h"
#include "calculators/timevalue/implicit_rates.h"
#include "calculators/timevalue/implicit_sum.h"

namespace {

using calc::Big;
using timevalue::CashFlow;
using timevalue::ExpSum;

constexpr long kBits = 2000;

// sum over dates of (the date's amounts) * prod (pivot - t) * e^(-t u), the
// price paid today, at kBits; and the sum of the terms' sizes.
struct Exact {
    Big value{kBits}, size{kBits};
};

Exact exactly(const std::vector<CashFlow>& flows, double price, const std::vector<double>& pivots, double u) {
    std::vector<CashFlow> all = flows;
    all.push_back({-price, 0});
    Exact e;
    Big term(kBits), factor(kBits), x(kBits);
    for (const CashFlow& f : all) {
        mpfr_set_d(term.get(), f.amount, MPFR_RNDN);
        for (double p : pivots) {
            mpfr_set_d(factor.get(), p, MPFR_RNDN);
            mpfr_sub_d(factor.get(), factor.get(), f.time, MPFR_RNDN);
            mpfr_mul(term.get(), term.get(), factor.get(), MPFR_RNDN);
        }
        mpfr_set_d(x.get(), f.time, MPFR_RNDN);
        mpfr_mul_d(x.get(), x.get(), -u, MPFR_RNDN);
        mpfr_exp(x.get(), x.get(), MPFR_RNDN);
        mpfr_mul(term.get(), term.get(), x.get(), MPFR_RNDN);
        mpfr_add(e.value.get(), e.value.get(), term.get(), MPFR_RNDN);
        mpfr_abs(term.get(), term.get(), MPFR_RNDN);
        mpfr_add(e.size.get(), e.size.get(), term.get(), MPFR_RNDN);
    }
    return e;
}

// The exact value's sign where the rounding at kBits cannot hide it.
std::optional<int> certainSign(const Exact& e) {
    Big floor(64);
    mpfr_mul_2si(floor.get(), e.size.get(), -(kBits - 64), MPFR_RNDU);
    if (mpfr_cmpabs(e.value.get(), floor.get()) <= 0) return std::nullopt;
    return e.value.sign();
}

// Whether w (a sum over 2^scaleBits e^(-time u)) lies within its bound of
// the exact value.
bool withinBound(const timevalue::Weighed& w, const Exact& e, double u) {
    if (!std::isfinite(w.bound)) return true;
    Big factor(kBits), sum(kBits), bound(kBits);
    mpfr_set_d(factor.get(), -w.time, MPFR_RNDN);
    mpfr_mul_d(factor.get(), factor.get(), u, MPFR_RNDN);
    mpfr_exp(factor.get(), factor.get(), MPFR_RNDN);
    Big two(kBits);
    mpfr_set_d(two.get(), w.scaleBits, MPFR_RNDN);
    mpfr_exp2(two.get(), two.get(), MPFR_RNDN);
    mpfr_mul(factor.get(), factor.get(), two.get(), MPFR_RNDN);
    mpfr_mul_d(sum.get(), factor.get(), w.sum, MPFR_RNDN);
    mpfr_sub(sum.get(), sum.get(), e.value.get(), MPFR_RNDN);
    mpfr_mul_d(bound.get(), factor.get(), w.bound, MPFR_RNDN);
    return mpfr_cmpabs(sum.get(), bound.get()) <= 0;
}

struct Stream {
    std::vector<CashFlow> flows;
    double price = 0;
};

// Runs of huge amounts at times a little apart whose amounts cancel to the
// `order`-th moment (binomial coefficients with alternating signs, times a
// common size), beside ordinary flows.
Stream cancellingRuns(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    Stream s;
    const int runs = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < runs; ++k) {
        const int order = 1 + static_cast<int>(rng() % 4);
        const double start = std::round((unit(rng) * 60 - 20) * 100) / 100;
        const double step = std::ldexp(1.0, -static_cast<int>(rng() % 14));
        const double size = std::pow(10.0, 280 + std::floor(unit(rng) * 25));
        double binomial = 1;
        for (int j = 0; j <= order; ++j) {
            s.flows.push_back({(j % 2 == 0 ? 1 : -1) * binomial * size, start + j * step});
            binomial = binomial * (order - j) / (j + 1);
        }
    }
    const int ordinary = 2 + static_cast<int>(rng() % 5);
    for (int k = 0; k < ordinary; ++k)
        s.flows.push_back({std::round((unit(rng) * 2 - 1) * 1e6) / 100, std::round((unit(rng) * 60 - 20) * 100) / 100});
    s.price = std::round(unit(rng) * 1e6) / 100;
    return s;
}

Stream ordinaryFlows(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    Stream s;
    const int n = 2 + static_cast<int>(rng() % 10);
    for (int k = 0; k < n; ++k)
        s.flows.push_back({std::round((unit(rng) * 2 - 1) * 1e7) / 100, std::round(unit(rng) * 4000) / 100});
    s.price = std::round((unit(rng) * 2 - 1) * 1e7) / 100;
    return s;
}

// The points to weigh a stream at: its rates and the doubles beside them,
// where the value is as small as the doubles let it be, and a few others.
std::vector<double> pointsOf(const Stream& s, std::mt19937_64& rng) {
    std::vector<double> u = {0};
    for (double percent : timevalue::findImplicitRates(s.flows, s.price).ratesPercent) {
        const double at = std::log1p(percent / 100);
        if (!std::isfinite(at)) continue;
        double below = at, above = at;
        u.push_back(at);
        for (int k = 0; k < 6; ++k) {
            below = std::nextafter(below, -HUGE_VAL), above = std::nextafter(above, HUGE_VAL);
            u.push_back(below), u.push_back(above);
        }
    }
    std::uniform_real_distribution<double> unit(-3, 1);
    for (int k = 0; k < 4; ++k) u.push_back(unit(rng));
    return u;
}

TEST(ImplicitSum, BoundsAndSignsHoldAgainstTheExactSum) {
    std::mt19937_64 rng(20261217);
    int decided = 0, checked = 0;
    for (int n = 0; n < 40; ++n) {
        const Stream s = n % 3 == 2 ? ordinaryFlows(rng) : cancellingRuns(rng);
        const ExpSum f(s.flows, s.price);
        if (f.empty()) continue;
        // The sum and the first derived ones, as the search builds them.
        std::vector<const ExpSum*> levels = {&f};
        const ExpSum slope = f.derived(0);
        const ExpSum next = slope.derived(slope.time(slope.size() / 2));
        if (!slope.empty()) levels.push_back(&slope);
        if (!next.empty()) levels.push_back(&next);
        for (double u : pointsOf(s, rng)) {
            for (const ExpSum* level : levels) {
                const Exact e = exactly(s.flows, s.price, level->pivots(), u);
                EXPECT_TRUE(withinBound(timevalue::weigh(level->terms(), u), e, u)) << n << " u " << u;
                EXPECT_TRUE(withinBound(level->fastValue(u), e, u)) << n << " u " << u;
                const std::optional<int> sign = certainSign(e);
                if (!sign) continue;
                ++checked;
                if (const int fast = level->fastSign(u); fast != 0) {
                    ++decided;
                    EXPECT_EQ(fast, *sign) << n << " u " << u;
                }
                EXPECT_EQ(level->sign(u), *sign) << n << " u " << u;
            }
        }
    }
    // The doubles decide most, and MPFR the rest.
    EXPECT_GT(decided, checked / 2);
    EXPECT_LT(decided, checked);
}

// 0% is decided exactly: at u = 0 the value is the sum of the coefficients.
TEST(ImplicitSum, TheSignAtZeroIsTheExactSumsSign) {
    const struct {
        std::vector<CashFlow> flows;
        double price;
        int sign;
    } cases[] = {
        // 1e308 - 1e308 + 1e-320 - 0: the smallest part decides.
        {{{1e308, 1}, {-1e308, 2}, {1e-320, 3}}, 0, 1},
        {{{1e308, 1}, {-1e308, 2}}, 1e-320, -1},
        // Amounts that cancel as typed at one date leave nothing.
        {{{0.1, 1}, {0.2, 1}, {-0.3, 1}, {5, 2}}, 5, 0},
        // The same amounts at three dates: the doubles' exact sum, 2^-55.
        {{{0.1, 1}, {0.2, 2}, {-0.3, 3}}, 0, 1},
    };
    for (const auto& c : cases) {
        const ExpSum f(c.flows, c.price);
        EXPECT_EQ(f.sign(0), c.sign) << c.flows.front().amount;
    }
}

TEST(Multiprecision, ExactSumsProductsAndDifferences) {
    const Big total = calc::exactTotal({Big::of(1e308), Big::of(-1e308), Big::of(0x1p-1074)});
    EXPECT_EQ(total.toDouble(), 0x1p-1074);
    // Past the doubles' exponents either way, and every digit kept.
    const Big tiny = calc::exactProduct(Big::of(0x1p-1074), Big::of(0x1p-1074));
    long exponent = 0;
    EXPECT_EQ(tiny.fraction(exponent), 0.5);
    EXPECT_EQ(exponent, -2147);
    const Big gap = calc::exactDifference(Big::of(1), Big::of(0x1p-1074));
    EXPECT_EQ(calc::spanOf(gap), 1074);
    const Big back = calc::exactDifference(Big::of(1), gap);
    EXPECT_EQ(back.toDouble(), 0x1p-1074);
    // Rounded once to the bits asked for: 1 + 2^-60 to 53 bits is 1.
    EXPECT_EQ(calc::sumOf({Big::of(1), Big::of(0x1p-60)}, 53).toDouble(), 1);
}

}  // namespace
