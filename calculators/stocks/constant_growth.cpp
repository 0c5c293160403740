#include "calculators/stocks/constant_growth.h"

#include <cfloat>
#include <cmath>

namespace stocks {

Verdict checkConstantGrowth(const ConstantGrowthInput& in) {
    const double d = in.perYear;
    if (d <= 0) return {1, "Please choose a positive value for the number of dividends per year."};
    if (fractional(d)) return {1, "The number of dividends per year must be an integer (whole) number."};
    // The number of dividends a year is held as a whole number.
    if (d >= kInt64Limit) return {1, "Please choose fewer dividends per year."};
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

    const Int64 n = static_cast<Int64>(in.perYear);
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
    // Where the spread falls below the normal numbers it has lost digits,
    // and a quotient can pass the largest number while the figure does not:
    // the same figures again in long double, whose range holds every spread
    // and price the boxes can give, with no rate divided before it is
    // subtracted. 1 + rp as (100 n + R) / (100 n), which keeps its digits
    // however near -100% the return per period lies.
    const long double hundredN = 100.0L * N;
    const long double wideSpread = in.solve == kSolvePrice
                                       ? (static_cast<long double>(in.required) - in.growth) / hundredN
                                       : static_cast<long double>(in.dividend) / in.price;
    const bool spreadLost = !(spread >= DBL_MIN);
    if (in.solve == kSolvePrice && (spreadLost || !std::isfinite(res.price)))
        res.price = static_cast<double>(in.dividend / wideSpread);
    if (!std::isfinite(res.growth) || !std::isfinite(res.required))
        return {5, "Please choose a larger price for this dividend."};
    if (!std::isfinite(res.price))
        return {4, "The stock's value is too large; please choose a larger required return."};
    const double rp = 0.01 * res.required / N;
    res.duration = ((1 + rp) / spread) / N;
    if (spreadLost || !std::isfinite(res.duration)) {
        const long double onePlusRp = in.solve == kSolveReturn
                                          ? (hundredN + in.growth) / hundredN + wideSpread
                                          : (hundredN + in.required) / hundredN;
        res.duration = static_cast<double>(onePlusRp / wideSpread / N);
    }
    if (!std::isfinite(res.duration)) {
        if (in.solve == kSolvePrice)
            return {4, "The duration is too long; please choose a larger required return."};
        return {5, "The duration is too long; please choose a smaller price."};
    }
    out = res;
    return {};
}

}  // namespace stocks
