/*
 * Truncates a box value toward zero, with NaN giving 0 and magnitudes clamped at 10^15.
 */
#include "calculators/stocks/trunc_box.h"

namespace stocks {

Int64 truncBox(double v) {
    // The comparison fails only for NaN.
    if (!(v == v)) return 0;
    if (v > 1e15) return static_cast<Int64>(1e15);
    if (v < -1e15) return static_cast<Int64>(-1e15);
    return static_cast<Int64>(v);
}

}  // namespace stocks
