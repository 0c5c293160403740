#include "calculators/numeric/geometric_run.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

using Wide = long double;

// f(y) = 1 / (1 - e^-y) - 1/y, which runs from 0 (y -> -infinity) through
// 1/2 (y = 0) to 1 (y -> infinity). Within |y| <= 1/2 by its series
// 1/2 + sum over k >= 1 of B_2k y^(2k-1) / (2k)!, whose terms shrink by
// (y / 2 pi)^2 <= 1/158 each: ten of them leave out less than 2^-72 of f.
// Outside, F(y) - 1/y, which loses at most a factor of 8.4 to cancellation
// (at y = 1/2: 2.54 - 2 = 0.54).
Wide shiftedPole(Wide y) {
    if (std::fabs(y) <= 0.5L) {
        static constexpr Wide kCoefficients[] = {
            8.333333333333333333333333e-2L,  -1.388888888888888888888889e-3L, 3.306878306878306878306878e-5L,
            -8.267195767195767195767196e-7L, 2.087675698786809897921009e-8L,  -5.284190138687493184847682e-10L,
            1.338253653068467883282698e-11L, -3.389680296322582866830195e-13L, 8.586062056277844564135905e-15L,
            -2.174868698558061873041516e-16L,
        };
        const Wide y2 = y * y;
        Wide s = 0;
        for (int k = 9; k >= 0; --k) s = s * y2 + kCoefficients[k];
        return 0.5L + y * s;
    }
    return -1 / std::expm1(-y) - 1 / y;
}

// The mean period 1 + n F(n x) - F(x), F(y) = 1 / (1 - e^-y) = 1/y + f(y):
// the poles 1/x cancel exactly, and what is left subtracts f(x) from
// n f(n x). Above 0, f rises, so n f(n x) is at least n f(x); between -1
// and 0 their ratio is at least 1.64 (n = 2 at x = -1), so that the
// difference is at least a quarter of their sum. Below -1 both are at most
// 1/|x| and may nearly cancel, but the 1 they are added to outweighs what
// they lose.
Wide meanPeriod(Wide x, long n) {
    if (n == 1) return 1;
    const Wide N = static_cast<Wide>(n);
    return 1 + (N * shiftedPole(N * x) - shiftedPole(x));
}

// base^n as the fraction of base, in [1/2, 1), to the power n, and the
// exponent's n times: the fraction's power taken kChunk factors at a time,
// each at least 2^-kChunk, within even a double's normal range (as valgrind
// works long double), each product brought back to a fraction.
constexpr long kChunk = 1000;
ScaledIn<Wide> power(Wide base, long n) {
    int e = 0;
    const Wide fraction = std::frexp(base, &e);
    ScaledIn<Wide> p{1, static_cast<long>(e) * n};
    for (long done = 0; done < n; done += kChunk) {
        const ScaledIn<Wide> part = asScaledWide(p.fraction * std::pow(fraction, static_cast<Wide>(std::min(kChunk, n - done))), 0);
        p = {part.fraction, p.exponent + part.exponent};
    }
    return p;
}

}  // namespace

// Relative errors, in units u of the long double's rounding, for rho and
// rho - 1 exact; the library's log1p, log, expm1 and pow within 2 units in
// their last place (4 u), and x = ln rho off by at most 4 u |x|.
// - power: rho^n from the fraction of rho, (1 + (rho - 1)) rounded once
//   near 1, to the power n, at most 1,000 at a time: n u, and 5 u (4 u the
//   pow, u the product) for each thousand or part of one: within
//   1.005 n u + 5 u. Its exponent is exact.
// - sum: power (or rho, 1 u) times the ratio G of two expm1. G moves with x
//   by (n - mean) or (mean - 1) of itself per unit of x, and either factor
//   times |x| is at most 1 (the mean of a geometric tail), so x's error
//   moves G by 4 u at most; n x rounds by u |n x|, which moves expm1 by at
//   most u; each expm1 4 u, the quotient and the product u each: 15 u
//   and the power's, 1.005 n u + 20 u.
// - meanPeriod: f within 3 u in its series, and in the direct form within
//   (5 |F| + 1/|y| + |f|) u / f: 28 u at y = 1/2, 10.4 u from y = -1 down.
//   Above -1, n f(n x) - f(x) is then within 4.1 times the larger part's
//   error, some 120 u of the difference, which the added 1 takes down to
//   26 u of the mean at worst (n = 2, x = -1); below, the parts' errors,
//   10.4 u of at most 1/|x| each, are at most 21 u of the mean.
//   x's own error moves the mean by its variance times 4 u |x|, and the
//   variance times |x| stays below the mean (1 / |x| in the tail): 4 u.
// Each within 32 u and 1.005 n u, and n u more for a rounding of rho - 1
// where the caller formed it from the rates (rho - 1 off by u of itself, at
// most u / 2, moves ln rho by at most u where rho >= 1/2: n u over n
// powers): runError.
GeometricRun geometricRun(Wide rho, Wide rhoLessOne, long n) {
    GeometricRun run;
    if (!(rho > 0) || n < 1 || n > kLongestRun) {
        run.sum.fraction = run.power.fraction = run.meanPeriod = NAN;
        return run;
    }
    const bool nearOne = std::fabs(rhoLessOne) < 0.5L;
    const Wide base = nearOne ? 1 + rhoLessOne : rho;
    const Wide x = nearOne ? std::log1p(rhoLessOne) : std::log(rho);
    const Wide N = static_cast<Wide>(n);
    run.power = power(base, n);
    if (x > 0) {
        run.sum = asScaledWide(run.power.fraction * (std::expm1(-N * x) / std::expm1(-x)), run.power.exponent);
    } else if (x < 0) {
        run.sum = asScaledWide(base * (std::expm1(N * x) / std::expm1(x)), 0);
    } else {
        run.sum = asScaledWide(N, 0);
    }
    run.meanPeriod = meanPeriod(x, n);
    return run;
}

}  // namespace calc
