#include "calculators/stocks/multi_stage_model.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "calculators/root_finder.h"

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

// A sum of positive terms given by their logarithms, kept as a logarithm.
class LogSum {
public:
    void add(double logTerm) {
        if (!(logTerm > -HUGE_VAL)) return;  // a term of 0
        if (logTerm <= top_) {
            sum_ += std::exp(logTerm - top_);
        } else {
            sum_ = sum_ * std::exp(top_ - logTerm) + 1;
            top_ = logTerm;
        }
    }
    double log() const { return sum_ > 0 ? top_ + std::log(sum_) : -HUGE_VAL; }

private:
    double top_ = -HUGE_VAL;
    double sum_ = 0;
};

// ln(e^a + e^b).
double logAdd(double a, double b) {
    const double hi = std::max(a, b), lo = std::min(a, b);
    return hi == -HUGE_VAL ? hi : hi + std::log1p(std::exp(lo - hi));
}

// The two sums above as logarithms, term by term: for dividends that grow
// or shrink past the range of numbers on the way, while the sums need not.
struct LogSums {
    double sum;       // ln of Sums::value
    double weighted;  // ln of Sums::weighted
};

LogSums logSums(const Stages& s, const PerPeriod& p, double r, double delta) {
    LogSum sum, weighted;
    const double log1r = std::log1p(r);
    double logProduct = 0;  // ln P_j
    Int64 t = 0;
    for (int j = 0; j < 4; ++j) {
        if (s.length[j] <= 0) continue;
        const double logRatio = std::log1p(p.q[j]) - log1r;
        for (Int64 i = 1; i <= s.length[j]; ++i) {
            ++t;
            const double term = logProduct + static_cast<double>(i) * logRatio;
            sum.add(term);
            weighted.add(term + std::log(static_cast<double>(t)));
        }
        logProduct += static_cast<double>(s.length[j]) * logRatio;
    }
    // (1 + q_F) P_4 / delta, for ever; weighted by N + (1 + r) / delta.
    const double tail = std::log1p(p.qF) - std::log(delta) + logProduct;
    sum.add(tail);
    const double logLater = log1r - std::log(delta);
    weighted.add(tail + (t > 0 ? logAdd(std::log(static_cast<double>(t)), logLater) : logLater));
    return {sum.log(), weighted.log()};
}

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

// The value at r and its duration in years at the price P (0: at the value
// itself). The plain sums first; where they leave the range of normal
// numbers, their logarithms.
Valued valueAt(const Stages& s, Int64 K, double r, double delta, double P, bool withDuration = true) {
    const PerPeriod p = perPeriod(s, K, r);
    const double scale = s.dividend / (1 + p.qFirst);
    Valued out;
    const Sums plain = stageSums(s, p, p.products, r, delta);
    out.value = (plain.value * s.dividend) / (1 + p.qFirst);
    const double w = plain.weighted;
    const bool plainValue = std::isfinite(out.value) && plain.value >= DBL_MIN && out.value >= DBL_MIN &&
                            !lostAfterUnderflow(s, p, r, delta, plain);
    if (withDuration) out.duration = ((w * scale) / (P > 0 ? P : out.value)) / static_cast<double>(K);
    if (plainValue && (!withDuration || (std::isfinite(out.duration) && out.duration > 0 && scale >= DBL_MIN &&
                                         w * scale >= DBL_MIN)))
        return out;
    const LogSums logs = logSums(s, p, r, delta);
    const double logScale = std::log(s.dividend) - std::log1p(p.qFirst);
    if (!plainValue) out.value = std::exp(logs.sum + logScale);
    if (withDuration) {
        const double logPrice = P > 0 ? std::log(P) : logs.sum + logScale;
        out.duration = std::exp(logs.weighted + logScale - logPrice - std::log(static_cast<double>(K)));
    }
    return out;
}

// The per-period return at which the value equals P within 0.0001 P: the
// first Newton iterate that does, at most 101 tested, from the
// constant-growth return at the final rate. Only returns above the final
// growth rate give the dividends a finite value, so the iterates stay there:
// a step to it or below goes halfway to it instead. When Newton does not
// settle, bisection above the final growth rate, where the value falls from
// infinity towards zero as the return rises. delta is the return less the
// final growth rate, which a return within a rounding of that rate cannot
// show by itself.
struct Solved {
    double r = 0;
    double delta = 0;
};

