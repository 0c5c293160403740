#include "calculators/stocks/multi_stage_model.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>

#include "calculators/numeric/root_finder.h"

namespace stocks {

// The powers of the ratio are built by multiplying term by term: a Newton
// step evaluates thousands of them, and a stage is at most 1,200 periods
// long, so the rounding this adds stays near 1e-13 of the sum.
double stockSum(double g, double r, Int64 n) {
    double s = 0;
    const double ratio = (1 + g) / (1 + r);
    double power = 1;
    for (Int64 i = 1; i <= n; ++i) {
        power *= ratio;
        s += power;
    }
    return s;
}

double derivativeSum(double g, double r, Int64 a, Int64 n) {
    double s = 0;
    const double ratio = (1 + g) / (1 + r);
    double power = 1;
    for (Int64 i = 1; i <= n; ++i) {
        power *= ratio;
        s += static_cast<double>(a + i) * power;
    }
    return s;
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

struct PerPeriod {
    double q[4];
    double qF;
    double qFirst;  // rate of the first stage that pays a dividend
    double products[5];  // P_1 .. P_4 cumulative, index 0 = 1
};

PerPeriod perPeriod(const Stages& s, Int64 perYear, double r) {
    PerPeriod p;
    const double K = static_cast<double>(perYear);
    for (int j = 0; j < 4; ++j) p.q[j] = (0.01 * s.growth[j]) / K;
    p.qF = (0.01 * s.finalGrowth) / K;
    p.qFirst = p.qF;
    for (int j = 3; j >= 0; --j)
        if (s.length[j] > 0) p.qFirst = p.q[j];
    p.products[0] = 1;
    for (int j = 0; j < 4; ++j)
        p.products[j + 1] = p.products[j] * std::pow((1 + p.q[j]) / (1 + r), static_cast<double>(s.length[j]));
    return p;
}

// The dividends' sum and their sum weighted by period number, per unit of
// the first dividend's scale, at r, with delta = r - q_F: the return above
// the final growth rate, which the perpetuity divides by (apart from r where
// r cannot show it). Each stage j's terms are taken times products[j], the
// perpetuity's times products[4]; stages before `from` are left out but
// still counted in the period numbers.
struct Sums {
    double value = 0;
    double weighted = 0;
};

Sums stageSums(const Stages& s, const PerPeriod& p, const double (&products)[5], double r, double delta,
               int from = 0) {
    Sums out;
    Int64 before = 0;
    for (int j = 0; j < 4; ++j) {
        if (j >= from) {
            out.value += stockSum(p.q[j], r, s.length[j]) * products[j];
            out.weighted += derivativeSum(p.q[j], r, before, s.length[j]) * products[j];
        }
        before += s.length[j];
    }
    const double N = static_cast<double>(before);
    const double qF = p.qF;
    out.value += ((1 + qF) / delta) * products[4];
    out.weighted += ((1 + qF) * N / delta + (1 + qF) * (1 + r) / std::pow(delta, 2)) * products[4];
    return out;
}

// A positive number as m 2^e: m a long double in [0.5, 1), or 0, and e a
// whole exponent of any size. The products of a stage's ratios pass even the
// range of long double on the way to sums that are numbers; each operation
// rounds only m, to 64 bits.
struct Wide {
    long double m = 0;
    Int64 e = 0;
};

Wide wide(long double x) {
    int k = 0;
    const long double m = std::frexp(x, &k);
    return {m, k};
}

Wide operator*(Wide a, Wide b) {
    Wide p = wide(a.m * b.m);
    p.e += a.e + b.e;
    return p;
}

Wide operator/(Wide a, Wide b) {
    Wide q = wide(a.m / b.m);
    q.e += a.e - b.e;
    return q;
}

// Of two numbers 2^80 apart or more, the smaller leaves the sum as it is.
Wide operator+(Wide a, Wide b) {
    if (b.m == 0) return a;
    if (a.m == 0) return b;
    if (a.e < b.e) std::swap(a, b);
    const Int64 gap = a.e - b.e;
    if (gap > 80) return a;
    Wide sum = wide(a.m + std::ldexp(b.m, -static_cast<int>(gap)));
    sum.e += a.e;
    return sum;
}

// The nearest double: infinity past the largest, 0 below the smallest.
double toDouble(Wide a) {
    if (a.m == 0 || a.e < DBL_MIN_EXP - DBL_MANT_DIG - 1) return 0;
    if (a.e > DBL_MAX_EXP) return HUGE_VAL;
    return static_cast<double>(std::ldexp(a.m, static_cast<int>(a.e)));
}

// The value and its time-weighted sum (both times the scale D / (1 + q_first)),
// from the typed percentages, where the plain sums leave the range of
// normal numbers or lose their digits: each 1 + q as (100 K + g) / (100 K),
// which keeps its digits however near -100% g lies, and the return given
// as 1 + r and delta = r - q_F, which the caller works out from the typed
// numbers as exactly. Term by term, as the plain sums.
struct WideSums {
    Wide value;
    Wide weighted;
};

WideSums wideSums(const Stages& s, Int64 K, long double onePlusR, long double delta) {
    const long double hundredK = 100.0L * static_cast<long double>(K);
    auto onePlus = [&](double g) { return (hundredK + g) / hundredK; };
    long double onePlusQFirst = onePlus(s.finalGrowth);
    for (int j = 3; j >= 0; --j)
        if (s.length[j] > 0) onePlusQFirst = onePlus(s.growth[j]);
    Wide sum, weighted;
    Wide term = wide(1);  // P_1 ... P_j times the ratio's powers so far
    Int64 t = 0;
    for (int j = 0; j < 4; ++j) {
        const Wide ratio = wide(onePlus(s.growth[j]) / onePlusR);
        for (Int64 i = 1; i <= s.length[j]; ++i) {
            ++t;
            term = term * ratio;
            sum = sum + term;
            weighted = weighted + term * wide(static_cast<long double>(t));
        }
    }
    // (1 + q_F) P_4 / delta, for ever; weighted by N + (1 + r) / delta.
    const Wide perpetuity = wide(onePlus(s.finalGrowth)) / wide(delta) * term;
    sum = sum + perpetuity;
    weighted = weighted + perpetuity * (wide(static_cast<long double>(t)) + wide(onePlusR) / wide(delta));
    const Wide scale = wide(s.dividend) / wide(onePlusQFirst);
    return {sum * scale, weighted * scale};
}

// The return as the fallback takes it: 1 + r and r - q_F, per period.
struct Exact {
    long double onePlusR;
    long double delta;
};

struct Valued {
    double value = 0;
    double duration = 0;
};

// Whether the plain sums lost what follows a product P_j that fell below
// the normal numbers: what follows, taken with P_j = 1, can be large enough
// to matter even so.
bool lostAfterUnderflow(const Stages& s, const PerPeriod& p, double r, double delta, const Sums& plain) {
    int j = 1;
    while (j <= 4 && p.products[j] >= DBL_MIN) ++j;
    // The first such product bounds every later one.
    if (j > 4) return false;
    double products[5] = {};
    products[j] = 1;
    for (int k = j; k < 4; ++k)
        products[k + 1] = products[k] * std::pow((1 + p.q[k]) / (1 + r), static_cast<double>(s.length[k]));
    const Sums rest = stageSums(s, p, products, r, delta, j);
    // Below 2^-60 of the sums the loss leaves them as they are.
    constexpr double kNegligible = 0x1p-60;
    return !(rest.value * DBL_MIN <= kNegligible * plain.value) ||
           !(rest.weighted * DBL_MIN <= kNegligible * plain.weighted);
}

// Whether the plain value kept its digits: a number, normal, and nothing
// lost below the normal numbers on the way.
bool plainKept(const Stages& s, const PerPeriod& p, double r, double delta, const Sums& plain, double value) {
    return std::isfinite(value) && plain.value >= DBL_MIN && value >= DBL_MIN &&
           !lostAfterUnderflow(s, p, r, delta, plain);
}

// The value at r and its duration in years at the price P (0: at the value
// itself). The plain sums first; where they leave the range of normal
// numbers, the wide sums at the return `exact`.
Valued valueAt(const Stages& s, Int64 K, double r, double delta, double P, Exact exact) {
    const PerPeriod p = perPeriod(s, K, r);
    const double scale = s.dividend / (1 + p.qFirst);
    Valued out;
    const Sums plain = stageSums(s, p, p.products, r, delta);
    out.value = (plain.value * s.dividend) / (1 + p.qFirst);
    const double w = plain.weighted;
    const bool plainValue = plainKept(s, p, r, delta, plain, out.value);
    out.duration = ((w * scale) / (P > 0 ? P : out.value)) / static_cast<double>(K);
    if (plainValue && std::isfinite(out.duration) && out.duration > 0 && scale >= DBL_MIN && w * scale >= DBL_MIN)
        return out;
    const WideSums wideAt = wideSums(s, K, exact.onePlusR, exact.delta);
    if (!plainValue) out.value = toDouble(wideAt.value);
    out.duration = toDouble(wideAt.weighted / (P > 0 ? wide(P) : wideAt.value) / wide(static_cast<long double>(K)));
    return out;
}

// The required return at the price P: Newton's method (bounded) from the
// constant-growth return at the final rate, its first iterate worth P
// within 0.0001 P, its iterates kept above the final growth rate, below
// which the value has no meaning: a step to it or below goes halfway to it
// instead. That iterate is carried on to the root itself, whose rounding is
// the figure shown: the value, from the plain sums where they keep their
// digits and else from the wide ones, falls steadily above the final rate,
// so a change of sign next to the iterate brackets the root. Where even
// that value cannot place the root within the band, the iterate stays.
// When Newton does not settle, bisection on the return's excess over the
// final growth rate, in the wide sums, to the root likewise: above the
// final rate the value falls steadily from infinity to 0 as the return
// rises, so the search cannot miss the one return worth P.
Verdict requiredReturn(const Stages& s, Int64 K, double P, MultiStageResult& res) {
    const double qF = (0.01 * s.finalGrowth) / static_cast<double>(K);
    const long double hundredK = 100.0L * static_cast<long double>(K);
    auto within = [P](double miss) { return std::fabs(miss) <= 0.0001 * P; };
    // r - q_F from the typed final rate: x 100 K is exact in long double.
    auto exactAt = [&](double x) {
        return Exact{1.0L + x, (static_cast<long double>(x) * hundredK - s.finalGrowth) / hundredK};
    };
    auto wideValue = [&](Exact e) { return toDouble(wideSums(s, K, e.onePlusR, e.delta).value); };
    // V(x) - P and its slope from the plain sums, and whether they kept
    // their digits.
    struct Plain {
        roots::Sample sample;
        bool kept;
    };
    auto plainAt = [&](double x) {
        const PerPeriod p = perPeriod(s, K, x);
        const Sums sums = stageSums(s, p, p.products, x, x - p.qF);
        const double scale = s.dividend / (1 + p.qFirst);
        const double value = (sums.value * s.dividend) / (1 + p.qFirst);
        const double slope = ((-1 / (1 + x)) * sums.weighted) * scale;
        return Plain{{value - P, slope}, plainKept(s, p, x, x - p.qF, sums, value)};
    };
    // V(x) - P as closely as it can be had: the wide sums where the plain
    // ones lost dividends. The slope only guides the search for the root.
    auto missAt = [&](double x) {
        Plain at = plainAt(x);
        if (!at.kept) at.sample.value = wideValue(exactAt(x)) - P;
        return at.sample;
    };
    bool kept = true;
    const std::optional<double> r = roots::newton(
        [&](double x) {
            const Plain at = plainAt(x);
            kept = at.kept;
            return at.sample;
        },
        [&](int, double x, double miss) {
            if (!within(miss)) return roots::Judgement::Continue;
            // Where the plain sums lost dividends, the wide ones decide.
            if (kept || within(wideValue(exactAt(x)) - P)) return roots::Judgement::Accept;
            return roots::Judgement::GiveUp;
        },
        {.start = s.dividend / P + qF, .tests = 101, .floor = qF, .halveAtFloor = true});
    if (r) {
        const double root =
            roots::carryToRoot(missAt, within, [&](double, double miss) { return within(miss); }, *r, qF).value_or(*r);
        const double x = root > qF && within(missAt(root).value) ? root : *r;
        res.required = 100 * x * static_cast<double>(K);
        res.duration = valueAt(s, K, x, x - qF, P, exactAt(x)).duration;
    } else {
        // The excess runs from 2^-1100, below which a return worth P would
        // have a duration past any number (it is at least 10^-21 / excess
        // years), to where the required return passes the largest number.
        const long double onePlusQF = (hundredK + s.finalGrowth) / hundredK;
        auto at = [&](long double delta) { return Exact{onePlusQF + delta, delta}; };
        const long double largest = 0x1p1024L - 0x1p970L;  // rounds to the largest double
        const long double deltaMax = (largest - s.finalGrowth) / hundredK;
        if (!(deltaMax > 0)) return {12, "The required return is too large; please choose a larger price."};
        long double lo = -1100, hi = std::log2(deltaMax);
        const double atHi = wideValue(at(std::exp2(hi)));
        long double delta = 0;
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
        res.required = static_cast<double>(s.finalGrowth + hundredK * delta);
        const WideSums sums = wideSums(s, K, onePlusQF + delta, delta);
        res.duration = toDouble(sums.weighted / wide(P) / wide(static_cast<long double>(K)));
    }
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
    const double qF = (0.01 * s.finalGrowth) / static_cast<double>(K);
    MultiStageResult res;
    if (in.solve == kSolveValue) {
        res.required = in.box[11];
        const double r = (0.01 * res.required) / static_cast<double>(K);
        const double delta = r - qF;
        const long double hundredK = 100.0L * static_cast<long double>(K);
        const Exact exact{(hundredK + res.required) / hundredK,
                          (static_cast<long double>(res.required) - s.finalGrowth) / hundredK};
        Valued v;
        if (delta >= DBL_MIN) {
            v = valueAt(s, K, r, delta, 0, exact);
        } else {
            // Rates too close to tell apart per period: only the wide sums
            // hold their difference.
            const WideSums sums = wideSums(s, K, exact.onePlusR, exact.delta);
            v.value = toDouble(sums.value);
            v.duration = toDouble(sums.weighted / sums.value / wide(static_cast<long double>(K)));
        }
        res.price = v.value;
        if (!std::isfinite(res.price))
            return {11, "The stock's value is too large; please choose a larger required return."};
        res.duration = v.duration;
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
