#include "calculators/technical/random_chart.h"

#include <algorithm>
#include <cmath>

namespace technical {

namespace {

// Price move of one tick in cents. A source that strays outside [0, 1)
// still gives one of the three moves.
Int64 tick(double u) {
    double k = std::floor(1.0 + 3.0 * u);
    if (!(k >= 1.0)) k = 1.0;  // also NaN
    if (k > 3.0) k = 3.0;
    return kTickCents * (2 - static_cast<Int64>(k));
}

}  // namespace

RandomChart randomChart(const std::function<double()>& uniform) {
    RandomChart chart;
    for (Int64 attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        chart.attempts = attempt;
        Int64 p = kStartCents;
        for (DayPrices& day : chart.days) {
            day.high = day.low = p;  // the day opens at the previous close
            for (Int64 t = 0; t < kTicksPerDay; ++t) {
                p += tick(uniform());
                day.high = std::max(day.high, p);
                day.low = std::min(day.low, p);
            }
            day.close = p;
        }
        chart.shift = chart.days.back().close - kAnchorCents;
        bool inside = true;
        for (DayPrices& day : chart.days) {
            day.high -= chart.shift;
            day.low -= chart.shift;
            day.close -= chart.shift;
            if (day.high > kHighestCents || day.low < kLowestCents) inside = false;
        }
        if (inside) return chart;
    }
    chart.clamped = true;
    for (DayPrices& day : chart.days) {
        day.high = std::clamp(day.high, kLowestCents, kHighestCents);
        day.low = std::clamp(day.low, kLowestCents, kHighestCents);
        day.close = std::clamp(day.close, kLowestCents, kHighestCents);
    }
    return chart;
}

}  // namespace technical
