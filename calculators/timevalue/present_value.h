#pragma once
// Present/Future Value arithmetic: dated cash flows valued today and at any
// other date, at an annual rate compounded once a year. Numbers in, numbers
// out.
#include <cmath>
#include <cstddef>
#include <vector>

namespace timevalue {

// Value today of amounts[k] paid at times[k] (years from today) at an annual
// rate of ratePercent (> -100). A zero amount adds nothing, even where its
// time alone would make the discount factor overflow (0 x infinity is
// undefined).
inline double presentValueOf(const std::vector<double>& times, const std::vector<double>& amounts,
                             double ratePercent) {
    const double growth = 1 + 0.01 * ratePercent;
    double pv = 0;
    for (std::size_t k = 0; k < amounts.size() && k < times.size(); ++k) {
        if (amounts[k] == 0) continue;
        pv = pv + amounts[k] * std::pow(growth, -times[k]);
    }
    return pv;
}

// The value pv of today, `years` from today (before today when negative).
inline double valueInYears(double pv, double ratePercent, double years) {
    return years == 0 ? pv : std::pow(1 + 0.01 * ratePercent, years) * pv;
}

}  // namespace timevalue
