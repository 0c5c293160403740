#pragma once
// Shared arithmetic of the level-payment calculators (Annuities, Amortized
// Loans, Bonds): the frequency word, the row limit of their paged tables, the
// price of a level cash flow with a lump sum, and a yield solver that always
// ends.
#include <cmath>
#include <string>

#include "framework/checked.h"

namespace timevalue {

// Longest table these calculators page. Their results steps run through
// every payment or coupon once (sums, the marks of tables.h), and the scroll
// bar counts rows in an int; a hundred thousand rows (a daily schedule of
// more than 270 years) take a few milliseconds there, while a paint works
// out only the rows it shows.
inline constexpr Int64 kMaxTableRows = 100000;

// ln(10^30): beyond it (1 + i)^N is treated as out of range.
inline double overflowBound() { return std::log(std::pow(10.0, 30.0)); }

// Frequency word of a number of payments a year, with its trailing blank so
// that a noun can follow directly.
inline std::string frequencyWord(Int64 perYear) {
    switch (perYear) {
        case 1: return "annual ";
        case 2: return "semi-annual ";
        case 4: return "quarterly ";
        case 12: return "monthly ";
        default: return "";
    }
}

// Price at per-period yield y of n payments c at the end of each period plus
// M with the last one. Written with log1p/expm1 so that yields near zero keep
// their digits; near -100% the discount factor may overflow, and the value is
// then +-infinity (or NaN when the two parts cancel).
inline double levelPrice(double c, double M, double n, double y) {
    if (y == 0) return n * c + M;
    const double lg = -n * std::log1p(y);
    const double disc = std::exp(lg);  // (1 + y)^-n
    if (std::isinf(disc)) return disc * (M - c / y) + c / y;
    return c * (-std::expm1(lg)) / y + M * disc;
}

// Slope of levelPrice in y.
inline double levelSlope(double c, double M, double n, double y) {
    if (y == 0) return -c * n * (n + 1) / 2 - M * n;
    const double grow = std::exp((n + 1) * std::log1p(y));  // (1 + y)^(n+1)
    const double lg = -n * std::log1p(y);
    return n * (c / y - M) / grow - (c / (y * y)) * (-std::expm1(lg));
}

// Finds the per-period yield y > -1 at which levelPrice(c, M, n, y) = P,
// to within 1e-6 x |P|. Newton's method from `start` (kept above -1 by
// halving the way to -1), then, if Newton leaves the range, stalls or runs
// out of steps, bisection on a sign change found on a fixed grid of yields,
// the one nearest to `start`. Returns false when no such yield exists as a
// double, so a caller never shows a made-up answer.
inline bool solveLevelYield(double c, double M, double n, double P, double start, double& y) {
    const double tol = 1e-6 * std::fabs(P);
    auto close = [&](double q) { return std::isfinite(q) && std::fabs(q - P) <= tol; };

    if (std::isfinite(start) && start > -1) {
        double r = start;
        double q = levelPrice(c, M, n, r);
        for (int step = 0; step < 100 && std::isfinite(q); ++step) {
            if (close(q)) {
                y = r;
                return true;
            }
            const double d = levelSlope(c, M, n, r);
            double next = r + (P - q) / d;
            if (!std::isfinite(next)) break;
            if (next <= -1) next = (r - 1) / 2;  // halfway to -100%
            if (next == r) break;
            r = next;
            q = levelPrice(c, M, n, r);
        }
    }

    // Bisection. The grid runs from just above -100% to about 10^19 per
    // period; between two grid points where the price error changes sign
    // lies a yield.
    double grid[53 + 1 + 64];
    int count = 0;
    for (int j = 53; j >= 1; --j) grid[count++] = -1 + std::ldexp(1.0, -j);
    grid[count++] = 0;
    for (int j = 1; j <= 64; ++j) grid[count++] = std::ldexp(1.0, j) - 1;

    double best = -1, lo = 0, hi = 0, flo = 0;
    bool found = false;
    double prevY = 0, prevF = 0;
    bool havePrev = false;
    const double from = std::isfinite(start) ? start : 0;
    for (int k = 0; k < count; ++k) {
        const double f = levelPrice(c, M, n, grid[k]) - P;
        if (std::isnan(f)) continue;
        if (f == 0 || close(f + P)) {
            // A grid point that is itself an answer.
            const double dist = std::fabs(grid[k] - from);
            if (!found || dist < best) best = dist, lo = hi = grid[k], flo = 0, found = true;
        } else if (havePrev && (prevF < 0) != (f < 0)) {
            const double dist = from < prevY ? prevY - from : (from > grid[k] ? from - grid[k] : 0);
            if (!found || dist < best) best = dist, lo = prevY, hi = grid[k], flo = prevF, found = true;
        }
        prevY = grid[k];
        prevF = f;
        havePrev = true;
    }
    if (!found) return false;
    if (lo == hi) {
        y = lo;
        return true;
    }
    for (int step = 0; step < 2000; ++step) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) {
            // The sign change lies between two neighbouring doubles: that is
            // the answer as closely as it can be written.
            y = std::fabs(levelPrice(c, M, n, lo) - P) <= std::fabs(levelPrice(c, M, n, hi) - P) ? lo : hi;
            return std::isfinite(levelPrice(c, M, n, y)) && y > -1;
        }
        const double f = levelPrice(c, M, n, mid) - P;
        if (close(f + P)) {
            y = mid;
            return true;
        }
        if (std::isnan(f)) return false;
        if ((f < 0) == (flo < 0)) lo = mid, flo = f;
        else hi = mid;
    }
    return false;
}

}  // namespace timevalue
