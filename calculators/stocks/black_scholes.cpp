#include "calculators/stocks/black_scholes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "calculators/numeric/root_finder.h"
#include "calculators/numeric/rounding.h"

namespace stocks {

double NormalDistribution(double x) {
    constexpr double c = 0.3989422804014327;  // 1 / sqrt(2 pi)
    if (x == 0) return 0.5;
    // The series below loses every digit for large negative x; the lower
    // tail follows from the upper one by symmetry.
    if (x < 0) return 1 - NormalDistribution(-x);
    if (x > 6.8) return (std::exp(-x * x / 2) * c) * (1 - 1 / ((x * x + 3) - 1 / (0.22 * x * x + 0.704))) / x;
    const double y = 0.25 * x * x;
    double T = 1;
    double A = y;
    double U = 1;
    double P = 0;
    double k = 2;
    // The series settles within 36 turns up to x = 6.8; the bound only
    // guards against a value that never compares equal (NaN).
    for (int turn = 0; turn < 200; ++turn) {
        T = (A - T) * y / k;
        k += 1;
        U = U + T / k;
        if (U == P) break;
        A = (T - A) * y / k;
        k += 1;
        P = U;
    }
    return 0.5 - (c * x) * std::exp(-y / 2) * U;
}

namespace {

// ln(S / X), also where S / X leaves the range of numbers or falls below the
// normal numbers, where it keeps too few digits for its logarithm.
double logRatio(double S, double X) {
    const double ratio = S / X;
    const double plain = std::log(ratio);
    return std::isfinite(plain) && ratio >= DBL_MIN ? plain : std::log(S) - std::log(X);
}

// ln NormalDistribution(x) for x > 6.8, from the same tail formula, for
// tails below the smallest number.
long double logUpperTail(long double x) {
    const long double x2 = x * x;
    return std::log(0.3989422804014327L) - x2 / 2 + std::log1p(-1 / ((x2 + 3) - 1 / (0.22L * x2 + 0.704L))) -
           std::log(x);
}

// The call value and its hedge ratio; `wide` receives the value in long
// double where the plain one lost digits below the normal numbers or passed
// the largest number on the way, else the plain value itself.
CallValue priced(double S, double X, Int64 days, double r, double s, long double& wide) {
    CallValue v;
    if (s <= 0) {
        v.value = S - X < 0 ? 0 : S - X;
        wide = v.value;
        return v;
    }
    const double n = static_cast<double>(days);
    const double lr = logRatio(S, X);
    const double num = lr + ((0.01 * r) * n) / 365 + std::pow(0.01 * s, 2) * (0.5 * (n / 365));
    const double spread = (0.01 * s) * std::sqrt(n / 365);
    double d1 = num / spread;
    double d2 = d1 - spread;
    if (!std::isfinite(num)) {
        // The variance term passes the largest number: d1 term by term.
        d1 = (lr + ((0.01 * r) * n) / 365) / spread + spread / 2;
        d2 = d1 - spread;
    } else if (!(spread >= DBL_MIN)) {
        // A volatility so small that its spread falls below the normal
        // numbers, where it keeps few digits or none: d1 and d2 in long
        // double, whose range holds it and the rate term alike.
        const long double t = static_cast<long double>(n) / 365;
        const long double wideSpread = (0.01L * s) * std::sqrt(t);
        const long double wideNum = lr + (0.01L * r) * t + (0.005L * s) * (0.01L * s) * t;
        const long double wideD1 = wideNum / wideSpread;
        d1 = static_cast<double>(wideD1);
        d2 = static_cast<double>(wideD1 - wideSpread);
    }
    const double q1 = NormalDistribution(std::fabs(d1));
    v.hedge = d1 > 0 ? 1 - q1 : q1;
    v.hasHedge = true;
    const double q2 = NormalDistribution(std::fabs(d2));
    const double N2 = d2 > 0 ? 1 - q2 : q2;
    v.value = S * v.hedge - (N2 * X) / std::exp(((0.01 * r) * n) / 365);
    wide = v.value;
    // A lower tail below the normal numbers keeps few digits or none, and
    // times a price near the largest number it can still weigh in the
    // value; so do prices and values below the normal numbers, and the
    // discounted exercise price can pass the largest number on the way. The
    // value again in long double, each such tail from its logarithm, and
    // the rate term as r n / 36500.
    const bool tailLost = (d1 <= 0 && q1 < DBL_MIN) || (d2 <= 0 && q2 < DBL_MIN);
    const bool tiny = S < DBL_MIN || X < DBL_MIN || (v.value != 0 && std::fabs(v.value) < DBL_MIN);
    if (tailLost || tiny || !std::isfinite(v.value)) {
        auto lowerTail = [](double d, double q) -> long double {
            return d > 0 || q >= DBL_MIN ? q : std::exp(logUpperTail(-d));
        };
        const long double hedge = d1 > 0 ? static_cast<long double>(v.hedge) : lowerTail(d1, q1);
        const long double N2wide = d2 > 0 ? static_cast<long double>(N2) : lowerTail(d2, q2);
        const long double rt = static_cast<long double>(r) * n / 36500;
        wide = S * hedge - X * N2wide / std::exp(rt);
        v.value = static_cast<double>(wide);
    }
    if (v.value < 0) v.value = 0;
    if (wide < 0) wide = 0;
    return v;
}

}  // namespace

CallValue optionPrice(double S, double X, Int64 days, double r, double s) {
    long double wide = 0;
    return priced(S, X, days, r, s, wide);
}

double callFloor(double S, double X, Int64 days, double r) {
    const double floor = S - X / std::exp(((0.01 * r) * static_cast<double>(days)) / 365);
    return floor < 0 ? 0 : floor;
}

namespace {

// A bound on how far a price p typed as the floor S - Xd, with
// Xd = X e^(-rt), lies from the floor worked out in doubles, in half units
// in the last place: reading S and p and the subtraction, one of S each
// (p and a floor above 0 lie below S); reading X, exp's own unit and the
// division, four of Xd, and one more for a floor below 0, at most Xd; the
// rate term ((0.01 r) n) / 365 takes five roundings, which exp turns into
// 5 |rt| of Xd. And a price typed to all its digits may land a unit either
// side: a unit of p more. Products taken so that nothing passes the
// largest number.
double floorRounding(double S, double Xd, double rt, double p) {
    const double ofX = Xd > 0 ? (calc::kUnitRoundoff * Xd) * (5 + 5 * std::fabs(rt)) : 0;
    return 3 * (calc::kUnitRoundoff * S) + ofX + DBL_EPSILON * std::fabs(p);
}

}  // namespace

FloorSide priceAgainstFloor(double S, double X, Int64 days, double r, double p) {
    const double rt = ((0.01 * r) * static_cast<double>(days)) / 365;
    const double Xd = X / std::exp(rt);
    const double floor = S - Xd;  // not cut at 0: the band is about this difference
    const bool nearFloor = std::isfinite(floor) && std::fabs(p - floor) <= floorRounding(S, Xd, rt, p);
    // At a rate of 0 or more, the walk from volatility 0 starts at S - X, at
    // or below the floor; at a negative rate the floor is the bottom.
    if (r >= 0) {
        if (p < (S - X) - floorRounding(S, X, 0, p)) return FloorSide::Below;
        return p <= floor || nearFloor ? FloorSide::AtFloor : FloorSide::Above;
    }
    if (nearFloor) return FloorSide::AtFloor;
    return p <= callFloor(S, X, days, r) ? FloorSide::Below : FloorSide::Above;
}

Verdict checkOption(const OptionInput& in) {
    const Int64 days = truncBox(in.days);
    if (in.stock <= 0) return {1, "The stock's price must be a positive number."};
    if (in.exercise <= 0) return {2, "Please choose a positive value for the option's exercise price."};
    if (days <= 0) return {3, "Please choose a positive value for the number of days until the option expires."};
    if (days > kMaxOptionDays)
        return {3, "Please choose at most 36,500 days until the option expires."};
    if (in.rate <= -100) return {4, "Please choose an interest rate that is larger than -100%."};
    if (in.solve == kSolveCall && in.volatility <= 0)
        return {5, "Please choose a positive value for the standard deviation."};
    if (in.solve == kSolveVolatility) {
        const double p = in.callPrice;
        if (p <= 0) return {6, "Please choose a positive value for the price of the option."};
        // No volatility gives a call worth the stock itself or more. At a
        // rate of 0 or more the walk starts from the stock price less the
        // exercise price and reaches no lower; at a negative rate every price
        // above the floor has its volatility. Each bound to within its
        // rounding.
        if (p >= in.stock) return {6, "The price of a call option must be less than the stock's price."};
        if (priceAgainstFloor(in.stock, in.exercise, days, in.rate, p) == FloorSide::Below)
            return {6, "Please choose a larger price of the call option."};
    }
    // The put discounts the exercise price with simple interest: a rate so
    // negative that it takes away all of it, or more, discounts nothing.
    if (!(1 + ((0.01 * in.rate) * static_cast<double>(days)) / 365 > 0))
        return {4, "Please choose a different interest rate or number of days."};
    return {};
}

double putValue(double S, double X, Int64 days, double r, double call) {
    const double n = static_cast<double>(days);
    const double discount = 1 + ((0.01 * r) * n) / 365;
    double P = X / discount + call - S;
    if (!std::isfinite(P)) {
        // The discounted exercise price alone can pass the largest number
        // while the put, less the stock, does not: the sum in long double,
        // the discount as (36500 + r n) / 36500 with r n split exactly in
        // two, since X / discount and S may all but cancel.
        const double rn = r * n, rnError = std::fma(r, n, -rn);
        const long double wideDiscount = ((36500.0L + rn) + rnError) / 36500;
        P = static_cast<double>(X / wideDiscount + call - S);
    }
    return P < 0 ? 0 : P;
}

bool impliedVolatility(double S, double X, Int64 days, double r, double p, double& s, double& hedge) {
    double step = 32;
    s = 0;
    // A negative rate puts the floor below S - X, the value at volatility 0:
    // walking from there, a price between the two would send the walk below
    // 0 for ever. The floor, the limit of the values above 0, continues them.
    const double floor = callFloor(S, X, days, r);
    const long double atZero = r < 0 ? floor : optionPrice(S, X, days, r, 0).value;
    // A price at the floor, to within the floor's rounding, has the
    // volatility 0: there the walk would read a miss of a unit or two in the
    // last place as a volatility, or as a price below every value.
    const bool atFloor = priceAgainstFloor(S, X, days, r, p) == FloorSide::AtFloor;
    // Each walk ends within a few steps of the answer, the first within
    // kMaxVolatility / 32 steps; the count only bounds what rounding might do.
    constexpr int kEvaluations = static_cast<int>(kMaxVolatility / 32) + 10000;
    int evaluations = 0;
    // The values compared in long double where the plain ones lost digits:
    // a price below the normal numbers is met as closely as any other.
    auto valueAt = [&](double x) -> long double {
        if (x <= 0) return atZero;
        long double wide = 0;
        priced(S, X, days, r, x, wide);
        return wide;
    };
    auto price = [&]() -> long double {
        ++evaluations;
        return valueAt(s);
    };
    // The volatility before the last step of the walk: the price lies
    // between the values at it and at s.
    double before = 0;
    bool met = false;  // a value equal to p
    while (!atFloor && step > 0.01) {
        long double value = price();
        if (value == p) {
            met = true;
            step = 0;
        } else if (p > value) {
            do {
                before = s;
                s += step;
                if (s > kMaxVolatility || evaluations > kEvaluations) return false;
                value = price();
            } while (p > value);
        } else {
            // Below 0 the value is that at 0, at most p: the walk down ends
            // there at the latest.
            do {
                before = s;
                s -= step;
                if (evaluations > kEvaluations) return false;
                value = price();
            } while (value > p);
        }
        step /= 2;
    }
    if (!std::isfinite(s)) return false;
    if (atFloor || (met && s <= 0)) {
        s = 0;
    } else if (!met) {
        // The value grows with the volatility: the price lies between the
        // values at the walk's last two volatilities (0 for one below it),
        // bisected to the root to neighbouring doubles.
        const double lo = std::max(std::min(before, s), 0.0), hi = std::max(std::max(before, s), 0.0);
        // The miss relative to the price, which keeps its digits as a
        // double also for prices below the normal numbers.
        const std::optional<double> root = roots::bisect(
            [&](double x) { return static_cast<double>((valueAt(x) - p) / p); }, [](double v) { return v == 0; },
            {.grid = {lo, hi}, .near = lo, .firstInBand = false});
        if (root) s = *root;
    }
    if (s > 0) {
        const CallValue v = optionPrice(S, X, days, r, s);
        hedge = v.hedge;
    } else {
        // Volatility 0: the hedge ratio as the volatility falls to 0 is 1,
        // 0 or 1/2 as the forward price of the stock lies above, below or
        // at the exercise price.
        const double a = logRatio(S, X) + ((0.01 * r) * static_cast<double>(days)) / 365;
        hedge = a > 0 ? 1 : (a < 0 ? 0 : 0.5);
    }
    return true;
}

Verdict optionValuation(const OptionInput& in, OptionResult& out) {
    Verdict c = checkOption(in);
    if (!c.accepted()) return c;

    OptionResult res;
    res.days = truncBox(in.days);
    if (in.solve == kSolveCall) {
        res.volatility = in.volatility;
        const CallValue v = optionPrice(in.stock, in.exercise, res.days, in.rate, res.volatility);
        res.call = v.value;
        res.hedge = v.hedge;
    } else {
        if (!impliedVolatility(in.stock, in.exercise, res.days, in.rate, in.callPrice, res.volatility, res.hedge))
            return {6, "Please choose a lower price of the call option."};
        res.call = in.callPrice;
    }
    res.put = putValue(in.stock, in.exercise, res.days, in.rate, res.call);
    if (!std::isfinite(res.call) || !std::isfinite(res.hedge) || !std::isfinite(res.volatility))
        return {4, "Please choose a different interest rate or number of days."};
    if (!std::isfinite(res.put))
        return {4, "Please choose a different interest rate or number of days."};
    out = res;
    return {};
}

}  // namespace stocks
