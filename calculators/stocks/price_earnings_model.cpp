#include "calculators/stocks/price_earnings_model.h"

#include <cmath>
#include <optional>
#include <vector>

#include "calculators/root_finder.h"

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

// The annual return at which the present value is 100 within 0.0001: the
// first Newton iterate from 10% that meets it, at most 101 tested. When
// Newton does not settle on a return above -100%, bisection above -100%,
// where the present value falls from infinity as the return rises.
std::optional<double> impliedReturn(const PriceEarningsInput& in, double PT) {
    auto within = [](double miss) { return std::fabs(miss) <= 0.0001; };
    const std::optional<double> r = roots::newton(
        [&](double x) { return roots::Sample{priceEarningsValue(in, PT, x) - 100, priceEarningsSlope(in, PT, x)}; },
        [&](int, double x, double v) {
            if (!within(v)) return roots::Judgement::Continue;
            return x > -1 ? roots::Judgement::Accept : roots::Judgement::GiveUp;
        },
        {.start = 0.1, .tests = 101});
    if (r) return r;
    // The grid goes on doubling to the largest returns a number holds: a
    // price far above today's can ask for one past 2^200.
    std::vector<double> grid = roots::doublingGrid(-1, 1);
    while (grid.back() < 0x1p1022) grid.push_back(2 * grid.back());
    return roots::bisect([&](double x) { return x <= -1 ? HUGE_VAL : priceEarningsValue(in, PT, x) - 100; }, within,
                         {.grid = grid, .near = -1});
}

}  // namespace

Verdict priceEarnings(const PriceEarningsInput& in, PriceEarningsResult& out) {
    Verdict c = checkPriceEarnings(in);
    if (!c.accepted()) return c;

    PriceEarningsResult res;
    res.priceNow = 100;
    res.priceEnd = (100 / in.ratioNow) * std::pow(1 + 0.01 * in.benchmarkGrowth, in.horizon) * in.ratioEnd;
    if (!std::isfinite(res.priceEnd))
        return {4, "Please choose a smaller growth rate of earnings."};
    // The largest dividend is the first or the last one.
    const double G = 1 + 0.01 * in.dividendGrowth;
    const double last = in.yield * std::pow(G, in.horizon - 1);
    if (!std::isfinite(last))
        return {3, "The dividends grow too large; please choose a smaller growth rate."};

    const std::optional<double> r = impliedReturn(in, res.priceEnd);
    if (!r) return {2, "No rate of return matches these inputs; please check the growth rates."};
    res.rate = 100 * *r;
    if (!std::isfinite(res.rate))
        return {2, "No rate of return matches these inputs; please check the growth rates."};
    out = res;
    return {};
}

}  // namespace stocks
