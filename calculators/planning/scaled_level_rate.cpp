#include "calculators/planning/scaled_level_rate.h"

#include <algorithm>
#include <cmath>

#include "calculators/level_rate.h"

namespace planning {

namespace {

// Targets of a smaller exponent are searched in units of themselves.
constexpr int kFewDigits = -960;

// s in units of 2^e.
ScaledStream scaled(const ScaledStream& s, int e) {
    return {std::ldexp(s.payment, -e), std::ldexp(s.last, -e), std::ldexp(s.target, -e), s.shift - e};
}

std::optional<double> search(const ScaledStream& s, double n, double relTol,
                             const std::function<double(const ScaledStream&)>& start) {
    // Payments may be worth many times the target at any usual rate.
    return calc::levelRateToTheLargest(s.payment, s.last, n, s.target, relTol * s.target, start(s));
}

}  // namespace

std::optional<double> scaledLevelRate(ScaledStream& s, double n, double relTol,
                                      const std::function<double(const ScaledStream&)>& start) {
    if (const int e = std::ilogb(s.target); e < kFewDigits) {
        const ScaledStream units = scaled(s, e);
        if (std::isfinite(units.payment) && std::isfinite(units.last)) s = units;
    }
    if (const std::optional<double> rate = search(s, n, relTol, start)) return rate;
    const int e = std::ilogb(std::max({std::fabs(s.payment), std::fabs(s.last), s.target}));
    if (e == 0) return std::nullopt;
    s = scaled(s, e);
    return search(s, n, relTol, start);
}

}  // namespace planning
