#include "calculators/timevalue/forward_rate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace timevalue {

namespace {

// t ln(g) has lost digits to underflow: below the normal doubles though
// neither factor is 0.
bool underflowed(double product, double t, double lnGrowth) {
    return std::fabs(product) < DBL_MIN && t != 0 && lnGrowth != 0;
}

}  // namespace

ForwardRate impliedForward(double t1, double r1, double t2, double r2) {
    ForwardRate f{};
    f.startYears = std::min(t1, t2);
    const double g1 = std::log1p(0.01 * r1), g2 = std::log1p(0.01 * r2);
    const double l1 = t1 * g1;  // ln of the growth to t1
    const double l2 = t2 * g2;
    double perYear;  // ln of the forward growth in one year
    if (t1 > t2) {
        f.lengthYears = t1 - t2;
        perYear = (l1 - l2) / f.lengthYears;
    } else {
        f.lengthYears = t2 - t1;
        perYear = (l2 - l1) / f.lengthYears;
    }
    // Each maturity's share of the period taken first: the growths to the
    // maturities pass the largest double (1e300 years at 1e300%), or lose
    // their digits below the smallest (maturities of 1e-320 years), where the
    // forward rate is an ordinary number.
    if (!std::isfinite(perYear) || underflowed(l1, t1, g1) || underflowed(l2, t2, g2)) {
        const double w1 = t1 / f.lengthYears, w2 = t2 / f.lengthYears;
        perYear = t1 > t2 ? w1 * g1 - w2 * g2 : w2 * g2 - w1 * g1;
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
    if (!std::isfinite(f.ratePercent)) {
        // Maturities close together magnify the difference of the two
        // growths; else the longer zero's rate is too high.
        if (std::max(t1, t2) / f.lengthYears > 2) return {3, "Please choose maturities further apart."};
        return {t1 > t2 ? 2 : 4, "Please choose a smaller interest rate."};
    }
    out = f;
    return {};
}

}  // namespace timevalue
