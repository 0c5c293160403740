#include "calculators/stocks/constant_growth.h"

#include <cmath>

#include "calculators/stocks/trunc_box.h"

namespace stocks {

Verdict checkConstantGrowth(const ConstantGrowthInput& in) {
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

Verdict constantGrowth(const ConstantGrowthInput& in, ConstantGrowthResult& out) {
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
