#pragma once
// What the level-payment calculators (Annuities, Amortized Loans, Bonds)
// share besides the value of the payments (calculators/level_rate.h): the
// row limit of their paged tables, the bound on compounding and the
// frequency word.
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

// Frequency word of a number of payments a year, with its trailing blank so
// that a noun can follow directly.
std::string frequencyWord(Int64 perYear);

}  // namespace timevalue
