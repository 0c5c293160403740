#include "calculators/timevalue/implicit_rates.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "calculators/root_finder.h"

namespace timevalue {

double presentValue(const std::vector<CashFlow>& flows, double r) {
    double pv = 0;
    for (const CashFlow& f : flows) pv += f.amount / std::pow(1 + r, f.time);
    return pv;
}

double presentValueSlope(const std::vector<CashFlow>& flows, double r) {
    double d = 0;
    for (const CashFlow& f : flows) d += f.amount * f.time / std::pow(1 + r, f.time + 1);
    return -d;
}

ImplicitRates findImplicitRates(const std::vector<CashFlow>& flows, double price) {
    constexpr double kScanStart = -0.99;
    constexpr double kScanStep = 0.005;
    constexpr double kScanEnd = 5;
    // With at most 20 dated cash flows the present value crosses the price
    // at most 19 times, and a crossing that falls on a scan point is recorded
    // twice, so 40 intervals are enough for every isolated rate.
    constexpr std::size_t kMaxIntervals = 40;
    // 100 Newton steps: the start and 100 iterates tested.
    constexpr int kTests = 101;

    double base = std::fabs(price);
    if (price == 0)
        for (const CashFlow& f : flows) base = std::max(base, std::fabs(f.amount));

    // An isolated rate gives one interval, or two side by side when it falls
    // on a scan point. Three intervals in a row, or more than isolated rates
    // can give, mean that the present value equals the price over a stretch
    // of rates (exactly, or up to rounding).
    std::vector<double> midpoints;
    Int64 recorded = 0;
    Int64 run = 0, longestRun = 0;
    for (double r = kScanStart; r < kScanEnd; r += kScanStep) {
        const double p0 = presentValue(flows, r);
        const double p1 = presentValue(flows, r + kScanStep);
        if ((p0 > price && p1 <= price) || (p0 <= price && p1 >= price)) {
            ++recorded;
            if (midpoints.size() < kMaxIntervals) midpoints.push_back(r + kScanStep / 2);
            longestRun = std::max(longestRun, ++run);
        } else {
            run = 0;
        }
    }
    ImplicitRates result;
    result.notUnique = recorded > static_cast<Int64>(kMaxIntervals) || longestRun >= 3;
    if (result.notUnique) return result;

    // The scan has found the crossings: Newton only polishes each, with no
    // fallback; a midpoint from which it does not settle gives no rate.
    for (double start : midpoints) {
        const std::optional<double> r = roots::newton(
            [&](double x) { return roots::Sample{presentValue(flows, x) - price, presentValueSlope(flows, x)}; },
            [&](int, double, double miss) {
                return std::fabs(miss) < 0.0001 * base ? roots::Judgement::Accept : roots::Judgement::Continue;
            },
            {.start = start, .tests = kTests});
        if (r) result.ratesPercent.push_back(100 * *r);
    }
    return result;
}

}  // namespace timevalue
