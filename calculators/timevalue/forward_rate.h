#pragma once
// Term Structure arithmetic: the forward rate implied by two zero-coupon
// bonds. Numbers in, numbers out.
#include "flow/verdict.h"

namespace timevalue {

struct ForwardRate {
    double startYears;   // when the forward period begins: the shorter maturity
    double lengthYears;  // its length: the difference of the maturities
    double ratePercent;  // annual forward rate, in percent
};

// Zeros maturing in t1 and t2 years (t1 != t2, both > 0) at annual rates r1
// and r2 percent (> -100). Worked in logarithms: (1 + r)^t alone overflows
// for long maturities at high rates (9999 years at 9999%), where the forward
// rate itself is an ordinary number; there the growths' difference a year
// is taken from the rates, so that maturities close together keep it. Not finite only when the forward rate
// is beyond the range of numbers (maturities a hair apart, or the longer
// zero's rate near the largest number).
ForwardRate impliedForward(double t1, double r1, double t2, double r2);

// The checks of the Term Structure data screen (boxes: first maturity, its
// rate, second maturity, its rate), in the order the user meets them, then
// the forward rate; one beyond the range of numbers is refused on the second
// maturity, or, where the maturities lie well apart, on the longer zero's
// rate.
Verdict termStructure(double t1, double r1, double t2, double r2, ForwardRate& out);

}  // namespace timevalue
