#include "calculators/timevalue/present_value.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <map>

#include "calculators/numeric/rounding.h"
#include "calculators/numeric/typed_amounts.h"
#include "calculators/numeric/wide_range.h"
#include "screens/formatting.h"

namespace timevalue {

namespace {

// Each nonzero amount grown at the rate from its time to `date`, added in
// their order. Where a partial sum passes the largest double though the
// whole does not (9.9e307 + 9.9e307 - 9.9e307), the amounts are added again
// scaled down by a power of two, which is exact, so that the answer does
// not hang on the order the flows were typed in. Where a term or the sum
// could only be had past the range of the doubles, its rounding is bounded,
// and a figure that rounding could change in the digits shown is not a
// number.
double sumOfGrown(const std::vector<calc::DatedAmount>& flows, double ratePercent, double date) {
    const double growth = 1 + 0.01 * ratePercent;
    // A power past the largest double may still leave the term a number (a
    // tiny amount grown over many years): then amount and power are put
    // together as binary fractions and exponents.
    bool fellBack = false;
    std::vector<double> terms, termErrors;
    for (const calc::DatedAmount& f : flows) {
        if (f.amount == 0) continue;
        const double years = date - f.time;
        double t = f.amount * std::pow(growth, years);
        double error = 2 * calc::kUnitRoundoff * std::fabs(t);
        if (!std::isfinite(t)) {
            fellBack = true;
            t = calc::value(calc::times(calc::asScaled(f.amount), calc::power(growth, years)));
            error = std::fabs(t) * (calc::powerError(growth, years) + 2 * calc::kUnitRoundoff);
        }
        terms.push_back(t);
        termErrors.push_back(error);
    }
    // 2^shift > the number of terms: no scaled partial sum can overflow. A
    // term that is itself past the largest double stays so when scaled.
    const int shift = static_cast<int>(std::bit_width(flows.size()));
    // The terms' own rounding and that of adding them, each at most a unit
    // of the partial sum, which is at most the sum of the sizes; scaled down
    // as the sum is.
    auto told = [&](double sum) {
        const double n = static_cast<double>(terms.size());
        double error = 0;
        for (std::size_t k = 0; k < terms.size(); ++k)
            error += std::ldexp(termErrors[k] + n * calc::kUnitRoundoff * std::fabs(terms[k]), -shift);
        return error < std::ldexp(screens::shownHalfUnit(sum, 2), -shift) ? sum : NAN;
    };
    double sum = 0;
    for (double t : terms) sum = sum + t;
    if (std::isfinite(sum)) return fellBack ? told(sum) : sum;
    double scaled = 0;
    for (double t : terms) scaled = scaled + std::ldexp(t, -shift);
    const double whole = std::ldexp(scaled, shift);
    if (std::isfinite(whole)) return told(whole);
    // Terms themselves past the largest double whose sum need not be (the
    // same amount paid and received at one time): the amounts at each time
    // added first (plainly, or scaled down by 2^shift as above where that
    // passes the largest double), then each time's term as a binary fraction
    // and exponent, the terms as shares of the largest power of two among
    // them added, and the sum times that power.
    struct Amount {
        double plain = 0, scaled = 0, size = 0;
        int count = 0;
    };
    std::map<double, Amount> at;
    for (const calc::DatedAmount& f : flows) {
        if (f.amount == 0) continue;
        Amount& a = at[f.time];
        a.plain += f.amount;
        a.scaled += std::ldexp(f.amount, -shift);
        a.size += std::fabs(f.amount);
        ++a.count;
    }
    struct Term {
        calc::Scaled value;
        double error;  // as a share of the term
    };
    std::vector<Term> grown;
    long top = LONG_MIN;
    for (const auto& [time, a] : at) {
        const bool plain = std::isfinite(a.plain);
        const double v = plain ? a.plain : a.scaled;
        if (v == 0) continue;
        const double years = date - time;
        calc::Scaled g = calc::times(calc::asScaled(v), calc::power(growth, years));
        if (!plain) g.exponent += shift;
        // The amounts at the time are added to within a unit of their sizes'
        // sum each.
        const double added =
            static_cast<double>(a.count) * calc::kUnitRoundoff * (plain ? a.size : std::ldexp(a.size, -shift));
        grown.push_back({g, calc::powerError(growth, years) + 2 * calc::kUnitRoundoff + added / std::fabs(v)});
        top = std::max(top, g.exponent);
    }
    if (grown.empty()) return 0;
    calc::CompensatedSum parts;
    double error = 0;
    for (const Term& t : grown) {
        const double part = std::ldexp(t.value.fraction, static_cast<int>(std::max(t.value.exponent - top, -2000L)));
        parts.add(part);
        error += std::fabs(part) * t.error;
    }
    const double share = parts.value(), size = parts.size;
    if (share == 0 && error == 0) return 0;
    const double result = calc::value(calc::times(calc::asScaled(share), {0.5, top + 1}));
    const double resultError =
        calc::value(calc::times(calc::asScaled(error + 2 * calc::kUnitRoundoff * size), {0.5, top + 1}));
    return resultError + 2 * calc::kUnitRoundoff * std::fabs(result) < screens::shownHalfUnit(result, 2) ? result : NAN;
}

// The same, with the amounts of each time added first (calc::addedByDate):
// amounts that cancel at one time (5, 1e16 and -1e16 today) leave what they
// leave in any order.
double sumGrownTo(const std::vector<double>& times, const std::vector<double>& amounts, double ratePercent,
                  double date) {
    std::vector<calc::DatedAmount> flows;
    for (std::size_t k = 0; k < amounts.size() && k < times.size(); ++k) flows.push_back({amounts[k], times[k]});
    return sumOfGrown(calc::addedByDate(flows), ratePercent, date);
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
