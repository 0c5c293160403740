#include "calculators/timevalue/bond_values.h"

#include <cfloat>
#include <cmath>

#include "calculators/level_rate.h"
#include "calculators/wide_range.h"
#include "framework/text.h"

namespace timevalue {

double bondDurationPeriods(double c, double M, Int64 n, double P, double y) {
    const double N = static_cast<double>(n);
    double D = 0;
    if (y != 0) {
        D = (N / P) * M / std::pow(1 + y, N);
        for (Int64 j = 1; j <= n; ++j) {
            const double dj = static_cast<double>(j);
            D += (dj / P) * c / std::pow(1 + y, dj);
        }
    } else {
        D = N * M / P;
        for (Int64 j = 1; j <= n; ++j) D += static_cast<double>(j) * c / P;
    }
    if (std::isfinite(D)) return D;
    // A product on the way passed the largest double (flows or a price near
    // it, or one near the smallest): each flow's share of the price formed
    // from logarithms, and the weighted sum divided by the sum of the shares,
    // the model's price, rather than by P. The two agree within the yield's
    // tolerance, except for a price among the subnormal doubles, whose few
    // digits no yield matches closely.
    const double lnP = std::log(std::fabs(P)), lg = std::log1p(y);
    auto share = [&](double flow, double j) {
        return std::copysign(std::exp(std::log(std::fabs(flow)) - j * lg - lnP), flow * P);
    };
    double weighted = N * share(M, N), sum = share(M, N);
    for (Int64 j = 1; j <= n; ++j) {
        const double s = share(c, static_cast<double>(j));
        weighted += static_cast<double>(j) * s;
        sum += s;
    }
    return weighted / sum;
}

double couponsGrown(double c, double r, Int64 i) {
    const double di = static_cast<double>(i);
    if (r == 0) return c * di;
    const double growth = std::expm1(di * std::log1p(r));
    const double grown = c * growth / r;
    if (std::isfinite(grown)) return grown;
    // A rate of thousands a period can take the product past the largest
    // double before the division brings it back.
    if (!std::isinf(growth)) return c / r * growth;
    // The growth alone can pass the largest double where the coupons grown
    // do not (tiny coupons at thousands of percent): the power in two
    // halves, and beyond that, from logarithms. The 1 that growth subtracts
    // from the power counts for nothing there.
    const double lnPower = di * std::log1p(r);
    const double half = std::exp(lnPower / 2);
    const double split = c * half / r * half;
    if (std::isfinite(split)) return split;
    return calc::timesExp(c, lnPower - std::log(r));
}

BondReinvestment::BondReinvestment(double c, double M, Int64 n, double r, double P, double perYear)
    : c_(c), M_(M), n_(n), r_(r), P_(P), K_(perYear) {}

void BondReinvestment::moveTo(Int64 i) {
    i_ = i;
    coupons_ = couponsGrown(c_, r_, i_);
    bond_ = calc::levelPrice(c_, M_, static_cast<double>(n_ - i_), r_);
}

void BondReinvestment::next() { moveTo(i_ + 1); }

Int64 BondReinvestment::coupon() const { return i_; }

double BondReinvestment::coupons() const { return coupons_; }

double BondReinvestment::bond() const { return bond_; }

double BondReinvestment::total() const { return bond_ + coupons_; }

double BondReinvestment::realizedPercent() const {
    const double T = total(), ratio = T / P_, periods = static_cast<double>(i_);
    double growth = std::pow(ratio, 1.0 / periods);
    // The ratio can pass the largest double, or vanish, where its i-th root
    // does not.
    if (T != 0 && (T > 0) == (P_ > 0) && (std::isinf(ratio) || ratio < DBL_MIN))
        growth = std::exp((std::log(std::fabs(T)) - std::log(std::fabs(P_))) / periods);
    return 100 * K_ * (growth - 1);
}

Verdict checkBond(const BondEntries& e, Int64 solveFor) {
    if (e.perYear <= 0) return {1, "Please choose a positive value for the number of coupons per year."};
    if (fractional(e.perYear)) return {1, "The number of coupons per year must be an integer (whole) number."};
    if (e.perYear >= kInt64Limit) return {1, "Please choose fewer coupons per year."};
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
    if (solveFor == kSolveYield && belowValueAtTenThousandPercent(e.price, c, K, N))
        v = {3, "The yield to maturity is larger than 10,000%!"};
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
        const double price = calc::levelPrice(c, M, N, y);
        P = y == 0 ? 0.01 * Round(100 * c * N + 100 * M) : toCents(price);
        // 100 times the price, or n c, can pass the largest double where the
        // price does not; a price that large has no cents.
        if (!std::isfinite(P)) P = toCents(price);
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
    // worth less than half a cent. A price past the largest double has no
    // duration either (it would come out as 0).
    if (P == 0) return {5, "Please choose a smaller yield to maturity."};
    if (!std::isfinite(P)) return {5, "Please choose a larger yield to maturity."};
    const double D = bondDurationPeriods(c, M, n, P, y);
    // Coupons and a maturation value of opposite signs can nearly cancel in
    // the price; the duration, their weighted sum over it, then passes the
    // largest double.
    if (!std::isfinite(D))
        return solveFor == kSolvePrice ? Verdict{5, "Please choose a larger yield to maturity."}
                                       : Verdict{6, "This bond has no duration at this price; please choose another."};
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
