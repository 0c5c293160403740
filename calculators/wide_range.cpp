#include "calculators/wide_range.h"

#include <cmath>

namespace calc {

double timesExp(double v, double t) { return v == 0 ? v : std::copysign(std::exp(std::log(std::fabs(v)) + t), v); }

}  // namespace calc
