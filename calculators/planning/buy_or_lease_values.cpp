#include "calculators/planning/buy_or_lease_values.h"

#include <cmath>

#include "calculators/numeric/scaled_level_rate.h"
#include "calculators/shown_span.h"

namespace planning::lease {

Verdict check(const Inputs& in) {
    if (in.price <= 0) return {1, "The car's price must be a positive number."};
    if (in.immediate >= in.price) return {2, "The initial lease payment must be smaller than the car's price!"};
    if (in.perYear <= 0 || fractional(in.perYear))
        return {3, "The number of payments per year must be a positive integer."};
    if (in.count <= 0 || fractional(in.count))
        return {4, "The total number of payments must be a positive integer."};
    // The results show both counts as whole numbers of 64 bits.
    if (in.perYear >= kInt64Limit) return {3, "Please choose fewer payments per year."};
    if (in.count >= kInt64Limit) return {4, "Please choose fewer lease payments."};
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
    calc::ScaledStream s{in.payment, in.residual, in.price - in.immediate, 0};
    // An amount financed past the largest double: the rate is the same for
    // every amount halved.
    if (!std::isfinite(s.target))
        s = {in.payment / 2, in.residual / 2, in.price / 2 - in.immediate / 2, -1};
    const calc::ScaledStream given = s;
    const double percent = in.perYear * 100;
    const std::optional<double> rate = calc::scaledLevelRate(
        s, N, 0.0001,
        [N](const calc::ScaledStream& x) {
            // The residual spread evenly over the payments plus one payment,
            // as a share of the amount financed.
            const double start = (x.last / N + x.payment) / x.target;
            return std::isfinite(start) ? start : x.last / N / x.target + x.payment / x.target;
        },
        [percent](double r) { return calc::shownSpan(percent, r); });
    if (!rate) {
        switch (calc::rootPastTheRates(given, N)) {
            case calc::PastTheRates::AboveTheLargest:
                res.check = {5, "The implicit rate is too large to show; please change the payments."};
                break;
            case calc::PastTheRates::NearMinusHundred:
                res.check = {5, "The implicit rate is too close to -100% to show."};
                break;
            case calc::PastTheRates::No:
                res.check = {5, "No interest rate fits these lease payments; please change them."};
                break;
        }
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
