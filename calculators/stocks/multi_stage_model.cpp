#include "calculators/stocks/multi_stage_model.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

#include "calculators/numeric/geometric_run.h"
#include "calculators/numeric/root_finder.h"

namespace stocks {

namespace {

// A number as m 2^e: m a long double with 1/2 <= |m| < 1, or 0, and e a
// whole exponent of any size. The products of the stages' ratios pass even
// the range of long double on the way to sums that are numbers; each
// operation rounds only m, to 64 bits.
using Wide = calc::ScaledIn<long double>;

Wide wide(long double x) { return calc::asScaledWide(x); }

Wide operator*(Wide a, Wide b) {
    Wide p = wide(a.fraction * b.fraction);
    p.exponent += a.exponent + b.exponent;
    return p;
}

Wide operator/(Wide a, Wide b) {
    Wide q = wide(a.fraction / b.fraction);
    q.exponent += a.exponent - b.exponent;
    return q;
}

// Of two numbers 2^80 apart or more, the smaller leaves the sum as it is.
Wide operator+(Wide a, Wide b) {
    if (b.fraction == 0) return a;
    if (a.fraction == 0) return b;
    if (a.exponent < b.exponent) std::swap(a, b);
    const long gap = a.exponent - b.exponent;
    if (gap > 80) return a;
    Wide sum = wide(a.fraction + std::ldexp(b.fraction, -static_cast<int>(gap)));
    sum.exponent += a.exponent;
    return sum;
}

// The nearest double: infinite past the largest, 0 below the smallest; not
// a number where m is none (or infinite, from a division by 0).
double toDouble(Wide a) {
    if (!std::isfinite(a.fraction)) return static_cast<double>(a.fraction);
    if (a.fraction == 0 || a.exponent < DBL_MIN_EXP - DBL_MANT_DIG - 1) return 0;
    if (a.exponent > DBL_MAX_EXP) return std::copysign(HUGE_VAL, static_cast<double>(a.fraction));
    return static_cast<double>(std::ldexp(a.fraction, static_cast<int>(a.exponent)));
}

// One stage at the per-period rates g and r, as fractions.
calc::GeometricRun stageRun(double g, double r, Int64 n) {
    const long double onePlusR = 1.0L + r;
    const long double rhoLessOne = (static_cast<long double>(g) - r) / onePlusR;
    return calc::geometricRun((1.0L + g) / onePlusR, rhoLessOne, static_cast<long>(n));
}

}  // namespace

double stockSum(double g, double r, Int64 n) { return n <= 0 ? 0 : toDouble(stageRun(g, r, n).sum); }

double derivativeSum(double g, double r, Int64 a, Int64 n) {
    if (n <= 0) return 0;
    const calc::GeometricRun run = stageRun(g, r, n);
    return toDouble(run.sum * wide(static_cast<long double>(a) + run.meanPeriod));
}

Stages readStages(const MultiStageInput& in) {
    Stages s;
    const double* b = in.box;
    s.dividend = b[1];
    // Growth-rate box of stage k is 2k + 1; the final rate follows the last
    // finite stage, or stands in box 10 with five growth rates.
    const Int64 k = in.growthRates;
    const Int64 finite = k >= 1 && k <= 5 ? k - 1 : 0;
    s.finalBox = k == 5 ? 10 : 2 * finite + 3;
    s.finalGrowth = b[s.finalBox];
    for (Int64 j = 0; j < 4; ++j) {
        if (j < finite) {
            s.length[j] = truncBox(b[2 * j + 2]);
            s.growth[j] = b[2 * j + 3];
        } else {
            s.length[j] = 1;
            s.growth[j] = s.finalGrowth;
        }
    }
    return s;
}

Verdict checkMultiStage(const MultiStageInput& in, const Stages& s) {
    if (s.dividend < 0) return {1, "Dividends cannot be negative."};
    if (s.dividend == 0) return {1, "The intrinsic value of a stock that never pays dividends is zero."};
    for (Int64 j = 0; j < 4; ++j)
        if (s.length[j] < 0) return {2 * j + 2, "The length of a stage cannot be negative."};
    for (Int64 j = 0; j < 4; ++j)
        if (s.length[j] > kMaxStageLength)
            return {2 * j + 2, "Please choose a stage length of at most 1,200 dividend periods."};
    if (s.finalGrowth <= -100) return {s.finalBox, "Please choose a growth rate that is larger than -100%."};
    for (Int64 j = 0; j < 4; ++j)
        if (s.growth[j] <= -100) return {2 * j + 3, "Please choose a growth rate that is larger than -100%."};
    if (in.solve == kSolveValue && in.box[11] <= s.finalGrowth)
        return {11, in.growthRates == 1
                        ? "The value is infinite if the required return is not larger than the growth rate."
                        : "The value is infinite if the required return is not larger than the final growth rate."};
    if (in.solve == kSolveRequiredReturn && in.box[12] <= 0)
        return {12, "The stock's price must be a positive number."};
    return {};
}

namespace {

// The return as the sums take it, per period: 1 + r and r - q_F, the
// return's excess over the final growth rate, which the perpetuity divides
// by and which the caller works out from the typed numbers as exactly.
struct Exact {
    long double onePlusR;
    long double delta;
};

// The value and its time-weighted sum, both times the scale D / (1 +
// q_first), at a return above the final growth rate (delta > 0). Each 1 + q
// as (100 K + g) / (100 K), which keeps its digits however near -100% g
// lies, and each ratio's difference from 1 from the rates' differences,
// ((g - g_F) / (100 K) - delta) / (1 + r), which keeps its digits however
// near the ratio lies to 1. A stage in closed form (calc::geometricRun):
// its sum S and mean period m give the weighted sum S (a + m), with a the
// periods before it.
// How far off, in units u of the long double's rounding: rho - 1 so formed
// is off by at most 4.5 u (four roundings of numbers at most 2.5 (1 + r)
// in size, over 1 + r), which moves ln rho by 9 u and a stage's figures by
// 9 n u; with runError(n), the products and the sums, the value and the
// weighted sum are off by at most 10 u for each of the N periods and 200 u
// besides: 2.6 * 10^-15 of themselves for N = 4,800, within half a cent up
// to 1.9 * 10^12 (cents are shown up to 10^12) and far within the 9 digits
// shown beyond. A duration, their ratio, within twice that; a root's
// excess delta within the value's share over ln V's slope against
// ln delta, delta m / (1 + r) for the mean period m, which puts the return
// within 100 K (1 + r) E / m percent for the value's share E: within half a
// cent of a percent up to 1.9 * 10^12 %, and so wherever decimals are shown.
struct WideSums {
    Wide value;
    Wide weighted;
};

WideSums wideSums(const Stages& s, Int64 K, Exact at) {
    const long double hundredK = 100.0L * static_cast<long double>(K);
    auto onePlus = [&](double g) { return (hundredK + g) / hundredK; };
    long double onePlusQFirst = onePlus(s.finalGrowth);
    for (int j = 3; j >= 0; --j)
        if (s.length[j] > 0) onePlusQFirst = onePlus(s.growth[j]);
    Wide sum, weighted;
    Wide product = wide(1);  // P_1 ... P_j so far
    Int64 before = 0;
    for (int j = 0; j < 4; ++j) {
        const Int64 n = s.length[j];
        if (n <= 0) continue;
        const long double rhoLessOne =
            ((static_cast<long double>(s.growth[j]) - s.finalGrowth) / hundredK - at.delta) / at.onePlusR;
        const calc::GeometricRun run =
            calc::geometricRun(onePlus(s.growth[j]) / at.onePlusR, rhoLessOne, static_cast<long>(n));
        const Wide part = product * run.sum;
        sum = sum + part;
        weighted = weighted + part * wide(static_cast<long double>(before) + run.meanPeriod);
        product = product * run.power;
        before += n;
    }
    // (1 + q_F) P_4 / delta, for ever; weighted by N + (1 + r) / delta.
    const Wide perpetuity = wide(onePlus(s.finalGrowth)) / wide(at.delta) * product;
    sum = sum + perpetuity;
    weighted = weighted + perpetuity * (wide(static_cast<long double>(before)) + wide(at.onePlusR) / wide(at.delta));
    const Wide scale = wide(s.dividend) / wide(onePlusQFirst);
    return {sum * scale, weighted * scale};
}

// ln(V / P) at the excess delta over the final rate, and its slope against
// ln delta: -delta W / ((1 + r) V), with W / V the value's mean period.
struct LogMiss {
    long double value, slope;
};

LogMiss logMiss(const Stages& s, Int64 K, Wide price, long double onePlusQF, long double delta) {
    const WideSums at = wideSums(s, K, {onePlusQF + delta, delta});
    const Wide ratio = at.value / price, mean = at.weighted / at.value;
    const long double meanPeriods = std::ldexp(mean.fraction, static_cast<int>(std::clamp(mean.exponent, -20000L, 20000L)));
    return {std::log(ratio.fraction) + static_cast<long double>(ratio.exponent) * std::numbers::ln2_v<long double>,
            -delta * meanPeriods / (onePlusQF + delta)};
}

// The excess over the final rate worth P, to the digits the sums hold, from
// one near it. Not the double of the return nearest the root: the
// duration, steep in the excess where the excess is small, shows what a
// unit in the return's last place takes from it (an excess of 2.4 * 10^-7
// points a year, monthly, lost its 9th digit). Newton's method on ln V against ln delta, which
// is exact where the perpetuity's 1 / delta rules, kept within the
// excesses seen worth more and less than P (a step that leaves them halves
// them in ln delta, or doubles or halves the excess while they are open on
// that side), until a step moves less than 2^-50 of the excess (then
// taken: the next would move some 2^-100).
long double rootExcess(const Stages& s, Int64 K, double P, long double delta) {
    const long double hundredK = 100.0L * static_cast<long double>(K);
    const long double onePlusQF = (hundredK + s.finalGrowth) / hundredK;
    long double lo = 0, hi = HUGE_VALL;
    for (int step = 0; step < 64; ++step) {
        const LogMiss at = logMiss(s, K, wide(P), onePlusQF, delta);
        if (!std::isfinite(at.value) || !(at.slope < 0) || at.value == 0) break;
        (at.value > 0 ? lo : hi) = delta;
        long double next = delta * std::exp(-at.value / at.slope);
        if (!(next > lo && next < hi)) {
            if (hi == HUGE_VALL) next = 2 * lo;
            else next = lo > 0 ? std::sqrt(lo) * std::sqrt(hi) : hi / 2;
        }
        if (!(next > 0 && next < HUGE_VALL)) break;
        const bool settled = std::fabs(next - delta) <= 0x1p-50L * delta;
        delta = next;
        if (settled) break;
    }
    return delta;
}

// The required return at the price P: Newton's method (bounded) from the
// constant-growth return at the final rate, its first iterate worth P
// within 0.0001 P, its iterates kept above the final growth rate, below
// which the value has no meaning: a step to it or below goes halfway to it
// instead. When Newton does not settle, bisection on the return's excess
// over the final growth rate: above the final rate the value falls steadily
// from infinity to 0 as the return rises, so the search cannot miss the one
// return worth P. Either way that return is then carried on to the root
// itself (rootExcess), whose rounding is the figure shown, with its
// duration; where the root cannot be placed within the band after all, the
// return found stays. Each value costs a few powers however long the stages.
Verdict requiredReturn(const Stages& s, Int64 K, double P, MultiStageResult& res) {
    const double qF = (0.01 * s.finalGrowth) / static_cast<double>(K);
    const long double hundredK = 100.0L * static_cast<long double>(K);
    const long double onePlusQF = (hundredK + s.finalGrowth) / hundredK;
    auto within = [P](double miss) { return std::fabs(miss) <= 0.0001 * P; };
    auto at = [&](long double delta) { return Exact{onePlusQF + delta, delta}; };
    auto wideValue = [&](Exact e) { return toDouble(wideSums(s, K, e).value); };
    // r - q_F from the typed final rate: x 100 K is exact in long double.
    auto excessAt = [&](double x) { return (static_cast<long double>(x) * hundredK - s.finalGrowth) / hundredK; };
    // V(x) - P, told in the wide sums before its rounding to a double, and
    // its slope; at or below the final rate the value is infinite.
    auto missAt = [&](double x) {
        const long double delta = excessAt(x);
        if (!(delta > 0)) return roots::Sample{HUGE_VAL, -HUGE_VAL};
        const WideSums sums = wideSums(s, K, {1.0L + x, delta});
        return roots::Sample{toDouble(sums.value + wide(-static_cast<long double>(P))),
                             -toDouble(sums.weighted) / (1 + x)};
    };
    const std::optional<double> r =
        roots::newton(missAt, [&](int, double, double miss) { return within(miss) ? roots::Judgement::Accept
                                                                                   : roots::Judgement::Continue; },
                      {.start = s.dividend / P + qF, .tests = 101, .floor = qF, .halveAtFloor = true});
    long double delta = 0;
    if (r) {
        delta = excessAt(*r);
    } else {
        // The excess runs from 2^-1100, below which a return worth P would
        // have a duration past any number (it is at least 10^-21 / excess
        // years), to where the required return passes the largest number.
        const long double largest = 0x1p1024L - 0x1p970L;  // rounds to the largest double
        const long double deltaMax = (largest - s.finalGrowth) / hundredK;
        if (!(deltaMax > 0)) return {12, "The required return is too large; please choose a larger price."};
        long double lo = -1100, hi = std::log2(deltaMax);
        const double atHi = wideValue(at(std::exp2(hi)));
        if (atHi >= P) {
            if (!within(atHi - P)) return {12, "The required return is too large; please choose a larger price."};
            delta = std::exp2(hi);
        } else {
            const double atLo = wideValue(at(std::exp2(lo)));
            if (atLo <= P) {
                if (!within(atLo - P)) return {12, "The duration is too long; please choose a smaller price."};
                delta = std::exp2(lo);
            } else {
                // Bisection on log2 of the excess, to the return itself:
                // neighbouring long doubles, some 70 halvings.
                double vLo = atLo, vHi = atHi;
                for (int step = 0; step < 200; ++step) {
                    const long double mid = lo + (hi - lo) / 2;
                    if (mid <= lo || mid >= hi) break;
                    const double v = wideValue(at(std::exp2(mid)));
                    if (std::isnan(v)) break;
                    if (v > P) {
                        lo = mid, vLo = v;
                    } else {
                        hi = mid, vHi = v;
                    }
                }
                const bool useLo = std::fabs(vLo - P) <= std::fabs(vHi - P);
                if (!within((useLo ? vLo : vHi) - P))
                    return {12, "No required return matches this price; please check the growth rates."};
                delta = std::exp2(useLo ? lo : hi);
            }
        }
    }
    // The return and its duration at an excess; the root's where they are
    // numbers (a return found within the band at either end of the
    // bisection's range may have its root beyond it).
    auto figuresAt = [&](long double excess, const WideSums& sums) {
        return std::pair{static_cast<double>(s.finalGrowth + hundredK * excess),
                         toDouble(sums.weighted / wide(P) / wide(static_cast<long double>(K)))};
    };
    bool atRoot = false;
    if (const long double root = rootExcess(s, K, P, delta); root > 0) {
        const WideSums sums = wideSums(s, K, at(root));
        const auto [required, duration] = figuresAt(root, sums);
        if (within(toDouble(sums.value) - P) && std::isfinite(required) && std::isfinite(duration))
            res.required = required, res.duration = duration, atRoot = true;
    }
    if (!atRoot) std::tie(res.required, res.duration) = figuresAt(delta, wideSums(s, K, at(delta)));
    if (!std::isfinite(res.required))
        return {12, "The required return is too large; please choose a larger price."};
    if (!std::isfinite(res.duration)) return {12, "The duration is too long; please choose a smaller price."};
    return {};
}

}  // namespace

Verdict multiStage(const MultiStageInput& in, MultiStageResult& out) {
    const Stages s = readStages(in);
    Verdict c = checkMultiStage(in, s);
    if (!c.accepted()) return c;

    const Int64 K = in.perYear;
    MultiStageResult res;
    if (in.solve == kSolveValue) {
        res.required = in.box[11];
        const long double hundredK = 100.0L * static_cast<long double>(K);
        const WideSums sums = wideSums(s, K,
                                       {(hundredK + res.required) / hundredK,
                                        (static_cast<long double>(res.required) - s.finalGrowth) / hundredK});
        res.price = toDouble(sums.value);
        if (!std::isfinite(res.price))
            return {11, "The stock's value is too large; please choose a larger required return."};
        res.duration = toDouble(sums.weighted / sums.value / wide(static_cast<long double>(K)));
        if (!std::isfinite(res.duration))
            return {11, "The duration is too long; please choose a larger required return."};
    } else {
        res.price = in.box[12];
        const Verdict solved = requiredReturn(s, K, res.price, res);
        if (!solved.accepted()) return solved;
    }
    out = res;
    return {};
}

}  // namespace stocks
