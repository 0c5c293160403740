#include "calculators/timevalue/present_value.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <utility>

#include "calculators/wide_range.h"

namespace timevalue {

namespace {

// Each nonzero amount grown at the rate from its time to `date`, added in
// their order. Where a partial sum passes the largest double though the
// whole does not (9.9e307 + 9.9e307 - 9.9e307), the amounts are added again
// scaled down by a power of two, which is exact, so that the answer does
// not hang on the order the flows were typed in.
double sumGrownTo(const std::vector<double>& times, const std::vector<double>& amounts, double ratePercent,
                  double date) {
    const double growth = 1 + 0.01 * ratePercent;
    // A power past the largest double may still leave the term a number (a
    // tiny amount grown over many years): then it is worked in logarithms.
    auto term = [&](double amount, double years) {
        const double t = amount * std::pow(growth, years);
        if (std::isfinite(t)) return t;
        return calc::timesExp(amount, years * std::log(growth));
    };
    auto eachTerm = [&](auto&& add) {
        for (std::size_t k = 0; k < amounts.size() && k < times.size(); ++k)
            if (amounts[k] != 0) add(term(amounts[k], date - times[k]));
    };
    double sum = 0;
    eachTerm([&](double t) { sum = sum + t; });
    if (std::isfinite(sum)) return sum;
    // 2^shift > the number of terms: no scaled partial sum can overflow. A
    // term that is itself past the largest double stays so when scaled.
    const int shift = static_cast<int>(std::bit_width(amounts.size()));
    double scaled = 0;
    eachTerm([&](double t) { scaled = scaled + std::ldexp(t, -shift); });
    const double whole = std::ldexp(scaled, shift);
    if (std::isfinite(whole)) return whole;
    // Terms themselves past the largest double whose sum need not be (the
    // same amount paid and received at one time): the amounts at each time
    // added first (plainly, or scaled down by 2^shift as above where that
    // passes the largest double), then every time's term as a share of the
    // largest, e^top, added, and the sum times e^top.
    struct Amount {
        double plain = 0, scaled = 0;
    };
    std::map<double, Amount> at;
    for (std::size_t k = 0; k < amounts.size() && k < times.size(); ++k) {
        if (amounts[k] == 0) continue;
        Amount& a = at[times[k]];
        a.plain += amounts[k];
        a.scaled += std::ldexp(amounts[k], -shift);
    }
    const double lnGrowth = std::log(growth);
    // The amount at a time, and the logarithm of its term's size.
    auto sized = [&](double time, const Amount& a) {
        const bool plain = std::isfinite(a.plain);
        const double v = plain ? a.plain : a.scaled;
        // At a rate of 0 no time, however far, changes an amount.
        const double grown = lnGrowth == 0 ? 0 : (date - time) * lnGrowth;
        const double lnSize = std::log(std::fabs(v)) + (plain ? 0 : shift * std::numbers::ln2) + grown;
        return std::pair{v, lnSize};
    };
    double top = -HUGE_VAL;
    for (const auto& [time, a] : at) {
        const auto [v, lnSize] = sized(time, a);
        if (v != 0) top = std::max(top, lnSize);
    }
    double share = 0;
    for (const auto& [time, a] : at) {
        const auto [v, lnSize] = sized(time, a);
        if (v != 0) share += std::copysign(std::exp(lnSize - top), v);
    }
    if (share == 0) return 0;
    return calc::timesExp(share, top);
}

}  // namespace

double presentValueOf(const std::vector<double>& times, const std::vector<double>& amounts, double ratePercent) {
    return sumGrownTo(times, amounts, ratePercent, 0);
}

double valueAtDate(const std::vector<double>& times, const std::vector<double>& amounts, double ratePercent,
                   double date) {
    return sumGrownTo(times, amounts, ratePercent, date);
}

long largestFlowToday(const std::vector<double>& times, const std::vector<double>& amounts, double ratePercent) {
    const double lg = std::log1p(0.01 * ratePercent);
    long best = -1;
    double bestSize = 0;
    for (std::size_t k = 0; k < amounts.size() && k < times.size(); ++k) {
        if (amounts[k] == 0) continue;
        const double size = std::log(std::fabs(amounts[k])) - times[k] * lg;
        if (best < 0 || size > bestSize) {
            best = static_cast<long>(k);
            bestSize = size;
        }
    }
    return best;
}

double valueInYears(double pv, double ratePercent, double years) {
    return years == 0 ? pv : std::pow(1 + 0.01 * ratePercent, years) * pv;
}

Verdict checkAmounts(const std::vector<double>& amounts) {
    for (double a : amounts)
        if (a != 0) return {};
    return {static_cast<Int64>(amounts.size()) + 1, "Please choose at least one nonzero value for the cash flow."};
}

Verdict valueCashFlow(const std::vector<double>& times, const std::vector<double>& amounts, double ratePercent,
                      double date, CashFlowValues& out) {
    const Verdict v = checkAmounts(amounts);
    if (!v.accepted()) return v;
    const Int64 n = static_cast<Int64>(amounts.size());
    if (ratePercent <= -100) return {2 * n + 1, "Please choose a required return that is larger than -100%."};

    // Only finite answers are shown: a value beyond the range of numbers is
    // refused on the box that makes it so.
    const double pv = presentValueOf(times, amounts, ratePercent);
    if (!std::isfinite(pv))
        return {largestFlowToday(times, amounts, ratePercent) + 1, "Please choose a time closer to the present."};
    const double fv = date == 0 ? pv : valueAtDate(times, amounts, ratePercent, date);
    if (!std::isfinite(fv)) return {2 * n + 2, "Please choose a date closer to the cash flows."};
    out = {pv, fv};
    return {};
}

}  // namespace timevalue
