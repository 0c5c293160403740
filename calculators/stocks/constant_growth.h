#pragma once
// Constant-dividend-growth model: a stock whose dividend grows at a constant
// rate for ever is worth its next dividend over the difference between the
// required return and the growth rate. Solves one of growth rate, required
// return and price from the other two, and gives the stock's duration.
#include "flow/verdict.h"
#include "framework/checked.h"

namespace stocks {

enum ConstantGrowthSolve : Int64 { kSolveGrowth = 0, kSolveReturn = 1, kSolvePrice = 2 };

struct ConstantGrowthInput {
    Int64 solve = kSolvePrice;  // which of growth, required return, price is computed
    double perYear = 0;         // dividends a year, as typed
    double dividend = 0;        // size of the next dividend
    double growth = 0;          // annual growth rate, percent (ignored when solved)
    double required = 0;        // annual required return, percent (ignored when solved)
    double price = 0;           // price (ignored when solved)
};

struct ConstantGrowthResult {
    Int64 perYear = 0;
    double growth = 0;
    double required = 0;
    double price = 0;
    double duration = 0;  // years
};

// The checks in the order the calculator reports them.
Verdict checkConstantGrowth(const ConstantGrowthInput& in);

// Checks, then solves. Rates per dividend period are the annual percentages
// divided by the number of dividends a year, not compounded.
Verdict constantGrowth(const ConstantGrowthInput& in, ConstantGrowthResult& out);

}  // namespace stocks
