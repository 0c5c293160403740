#pragma once
// What the level-payment calculators (Annuities, Amortized Loans, Bonds)
// share besides the value of the payments (calculators/numeric/level_rate.h): the
// row limit of their paged tables, the bound on compounding, the duration
// at a rate taken as 0 and the frequency word.
#include <string>

#include "framework/checked.h"

namespace timevalue {

// Longest table these calculators page. Their results steps run through
// every payment or coupon once (sums, the marks of tables.h), and the scroll
// bar counts rows in an int; a hundred thousand rows (a daily schedule of
// more than 270 years) take a few milliseconds there, while a paint works
// out only the rows it shows.
inline constexpr Int64 kMaxTableRows = 100000;

// ln(10^30): beyond it (1 + i)^N is treated as out of range.
double overflowBound();

// Whether `value` (> 0) is below that of N payments X at 10,000% a year paid
// K times a year, 100 / K a period: value < a (1 - (1 + 100 / K)^-N) with
// a = K X / 100, compared in logarithms. Where K X passes the largest double
// the same comparison is made with the logarithm of a.
bool belowValueAtTenThousandPercent(double value, double X, double K, double N);

// Rounded to the cent: 0.01 x round(100 v). Where 100 v passes the largest
// double, v itself: a double that large has no cents.
double toCents(double v);

// Whether a duration in years worked out at a rate of 0, where the root is
// not 0 but shows as 0.00%, stands for the one at the root: it shows with
// the same two decimals, or lies within a billionth of it, far inside the
// rounding of the sums that form them, which leaves a figure on the edge
// between two (0.125) undecided.
bool durationAtZeroStands(double atZero, double atRoot);

// Frequency word of a number of payments a year, with its trailing blank so
// that a noun can follow directly.
std::string frequencyWord(Int64 perYear);

}  // namespace timevalue
