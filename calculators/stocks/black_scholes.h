#pragma once
// Black-Scholes value of a European call on a stock that pays no dividend
// before expiry, its hedge ratio, the implied volatility of a call price, and
// the put value by put-call parity with a simple-interest discount.
#include "calculators/stocks/trunc_box.h"
#include "flow/verdict.h"

namespace stocks {

// Longest time to expiry, in days (a hundred years): beyond it the discount
// factor of the exercise price can leave the range of numbers.
inline constexpr Int64 kMaxOptionDays = 36500;

// Probability that a standard normal variable exceeds x (1 - N(x)).
double NormalDistribution(double x);

struct CallValue {
    double value = 0;
    double hedge = 0;
    bool hasHedge = false;  // the hedge ratio exists only for a positive volatility
};

// S stock price, X exercise price, days to expiry, r annual rate in percent
// (continuously compounded), s volatility in percent a year. At a volatility
// of 0 or less: the undiscounted intrinsic value, and no hedge ratio.
CallValue optionPrice(double S, double X, Int64 days, double r, double s);

// The call value as the volatility falls to 0: S less the discounted
// exercise price, or 0. Every positive volatility is worth more.
double callFloor(double S, double X, Int64 days, double r);

// Where a typed call price p lies against the lowest call value. The floor
// S - X e^(-rT), worked out in doubles from figures each read to within half
// a unit in its last place, is only known to within the rounding of those
// figures and of its own arithmetic; a price within that of the floor is at
// the floor, whatever side of the computed floor it falls on. At a rate of 0
// or more the walk from volatility 0 starts at S - X, the same rounding
// around it; prices from it up to the floor have the volatility 0 as well.
// Below: no volatility gives the price. AtFloor: the volatility is 0.
// Above: one positive volatility gives it.
enum class FloorSide { Below, AtFloor, Above };
FloorSide priceAgainstFloor(double S, double X, Int64 days, double r, double p);

enum OptionSolve : Int64 { kSolveVolatility = 1, kSolveCall = 2 };

struct OptionInput {
    Int64 solve = kSolveCall;
    double stock = 0;      // box 1
    double exercise = 0;   // box 2
    double days = 0;       // box 3, as typed
    double rate = 0;       // box 4, percent a year
    double volatility = 0; // box 5, percent a year (read when the call is solved)
    double callPrice = 0;  // box 6 (read when the volatility is solved)
};

struct OptionResult {
    Int64 days = 0;
    double volatility = 0;  // typed, or implied
    double call = 0;        // computed, or the typed price
    double hedge = 0;
    double put = 0;
};

// The checks in the order the calculator reports them.
Verdict checkOption(const OptionInput& in);

// European put from the call by parity, discounting the exercise price with
// simple interest over days / 365 years; 0 when negative.
double putValue(double S, double X, Int64 days, double r, double call);

// The volatility whose call value is the typed price p: a walk up and down
// from 0 in steps of 32 percentage points, halving the step after each walk
// while it is above 0.01, brackets it within 1/64 of a point; the value
// grows with the volatility, so the bracket is bisected to the root itself,
// whose rounding is the figure shown. At a rate of 0 or more the walk's
// value at 0 is the undiscounted intrinsic value, and a price from it up to
// the floor (S less the discounted exercise price) has the volatility 0; at
// a negative rate the value at 0 is the floor, which then lies below S - X,
// so that prices between the two are reached too. A price at the floor to
// within its rounding (priceAgainstFloor) has the volatility 0, without a
// walk. Fails only when the walk would need a volatility above
// kMaxVolatility, which no price below the stock's does: at one day, the
// widest gap between the prices' logarithms (some 1,550) asks for about
// 120,000% to bring the call within a rounding of the stock. hedge is that
// of the volatility found, or its limit as the volatility falls to 0 when
// that is 0.
inline constexpr double kMaxVolatility = 1000000;
bool impliedVolatility(double S, double X, Int64 days, double r, double p, double& s, double& hedge);

// Checks, then solves.
Verdict optionValuation(const OptionInput& in, OptionResult& out);

}  // namespace stocks
