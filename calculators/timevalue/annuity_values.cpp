#include "calculators/timevalue/annuity_values.h"

#include <cfloat>
#include <cmath>

#include "calculators/timevalue/level_payments.h"
#include "calculators/numeric/duration_side.h"
#include "calculators/numeric/geometric_sums.h"
#include "calculators/numeric/rounding.h"
#include "calculators/numeric/wide_range.h"
#include "calculators/timevalue/duration_figure.h"
#include "screens/formatting.h"

namespace timevalue {

PowerSums powerSums(double v, Int64 n) {
    PowerSums s{1, 1};
    // Growth at the rate, or so near it that 1 + g and 1 + i are one double:
    // every term is exactly 1, and the sums are the whole numbers n and
    // n (n + 1) / 2 (below 2^53), as adding the terms gives them.
    if (v == 1) return {static_cast<double>(n), static_cast<double>(n) * static_cast<double>(n + 1) / 2};
    // Terms that fall to 0 stay there, and sums past the largest double stay
    // infinite: the rest of the terms would change nothing (their slow path
    // through the subnormal doubles took milliseconds).
    //
    // Nor do terms that only shrink once they are too small to move either
    // sum. Once k v^(k-1) no longer grows (v (k + 1) < k, so that neither
    // kind of term grows again) and twice the latest terms leave both sums
    // as they are (so each is at most a quarter of a unit in the last place
    // of its sum), every later term, less than twice the latest even after
    // pow's rounding, lies below half a unit: adding it would change no bit.
    const double logV = std::log(v);
    PowersOf powers(v);
    double kk = 1;  // k, counted in doubles (exact below 2^53)
    // Growing terms (v > 1) neither fall to 0 nor stop changing the sums:
    // they run to n, or until the sums pass the largest double.
    const bool shrinking = v < 1;
    for (Int64 k = 2; k <= n && std::isfinite(s.plain); ++k) {
        kk += 1;
        const double term = powers.next();  // v^(k-1), as pow gives it
        const double weighted = kk * term;
        s.plain += term;
        s.weighted += weighted;
        if (!shrinking) continue;
        if (term == 0 && (kk - 1) * logV < -746) break;
        if (v * (kk + 1) < kk && s.plain + 2 * term == s.plain && s.weighted + 2 * weighted == s.weighted) break;
    }
    return s;
}

namespace {

// The values as the sums give them, and how far the duration may lie from
// the one of the exact rates, in years.
struct Summed {
    AnnuityValues a;
    double durationError;
};

Summed summedAnnuity(double x, double growthPercent, double ratePercent, Int64 perYear, Int64 n) {
    constexpr double u = calc::kUnitRoundoff;
    const double nn = static_cast<double>(n), m = static_cast<double>(perYear);
    // The rates' rounding moves ln v by some 8 units, and the duration by
    // the payments' spread in time times that, at most n^2 / 4 periods
    // squared.
    const double fromTheRates = 2 * nn * nn * u / m;
    const double i = screens::rateFixer(ratePercent, static_cast<double>(perYear));
    const double g = screens::rateFixer(growthPercent, static_cast<double>(perYear));
    const double v = (1 + g) / (1 + i);
    const auto [S, D] = powerSums(v, n);  // of v^(k-1), k v^(k-1)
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
    // Each power of v is off by some units per step from the first, each sum
    // by as many per term, the ratio by both.
    if (std::isfinite(a.presentValue) && std::isfinite(a.futureValue) && std::isfinite(a.durationYears) && !fewDigits)
        return {a, fromTheRates + (16 * nn + 64) * u * std::fabs(a.durationYears)};

    // The powers of v or of 1 + i, or the sums, can pass the largest double
    // (or the present value the smallest) where a value does not: the sums
    // taken as shares of their largest term, v^0 or v^(n-1), and the values
    // formed from binary fractions and powers (calc::Scaled), with bounds on
    // their rounding. S = v^top s, D = v^top d.
    //
    // ln v from v - 1 = (g - i) / (1 + i) where v is near 1, where the
    // difference of the two logarithms would keep only the digits of their
    // sizes; from v itself where that is a normal double.
    const double lg = std::log1p(g), li = std::log1p(i);
    double lnV = 0, lnVError = 0;  // the latter per unit of a term's distance from the top
    if (ratePercent != growthPercent) {
        const double near = (g - i) / (1 + i), ratio = (1 + g) / (1 + i);
        if (std::fabs(near) < 0.5) {
            lnV = std::log1p(near);
            lnVError = 5 * u * std::fabs(lnV);
        } else if (std::isfinite(ratio) && ratio >= DBL_MIN) {
            lnV = std::log(ratio);
            lnVError = u * (3 + 2 * std::fabs(lnV));
        } else {
            lnV = lg - li;
            lnVError = 2 * u * (std::fabs(lg) + std::fabs(li));
        }
    }
    // Payment k lies j = k - 1 (v <= 1) or n - k (v > 1) payments from the
    // largest term; its share e^(-j |ln v|) is off by j times the error of
    // ln v, and by the rounding of the sums in blocks of payments
    // (calc::geometricSums) and of each to a double. Its weight k is n - j,
    // or j + 1, formed from two of the sums (one more rounding).
    const bool fromLast = lnV > 0;
    const calc::GeometricSums sums = calc::geometricSums(std::fabs(lnV), 0, static_cast<double>(n - 1));
    auto sum = [&](double inUnits) { return std::ldexp(inUnits, static_cast<int>(sums.exponent)); };
    const double s = sum(sums.plain), j = sum(sums.t);
    const double d = fromLast ? sum(sums.toEnd) : j + s;
    const double kj = fromLast ? sum(sums.tToEnd) : sum(sums.t2) + j;
    const double sError = calc::geometricSumError(s, j, lnV, lnVError, u);
    const double dError = calc::geometricSumError(d, kj, lnV, lnVError, 2 * u);
    // Where the first payment's term is the largest, today's value is
    // x s / (1 + i) and the future value x (1 + i)^(n-1) s; where the last
    // one's is, they are x v^(n-1) s / (1 + i) and x (1 + g)^(n-1) s.
    const calc::Scaled xs = calc::times(calc::asScaled(x), calc::asScaled(s));
    const double grownBase = fromLast ? 1 + g : 1 + i;
    const calc::Scaled future = calc::times(xs, calc::power(grownBase, nn - 1));
    const double futureError = sError / s + calc::powerError(grownBase, nn - 1) + 4 * u;
    calc::Scaled today = calc::over(xs, calc::asScaled(1 + i));
    double todayError = sError / s + 4 * u;
    if (fromLast) {
        // v^(n-1) as the ratio of the two powers where both lie within
        // 2^+-16000, else from its logarithm.
        const calc::Scaled up = calc::power(1 + g, nn - 1), down = calc::power(1 + i, nn - 1);
        const bool near = std::labs(up.exponent) <= 16000 && std::labs(down.exponent) <= 16000;
        today = calc::times(today, near ? calc::over(up, down) : calc::exponential((nn - 1) * lnV));
        todayError += near ? calc::powerError(1 + g, nn - 1) + calc::powerError(1 + i, nn - 1)
                           : (nn - 1) * (lnVError + u * lnV) + 2 * u;
    }
    // A figure is shown where its rounding cannot change the digits shown.
    auto told = [](double v, double share) {
        return std::fabs(v) * share < screens::shownHalfUnit(v, 2) ? v : NAN;
    };
    if (!std::isfinite(a.presentValue) || fewDigits) a.presentValue = told(calc::value(today), todayError);
    if (!std::isfinite(a.futureValue) || fewDigits) a.futureValue = told(calc::value(future), futureError);
    const double durationShare = dError / d + sError / s + 2 * u;
    if (!std::isfinite(a.durationYears) || fewDigits) a.durationYears = told((d / s) / m, durationShare);
    return {a, fromTheRates + durationShare * std::fabs(a.durationYears)};
}

// What the payments tell of the duration whatever their size: a level
// stream's (growth at the interest rate), or a single payment's, is (n + 1)
// / (2m) years exactly; growth below the rate weighs the earlier payments
// more, and puts it strictly between the first payment and that middle,
// growth above it strictly between the middle and the last payment (52
// quarterly payments at -34.04% both ways last 6.625 years, which the sums
// gave as a unit above or below as the payment was 165.59 or 16,559).
DurationFacts annuityDurationFacts(double growthPercent, double ratePercent, Int64 perYear, Int64 n) {
    const double nn = static_cast<double>(n), twice = 2 * static_cast<double>(perYear);
    const YearsRatio middle{nn + 1, twice};
    DurationFacts f;
    if (growthPercent == ratePercent || n == 1) {
        f.exact = middle;
    } else if (growthPercent > ratePercent) {
        f.above = middle;
        f.below = YearsRatio{2 * nn, twice};
    } else {
        f.above = YearsRatio{2, twice};
        f.below = middle;
    }
    return f;
}

}  // namespace

AnnuityValues growingAnnuity(double x, double growthPercent, double ratePercent, Int64 perYear, Int64 n) {
    Summed s = summedAnnuity(x, growthPercent, ratePercent, perYear, n);
    // Where an edge between two figures lies within the duration's
    // rounding, the exact rates decide.
    const DurationSide side = [&](YearsRatio q) {
        return calc::growingDurationSide(growthPercent, ratePercent, n, {q.a, q.b, static_cast<double>(perYear)});
    };
    if (std::isfinite(s.a.durationYears))
        s.a.durationYears = shownDuration(s.a.durationYears, s.durationError,
                                          annuityDurationFacts(growthPercent, ratePercent, perYear, n), side);
    return s.a;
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

void AnnuityTableRows::next(State& s, Int64 k) const { next(s, k, std::pow(1 + g, static_cast<double>(k - 1))); }

double AnnuityTableRows::farPayment(Int64 k) const {
    // The growth alone can pass the largest double where the payment does
    // not: a payment of 0.00001 that grows a millionfold a period.
    const double half = std::pow(1 + g, static_cast<double>(k - 1) / 2);
    const double payment = x * half * half;
    if (std::isfinite(payment)) return payment;
    // Past twice the range of numbers, halves are not enough.
    return calc::timesExp(x, static_cast<double>(k - 1) * std::log1p(g));
}

AnnuityTableWalk AnnuityTableRows::walk() const { return AnnuityTableWalk(*this); }

}  // namespace timevalue
