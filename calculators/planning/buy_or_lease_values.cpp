#include "calculators/planning/buy_or_lease_values.h"

#include <cmath>

#include "calculators/level_rate.h"

namespace planning::lease {

Verdict check(const Inputs& in) {
    if (in.price <= 0) return {1, "The car's price must be a positive number."};
    if (in.immediate >= in.price) return {2, "The initial lease payment must be smaller than the car's price!"};
    if (in.perYear <= 0 || fractional(in.perYear))
        return {3, "The number of payments per year must be a positive integer."};
    if (in.count <= 0 || fractional(in.count))
        return {4, "The total number of payments must be a positive integer."};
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

    const double T = in.price - in.immediate;
    const double N = in.count;
    const double X = in.payment, FV = in.residual;
    const double tol = std::fabs(0.0001 * T);
    // The residual spread evenly over the payments plus one payment, as a
    // share of the amount financed.
    const double start = (FV / N + X) / T;
    const std::optional<double> rate = calc::levelRate(X, FV, N, T, tol, start);
    const double annual = rate ? in.perYear * 100 * *rate : NAN;
    if (!std::isfinite(annual)) {
        res.check = {5, "No interest rate fits these lease payments; please change them."};
        return res;
    }
    res.periodic = *rate;
    res.annual = annual;
    return res;
}

}  // namespace planning::lease
