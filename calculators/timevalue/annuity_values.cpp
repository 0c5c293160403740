#include "calculators/timevalue/annuity_values.h"

#include <cfloat>
#include <cmath>

#include "calculators/timevalue/level_payments.h"
#include "calculators/wide_range.h"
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
    // A present value below the smallest normal double has lost digits (x
    // is never 0), and the future value and duration formed from it with it.
    const bool fewDigits = std::fabs(a.presentValue) < DBL_MIN;
    if (std::isfinite(a.presentValue) && std::isfinite(a.futureValue) && std::isfinite(a.durationYears) && !fewDigits)
        return a;

    // The powers of v or of 1 + i, or the sums, can pass the largest double
    // (or the present value the smallest) where a value does not: the sums
    // scaled by their largest term, v^0 or v^(n-1), and the values formed
    // from logarithms. S = e^top s, D = e^top d.
    const double lnV = ratePercent == growthPercent ? 0 : std::log1p(g) - std::log1p(i);
    const double lnI = std::log1p(i);
    const double top = lnV > 0 ? static_cast<double>(n - 1) * lnV : 0;
    double s = 0, d = 0;
    for (Int64 k = 1; k <= n; ++k) {
        const double term = std::exp(static_cast<double>(k - 1) * lnV - top);
        s += term;
        d += static_cast<double>(k) * term;
    }
    const double lnX = std::log(std::fabs(x)), lnS = top + std::log(s);
    if (!std::isfinite(a.presentValue) || fewDigits) a.presentValue = std::copysign(std::exp(lnX + lnS - lnI), x);
    // F = (1 + i)^n x S / (1 + i)
    if (!std::isfinite(a.futureValue) || fewDigits)
        a.futureValue = std::copysign(std::exp(lnX + lnS + static_cast<double>(n - 1) * lnI), x);
    if (!std::isfinite(a.durationYears) || fewDigits) a.durationYears = (d / s) / static_cast<double>(perYear);
    return a;
}

Verdict checkAnnuity(const AnnuityEntries& e) {
    if (e.payment == 0) return {1, "The present and future value of zero is zero!"};
    if (e.growthPercent <= -100) return {2, "Please choose a growth rate that is larger than -100%."};
    if (fractional(e.perYear)) return {3, "The number of payments per year must be an integer (whole) number."};
    if (e.perYear < 1) return {3, "Please choose a positive value for the number of payments per year."};
    if (e.perYear >= kInt64Limit) return {3, "Please choose fewer payments per year."};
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
    // Past twice the range of numbers, halves are not enough.
    if (!std::isfinite(payment))
        payment = calc::timesExp(x, static_cast<double>(k - 1) * std::log1p(g));
    s[1] = (1 + i) * s[1] + payment;
}

}  // namespace timevalue
