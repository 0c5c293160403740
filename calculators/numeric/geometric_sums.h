#pragma once
// The duration sums of level streams: sums over whole periods of terms that
// change by one factor from period to period, weighted by the period, and a
// bound on how far they are off.

#include <cfloat>

namespace calc {

// The sums over the whole numbers t from `first` to `last` (0 <= first <=
// last, up to 2^20 terms; more give no number) of e^(-t x) with the weights
// 1, t, t^2, last + 1 - t and t (last + 1 - t), each times 2^exponent. They
// are summed a block of periods at a time, in long double, each term a
// product of a few exponentials from small tables (of the distances within a
// block and of the blocks' first periods), not carried from term to term.
// Terms below 2^-1100 of the largest are left out. The cost is some four
// times the fourth root of the number of terms in exponentials, and twice
// its square root in products and sums.
struct GeometricSums {
    // Before its last rounding to a double, a sum is off by at most
    // rounding (perDistance |t x| + perTerm) of each of its terms, summed
    // (they all have one sign), for x taken as exact (derived in
    // geometric_sums.cpp). `rounding` is half the long double's epsilon,
    // 2^-64 on x86-64, some 2^-11 of a double's. Against mpmath (162 sums
    // of 41 to 100,001 terms, |x| from 0.001 to 30) the sums as doubles came
    // within 76% of geometricSumError, most of it their rounding to a
    // double, and within 30% where the distances carry the bound (periods
    // past 100,000 at x = +-0.1, 100,000 periods at x = -0.2): a budget a
    // quarter as large fails the test of the sums; one half as large, or a
    // perTerm a quarter as large (far below that rounding), no case tells.
    static constexpr double rounding = LDBL_EPSILON / 2;
    static constexpr double perDistance = 4, perTerm = 160;
    double plain = 0, t = 0, t2 = 0, toEnd = 0, tToEnd = 0;
    long exponent = 0;
};
GeometricSums geometricSums(double x, double first, double last);

// How far a sum of terms w_t e^(-t x) of one sign, read off the sums above,
// may be off: `sum` is that sum, `byPeriod` the same with each term weighted
// once more by t, x is off by at most xError, and `after` is the share of
// the sum its roundings since the long double may take (2^-53 for the
// rounding to a double, as much for each product or ratio after it). A
// term moves by t xError of itself for x's error, and the sums' own
// rounding adds rounding (perDistance |t x| + perTerm) of it: in all
//   (xError + perDistance rounding |x|) byPeriod + (after + perTerm rounding) sum.
double geometricSumError(double sum, double byPeriod, double x, double xError, double after);

}  // namespace calc
