#include "calculators/timevalue/annuity_values.h"

#include <cmath>

#include "calculators/timevalue/level_payments.h"
#include "screens/formatting.h"

namespace timevalue {

AnnuityValues growingAnnuity(double x, double growthPercent, double ratePercent, Int64 perYear, Int64 n) {
    const double i = screens::rateFixer(ratePercent, static_cast<double>(perYear));
    const double g = screens::rateFixer(growthPercent, static_cast<double>(perYear));
    const double v = (1 + g) / (1 + i);
    double S = 1;  // sum of v^(k-1)
    double D = 1;  // sum of k v^(k-1)
    if (ratePercent == growthPercent) {
        S = static_cast<double>(n);
        D = static_cast<double>(n) * static_cast<double>(n + 1) / 2;
    } else {
        for (Int64 k = 2; k <= n; ++k) {
            const double term = std::pow(v, static_cast<double>(k - 1));
            S += term;
            D += static_cast<double>(k) * term;
        }
    }
    AnnuityValues a{};
    a.presentValue = S * x / (1 + i);
    a.futureValue = std::pow(1 + i, static_cast<double>(n)) * a.presentValue;
    a.durationYears = ((D * x / (1 + i)) / a.presentValue) / static_cast<double>(perYear);
    // D x can pass the largest double where the present value does not; the
    // payment and the discount cancel from the ratio.
    if (!std::isfinite(a.durationYears)) a.durationYears = (D / S) / static_cast<double>(perYear);
    return a;
}

Verdict checkAnnuity(const AnnuityEntries& e) {
    if (e.payment == 0) return {1, "The present and future value of zero is zero!"};
    if (e.growthPercent <= -100) return {2, "Please choose a growth rate that is larger than -100%."};
    if (fractional(e.perYear)) return {3, "The number of payments per year must be an integer (whole) number."};
    if (e.perYear < 1) return {3, "Please choose a positive value for the number of payments per year."};
    if (fractional(e.count)) return {4, "The total number of payments must be an integer (whole) number."};
    if (e.count < 1) return {4, "Please choose a positive value for the total number of payments."};
    // The results step runs through the table of the payments once.
    if (e.count > static_cast<double>(kMaxTableRows))
        return {4, "The total number of payments must not be larger than 100,000."};
    if (e.ratePercent <= -100) return {5, "Please choose an interest rate that is larger than -100%."};
    return {};
}

Verdict valueAnnuity(const AnnuityEntries& e, AnnuityValues& out) {
    const AnnuityValues a =
        growingAnnuity(e.payment, e.growthPercent, e.ratePercent, toInt64(e.perYear), toInt64(e.count));
    const double growthLog = std::log1p(0.01 * e.growthPercent), rateLog = std::log1p(0.01 * e.ratePercent);
    if (!std::isfinite(a.presentValue) || !std::isfinite(a.durationYears)) {
        if (growthLog > -rateLog) return {2, "Please choose a smaller growth rate or fewer payments."};
        return {5, "Please choose a larger interest rate or fewer payments."};
    }
    if (!std::isfinite(a.futureValue)) {
        if (growthLog > rateLog) return {2, "Please choose a smaller growth rate or fewer payments."};
        return {5, "Please choose a smaller interest rate or fewer payments."};
    }
    out = a;
    return {};
}

AnnuityTableRows::State AnnuityTableRows::start() const { return {0, 0}; }

std::vector<double> AnnuityTableRows::key() const { return {13, x, i, g, perYear}; }

void AnnuityTableRows::next(State& s, Int64 k) const {
    s[0] += 1.0 / perYear;
    double payment = x * std::pow(1 + g, static_cast<double>(k - 1));
    // The growth alone can pass the largest double where the payment does
    // not: a payment of 0.00001 that grows a millionfold a period.
    if (!std::isfinite(payment)) {
        const double half = std::pow(1 + g, static_cast<double>(k - 1) / 2);
        payment = x * half * half;
    }
    s[1] = (1 + i) * s[1] + payment;
}

}  // namespace timevalue
