#include "calculators/stocks/multi_stage_model.h"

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

}  // namespace

double multiStageValue(const Stages& s, Int64 perYear, double r) {
    const PerPeriod p = perPeriod(s, perYear, r);
    double sum = 0;
    for (int j = 0; j < 4; ++j) sum += stockSum(p.q[j], r, s.length[j]) * p.products[j];
    sum += ((1 + p.qF) / (r - p.qF)) * p.products[4];
    return (sum * s.dividend) / (1 + p.qFirst);
}

double multiStageWeighted(const Stages& s, Int64 perYear, double r) {
    const PerPeriod p = perPeriod(s, perYear, r);
    double w = 0;
    Int64 before = 0;
    for (int j = 0; j < 4; ++j) {
        w += derivativeSum(p.q[j], r, before, s.length[j]) * p.products[j];
        before += s.length[j];
    }
    const double N = static_cast<double>(before);
    const double qF = p.qF;
    w += ((1 + qF) * N / (r - qF) + (1 + qF) * (1 + r) / std::pow(r - qF, 2)) * p.products[4];
    return w;
}

namespace {

double firstRate(const Stages& s, Int64 perYear) {
    const double K = static_cast<double>(perYear);
    for (int j = 0; j < 4; ++j)
        if (s.length[j] > 0) return (0.01 * s.growth[j]) / K;
    return (0.01 * s.finalGrowth) / K;
}

// The per-period return at which the value equals P within 0.0001 P: the
// first Newton iterate that does, at most 101 tested, from the
// constant-growth return at the final rate. Only returns above the final
// growth rate give the dividends a finite value, so the iterates stay there:
// a step to it or below goes halfway to it instead. When Newton does not
// settle, bisection above the final growth rate, where the value falls from
// infinity towards zero as the return rises.
std::optional<double> requiredReturn(const Stages& s, Int64 K, double P) {
    const double scale = s.dividend / (1 + firstRate(s, K));
    const double qF = (0.01 * s.finalGrowth) / static_cast<double>(K);
    auto within = [P](double miss) { return std::fabs(miss) <= 0.0001 * P; };
    const std::optional<double> r = roots::newton(
        [&](double x) {
            const double slope = ((-1 / (1 + x)) * multiStageWeighted(s, K, x)) * scale;
            return roots::Sample{multiStageValue(s, K, x) - P, slope};
        },
        [&](int, double, double v) { return within(v) ? roots::Judgement::Accept : roots::Judgement::Continue; },
        {.start = s.dividend / P + qF, .tests = 101, .floor = qF, .halveAtFloor = true});
    if (r) return r;
    return roots::bisect([&](double x) { return x <= qF ? HUGE_VAL : multiStageValue(s, K, x) - P; }, within,
                         {.grid = roots::doublingGrid(qF, (qF > 0 ? qF : 0) + 1), .near = qF});
}

}  // namespace

Verdict multiStage(const MultiStageInput& in, MultiStageResult& out) {
    const Stages s = readStages(in);
    Verdict c = checkMultiStage(in, s);
    if (!c.accepted()) return c;

    const Int64 K = in.perYear;
    const double scale = s.dividend / (1 + firstRate(s, K));
    MultiStageResult res;
    double r = 0;
    if (in.solve == kSolveValue) {
        res.required = in.box[11];
        r = (0.01 * res.required) / static_cast<double>(K);
        res.price = multiStageValue(s, K, r);
        if (!std::isfinite(res.price) || !(res.price > 0))
            return {11, "The stock's value is too large; please choose a larger required return."};
    } else {
        res.price = in.box[12];
        const std::optional<double> solved = requiredReturn(s, K, res.price);
        if (!solved) return {12, "No required return matches this price; please check the growth rates."};
        r = *solved;
        res.required = 100 * r * static_cast<double>(K);
    }
    res.duration = ((multiStageWeighted(s, K, r) * scale) / res.price) / static_cast<double>(K);
    if (!std::isfinite(res.duration) || !std::isfinite(res.required)) {
        if (in.solve == kSolveValue)
            return {11, "The stock's value is too large; please choose a larger required return."};
        return {12, "No required return matches this price; please check the growth rates."};
    }
    out = res;
    return {};
}

}  // namespace stocks
