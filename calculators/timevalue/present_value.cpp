#include "calculators/timevalue/present_value.h"

namespace timevalue {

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
