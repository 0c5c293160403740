#pragma once
// The outcome of a stock or option calculation's checks: the input box to
// correct and the message for the warning strip, or box -1 when the inputs
// are accepted.
#include <string>

#include "framework/checked.h"

namespace stocks {

struct Check {
    Int64 box = -1;
    std::string message;

    bool accepted() const { return box < 0; }
};

inline Check reject(Int64 box, const char* message) { return {box, message}; }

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
