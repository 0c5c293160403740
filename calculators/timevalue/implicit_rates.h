#pragma once
// Implicit Return arithmetic: the present value of dated cash flows at a
// rate, its slope, and every rate at which it equals a price (the roots of
// the present-value curve). Rates are fractions (0.05 is 5%). Numbers in,
// numbers out.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "framework/checked.h"

namespace timevalue {

struct CashFlow {
    double amount;
    double time;  // years from today
};

inline double presentValue(const std::vector<CashFlow>& flows, double r) {
    double pv = 0;
    for (const CashFlow& f : flows) pv += f.amount / std::pow(1 + r, f.time);
    return pv;
}

inline double presentValueSlope(const std::vector<CashFlow>& flows, double r) {
    double d = 0;
    for (const CashFlow& f : flows) d += f.amount * f.time / std::pow(1 + r, f.time + 1);
    return -d;
}

struct ImplicitRates {
    // The present value equals the price over a stretch of rates: no rate is
    // unique, and `rates` is empty.
    bool notUnique = false;
    // Rates found, in percent, in increasing order of their scan interval.
    std::vector<double> ratesPercent;
};

// Every rate from -99% to 500% at which the present value of `flows` equals
// `price`: a scan in steps of half a percent brackets each crossing, and
// Newton's method (at most 100 steps) from each bracket's midpoint polishes
// it to within 0.0001 x the price (or x the largest amount when the price is
// 0). At most 20 flows are expected; the scan and the steps are bounded.
inline ImplicitRates findImplicitRates(const std::vector<CashFlow>& flows, double price) {
    constexpr double kScanStart = -0.99;
    constexpr double kScanStep = 0.005;
    constexpr double kScanEnd = 5;
    // With at most 20 dated cash flows the present value crosses the price
    // at most 19 times, and a crossing that falls on a scan point is recorded
    // twice, so 40 intervals are enough for every isolated rate.
    constexpr std::size_t kMaxIntervals = 40;
    constexpr Int64 kNewtonSteps = 100;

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

    for (double start : midpoints) {
        double r = start;
        bool converged = false;
        for (Int64 count = 1;; ++count) {
            const double p = presentValue(flows, r);
            if (!std::isfinite(p)) break;
            if (std::fabs(p - price) < 0.0001 * base) {
                converged = true;
                break;
            }
            if (count > kNewtonSteps) break;
            r = r + (price - p) / presentValueSlope(flows, r);
            if (!std::isfinite(r)) break;
        }
        if (converged) result.ratesPercent.push_back(100 * r);
    }
    return result;
}

}  // namespace timevalue
