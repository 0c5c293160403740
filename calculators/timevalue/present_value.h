#pragma once
// Present/Future Value arithmetic: dated cash flows valued today and at any
// other date, at an annual rate compounded once a year. Numbers in, numbers
// out.
#include <vector>

#include "flow/verdict.h"

namespace timevalue {

// Value today of amounts[k] paid at times[k] (years from today) at an annual
// rate of ratePercent (> -100). A zero amount adds nothing, even where its
// time alone would make the discount factor overflow (0 x infinity is
// undefined). Where terms pass the range of the doubles on the way, a value
// whose rounding could change the digits shown (formatNumber, two decimals)
// is not a number.
double presentValueOf(const std::vector<double>& times, const std::vector<double>& amounts, double ratePercent);

// Value at `date` (years from today) of amounts[k] paid at times[k]: each
// amount grown from its own time to the date, told as presentValueOf's. A flow far from today valued
// near its own time stays exact, where going through today's value would
// underflow to 0 or overflow (and give 0 x infinity).
double valueAtDate(const std::vector<double>& times, const std::vector<double>& amounts, double ratePercent,
                   double date);

// Index of the flow whose value today is largest in size (by its logarithm,
// so that it is found also where the value overflows): the one to change
// when today's value cannot be computed. -1 when every amount is zero.
long largestFlowToday(const std::vector<double>& times, const std::vector<double>& amounts, double ratePercent);

// The value pv of today, `years` from today (before today when negative).
double valueInYears(double pv, double ratePercent, double years);

// The checks of a grid of dated cash flows: boxes 1..n hold the times and
// n+1..2n the amounts (n = amounts.size()). At least one amount must be
// other than 0; else the first amount box is to be corrected.
Verdict checkAmounts(const std::vector<double>& amounts);

struct CashFlowValues {
    double today;   // present value
    double atDate;  // value at the date asked for
};

// Present/Future Value's checks in their order, then its two values: the
// amounts (box n+1 on), the required return (box 2n+1, > -100), and the
// values themselves, each refused on the box that takes it beyond the range
// of numbers, or beyond what the doubles can tell (the time of the largest
// flow today, or the date, box 2n+2).
Verdict valueCashFlow(const std::vector<double>& times, const std::vector<double>& amounts, double ratePercent,
                      double date, CashFlowValues& out);

}  // namespace timevalue
