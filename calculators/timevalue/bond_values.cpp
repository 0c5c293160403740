#include "calculators/timevalue/bond_values.h"

#include "calculators/level_rate.h"
#include "framework/text.h"

namespace timevalue {

Verdict checkBond(const BondEntries& e, Int64 solveFor) {
    if (e.perYear <= 0) return {1, "Please choose a positive value for the number of coupons per year."};
    if (fractional(e.perYear)) return {1, "The number of coupons per year must be an integer (whole) number."};
    if (e.count <= 0) return {2, "Please choose a positive value for the total number of coupons."};
    if (fractional(e.count)) return {2, "The total number of coupons must be an integer (whole) number."};
    // The duration sums over every coupon.
    if (e.count > static_cast<double>(kMaxTableRows))
        return {2, "The total number of coupons must not be larger than 100,000."};
    if (e.coupon <= 0 && e.maturation <= 0)
        return {3, "Please choose a postive value for either the coupons or maturation value."};
    if (solveFor == kSolveYield && e.price <= 0) return {6, "The bond's price must be a positive number."};
    if (solveFor == kSolvePrice && e.yieldPercent <= -100)
        return {5, "Please choose a yield to maturity that is larger than -100%."};
    return {};
}

Verdict solveBond(const BondEntries& e, Int64 solveFor, BondSolution& out) {
    const Int64 n = toInt64(e.count);
    const double K = static_cast<double>(toInt64(e.perYear));
    const double N = static_cast<double>(n);
    const double c = e.coupon;
    const double M = e.maturation;
    const double B = overflowBound();

    Verdict v;
    if (solveFor == kSolveYield) {
        const double a = K * c / 100;
        if (e.price < a && std::log(a - e.price) > std::log(a) - N * std::log(1 + 100 / K))
            v = {3, "The yield to maturity is larger than 10,000%!"};
    }
    if (solveFor == kSolvePrice) {
        const double yIn = 0.01 * e.yieldPercent / K;
        if (N * std::log(1 + yIn) > B) v = {5, "Please choose a smaller interest rate."};
        if (-N * std::log(1 + yIn) > B) v = {5, "Please choose a larger yield to maturity."};
    }
    if (!v.accepted()) return v;

    double y = 0;
    double P = 0;
    if (solveFor == kSolvePrice) {
        y = 0.01 * e.yieldPercent / K;
        P = y == 0 ? 0.01 * Round(100 * c * N + 100 * M) : 0.01 * Round(100 * calc::levelPrice(c, M, N, y));
    } else {
        P = e.price;
        if (std::fabs(P - N * c - M) >= 0.0001) {
            // Newton from a par-like first guess; the solver falls back to
            // bisection where Newton leaves the range or stalls.
            const double y0 = (c + (M - P) / (K * N)) / (0.5 * P + 0.5 * M);
            const std::optional<double> solved = calc::levelRate(c, M, N, P, 1e-6 * std::fabs(P), y0);
            if (!solved || !std::isfinite(100 * *solved * K))
                return {6, "No yield to maturity gives this price; please choose another."};
            y = *solved;
        }
    }

    // A price that rounds to $0.00 leaves the duration (a sum over the
    // price) undefined; it comes of a yield so high that every payment is
    // worth less than half a cent.
    if (P == 0) return {5, "Please choose a smaller yield to maturity."};
    const double D = bondDurationPeriods(c, M, n, P, y);
    if (!std::isfinite(D))
        return solveFor == kSolvePrice ? Verdict{5, "Please choose a larger yield to maturity."}
                                       : Verdict{6, "Please choose a smaller price for the bond."};
    out = {P, 100 * y * K, D / K};
    return {};
}

Verdict checkReinvestmentRate(double ratePercent) {
    const char* const tooLow = "Please choose a future interest rate that is larger than -100%.";
    // A rate beyond the range of numbers (such as 1e999) would fill the
    // table with undefined values.
    if (!std::isfinite(ratePercent))
        return {6, ratePercent < 0 ? tooLow : "Please choose a smaller future interest rate."};
    if (ratePercent <= -100) return {6, tooLow};
    return {};
}

}  // namespace timevalue
