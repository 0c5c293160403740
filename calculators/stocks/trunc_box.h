#pragma once
// Whole numbers from the box values of the stock and option calculators.
#include "framework/checked.h"

namespace stocks {

// A whole number from a box value, truncated toward zero. Box values are at
// most ten digits; anything beyond +-10^15 is held there so that the
// conversion can never fail.
Int64 truncBox(double v);

}  // namespace stocks
