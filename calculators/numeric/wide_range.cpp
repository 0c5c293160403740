#include "calculators/numeric/wide_range.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace calc {

double timesExp(double v, double t) { return v == 0 ? v : std::copysign(std::exp(std::log(std::fabs(v)) + t), v); }

double lnExpm1Size(double x) { return x > 0 ? x + std::log(-std::expm1(-x)) : std::log(-std::expm1(x)); }

namespace {

// Beyond 2^16000 either way no product with the doubles comes back within
// them; the halvings of a power stop there.
constexpr double kFarBits = 16000;

// Halvings of the exponent that bring each part of base^exponent within
// 2^1000, and the size of the whole in bits.
int halvings(double base, double exponent, double& bits) {
    bits = std::fabs(exponent * std::log2(base));
    int m = 0;
    while (m < 5 && bits > 1000 * std::ldexp(1.0, m)) ++m;
    return m;
}

}  // namespace

Scaled asScaled(double v) {
    int e = 0;
    const double f = std::frexp(v, &e);
    return {f, e};
}

Scaled times(Scaled a, Scaled b) {
    Scaled r = asScaled(a.fraction * b.fraction);
    r.exponent += a.exponent + b.exponent;
    return r;
}

Scaled over(Scaled a, Scaled b) {
    Scaled r = asScaled(a.fraction / b.fraction);
    r.exponent += a.exponent - b.exponent;
    return r;
}

Scaled power(double base, double exponent) {
    double bits = 0;
    const int m = halvings(base, exponent, bits);
    if (!(bits <= kFarBits)) return {0.5, (exponent > 0) == (base > 1) ? 16001L : -16001L};
    Scaled r = asScaled(std::pow(base, std::ldexp(exponent, -m)));
    for (int k = 0; k < m; ++k) r = times(r, r);
    return r;
}

namespace {

// ln 2 as hi + lo for the reduction t - k ln 2. For a double, hi has its
// last 21 bits zero, so that its product with k (a whole number of fewer
// bits) is exact. In long double one part serves: the product's rounding,
// and ln 2's own, some 2^-64 of k ln 2 each, are part of the bound of the
// sums it serves (geometric_sums.cpp).
template <class Real>
struct Ln2Parts;
template <>
struct Ln2Parts<double> {
    static constexpr double hi = 6.93147180369123816490e-01, lo = 1.90821492927058770002e-10;
};
template <>
struct Ln2Parts<long double> {
    static constexpr long double hi = std::numbers::ln2_v<long double>, lo = 0;
};

template <class Real>
ScaledIn<Real> exponentialIn(Real t) {
    const double k =
        std::clamp(std::nearbyint(static_cast<double>(t) / std::numbers::ln2), -kFarBits - 1, kFarBits + 1);
    int e = 0;
    const Real fraction = std::frexp(std::exp((t - k * Ln2Parts<Real>::hi) - k * Ln2Parts<Real>::lo), &e);
    return {fraction, e + static_cast<long>(k)};
}

}  // namespace

Scaled exponential(double t) { return exponentialIn(t); }
ScaledIn<long double> exponential(long double t) { return exponentialIn(t); }

double powerError(double base, double exponent) {
    double bits = 0;
    const int m = halvings(base, exponent, bits);
    // pow within a unit in the last place, two units of 2^-53; each squaring
    // doubles what came before and rounds once more. Of 110,000 powers drawn
    // at random (bases near 1 and far from it, 1 to 16,000 bits), the
    // nearest came to 28% of this against mpmath: a bound 4 times too small
    // fails Power.WithinItsBound.
    return std::ldexp(3 * DBL_EPSILON, m);
}

double value(Scaled a) {
    const long e = std::clamp(a.exponent, -20000L, 20000L);
    return std::ldexp(a.fraction, static_cast<int>(e));
}

Scaled scaledBy(double v, long exponent) {
    Scaled r = asScaled(v);
    r.exponent += exponent;
    return r;
}

}  // namespace calc
