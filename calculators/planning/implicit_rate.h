#pragma once
// The implicit per-period rate of a lease or a loan: the rate at which a run
// of level payments and one final sum are worth a given amount. Shared by
// "Buy or Lease a Car?" and "Loan Shopper".
#include <functional>

namespace planning {

// Value at per-period rate r (r > -1) of n level payments c, one at the end
// of each period, and a sum m paid with the last one. Closed form, so a
// stream of ten billion payments costs no more than one of ten; rates near
// zero keep their digits. Near -100% the value may overflow to +-infinity,
// or be NaN when the two parts cancel there.
double levelValue(double c, double m, double n, double r);

// Slope of levelValue in r.
double levelValueSlope(double c, double m, double n, double r);

struct RateSearch {
    bool found = false;
    double rate = 0;  // per period, as a fraction; meaningful only when found
};

// The rate r > -1 at which |value(r) - target| <= tol.
//
// Newton's method from `start` first, testing the stop condition before
// every step, so that the rate reported for ordinary inputs is the first
// iterate within the tolerance (a start that already meets it is returned
// unchanged). Newton is bounded to a fixed number of steps and kept above
// -100% by going halfway to -1 instead of past it. When it does not settle,
// bisection on a sign change of value(r) - target, found on a fixed grid of
// rates from just above -100% to about 10^19 (the change nearest to the
// start). found is false when no rate exists as a double; the caller then
// shows a message instead of a number.
RateSearch solveRate(const std::function<double(double)>& value, const std::function<double(double)>& slope,
                     double target, double tol, double start);

}  // namespace planning
