#pragma once
// The rates a solved rate's figure stands for on the screens, which show
// rates with two decimals: those within half its last digit.
#include "calculators/numeric/scaled_level_rate.h"

namespace calc {

// The span of a periodic rate r whose figure is percent x r.
RateSpan shownSpan(double percent, double r);

}  // namespace calc
