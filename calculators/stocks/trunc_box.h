#pragma once
// Whole numbers from the box values of the stock and option calculators.
#include "framework/checked.h"

namespace stocks {

// A whole number from a box value, truncated toward zero. Box values are at
// most ten digits; anything beyond +-10^15 is held there so that the
// conversion can never fail.
inline Int64 truncBox(double v) {
    if (!(v == v)) return 0;
    if (v > 1e15) return static_cast<Int64>(1e15);
    if (v < -1e15) return static_cast<Int64>(-1e15);
    return static_cast<Int64>(v);
}

}  // namespace stocks
