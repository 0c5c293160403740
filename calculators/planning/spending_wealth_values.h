#pragma once
// Spending Wealth: a stock of wealth earning a monthly return pays for a
// withdrawal at the start of every month, the first one today, each larger
// than the one before by a steady monthly rate. Plain arithmetic: the checks
// of the five quantities and the solution for the one that is asked for.
#include "calculators/planning/accumulating_wealth_values.h"

namespace planning {

// Quantities of a spending plan, by box. Note the order of the two rates,
// the other way round from the saving plan.
struct SpendingPlan {
    double horizon = 0;   // box 1, whole years
    double wealth = 0;    // box 2, current wealth
    double ret = 0;       // box 3, annual rate of return, percent
    double growth = 0;    // box 4, annual rate of increase in spending, percent
    double spending = 0;  // box 5, the first monthly withdrawal, made today
};

// The solve-for choice: the solved box is the choice + 1.
enum SpendingChoice : Int64 {
    kSpendHorizon = 0,
    kSpendWealth = 1,
    kSpendReturn = 2,
    kSpendGrowth = 3,
    kSpendSpending = 4
};

// Wealth needed today per dollar of the first withdrawal for `months`
// withdrawals, q = (1 + g) / (1 + r): the sum over i = 0..months-1 of q^i;
// and the sum over j = 1..months-1 of j q^(j - 1), its derivative in q.
struct SpendingFactor {
    double value = 0;
    double slope = 0;
    Int64 terms = 0;  // terms added: fewer than months where the rest cannot change the sums
};
SpendingFactor spendingFactor(double q, Int64 months);
// ln of spendingFactor(q, months).value from ln q, finite for any positive q
// where the sum itself overflows.
double lnSpendingFactor(double lnQ, Int64 months);

// Whole months the wealth pays for, from the closed form of the geometric
// sum, truncated toward zero, and settled on the sum itself where the wealth
// pays for a whole number of months to within the rounding of adding it up;
// a and b are the monthly factors of the return and of the spending growth.
// Returns -1 when the wealth is never used up
// (the return outpaces the growing spending for ever) and -2 when it lasts
// more than kMaxHorizonYears.
Int64 monthsOfSpending(double wealth, double spending, double a, double b);

Verdict checkSpendingPlan(const SpendingPlan& p, Int64 choice);

// Solves for the chosen quantity and writes it into p (the horizon in whole
// years); on a target that no finite answer meets, returns the rejection to
// show instead and leaves p alone. Call it after checkSpendingPlan.
Verdict solveSpendingPlan(SpendingPlan& p, Int64 choice);

}  // namespace planning