std::optional<Solved> requiredReturn(const Stages& s, Int64 K, double P) {
    const double qF = (0.01 * s.finalGrowth) / static_cast<double>(K);
    auto within = [P](double miss) { return std::fabs(miss) <= 0.0001 * P; };
    const std::optional<double> r = roots::newton(
        [&](double x) {
            const PerPeriod p = perPeriod(s, K, x);
            const Sums sums = stageSums(s, p, p.products, x, x - p.qF);
            const double scale = s.dividend / (1 + p.qFirst);
            const double slope = ((-1 / (1 + x)) * sums.weighted) * scale;
            return roots::Sample{(sums.value * s.dividend) / (1 + p.qFirst) - P, slope};
        },
        [&](int, double, double v) { return within(v) ? roots::Judgement::Accept : roots::Judgement::Continue; },
        {.start = s.dividend / P + qF, .tests = 101, .floor = qF, .halveAtFloor = true});
    if (r) return Solved{*r, *r - qF};
    const std::optional<double> b =
        roots::bisect([&](double x) { return x <= qF ? HUGE_VAL : valueAt(s, K, x, x - qF, P, false).value - P; }, within,
                      {.grid = roots::doublingGrid(qF, (qF > 0 ? qF : 0) + 1), .near = qF});
    if (b && within(valueAt(s, K, *b, *b - qF, P, false).value - P)) return Solved{*b, *b - qF};
    // The answer lies within a rounding of the final growth rate, or past
    // the largest return: bisection on the logarithm of delta, from the
    // smallest number to nearly the largest, where the value falls as delta
    // grows.
    auto miss = [&](double logDelta) {
        const double delta = std::exp(logDelta);
        return valueAt(s, K, qF + delta, delta, P, false).value - P;
    };
    double lo = std::log(DBL_TRUE_MIN), hi = 709;
    double missHi = miss(hi);
    if (missHi > 0) return Solved{HUGE_VAL, HUGE_VAL};  // a return past the largest number
    double missLo = miss(lo);
    // Below the smallest delta: a duration past any number.
    if (!(missLo >= 0)) return Solved{qF, 0};
    for (int step = 0; step < 200; ++step) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        const double m = miss(mid);
        if (within(m)) return Solved{qF + std::exp(mid), std::exp(mid)};
        if (std::isnan(m)) return std::nullopt;
        if (m > 0) {
            lo = mid, missLo = m;
        } else {
            hi = mid, missHi = m;
        }
    }
    // Neighbouring deltas, the smallest numbers being coarse: the nearer.
    const double best = std::fabs(missLo) <= std::fabs(missHi) ? lo : hi;
    return Solved{qF + std::exp(best), std::exp(best)};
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
        double delta = r - qF;
        // Rates too close to tell apart per period: their difference first.
        if (!(delta >= DBL_MIN)) delta = (0.01 * (res.required - s.finalGrowth)) / static_cast<double>(K);
        if (!(delta > 0)) delta = DBL_TRUE_MIN;
        const Valued v = valueAt(s, K, r, delta, 0);
        res.price = v.value;
        if (!std::isfinite(res.price))
            return {11, "The stock's value is too large; please choose a larger required return."};
        res.duration = v.duration;
        if (!std::isfinite(res.duration))
            return {11, "The duration is too long; please choose a larger required return."};
    } else {
        res.price = in.box[12];
        const std::optional<Solved> solved = requiredReturn(s, K, res.price);
        if (!solved) return {12, "No required return matches this price; please check the growth rates."};
        res.required = 100 * solved->r * static_cast<double>(K);
        if (!std::isfinite(res.required))
            return {12, "The required return is too large; please choose a larger price."};
        res.duration = valueAt(s, K, solved->r, solved->delta, res.price).duration;
        if (!std::isfinite(res.duration))
            return {12, "The duration is too long; please choose a smaller price."};
    }
    out = res;
    return {};
}

}  // namespace stocks
