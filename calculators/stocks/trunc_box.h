#pragma once
// Whole numbers from the box values of the stock and option calculators.
#include "framework/checked.h"

namespace stocks {

// A whole number from a box value, truncated toward zero. A box can hold any
// number up to the largest double; anything beyond +-10^15 is held there, so
// that the conversion can never fail, and is still refused by every check of
// a count (stage lengths and days both stop far below).
Int64 truncBox(double v);

}  // namespace stocks
