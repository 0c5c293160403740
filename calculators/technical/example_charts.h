#pragma once
// The five built-in example charts of Technical Analysis: 100 trading days of
// one stock's high, low and close each, held in whole cents so that every
// price is exact; they become dollars only when a chart is loaded.
#include <array>

#include "framework/checked.h"

namespace technical {

inline constexpr Int64 kDays = 100;
inline constexpr Int64 kExampleCount = 5;

// One trading day, in cents.
struct DayPrices {
    Int64 high;
    Int64 low;
    Int64 close;
};

using ExampleChart = std::array<DayPrices, kDays>;

// Example chart `type`: 0 the opening example (a rising channel), 1 "Bull",
// 2 "Bear", 3 "Support", 4 "Resist". Day d is element d - 1. Any other
// number throws std::out_of_range.
const ExampleChart& exampleChart(Int64 type);

// The same chart as a price table of 300 cents at positions 1..300 (0 unused):
// highs of days 1..100 at 1..100, lows at 101..200, closes at 201..300.
std::array<Int64, 3 * kDays + 1> examplePriceTable(Int64 type);

}  // namespace technical
