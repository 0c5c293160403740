#include "calculators/stocks/price_earnings_model.h"

#include <cmath>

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

constexpr int kNewtonSteps = 100;
constexpr int kBisectionSteps = 400;
constexpr double kTolerance = 0.0001;

bool newtonRate(const PriceEarningsInput& in, double PT, double& r) {
    r = 0.1;
    for (int step = 0; step <= kNewtonSteps; ++step) {
        const double F = priceEarningsValue(in, PT, r);
        if (!std::isfinite(F)) return false;
        if (!(std::fabs(F - 100) > kTolerance)) return r > -1;
        if (step == kNewtonSteps) return false;
        const double next = r + (100 - F) / priceEarningsSlope(in, PT, r);
        if (!std::isfinite(next) || next == r) return false;
        r = next;
    }
    return false;
}

bool bisectRate(const PriceEarningsInput& in, double PT, double& r) {
    double lo = -1;
    double hi = 1;
    bool ok = true;
    auto above = [&](double x) {
        const double F = priceEarningsValue(in, PT, x);
        ok = !std::isnan(F);
        return F > 100;
    };
    for (int i = 0; i < 200 && above(hi); ++i) {
        lo = hi;
        hi = 2 * hi + 1;
    }
    if (!ok || above(hi)) return false;
    for (int i = 0; i < kBisectionSteps; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        const double F = priceEarningsValue(in, PT, mid);
        if (std::isnan(F)) return false;
        if (std::fabs(F - 100) <= kTolerance) {
            r = mid;
            return true;
        }
        (F > 100 ? lo : hi) = mid;
    }
    r = hi;
    return std::isfinite(priceEarningsValue(in, PT, hi));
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

    double r = 0;
    if (!newtonRate(in, res.priceEnd, r) && !bisectRate(in, res.priceEnd, r))
        return {2, "No rate of return matches these inputs; please check the growth rates."};
    res.rate = 100 * r;
    if (!std::isfinite(res.rate))
        return {2, "No rate of return matches these inputs; please check the growth rates."};
    out = res;
    return {};
}

}  // namespace stocks
