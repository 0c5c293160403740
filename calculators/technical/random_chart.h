#pragma once
// Random price charts for the Technical Analysis test: 100 days made by a
// random walk in quarter-dollar steps, shifted so that day 100 closes at
// exactly 50.00, and drawn again until every price lies between 40.00 and
// 60.00.
#include <functional>

#include "calculators/technical/example_charts.h"

namespace technical {

inline constexpr Int64 kTicksPerDay = 10;
inline constexpr Int64 kTickCents = 25;
inline constexpr Int64 kStartCents = 5000;
inline constexpr Int64 kAnchorCents = 5000;  // the close of day 100
inline constexpr Int64 kLowestCents = 4000;
inline constexpr Int64 kHighestCents = 6000;
// About three attempts in four fit the range, so a hundred failures in a row
// only happen with a broken source; the bound keeps such a source from
// looping for ever.
inline constexpr Int64 kMaxAttempts = 100;

struct RandomChart {
    ExampleChart days{};   // in cents; day d is element d - 1
    Int64 shift = 0;       // cents subtracted from every price of the walk
    Int64 attempts = 0;    // walks drawn, 1..kMaxAttempts
    bool clamped = false;  // no walk fitted: the last one was clamped into the range
};

// Draws a chart from `uniform`, which returns numbers in [0, 1); every walk
// takes exactly 1,000 of them. Each tick moves the price up a quarter when
// Floor(1 + 3u) is 1, leaves it when 2 and moves it down when 3. Should
// kMaxAttempts walks all leave the range, the last one's prices are clamped
// to 40.00..60.00, which keeps the quarter steps, low <= close <= high and
// the close of 50.00 on day 100.
RandomChart randomChart(const std::function<double()>& uniform);

}  // namespace technical
