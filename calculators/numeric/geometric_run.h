#pragma once
// A run of periods whose terms change by one ratio from period to period, in
// closed form: its sum and the mean of its periods weighted by the terms
// cost a power for every thousand periods, not a term for each period.

#include <cfloat>

#include "calculators/numeric/wide_range.h"

namespace calc {

// The run i = 1..n of terms rho^i, for rho > 0 and 1 <= n <= kLongestRun.
//   power      rho^n
//   sum        rho + rho^2 + ... + rho^n
//   meanPeriod (1 rho + 2 rho^2 + ... + n rho^n) / sum, from 1 to n
// Each as a long double fraction and exponent where it may pass the range of
// the numbers, so that runs can be chained and summed past it.
//
// rho is given twice: as itself and as rho - 1, each accurate to its own last
// place, since near 1 the difference keeps digits that rho has lost (the
// caller forms it from the rates, not from rho). With x = ln rho (log1p of
// the difference where |rho - 1| < 1/2), sum = rho (e^(n x) - 1) / (e^x - 1)
// below 1 and rho^n (1 - e^(-n x)) / (1 - e^(-x)) above it, and the mean
// 1 + n F(n x) - F(x) with F(y) = 1 / (1 - e^-y); its two poles at x = 0
// cancel exactly when F(y) is taken as 1/y + f(y) and f(y) by its series
// near 0, so that no form loses more than a few units to cancellation.
// Relative to the exact figures for the rho and rho - 1 given, each
// is off by at most runError(n) (derived in geometric_run.cpp).
struct GeometricRun {
    ScaledIn<long double> power, sum;
    long double meanPeriod = 0;
};
inline constexpr long kLongestRun = 1L << 13;
GeometricRun geometricRun(long double rho, long double rhoLessOne, long n);

// The bound on each figure's relative error above: (32 + 2 n) units of the
// long double's rounding (2^-64 on x86-64): a rounding of rho carried
// through n powers, one more of rho - 1 where the caller formed it, and
// the rest. Against mpmath, on 20,000 runs drawn at random (n up to 8,192,
// rho - 1 from 10^-25 to 1/2 either way, rho from 10^-300 to 10^300), the
// figures came within half of it, the mean period within an eighth.
inline constexpr double kRunUnit = LDBL_EPSILON / 2;
inline constexpr double runError(long n) { return (32 + 2 * static_cast<double>(n)) * kRunUnit; }

}  // namespace calc
