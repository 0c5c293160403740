#include "calculators/shown_span.h"

#include <cmath>

#include "screens/formatting.h"

namespace calc {

RateSpan shownSpan(double percent, double r) {
    const double shown = percent * r;
    // A figure past the largest double spans no other rate.
    if (!std::isfinite(shown)) return {r, r};
    const double half = screens::shownHalfUnit(shown, 2);
    return {(shown - half) / percent, (shown + half) / percent};
}

}  // namespace calc
