#pragma once
// A level stream of payments with one final sum: its value at a rate, the
// slope of that value, and the rate at which it is worth a given amount.
// Bonds, Amortized Loans, Buy or Lease a Car? and Loan Shopper solve their
// rates with it.
#include <optional>

namespace calc {

// Value at per-period rate r (r > -1) of n payments c, one at the end of
// each period, and a sum m paid with the last one. Closed form, so a stream
// of ten billion payments costs no more than one of ten; rates near zero
// keep their digits; where a part passes the largest double the value is
// still worked out, and is +-infinity only when it passes it itself.
double levelPrice(double c, double m, double n, double r);

// Slope of levelPrice in r.
double levelPriceSlope(double c, double m, double n, double r);

// The per-period rate r > -1 at which levelPrice(c, m, n, r) = target,
// where the tolerance tol says one exists: the first Newton iterate from
// `start` within the tolerance, at most 100 of them, each step kept above
// -100% by going halfway to -1 instead of past it, carried on to the root it
// stands for (roots::carryToRoot). When Newton does not settle, bisection on the
// sign change nearest the start among the rates of roots::rateGrid(), with
// the value's one turning point added where two rates share a step of it.
// Nothing when no rate exists as a double; the caller then shows a message
// instead of a number.
std::optional<double> levelRate(double c, double m, double n, double target, double tol, double start);

// levelRate, and where it finds nothing, a rate past the end of the rates'
// grid (2^64 a period) up to the largest double, as many to each doubling of
// 1 + r: payments worth many times the target at any usual rate. Nothing
// when no rate exists as a double.
std::optional<double> levelRateToTheLargest(double c, double m, double n, double target, double tol, double start);

// Whether r (> -1) answers the stream's equation: its value lies within tol
// of target, or else the value less the target changes sign between lo, r
// and hi, the rates that show as r does. Judged from the logarithms of the
// value's parts, the gaps between them formed without cancelling, so that
// parts past the largest double still tell where they meet the target; a
// rate is refused only where it is certainly no answer.
bool levelRateHolds(double c, double m, double n, double target, double tol, double r, double lo, double hi);

// The rate between lo and hi (-1 < lo < hi, both finite) where the value
// turns (its slope changes sign), bisected to neighbouring doubles; nothing
// where the slope keeps one sign there, or for any other lo and hi.
std::optional<double> levelTurn(double c, double m, double n, double lo, double hi);

// The sign of levelPrice(c, m, n, r) - target as the logarithms of its
// parts tell it: -1 or 1 where certain, 0 where rounding leaves it open.
int levelMissSign(double c, double m, double n, double target, double r);

}  // namespace calc
