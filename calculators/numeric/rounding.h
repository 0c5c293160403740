#pragma once
// The unit every rounding bound of the calculators counts in.
#include <cfloat>

namespace calc {

// The rounding of one operation on doubles, relative to its result: 2^-53,
// half a unit in the last place of a double of 1.
inline constexpr double kUnitRoundoff = DBL_EPSILON / 2;

}  // namespace calc
