#pragma once
// Which side of a given ratio the duration of a level stream lies on, where
// the doubles' rounding cannot tell: worked out in GNU MPFR with every
// quantity held as an interval (its ends rounded outward), at a precision
// raised until the interval of the difference leaves out 0. The stream is n
// payments of c at the ends of periods 1 to n and M with the last; its
// duration, in periods, is the sum of period times value over the value.

#include "framework/checked.h"

namespace calc {

// The ratio in years a / b (b > 0), and the stream's periods a year: the
// duration in periods is compared with a perYear / b.
struct YearsEdge {
    double a, b, perYear;
};

// At the yield percent / (100 perYear) a period (percent > -100 perYear):
// the sign of the duration less the edge, or 0 where the precision allowed
// does not tell (the two are equal, or all but).
int durationSideAtYield(double c, double M, Int64 n, double percent, const YearsEdge& edge);

// At the yield where the stream is worth `price`, taken as the root of
// that next to e^xNear, the growth a period of a yield near it; the
// duration is over the price. 0 where no root is certain there.
int durationSideAtPrice(double c, double M, Int64 n, double price, double xNear, const YearsEdge& edge);

// Payments growing at growthPercent a year, discounted at ratePercent a
// year (both effective, both above -100): the duration of n payments, the
// first one period from today.
int growingDurationSide(double growthPercent, double ratePercent, Int64 n, const YearsEdge& edge);

}  // namespace calc
