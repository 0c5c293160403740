#pragma once
// Arithmetic for figures whose parts pass the range of doubles on the way
// while the figure does not: the calculators' fallbacks when the plain form
// is not finite.

#include <cmath>

namespace calc {

// v e^t, for a finite v and a t that may put e^t alone past the largest
// double or below the smallest: worked as the sign of v times
// e^(ln |v| + t). 0 for v = 0.
double timesExp(double v, double t);

// ln |e^x - 1|, for any x but 0, however large |x|: the size of a power
// less 1 (a geometric sum's numerator) from the power's logarithm.
double lnExpm1Size(double x);

// a + b and what its rounding left out: a + b = sum + err exactly
// (Knuth's two-sum, for any order of sizes).
struct TwoSum {
    double sum, err;
};
inline TwoSum twoSum(double a, double b) {
    const double s = a + b, bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// A sum that keeps the rounding of each addition and adds it back at the
// end, so that terms which cancel leave what they leave; `size` is the sum
// of the terms' sizes, which bounds what is left of the rounding.
struct CompensatedSum {
    double total = 0, lost = 0, size = 0;
    void add(double v) {
        const double t = total + v;
        lost += std::fabs(total) >= std::fabs(v) ? (total - t) + v : (v - t) + total;
        total = t;
        size += std::fabs(v);
    }
    double value() const { return total + lost; }
};

// A number kept as a binary fraction and its exponent, fraction x
// 2^exponent with 0.5 <= |fraction| < 1 (or 0), for products and powers
// whose partial results pass the range of the doubles. Unlike e to a
// logarithm, which loses the logarithm's last digits times its size (some
// 1e-13 of a figure near either end of the doubles), each step here rounds
// only in the last place of the fraction.
template <class Real>
struct ScaledIn {
    Real fraction = 0;
    long exponent = 0;
};
using Scaled = ScaledIn<double>;

// v as fraction and exponent (v finite).
Scaled asScaled(double v);
// v 2^exponent the same way, with a long double's fraction.
inline ScaledIn<long double> asScaledWide(long double v, long exponent = 0) {
    int e = 0;
    const long double f = std::frexp(v, &e);
    return {f, exponent + e};
}
Scaled times(Scaled a, Scaled b);
Scaled over(Scaled a, Scaled b);

// base^exponent for base > 0: std::pow of the exponent halved until each
// part lies within the doubles, the parts multiplied, a unit in the last
// place for each part and product. Past 2^+-16000, far beyond any figure
// the doubles can show, the exponent is taken as that.
Scaled power(double base, double exponent);

// e^t: the whole powers of 2 in it taken exactly into the exponent, up to
// 2^+-16,001, and e to the rest. Off by what t is off by, and:
// - for |t| up to 16,001 ln 2 (about 11,091), where the rest is at most
//   half of ln 2: the double one by two units of its last place (2^-52 of
//   it); the long double one, which serves sums whose roundings must stay
//   below a double's, by about |t| 2^-64, since ln 2 is rounded once to a
//   long double and the product k ln 2 once more (geometric_sums.cpp takes
//   both in);
// - past it the exponent stops at +-16,001 and the fraction takes the
//   rest, |t| - 11,091 in size, which rounds to half a unit in its own last
//   place: the double one is off by up to 2^-44 more, and past about
//   +-11,800 its fraction is infinite, or loses its digits among the
//   subnormal doubles and then is 0; the long double one keeps within
//   about |t| 2^-64 up to about +-22,400, where its fraction does the same.
//   No product with a double comes back within the doubles from there, so
//   that no figure depends on these.
Scaled exponential(double t);
ScaledIn<long double> exponential(long double t);

// How far power(base, exponent) may be off, as a share of it, from the power
// of the doubles base and exponent themselves.
double powerError(double base, double exponent);

// The double nearest: infinite past the largest, 0 below the smallest.
double value(Scaled a);

// v 2^exponent, for a finite or infinite v.
Scaled scaledBy(double v, long exponent);

}  // namespace calc
