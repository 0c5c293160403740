#include "calculators/stocks/price_earnings_model.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "calculators/numeric/root_finder.h"

namespace stocks {

Verdict checkPriceEarnings(const PriceEarningsInput& in) {
    if (in.horizon <= 0) return {1, "The planning horizon must be a positive number."};
    if (in.horizon > kMaxHorizon) return {1, "Please choose a planning horizon of at most 1,000 years."};
    if (in.yield <= 0) return {2, "Please choose a positive value for the dividend yield."};
    if (in.ratioNow <= 0) return {5, "Please choose a positive value for the current price/earnings ratio."};
    if (in.ratioEnd < 0) return {6, "The end-of-horizon price/earnings ratio cannot be negative."};
    // A growth rate of -100% or less has no power of a fractional year.
    if (in.dividendGrowth <= -100) return {3, "Please choose a growth rate that is larger than -100%."};
    if (in.benchmarkGrowth <= -100) return {4, "Please choose a growth rate that is larger than -100%."};
    return {};
}

namespace {

struct Flows {
    double D1;
    double G;
    double n;        // whole years
    double partial;  // dividend of the last, partial year (0 when none)
};

Flows flows(const PriceEarningsInput& in) {
    Flows f;
    f.D1 = 0.01 * in.yield * 100;
    f.G = 1 + 0.01 * in.dividendGrowth;
    f.n = std::floor(in.horizon);
    f.partial = in.horizon > f.n ? (in.horizon - f.n) * f.D1 * std::pow(f.G, in.horizon - 1) : 0;
    return f;
}

}  // namespace

double priceEarningsValue(const PriceEarningsInput& in, double priceEnd, double r) {
    const Flows f = flows(in);
    const double T = in.horizon;
    double F = 0;
    for (double i = 1; i <= f.n; ++i) F += f.D1 * std::pow(f.G, i - 1) / std::pow(1 + r, i);
    if (T > f.n) F += f.partial / std::pow(1 + r, T);
    return F + priceEnd / std::pow(1 + r, T);
}

double priceEarningsSlope(const PriceEarningsInput& in, double priceEnd, double r) {
    const Flows f = flows(in);
    const double T = in.horizon;
    double d = 0;
    for (double i = 1; i <= f.n; ++i) d -= i * f.D1 * std::pow(f.G, i - 1) / std::pow(1 + r, i + 1);
    if (T > f.n) d -= T * f.partial / std::pow(1 + r, T + 1);
    return d - T * priceEnd / std::pow(1 + r, T + 1);
}

namespace {

// The end price where its plain product leaves the normal numbers on the
// way: b^T as powl(m, T) 2^(e T) for b = m 2^e, e T being exact in long
// double, so that no logarithm of size 10^5 rounds away its digits. Its
// logarithm beside it, for the present value in logarithms.
struct EndPrice {
    double value = 0;
    long double log = 0;  // -infinity for an end price of 0
};

EndPrice endPrice(const PriceEarningsInput& in) {
    if (in.ratioEnd == 0) return {0, -HUGE_VALL};
    const long double b = (100.0L + in.benchmarkGrowth) / 100;
    int e = 0;
    const long double m = std::frexp(b, &e);
    const long double eT = static_cast<long double>(e) * in.horizon;
    const long double whole = std::floor(eT);
    const long double x = std::pow(m, static_cast<long double>(in.horizon)) * std::exp2(eT - whole) *
                          (100.0L / in.ratioNow) * in.ratioEnd;
    // |whole| is at most 1025 * 1000, well inside an int.
    return {static_cast<double>(std::ldexp(x, static_cast<int>(whole))), std::log(x) + whole * std::log(2.0L)};
}

// A sum of positive terms given by their logarithms, kept as a logarithm.
class LogSum {
public:
    void add(long double logTerm) {
        if (!(logTerm > -HUGE_VALL)) return;  // a term of 0
        if (logTerm <= top_) {
            sum_ += std::exp(logTerm - top_);
        } else {
            sum_ = sum_ * std::exp(top_ - logTerm) + 1;
            top_ = logTerm;
        }
    }
    long double log() const { return top_ + std::log(sum_); }

private:
    long double top_ = -HUGE_VALL;
    long double sum_ = 0;
};

// ln F at v = ln(1 + r), from the typed numbers, term by term in
// logarithms: every dividend and the end price are there however far past
// the range of numbers they or their discounts lie. Each term's logarithm
// rounds by far less than the band of 0.0001 in 100 asks.
long double logValue(const PriceEarningsInput& in, long double logEnd, long double v) {
    const long double T = in.horizon;
    const long double n = std::floor(T);
    const long double logD1 = std::log(static_cast<long double>(in.yield));
    const long double logG = std::log((100.0L + in.dividendGrowth) / 100);
    LogSum F;
    for (long double i = 1; i <= n; ++i) F.add(logD1 + (i - 1) * logG - i * v);
    if (T > n) F.add(std::log(T - n) + logD1 + (T - 1) * logG - T * v);
    F.add(logEnd - T * v);
    return F.log();
}

// F - 100 from its logarithm; a number past the range stays on its side.
long double missAt(long double logF) { return logF > 11000 ? HUGE_VALL : std::exp(logF) - 100; }

// The annual return at which the present value is 100: the first Newton
// iterate from 10% that meets it within 0.0001, at most 101 tested, where
// the plain present value kept its digits, carried on to the root itself,
// whose rounding is the figure shown. The present value falls from
// infinity at -100% to 0 as the return rises, so a change of sign next to
// the iterate brackets the one root; where the plain sums lost dividends or
// the end price at the iterate, the logarithms place it, and where even
// they find no root within the band the iterate stays. Else bisection on
// ln(1 + r), in logarithms, to the root likewise. HUGE_VAL when that return
// passes the largest number; empty when no return is found, which the
// steady fall leaves to a present value that is not a number.
std::optional<double> impliedReturn(const PriceEarningsInput& in, double PT, long double logEnd) {
    auto within = [](long double miss) { return std::fabs(miss) <= 0.0001L; };
    auto plainAt = [&](double x) {
        return roots::Sample{priceEarningsValue(in, PT, x) - 100, priceEarningsSlope(in, PT, x)};
    };
    auto logMiss = [&](double x) { return missAt(logValue(in, logEnd, std::log1p(static_cast<long double>(x)))); };
    // The plain sums keep their digits where the logarithms agree with them.
    auto agrees = [](long double miss, double v) { return std::fabs(miss - v) <= 1e-9L; };
    const std::optional<double> r = roots::newton(
        plainAt,
        [&](int, double x, double v) {
            if (!within(v)) return roots::Judgement::Continue;
            if (!(x > -1)) return roots::Judgement::GiveUp;
            // The plain sums can lose dividends or the end price past the
            // range of numbers: the logarithms must agree.
            const long double miss = logMiss(x);
            return within(miss) || agrees(miss, v) ? roots::Judgement::Accept : roots::Judgement::GiveUp;
        },
        {.start = 0.1, .tests = 101});
    if (r) {
        const bool plain = agrees(logMiss(*r), plainAt(*r).value);
        const double root = roots::carryToRoot(
            [&](double x) {
                roots::Sample at = plainAt(x);
                // The slope only guides the search for the root.
                if (!plain) at.value = static_cast<double>(logMiss(x));
                return at;
            },
            [&](double v) { return within(v); }, [&](double, double v) { return within(v); }, *r, -1)
                                .value_or(*r);
        return root > -1 && within(logMiss(root)) ? root : *r;
    }
    // From the largest return a double holds in percent, down to where the
    // first dividend alone (or the partial year's, with no whole year) is
    // worth 100.
    long double hi = std::log(static_cast<long double>(DBL_MAX) / 100);
    const long double missHi = missAt(logValue(in, logEnd, hi));
    if (missHi >= 0) {
        if (!within(missHi)) return HUGE_VAL;
        return static_cast<double>(std::expm1(hi));
    }
    const long double T = in.horizon, n = std::floor(T);
    const long double logD1 = std::log(static_cast<long double>(in.yield));
    const long double first = n >= 1 ? logD1 - std::log(100.0L)
                                     : (std::log(T) + logD1 + (T - 1) * std::log((100.0L + in.dividendGrowth) / 100) -
                                        std::log(100.0L)) / T;
    long double lo = std::min(first, hi) - 1 - std::fabs(first) * 1e-9L;
    long double missLo = missAt(logValue(in, logEnd, lo));
    // Some 1,100 halvings at most: from -10^308 to neighbouring long doubles.
    for (int step = 0; step < 20000 && missLo > 0 && missHi < 0; ++step) {
        const long double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        const long double miss = missAt(logValue(in, logEnd, mid));
        if (std::isnan(miss)) break;
        if (miss > 0) {
            lo = mid, missLo = miss;
        } else {
            hi = mid;
        }
    }
    const long double missAtHi = missAt(logValue(in, logEnd, hi));
    const bool useLo = std::fabs(missLo) <= std::fabs(missAtHi);
    if (!within(useLo ? missLo : missAtHi)) return std::nullopt;
    return static_cast<double>(std::expm1(useLo ? lo : hi));
}

}  // namespace

Verdict priceEarnings(const PriceEarningsInput& in, PriceEarningsResult& out) {
    Verdict c = checkPriceEarnings(in);
    if (!c.accepted()) return c;

    PriceEarningsResult res;
    res.priceNow = 100;
    const double power = std::pow(1 + 0.01 * in.benchmarkGrowth, in.horizon);
    const double grown = (100 / in.ratioNow) * power;
    res.priceEnd = grown * in.ratioEnd;
    // Where the plain product passes the largest number or falls below the
    // normal numbers on the way, it has lost the end price or its digits.
    const EndPrice end = endPrice(in);
    const bool lost = !(power >= DBL_MIN && grown >= DBL_MIN && res.priceEnd >= DBL_MIN);
    if (!std::isfinite(res.priceEnd) || (in.ratioEnd > 0 && lost)) res.priceEnd = end.value;
    if (!std::isfinite(res.priceEnd))
        return {4, "Please choose a smaller growth rate of earnings."};

    const std::optional<double> r = impliedReturn(in, res.priceEnd, end.log);
    if (!r) return {2, "No rate of return matches these inputs; please check the growth rates."};
    res.rate = 100 * *r;
    if (!std::isfinite(res.rate)) return {1, "The rate of return is too large; please choose a longer horizon."};
    out = res;
    return {};
}

}  // namespace stocks
