#pragma once
// The value of a level stream less its target at rates past 2^64 a period,
// to some 90 bits where a double's 53 cannot tell its sign. There the
// final sum's part m (1 + r)^-n is off by n ln(1 + r) units of 2^-53 of
// itself in doubles (some 1e-13 of it), more than the gap to the target
// just under the value's top.
#include <optional>

namespace calc {

// Rates from this one up have 1 + r = r (1 + 1 / r) with 1 / r below 2^-64.
inline constexpr double kFarRate = 0x1p64;

// levelPrice(c, m, n, r) - target as `value`, the double nearest the sum
// worked out in long double where that tells its sign, else in pairs of
// doubles, and `bound`, how far that sum can be from the exact one. `sign` is the exact sign where
// |sum| exceeds the bound, else 0. Nothing below kFarRate, for n <= 0, or
// for amounts that are not finite. value is never 0 where sign is not: its
// size can fall below the smallest double where the target lies near it.
struct FarMiss {
    double value = 0, bound = 0;
    int sign = 0;
};
std::optional<FarMiss> farMiss(double c, double m, double n, double target, double r);

}  // namespace calc
