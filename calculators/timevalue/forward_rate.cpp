#include "calculators/timevalue/forward_rate.h"

#include <algorithm>
#include <cmath>

namespace timevalue {

ForwardRate impliedForward(double t1, double r1, double t2, double r2) {
    ForwardRate f{};
    f.startYears = std::min(t1, t2);
    const double l1 = t1 * std::log1p(0.01 * r1);  // ln of the growth to t1
    const double l2 = t2 * std::log1p(0.01 * r2);
    double perYear;  // ln of the forward growth in one year
    if (t1 > t2) {
        f.lengthYears = t1 - t2;
        perYear = (l1 - l2) / f.lengthYears;
    } else {
        f.lengthYears = t2 - t1;
        perYear = (l2 - l1) / f.lengthYears;
    }
    f.ratePercent = 100 * std::expm1(perYear);
    return f;
}

Verdict termStructure(double t1, double r1, double t2, double r2, ForwardRate& out) {
    if (t1 == 0) return {1, "The number of years until maturity cannot be zero."};
    if (t1 < 0) return {1, "The number of years until maturity cannot be negative."};
    if (r1 <= -100) return {2, "Please choose an interest rate that is larger than -100%."};
    if (t2 == 0) return {3, "The number of years until maturity cannot be zero."};
    if (t2 < 0) return {3, "The number of years until maturity cannot be negative."};
    if (r2 <= -100) return {4, "Please choose an interest rate that is larger than -100%."};
    if (t1 == t2) return {3, "The two bonds must have different maturities."};
    const ForwardRate f = impliedForward(t1, r1, t2, r2);
    if (!std::isfinite(f.ratePercent)) return {3, "Please choose maturities further apart."};
    out = f;
    return {};
}

}  // namespace timevalue
