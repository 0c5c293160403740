#pragma once
// Arithmetic for figures whose parts pass the range of doubles on the way
// while the figure does not: the calculators' fallbacks when the plain form
// is not finite.

namespace calc {

// v e^t, for a finite v and a t that may put e^t alone past the largest
// double or below the smallest: worked as the sign of v times
// e^(ln |v| + t). 0 for v = 0.
double timesExp(double v, double t);

// ln |e^x - 1|, for any x but 0, however large |x|: the size of a power
// less 1 (a geometric sum's numerator) from the power's logarithm.
double lnExpm1Size(double x);

}  // namespace calc
