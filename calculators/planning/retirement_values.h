#pragma once
// "Retirement Planner": one person's income, spending and wealth year by
// year from the current age to the assumed age at death, wealth compounding
// monthly; and the axes of its chart.
#include <string>
#include <vector>

#include "flow/verdict.h"
#include "framework/checked.h"

namespace planning::retirement {

// The ten boxes of the data screen.
struct Inputs {
    double wealth = 0;           // box 1, current wealth
    double income = 0;           // box 2, current annual after-tax income
    double spending = 0;         // box 3, current annual spending
    double incomeGrowth = 0;     // box 4, percent a year, until retirement
    double spendingBefore = 0;   // box 5, growth of spending before retirement, percent
    double spendingAfter = 0;    // box 6, growth of spending from retirement on, percent
    double age = 0;              // box 7, current age
    double retirementAge = 0;    // box 8, first age without income
    double deathAge = 0;         // box 9, age of the last row
    double rate = 0;             // box 10, effective annual return, percent
};

// The highest age at death accepted: the table and the three chart series
// hold at most this many rows.
inline constexpr Int64 kMaxRows = 300;

// The tests of the data screen, in the order the user meets them.
Verdict check(const Inputs& in);

struct Row {
    double age = 0;
    double income = 0;    // annual income of the year
    double spending = 0;  // annual spending of the year
    double wealth = 0;    // wealth at the end of the year
};

struct Projection {
    Verdict check;            // box -1 when every row is a finite number
    std::vector<Row> rows;    // one per age, current age to age at death
    double low = 0, high = 0; // smallest and largest value shown, starting wealth included
};

// Validates, then projects. Income and spending grow once a year, and the
// year's net saving is added at the end of each month, after that month's
// return on the wealth held at its start. A projection that runs past the
// largest number a double holds is rejected on the box whose growth drove
// it there, so no row ever holds anything but a finite number.
Projection project(const Inputs& in);

// One chart axis: its lowest value, the value it must reach, and the step
// of its major marks before the mark count is fitted.
struct Axis {
    double min = 0;
    double max = 0;
    double step = 1;
};

// Ages: from the current age rounded down to a multiple of ten to the age
// at death, in steps of 5 years.
Axis ageAxis(double age, double deathAge);

// Dollars: from 0, or from a whole multiple of a power of ten at or below
// the lowest value, to the highest value rounded up, with a step of a
// hundredth of the power of ten of the largest digit count (at least 1).
// Computed in doubles for any range, finite or not; the result is always
// finite.
Axis dollarAxis(double low, double high);

// Number of digits of the whole part of |x| (1 for 0), for finite x.
int digitCount(double x);

}  // namespace planning::retirement
