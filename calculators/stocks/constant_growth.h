#pragma once
// Constant-dividend-growth model: a stock whose dividend grows at a constant
// rate for ever is worth its next dividend over the difference between the
// required return and the growth rate. Solves one of growth rate, required
// return and price from the other two, and gives the stock's duration.
#include <cmath>

#include "calculators/stocks/trunc_box.h"
#include "flow/verdict.h"

namespace stocks {

enum ConstantGrowthSolve : Int64 { kSolveGrowth = 0, kSolveReturn = 1, kSolvePrice = 2 };

struct ConstantGrowthInput {
    Int64 solve = kSolvePrice;  // which of growth, required return, price is computed
    double perYear = 0;         // dividends a year, as typed
    double dividend = 0;        // size of the next dividend
    double growth = 0;          // annual growth rate, percent (ignored when solved)
    double required = 0;        // annual required return, percent (ignored when solved)
    double price = 0;           // price (ignored when solved)
};

struct ConstantGrowthResult {
    Int64 perYear = 0;
    double growth = 0;
    double required = 0;
    double price = 0;
    double duration = 0;  // years
};

// The checks in the order the calculator reports them.
inline Verdict checkConstantGrowth(const ConstantGrowthInput& in) {
    const double d = in.perYear;
    if (d <= 0) return {1, "Please choose a positive value for the number of dividends per year."};
    if (fractional(d)) return {1, "The number of dividends per year must be an integer (whole) number."};
    if (in.dividend < 0) return {2, "Dividends cannot be negative."};
    if (in.dividend == 0) return {2, "The intrinsic value of a stock that never pays dividends is zero."};
    if (in.solve != kSolveGrowth && in.growth <= -100)
        return {3, "Please choose a growth rate that is larger than -100%."};
    if (in.solve != kSolveReturn && in.required <= -100)
        return {4, "Please choose a required return that is larger than -100%."};
    if (in.solve == kSolvePrice && in.growth >= in.required)
        return {4, "The value is infinite if the required return is not larger than the growth rate."};
    if (in.solve != kSolvePrice && in.price <= 0) return {5, "The stock's price must be a positive number."};
    return {};
}

// Checks, then solves. Rates per dividend period are the annual percentages
// divided by the number of dividends a year, not compounded.
inline Verdict constantGrowth(const ConstantGrowthInput& in, ConstantGrowthResult& out) {
    Verdict c = checkConstantGrowth(in);
    if (!c.accepted()) return c;

    const Int64 n = truncBox(in.perYear);
    const double N = static_cast<double>(n);
    ConstantGrowthResult res;
    res.perYear = n;
    res.growth = in.growth;
    res.required = in.required;
    res.price = in.price;
    // Required return less growth, per period. When the growth rate or the
    // return is solved it is the dividend yield itself; taking it directly
    // keeps it positive even where subtracting two nearly equal rates would
    // round it to zero.
    double spread = 0;
    if (in.solve == kSolveGrowth) {
        spread = in.dividend / in.price;
        res.growth = 100 * N * (0.01 * in.required / N - spread);
    } else if (in.solve == kSolveReturn) {
        spread = in.dividend / in.price;
        res.required = 100 * N * (0.01 * in.growth / N + spread);
    } else {
        spread = 0.01 * in.required / N - 0.01 * in.growth / N;
        res.price = in.dividend / spread;
    }
    const double rp = 0.01 * res.required / N;
    res.duration = ((1 + rp) / spread) / N;

    if (!(spread > 0) || !std::isfinite(res.growth) || !std::isfinite(res.required) || !std::isfinite(res.price) ||
        !std::isfinite(res.duration))
        return {4, "The value is infinite if the required return is not larger than the growth rate."};
    out = res;
    return {};
}

}  // namespace stocks
