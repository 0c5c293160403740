#include "calculators/numeric/scaled_level_rate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "calculators/numeric/level_rate.h"
#include "calculators/numeric/rounding.h"

namespace calc {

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

// Whether the value, with positive payments and a final sum that outweighs
// them, tops out past the largest rate above a positive target: then it
// meets it twice there. Past the largest double 1 + r is r to far more
// digits than a double has, and the value is c / r + m / r^n (the rest lies
// below e^-709 of it): in x = ln r it climbs while (n - 1) x < ln(n |m| /
// c), to c e^-x (1 - 1 / n) at the top. Compared in logarithms, beyond
// their rounding: each log, quotient and sum here is off by a unit of 2^-53
// of its size, some 8 of them of the logs' sizes in all; 64 are allowed.
bool topPastTheLargest(const ScaledStream& s, double n) {
    if (!(s.payment > 0 && s.last < 0 && s.target > 0 && n >= 2 && std::isfinite(n))) return false;
    const double lnC = std::log(s.payment), lnLast = std::log(n) + std::log(-s.last);
    const double x = (lnLast - lnC) / (n - 1);
    const double top = lnC - x + std::log1p(-1 / n), lnTarget = std::log(s.target);
    const double rounding = 64 * kUnitRoundoff * (std::fabs(lnC) + std::fabs(lnLast) + std::fabs(lnTarget) + 1);
    return x > std::log(DBL_MAX) + rounding && top > lnTarget + rounding;
}

}  // namespace

ScaledStream keepingDigits(const ScaledStream& s) {
    // A target of 0 or past the doubles has no units to count in.
    if (s.target == 0 || !std::isfinite(s.target)) return s;
    const int e = std::ilogb(s.target);
    if (e >= kFewDigits) return s;
    const ScaledStream units = scaled(s, e);
    return std::isfinite(units.payment) && std::isfinite(units.last) ? units : s;
}

std::optional<double> scaledLevelRate(ScaledStream& s, double n, double relTol,
                                      const std::function<double(const ScaledStream&)>& start,
                                      const std::function<RateSpan(double)>& shown) {
    const ScaledStream given = s;
    auto answers = [&](double rate) {
        const RateSpan span = shown(rate);
        return calc::levelRateHolds(given.payment, given.last, n, given.target, relTol * given.target, rate, span.lo,
                                    span.hi);
    };
    s = keepingDigits(s);
    if (const std::optional<double> rate = search(s, n, relTol, start); rate && answers(*rate)) return rate;
    const int e = std::ilogb(std::max({std::fabs(s.payment), std::fabs(s.last), s.target}));
    if (e == 0) return std::nullopt;
    const ScaledStream retry = scaled(s, e);
    if (std::ldexp(retry.target, e) != s.target) return std::nullopt;
    s = retry;
    if (const std::optional<double> rate = search(s, n, relTol, start); rate && answers(*rate)) return rate;
    return std::nullopt;
}

PastTheRates rootPastTheRates(const ScaledStream& s, double n) {
    // Far enough above every root the value falls below any target: a miss
    // still above 0 at the largest rate has its root beyond it; so has a
    // value that tops out beyond it above the target.
    if (calc::levelMissSign(s.payment, s.last, n, s.target, DBL_MAX) > 0 || topPastTheLargest(s, n))
        return PastTheRates::AboveTheLargest;
    // Towards -100% the value grows past any size with the sign of what is
    // paid at the end, the last payment and the final sum together.
    const double end = s.payment + s.last;
    const double nearest = std::nextafter(-1.0, 0.0);
    const int there = calc::levelMissSign(s.payment, s.last, n, s.target, nearest);
    if (end != 0 && there != 0 && (end > 0) != (there > 0)) return PastTheRates::NearMinusHundred;
    return PastTheRates::No;
}

}  // namespace calc
