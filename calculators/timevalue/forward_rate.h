#pragma once
// Term Structure arithmetic: the forward rate implied by two zero-coupon
// bonds. Numbers in, numbers out.
#include <algorithm>
#include <cmath>

namespace timevalue {

struct ForwardRate {
    double startYears;   // when the forward period begins: the shorter maturity
    double lengthYears;  // its length: the difference of the maturities
    double ratePercent;  // annual forward rate, in percent
};

// Zeros maturing in t1 and t2 years (t1 != t2, both > 0) at annual rates r1
// and r2 percent (> -100).
inline ForwardRate impliedForward(double t1, double r1, double t2, double r2) {
    ForwardRate f{};
    f.startYears = std::min(t1, t2);
    const double g1 = std::pow(1 + 0.01 * r1, t1);
    const double g2 = std::pow(1 + 0.01 * r2, t2);
    double growth;
    if (t1 > t2) {
        f.lengthYears = t1 - t2;
        growth = std::pow(g1 / g2, 1 / f.lengthYears);
    } else {
        f.lengthYears = t2 - t1;
        growth = std::pow(g2 / g1, 1 / f.lengthYears);
    }
    f.ratePercent = 100 * growth - 100;
    return f;
}

}  // namespace timevalue
