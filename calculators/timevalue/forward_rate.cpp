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

// ln of the forward growth in one year where a zero's growth to its maturity
// passes the range of the doubles: there the two logarithms of the growths,
// of the size of 700 and more, cancel in their difference, and keep only
// their own last digits of it (1e15 and 1e15 + 1 years at 5% gave 4.80%).
// Written as the longer zero's growth a year plus the shorter maturity
// times the difference of the two growths a year over the period, that
// difference taken from the rates where they lie close, so that equal
// rates give their own.
double farForward(double shortYears, double shortRate, double longRate, double length) {
    const double gLong = std::log1p(0.01 * longRate);
    if (longRate == shortRate) return gLong;
    // The growths' ratio less 1; where the ratio is far from 1 the two
    // logarithms differ by more than they can lose.
    const double near = 0.01 * (longRate - shortRate) / (1 + 0.01 * shortRate);
    const double apart = std::fabs(near) < 0.5 ? std::log1p(near) : gLong - std::log1p(0.01 * shortRate);
    const double weight = shortYears / length;
    return gLong + (std::isfinite(weight) ? weight * apart : shortYears * apart / length);
}

// Whether the growth (1 + r / 100)^t is a normal double.
bool ordinaryGrowth(double t, double r) {
    const double growth = std::pow(1 + 0.01 * r, t);
    return std::isfinite(growth) && growth >= DBL_MIN;
}

}  // namespace

ForwardRate impliedForward(double t1, double r1, double t2, double r2) {
    ForwardRate f{};
    f.startYears = std::min(t1, t2);
    if (!ordinaryGrowth(t1, r1) || !ordinaryGrowth(t2, r2)) {
        f.lengthYears = t1 > t2 ? t1 - t2 : t2 - t1;
        f.ratePercent =
            100 * std::expm1(t1 > t2 ? farForward(t2, r2, r1, f.lengthYears) : farForward(t1, r1, r2, f.lengthYears));
        return f;
    }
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
    // Each maturity's share of the period taken first: the logarithms of the
    // growths lose their digits below the smallest double (maturities of
    // 1e-320 years), or their difference over so short a period passes the
    // largest, where the forward rate is an ordinary number.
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
