/*
 * Both routines work through logarithms, so no intermediate power overflows or underflows a
 * double.
 */
#include "calculators/wide_range.h"

#include <cmath>

namespace calc {

double timesExp(double v, double t) { return v == 0 ? v : std::copysign(std::exp(std::log(std::fabs(v)) + t), v); }

double lnExpm1Size(double x) { return x > 0 ? x + std::log(-std::expm1(-x)) : std::log(-std::expm1(x)); }

}  // namespace calc
