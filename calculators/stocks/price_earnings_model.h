#pragma once
// Price/earnings model: the implicit annual return of buying a stock at the
// price index 100 and holding it for T years, from the dividends (starting at
// the current yield and growing at an assumed rate) and the price at the end,
// set by the growth of earnings (or another benchmark) and the ratio of price
// to it then.
#include "flow/verdict.h"

namespace stocks {

// Longest horizon, in years: every step of the solver sums one term per year.
inline constexpr double kMaxHorizon = 1000;

struct PriceEarningsInput {
    double horizon = 0;          // T, years (fraction allowed)
    double yield = 0;            // dividends over the next 12 months, percent of price
    double dividendGrowth = 0;   // percent a year
    double benchmarkGrowth = 0;  // percent a year
    double ratioNow = 0;         // price / benchmark today
    double ratioEnd = 0;         // price / benchmark at the end of the horizon
};

struct PriceEarningsResult {
    double priceNow = 100;
    double priceEnd = 0;
    double rate = 0;  // percent a year
};

// The checks in the order the calculator reports them.
Verdict checkPriceEarnings(const PriceEarningsInput& in);

// Present value at the annual return r (a fraction) of the dividends and the
// end price, and its slope in r. priceEnd is the price index at T.
double priceEarningsValue(const PriceEarningsInput& in, double priceEnd, double r);
double priceEarningsSlope(const PriceEarningsInput& in, double priceEnd, double r);

// Checks, then solves F(r) = 100: Newton's method from 10% (bounded), the
// iterate its tolerance accepts carried on to the root; when it does not
// settle on a return above -100%, bisection to the root, since the present
// value falls steadily with the return above -100%.
Verdict priceEarnings(const PriceEarningsInput& in, PriceEarningsResult& out);

}  // namespace stocks
