#pragma once
// Arithmetic for figures whose parts pass the range of doubles on the way
// while the figure does not: the calculators' fallbacks when the plain form
// is not finite.

#include <cfloat>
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
struct Scaled {
    double fraction = 0;
    long exponent = 0;
};

// v as fraction and exponent (v finite).
Scaled scaled(double v);
Scaled times(Scaled a, Scaled b);
Scaled over(Scaled a, Scaled b);

// base^exponent for base > 0: std::pow of the exponent halved until each
// part lies within the doubles, the parts multiplied, a unit in the last
// place for each part and product. Past 2^+-16000, far beyond any figure
// the doubles can show, the exponent is taken as that.
Scaled power(double base, double exponent);

// e^t: the whole powers of 2 in it taken exactly into the exponent, e to
// the rest. Off by what t is off by, plus two units of 2^-53.
Scaled exponential(double t);

// How far power(base, exponent) may be off, as a share of it, from the power
// of the doubles base and exponent themselves.
double powerError(double base, double exponent);

// The double nearest: infinite past the largest, 0 below the smallest.
double value(Scaled a);

// v 2^exponent, for a finite or infinite v.
Scaled scaledBy(double v, long exponent);

// The sums over the whole numbers t from `first` to `last` (0 <= first <=
// last, up to 2^20 terms; more give no number) of e^(-t x) with the weights 1, t, t^2,
// last + 1 - t and t (last + 1 - t), each times 2^exponent; for the
// duration sums of level streams, whose terms change by one factor from
// period to period. They are summed a block of periods at a time, in long
// double, each term a product of a few exponentials from small tables (of
// the distances within a block and of the blocks' first periods), not
// carried from term to term. Before its last rounding to a double, a sum
// is off by `rounding` (4 |t x| + 160) of each of its terms at most, summed
// (they all have one sign), for x taken as exact; `rounding` is half the
// long double's epsilon, 2^-64 on x86-64, some 2^-11 of a double's. Terms
// below 2^-1100 of the largest, far below that, are left out. The cost is
// some four times the fourth root of the number of terms in exponentials,
// and twice its square root in products and sums.
struct GeometricSums {
    static constexpr double rounding = LDBL_EPSILON / 2;
    double plain = 0, t = 0, t2 = 0, toEnd = 0, tToEnd = 0;
    long exponent = 0;
};
GeometricSums geometricSums(double x, double first, double last);

}  // namespace calc
