#pragma once
// Multi-stage dividend-discount model: the dividend grows at a constant rate
// during each of up to four stages of given length, then at a final rate for
// ever. Values the stock at a required return, or finds the required return
// that a price implies, and gives the stock's duration.
#include "calculators/stocks/trunc_box.h"
#include "flow/verdict.h"

namespace stocks {

// Longest stage, in dividend periods (a hundred years of monthly dividends).
inline constexpr Int64 kMaxStageLength = 1200;

// Sum over i = 1..n of ((1 + g) / (1 + r))^i; 0 when n <= 0. Per-period
// rates as fractions. In closed form (calc::geometricRun): a power for every
// thousand periods, for any n up to calc::kLongestRun (8,192); past it, not
// a number.
double stockSum(double g, double r, Int64 n);

// Sum over i = 1..n of (a + i) ((1 + g) / (1 + r))^i; 0 when n <= 0. a is the
// number of periods before the stage, so each term is weighted by its period
// counted from today. In closed form, as the sum.
double derivativeSum(double g, double r, Int64 a, Int64 n);

enum MultiStageSolve : Int64 { kSolveRequiredReturn = 1, kSolveValue = 2 };

struct MultiStageInput {
    Int64 growthRates = 1;  // 1 to 5: the finite stages are growthRates - 1
    Int64 perYear = 1;      // dividends a year
    Int64 solve = kSolveValue;
    double box[13] = {};    // the data screen's boxes 1..12 (index 0 unused)
};

// The four finite stages and the final one, as the boxes give them. A stage
// beyond the chosen count lasts one period at the final rate: the first
// period of the final stage.
struct Stages {
    double dividend = 0;
    Int64 length[4] = {1, 1, 1, 1};
    double growth[4] = {};  // annual percent
    double finalGrowth = 0;
    Int64 finalBox = 3;     // the box that holds the final growth rate
};

Stages readStages(const MultiStageInput& in);

// The checks in the order the calculator reports them.
Verdict checkMultiStage(const MultiStageInput& in, const Stages& s);

struct MultiStageResult {
    double required = 0;  // annual percent
    double price = 0;     // typed price, or the value computed
    double duration = 0;  // years
};

// Checks, then solves. Newton's method for the required return (bounded),
// its iterates kept above the final growth rate, below which the value has
// no meaning, and the iterate its tolerance accepts carried on to the root;
// when it does not settle, bisection on the return's excess over the final
// growth rate, where the value falls steadily from infinity to 0. Either
// way the return worth the price to the last digit, with its duration, or a
// refusal where that return or its duration passes the largest number.
Verdict multiStage(const MultiStageInput& in, MultiStageResult& out);

}  // namespace stocks
