#pragma once
// College Planner: the monthly saving, level or growing with the cost of
// college, that pays for four years of college from the start of the first.
#include "calculators/planning/accumulating_wealth_values.h"

namespace planning {

// The five inputs, by box.
struct CollegePlan {
    double cost = 0;    // box 1, one year of college today, dollars
    double growth = 0;  // box 2, annual growth rate of the cost, percent
    double years = 0;   // box 3, years until college begins; fractions allowed
    double saved = 0;   // box 4, amount already saved, dollars
    double ret = 0;     // box 5, after-tax annual rate of return, percent
};

struct CollegeSavings {
    double firstYearCost = 0;  // paid when college begins
    double level = 0;          // the same saving every month
    double growing = 0;        // first saving of the plan that grows with the cost
};

Verdict checkCollegePlan(const CollegePlan& p);

// Both saving plans, from one month from now to the start of the fourth
// college year. On amounts too large to compute, or savings that cannot be
// had to the digits shown, returns the rejection to show and leaves s
// alone. Call it after checkCollegePlan.
Verdict solveCollegePlan(const CollegePlan& p, CollegeSavings& s);

}  // namespace planning
