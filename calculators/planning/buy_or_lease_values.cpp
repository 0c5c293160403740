#include "calculators/planning/buy_or_lease_values.h"

#include <algorithm>
#include <cmath>

#include "calculators/level_rate.h"

namespace planning::lease {

namespace {

// An amount financed below 2^-960 leaves its worths and their tolerance
// within 2^54 of the smallest normal double, where they lose digits.
constexpr int kFewDigits = -960;

// The periodic rate at which n payments x and a final sum fv are worth t.
std::optional<double> solve(double x, double fv, double n, double t) {
    const double tol = std::fabs(0.0001 * t);
    // The residual spread evenly over the payments plus one payment, as a
    // share of the amount financed.
    double start = (fv / n + x) / t;
    if (!std::isfinite(start)) start = fv / n / t + x / t;
    // Payments may be worth many times the amount financed at any usual rate.
    return calc::levelRateToTheLargest(x, fv, n, t, tol, start);
}

}  // namespace

Verdict check(const Inputs& in) {
    if (in.price <= 0) return {1, "The car's price must be a positive number."};
    if (in.immediate >= in.price) return {2, "The initial lease payment must be smaller than the car's price!"};
    if (in.perYear <= 0 || fractional(in.perYear))
        return {3, "The number of payments per year must be a positive integer."};
    if (in.count <= 0 || fractional(in.count))
        return {4, "The total number of payments must be a positive integer."};
    // The results show both counts as whole numbers of 64 bits.
    if (in.perYear >= kCountLimit) return {3, "Please choose fewer payments per year."};
    if (in.count >= kCountLimit) return {4, "Please choose fewer lease payments."};
    return {};
}

Result implicitRate(const Inputs& in) {
    Result res;
    res.check = check(in);
    if (res.check.box >= 0) return res;

    // Payments that are all zero or negative are worth nothing positive at
    // any rate, while the amount financed is positive.
    if (in.payment <= 0 && in.residual <= 0) {
        res.check = {5, "Please choose a positive lease payment or residual payment."};
        return res;
    }

    const double N = in.count;
    double T = in.price - in.immediate;
    double X = in.payment, FV = in.residual;
    // An amount financed past the largest double: the rate is the same for
    // every amount halved.
    if (!std::isfinite(T)) {
        T = in.price / 2 - in.immediate / 2;
        X /= 2;
        FV /= 2;
    }
    std::optional<double> rate;
    const int financed = std::ilogb(T);
    if (financed < kFewDigits) {
        // Worths that close to the amount financed have lost their digits:
        // the same lease in units of the amount financed, where its amounts
        // stay doubles.
        const double x = std::ldexp(X, -financed), fv = std::ldexp(FV, -financed);
        if (std::isfinite(x) && std::isfinite(fv)) rate = solve(x, fv, N, std::ldexp(T, -financed));
    } else {
        rate = solve(X, FV, N, T);
    }
    if (!rate) {
        // The value's parts can pass the largest double on the way where the
        // amounts in units of the largest of them do not.
        const int e = std::ilogb(std::max({std::fabs(X), std::fabs(FV), T}));
        if (e != 0) rate = solve(std::ldexp(X, -e), std::ldexp(FV, -e), N, std::ldexp(T, -e));
    }
    if (!rate) {
        res.check = {5, "No interest rate fits these lease payments; please change them."};
        return res;
    }
    const double annual = in.perYear * 100 * *rate;
    if (!std::isfinite(annual)) {
        res.check = {5, "The implicit rate is too large to show; please change the payments."};
        return res;
    }
    res.periodic = *rate;
    res.annual = annual;
    return res;
}

}  // namespace planning::lease
