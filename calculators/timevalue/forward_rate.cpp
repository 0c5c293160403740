#include "calculators/timevalue/forward_rate.h"

namespace timevalue {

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
