#include "calculators/timevalue/bond_values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "calculators/numeric/duration_side.h"
#include "calculators/numeric/geometric_sums.h"
#include "calculators/numeric/level_rate.h"
#include "calculators/numeric/rounding.h"
#include "calculators/numeric/scaled_level_rate.h"
#include "calculators/numeric/wide_range.h"
#include "calculators/timevalue/duration_figure.h"
#include "framework/text.h"
#include "screens/formatting.h"

namespace timevalue {

namespace {

// The flows' values at a yield as shares of the price, summed, with bounds
// on their rounding.
struct Shares {
    double sum = 0;       // the value over P
    double weighted = 0;  // each share times its period: the duration where the value is P
    double second = 0;    // each share times its period squared
    double sumError = 0;
    double weightedError = 0;
};

// Each flow's value over P at the yield whose growth factor a period is
// e^x, formed so that no product passes the range of the doubles on the
// way: the ratio of the flow's and the price's binary fractions, times e to
// the discount -t x (calc::exponential: whole powers of 2 taken exactly
// with the exponents, and a rest of at most half of ln 2). Its rounding is
// then that of the discount, a few units of the last place of t x (of ln(1 + y) when
// x is the logarithm of a yield taken as exact), which exp turns into a
// relative one, and a few more of the share itself. The coupons' shares,
// one ratio times e^(-t x) for t = 1, 2, ..., are summed in blocks of
// periods (calc::geometricSums, whose own rounding the bound takes in):
// summed one by one, 100,000 coupons took some 7 ms a value.
Shares sharesAt(double c, double M, Int64 n, double P, double x) {
    constexpr double u = calc::kUnitRoundoff;
    const calc::Scaled price = calc::asScaled(P);
    calc::CompensatedSum sum, weighted, second;
    double sumError = 0, weightedError = 0;
    // The last coupon and the maturation value are paid together: as one
    // flow where their sum is a double, so that a maturation value that
    // cancels the coupon leaves no rounding of two large shares behind.
    const double last = c + M;
    const bool together = std::isfinite(last);
    const Int64 coupons = together ? n - 1 : n;
    if (c != 0 && coupons > 0) {
        const double m = static_cast<double>(coupons);
        const calc::GeometricSums g = calc::geometricSums(x, 1, m);
        const calc::Scaled ratio = calc::over(calc::asScaled(c), price);
        auto shares = [&](double s) { return calc::value(calc::times(ratio, calc::scaledBy(s, g.exponent))); };
        const double plain = shares(g.plain), byPeriod = shares(g.t), bySquare = shares(g.t2);
        sum.add(plain);
        weighted.add(byPeriod);
        second.add(bySquare);
        // The shares all have the sign of c. x is off by 2u of itself (the
        // rounding of ln(1 + y)), and the sums by the roundings to a
        // double, the ratio, the product and the last, 4u.
        const double xError = 2 * u * std::fabs(x);
        // A bound passes the largest double where the next sum up does (the
        // shares times t^2 past it, the weighted sum not): then it is taken
        // in the sums' own units, a bound linear in them, and carried over
        // as the shares are, with a few units for that.
        auto bound = [&](double sums, double sumsByPeriod, double shared, double sharedByPeriod) {
            const double b = calc::geometricSumError(shared, sharedByPeriod, x, xError, 4 * u);
            if (std::isfinite(b)) return b;
            return (1 + 4 * u) * std::fabs(shares(calc::geometricSumError(sums, sumsByPeriod, x, xError, 4 * u)));
        };
        sumError += bound(g.plain, g.t, plain, byPeriod) + m * DBL_TRUE_MIN;
        weightedError += bound(g.t, g.t2, byPeriod, bySquare) + m * (m + 1) / 2 * DBL_TRUE_MIN;
    }
    auto add = [&](double flow, double t) {
        if (flow == 0) return;
        const double discount = -t * x;
        const double share =
            calc::value(calc::times(calc::over(calc::asScaled(flow), price), calc::exponential(discount)));
        const double error = std::fabs(share) * u * (3 * std::fabs(discount) + 6) + DBL_TRUE_MIN;
        sum.add(share);
        weighted.add(t * share);
        second.add(t * t * share);
        sumError += error;
        weightedError += t * error;
    };
    const double N = static_cast<double>(n);
    if (together) {
        add(last, N);
    } else {
        add(M, N);
    }
    return {sum.value(), weighted.value(), second.value(), sumError + 2 * u * sum.size,
            weightedError + 2 * u * weighted.size};
}

// Values worked out at most while bringing the flows' value to P.
constexpr int kRefineSteps = 60;

// From e^x, the growth factor of a yield near the one sought, the x at
// which the flows are worth P as closely as the rounding of their shares
// tells: Newton's method on the shares' sum, whose slope in x is minus the
// weighted sum, a step halved where it does not bring the sum closer to 1.
// Taken in x rather than in the yield, whose doubles near -100% are too
// sparse for it. `at` receives the shares there.
double growthWorthThePrice(double c, double M, Int64 n, double P, double x, Shares& at) {
    at = sharesAt(c, M, n, P, x);
    double step = 0;
    for (int k = 0; k < kRefineSteps; ++k) {
        const double miss = at.sum - 1;
        if (!(std::fabs(miss) > at.sumError)) break;
        if (step == 0) step = miss / at.weighted;
        const double next = x + step;
        if (!std::isfinite(next) || next == x) break;
        const Shares s = sharesAt(c, M, n, P, next);
        if (std::fabs(s.sum - 1) < std::fabs(miss)) {
            x = next, at = s, step = 0;
        } else {
            step /= 2;
        }
    }
    return x;
}

// A solved yield's value lies within this share of the price.
constexpr double kPriceTolerance = 1e-6;

// Whether growthWorthThePrice found the flows worth P: within the rounding
// of their sum, or within the tolerance of a solved yield where that is
// wider (Newton finds no closer x). A sum whose rounding passes a
// thousandth of it no longer tells where the value is P.
bool worthThePrice(const Shares& at, double tolerance) {
    return std::fabs(at.sum - 1) <= std::max(tolerance, at.sumError) && at.sumError <= 1e-3;
}

// Whether a duration can be shown in years with K coupons a year: a
// number, whose rounding keeps it among the durations it stands for or
// within half the last digit shown, and where those durations are not so
// far apart that not even their first two digits are told.
bool durationShown(const BondDuration& d, double K) {
    const double years = std::fabs(d.periods / K), error = d.error / K, spread = d.spread / K;
    const double digit = screens::shownHalfUnit(years, 2);
    return std::isfinite(years) && error <= std::max(spread, digit) && spread <= std::max(digit, 0.01 * years);
}

// ln DBL_MIN is -708.4: a power (1 + y)^-N down to e^-700 is a normal
// double also where N ln(1 + y) is off by the few units of its rounding
// (e^8 is 2,981 times), so that its own rounding is relative.
constexpr double kLowestNormalPower = -700;
// Two units of the smallest double: a product rounded among the subnormal
// doubles is off by at most one.
constexpr double kTwoSmallest = 2 * DBL_TRUE_MIN;

// An upper bound on the size of the plain sum's coupon terms,
// (j / P) c / (1 + y)^j as computed, from period `from` to N: twice that of
// the largest of their exact values, j (1 + y)^-j being largest at
// 1 / ln(1 + y) where it falls and at N where it grows, and two units of
// the smallest double, times the largest power, for the products that
// round among the subnormal doubles. Infinite where a power passes below
// the normal doubles, which would take those roundings further.
double couponTermsBound(double c, double P, double y, double from, double N) {
    const double lg = std::log(1 + y);
    if (N * lg < kLowestNormalPower) return INFINITY;
    const double top = lg > 0 ? std::clamp(1 / lg, from, N) : N;
    const double size = std::exp(std::log(std::fabs(c)) - std::log(std::fabs(P)) + std::log(top) - top * lg);
    return 2 * size + kTwoSmallest * (std::exp(-(lg > 0 ? from : N) * lg) + 1);
}

// How often the plain sum asks whether the rest of its terms can still
// change it: the bound costs five logarithms and exponentials, some 2% of
// 256 terms' powers, and the sum runs at most 255 terms past the point
// where the rest stops counting.
constexpr Int64 kBoundEvery = 256;

// The most coupon terms the plain sum adds, a power every one: 100,000
// coupons at 0.1% a year took some 68,000 (14 million instructions). Past
// it the duration is the shares' weighted sum at the yield, a few hundred
// exponentials whatever the count; as a sum of exponentials of x = ln(1 +
// y), which log1p gives to its last place, it is nearer the duration than
// powers of the double 1 + y, rounded by up to 2^-53 of itself and raised to
// the j-th power, leave the plain sum (j 2^-53 of each term).
constexpr Int64 kPlainTerms = 4096;

// How far apart, as a share of the flows' worth, the worths at two
// neighbouring yields may lie before the duration is taken where the flows
// are worth P rather than at the solved yield: n (ulp of y) / (1 + y), at
// most n 2^-52, some 2^-35, for yields above -50% a period.
constexpr double kSparseYields = 0x1p-32;

// Half the gap between |D| and the double below it: a term smaller than
// that leaves the sum D as it is, in either direction.
double unchangedBelow(double D) { return (std::fabs(D) - std::nextafter(std::fabs(D), 0.0)) / 2; }

// The duration of a solved yield, from e^x, the growth factor a period of a
// yield near it. A solved yield is one of those at which the flows are worth
// P within the tolerance. Over P the weighted sum moves little across them;
// over the flows' value it would move by the value's miss times the
// duration over the maturity, which is large where coupons and maturation
// value nearly cancel. A price among the subnormal doubles has too few
// digits for any yield to match it closely, and near -100% the yields
// themselves are too sparse. So the duration is taken where the flows are
// worth P exactly, and its spread is that of the weighted sum over the
// yields within the tolerance; not a number where no x near the one given
// brings the flows to P.
BondDuration durationWorthThePrice(double c, double M, Int64 n, double P, double x0, double tolerance) {
    Shares at;
    const double x = growthWorthThePrice(c, M, n, P, x0, at);
    if (!worthThePrice(at, tolerance)) return {NAN, 0, 0};
    // How far x may move while the sum moves by `by`: by over the sum's
    // slope, or where the slope vanishes (the value at its turning point),
    // from its curvature, the second sum.
    auto reach = [&](double by) {
        return std::min(by / std::fabs(at.weighted), std::sqrt(2 * by / std::fabs(at.second)));
    };
    // What is left of the miss is carried to where the sum is 1 along the
    // slope, where the slope tells the step: the weighted sum less the
    // second sum times it. The miss, and the sum's rounding, leave x
    // uncertain, and the weighted sum moves by the second sum times that.
    const double miss = at.sum - 1;
    double periods = at.weighted;
    if (std::fabs(miss / at.weighted) <= std::sqrt(2 * std::fabs(miss / at.second)))
        periods -= at.second * miss / at.weighted;
    const double error = at.weightedError + std::fabs(at.second) * reach(std::fabs(miss) + at.sumError);
    const double half = reach(tolerance);
    double spread = 0;
    for (double side : {-half, half}) {
        const Shares s = sharesAt(c, M, n, P, x + side);
        spread = std::max(spread, std::fabs(s.weighted - periods) + s.weightedError);
    }
    return {periods, error, spread};
}

// The duration from the flows' shares of the price, where the plain sum
// cannot be had or would cost too much (bondDuration): at a given yield the
// shares' weighted sum, over P as the plain sum; at a solved one, where the
// flows are worth P.
BondDuration durationFromShares(double c, double M, Int64 n, double P, double y, double tolerance) {
    if (tolerance == 0) {
        const Shares s = sharesAt(c, M, n, P, std::log1p(y));
        return {s.weighted, s.weightedError, 0};
    }
    return durationWorthThePrice(c, M, n, P, std::log1p(y), tolerance);
}

// The sign of the flows' worth less P as their shares tell it: 1 or -1
// where their rounding leaves it certain, else 0. A sum past the largest
// double has the sign of the share that passed it, which no other share
// brings back.
int worthSign(const Shares& s) {
    const double miss = s.sum - 1;
    if (std::isinf(miss)) return miss > 0 ? 1 : -1;
    if (!(std::fabs(miss) > s.sumError)) return 0;
    return miss > 0 ? 1 : -1;
}

// The sign of the shares' weighted sum, minus the slope of their sum in x,
// where its rounding leaves it certain, else 0.
int weightedSign(const Shares& s) {
    if (!(std::fabs(s.weighted) > s.weightedError)) return 0;
    return s.weighted > 0 ? 1 : -1;
}

// Bisection steps on x, some 60 of which take the widest bracket here to
// neighbouring doubles.
constexpr int kBisections = 200;

// Where the flows are worth P at a yield nearer -100% a period than any
// double above -1: the x = ln(1 + y), some number below ln 2^-53, at which
// they are. Towards -100% their worth grows past any size with the sign of
// what is paid at maturity (or of the coupon before it, where the last
// coupon and the maturation value cancel); where it has the other sign than
// the price at the nearest yield, an odd number of roots lies below it, and
// so one: a level stream's value turns at most once. Bisected on the sign
// of the shares' sum less 1 until the sums can no longer tell it. Nothing
// where the signs are not certain.
std::optional<double> growthBelowTheYields(double c, double M, Int64 n, double P) {
    const double N = static_cast<double>(n);
    const double end = c + M;
    const double paid = end != 0 ? end : (n >= 2 ? c : 0);
    if (paid == 0) return std::nullopt;
    const double lastPeriod = end != 0 ? N : N - 1;  // when it is paid
    const int far = paid > 0 ? 1 : -1;
    // At the nearest yield the sign comes from the logarithms: the shares of
    // many coupons at a growth that far below 1 pass the range even of the
    // sums' exponents, and take some 40 million instructions to say so. A
    // price above the worth there is some 2^(53 (n - 1)) times the flows, so
    // that the shares below are summed for a few dozen coupons at most.
    const double nearest = std::nextafter(-1.0, 0.0);
    if (calc::levelMissSign(c, M, N, P, nearest) != -far) return std::nullopt;
    auto sign = [&](double x) { return worthSign(sharesAt(c, M, n, P, x)); };
    double hi = std::log1p(nearest);
    // Below, the share of what is paid last, |paid| e^(-lastPeriod x) / P,
    // is at least 2, and the coupons' before it, at most |c| e^(-(lastPeriod
    // - 1) x) / (1 - e^x) / P, at most a quarter of it (2 (|c| / |paid|) e^x for x <= -ln
    // 2): the worth is past P on the far side. One below that takes in the
    // logarithms' rounding many times over. A sum c + M past the largest
    // double is at least the larger of the two.
    const double big = std::isfinite(paid) ? std::fabs(paid) : std::max(std::fabs(c), std::fabs(M));
    const double shareTwo = (std::log(big) - std::log(P) - std::log(2.0)) / lastPeriod;
    const double othersQuarter = -std::log(8.0) - (std::log(std::fabs(c)) - std::log(big));
    double lo = std::min({hi, shareTwo, othersQuarter, -std::log(2.0)}) - 1;
    if (sign(lo) != far) return std::nullopt;
    for (int k = 0; k < kBisections; ++k) {
        const double mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi) break;
        const Shares s = sharesAt(c, M, n, P, mid);
        if (std::isnan(s.sum)) return std::nullopt;
        const int at = worthSign(s);
        if (at == 0) return mid;
        (at == far ? lo : hi) = mid;
    }
    return lo + (hi - lo) / 2;
}

// Whether the flows are worth P somewhere above the yield whose growth a
// period is e^xTop, where their worth is below P and still rises (coupons
// and a maturation value that outweighs the last of them: the value rises
// from below every price near -100%, turns once and falls towards 0). It
// does where the value at its turn, the top, passes P. The turn is where
// the shares' weighted sum, minus the slope of their sum in x, changes sign,
// sought outward in doubling steps and bisected, in x, so that one past the
// largest double is found too; the search stops at a certain answer, where
// the sums can no longer tell the slope's sign, or where the value still
// rises, is below P, and the coupons alone, c e^-x / (1 - e^-x) over P, are
// worth less than half of it (a margin for that bound's own rounding): past
// that point the value is smaller than the coupons, and before it smaller
// than there. Only a certain "yes" counts.
bool worthReachesAbove(double c, double M, Int64 n, double P, double xTop) {
    auto reaches = [&](const Shares& s) { return worthSign(s) > 0; };
    double lo = xTop, hi = xTop;
    // The turn lies below x = 1,500: the coupons' weight, of at least
    // 2^-1074 each, outweighs n 2^1024 e^(-(n - 1) x) there.
    for (int k = 0;; ++k) {
        if (k > 11) return false;
        hi = xTop + std::ldexp(1.0, k);
        const Shares s = sharesAt(c, M, n, P, hi);
        if (reaches(s)) return true;
        const int slope = weightedSign(s);
        if (slope > 0) break;
        const double couponsOnly = std::exp(std::log(c) - std::log(P) - hi) / -std::expm1(-hi);
        if (slope < 0 && worthSign(s) < 0 && couponsOnly < 0.5) return false;
        if (slope < 0) lo = hi;
    }
    // Newton's steps on the weighted sum, whose slope in x is minus the
    // second sum, kept inside the bracket; one that leaves it, or would not
    // halve the last step, gives way to halving the bracket, by its
    // ratio where its ends lie orders apart (a turn near 0, of many coupons
    // a day, is then as quick to reach). Of 100,000 coupons each sum costs
    // some 600,000 instructions.
    auto halve = [&] { return hi > 4 * lo ? std::sqrt(lo * hi) : lo + (hi - lo) / 2; };
    double x = halve(), step = hi - lo;
    for (int k = 0; k < kBisections; ++k) {
        const Shares s = sharesAt(c, M, n, P, x);
        if (reaches(s)) return true;
        const int slope = weightedSign(s);
        if (slope == 0) return false;
        (slope < 0 ? lo : hi) = x;
        const double newton = x + s.weighted / s.second, before = step;
        const bool inside = newton > lo && newton < hi && std::fabs(newton - x) < before / 2;
        const double next = inside ? newton : halve();
        if (next <= lo || next >= hi) return false;
        step = std::fabs(next - x);
        x = next;
    }
    return false;
}

// Whether the price P has a yield above 10,000% a year and none up to it:
// then the yield is said to be larger than 10,000%. Where the maturation
// value is not negative the bond's value falls as the yield rises and stays
// above the coupons' worth: a price below their worth at 10,000% has its
// yield above it. A negative maturation value breaks that. Where the last
// coupon outweighs it, the value still falls, from beyond any price near
// -100%, towards 0, and the yield lies above 10,000% where the value there
// is still above the price. Where it outweighs the last coupon, the value
// rises from below any price near -100%, turns once and falls towards 0: a
// yield up to 10,000% gives the price where the value reaches it at its
// top, or at 10,000% where it still rises there (2 coupons of 400 and -800
// at maturity are worth 100 at 100%, and 3 at 0.76%); one above 10,000%
// only where it still rises there and its top, above, passes the price. A
// price no yield gives is for the solver to say.
bool yieldOnlyAboveTenThousandPercent(double P, double c, double M, double K, Int64 n) {
    const double N = static_cast<double>(n);
    if (!belowValueAtTenThousandPercent(P, c, K, N)) return false;
    if (M >= 0) return true;
    const double top = 100 / K;  // 10,000% a year, a period
    const double end = c + M;
    if (end > 0 || (end == 0 && N >= 2)) return calc::levelMissSign(c, M, N, P, top) > 0;
    // One coupon that M cancels or outweighs is worth 0, or less, at every
    // yield.
    if (N < 2) return false;
    // Falling at 10,000%, the value is below P above it wherever no yield up
    // to it gives P.
    if (!(calc::levelPriceSlope(c, M, N, top) > 0)) return false;
    return calc::levelMissSign(c, M, N, P, top) < 0 && worthReachesAbove(c, M, n, P, std::log1p(top));
}

// What the flows tell of the duration in years whatever their sizes. A
// single payment (a zero-coupon bond, or one coupon) is made at the
// maturity, or the first period, and the duration is that. Otherwise it is
// the maturity less each coupon's share of the worth times how much sooner
// it is paid: short of it where those shares are positive, past it where
// they are negative; and, where every flow has the worth's sign, past the
// first period too (12 coupons of 235.61 at 32 a year, bought for
// 1.75570113e242, last 0.375 years less 3e-22, which the doubles give as
// 0.375 and a unit above).
DurationFacts bondDurationFacts(double c, double M, Int64 n, double K, double worth) {
    const double N = static_cast<double>(n), last = c + M;
    DurationFacts f;
    if (c == 0 || n == 1) {
        f.exact = YearsRatio{N, K};
    } else if (last == 0 && n == 2) {
        f.exact = YearsRatio{1, K};
    } else if ((c > 0) == (worth > 0)) {
        f.below = YearsRatio{last == 0 ? N - 1 : N, K};
        if (last == 0 || (last > 0) == (c > 0)) f.above = YearsRatio{1, K};
    } else {
        f.above = YearsRatio{N, K};
    }
    return f;
}

// How far, in periods, a duration may lie from the one at the yield it
// stands for: the rounding of its sum (of the plain sum's terms, each off
// by some n + 6 units, their sum by n more, and the worth it is over by as
// much again; or the shares' own bounds), and how far the yield's own
// rounding moves it (the duration moves by the flows' spread in time, at
// most n times their size plus its square, per unit of x = ln(1 + y)): x
// off by a few units of itself where the yield is given, by the rounding
// of the flows' worth over their slope where it was solved.
double durationReach(const BondDuration& d, Int64 n, double y, bool solved) {
    constexpr double u = calc::kUnitRoundoff;
    const double N = static_cast<double>(n), D = std::fabs(d.periods);
    const double size = d.size > 0 ? d.size : D + d.error;
    const double rounding = d.size > 0 ? u * ((2 * N + 16) * size + (N + 16) * size * D + N * D) : d.error + d.spread;
    const double x = std::log1p(y);
    const double xError =
        solved ? (N + 8) * u * size / std::max(D, 1.0) : 4 * u * (std::fabs(y) / (1 + y) + std::fabs(x));
    return rounding + xError * (N * size + D * D);
}

}  // namespace

BondDuration bondDuration(double c, double M, Int64 n, double P, double y, double tolerance) {
    const double N = static_cast<double>(n);
    // Near -100% a period the yields that are doubles lie so far apart in
    // 1 + y that the flows' worth at a solved one can miss P by a share the
    // duration shows (20 coupons of 50 and 1,000 at maturity bought for
    // 1e300, 1 + y = 1.4e-15 a period: 6.83 years for 10.00). The duration
    // is then taken where the flows are worth P. Nearer 0 or above, one
    // step between yields moves the worth by less than n 2^-52 of itself.
    if (tolerance > 0 && N * (std::nextafter(y, HUGE_VAL) - y) / (1 + y) > kSparseYields)
        return durationFromShares(c, M, n, P, y, tolerance);
    // The plain sum: the maturation value's term, then each coupon's.
    const double power = y != 0 ? std::pow(1 + y, N) : 1;
    const double last = y != 0 ? (N / P) * M / power : N * M / P;
    auto term = [&](double j) { return y != 0 ? (j / P) * c / std::pow(1 + y, j) : j * c / P; };
    // A coupon among the subnormal doubles, or whose ratio to the price is,
    // keeps few digits in the plain sum, and every product with it takes
    // the processor's slow path (100,000 coupons took 5 ms). Where the plain
    // sum would stay a number, which the last coupon's term tells (none is
    // larger where the yield is 0 or negative, none larger than its
    // numerator where it is positive), the duration is formed from the shares of the price
    // instead, and stands as the plain sum would: at the yield where the
    // flows are worth P, or where that cannot be told (nearly cancelling
    // flows whose value moves by more than the tolerance from one x to the
    // next), at y itself.
    if (c != 0 && (std::fabs(c) < DBL_MIN || std::fabs(c / P) < DBL_MIN)) {
        const double largest = std::fabs(power <= 1 ? term(N) : (N / P) * c);
        if (std::isfinite(last) && power > 0 && std::fabs(last) + N * largest < DBL_MAX / 2) {
            const BondDuration d = durationFromShares(c, M, n, P, y, tolerance);
            if (!std::isnan(d.periods)) return {d.periods, 0, 0};
            return {sharesAt(c, M, n, P, std::log1p(y)).weighted, 0, 0};
        }
    }
    double D = last, size = std::fabs(last);
    // A sum past the range of the doubles stays there, and one beside which
    // every term still to come is too small to change it stays as it is: the
    // rest of the terms would change nothing. (Terms that fall below the
    // normal doubles take the slow path too: 100,000 coupons took 5 ms where
    // the maturation value alone tells the sum.) Where more terms than
    // kPlainTerms still count, the shares' sums take over.
    for (Int64 j = 1; j <= n && std::isfinite(D); ++j) {
        const double dj = static_cast<double>(j);
        if (j % kBoundEvery == 1 && couponTermsBound(c, P, y, dj, N) < unchangedBelow(D)) break;
        if (j > kPlainTerms && y != 0) return durationFromShares(c, M, n, P, y, 0);
        const double t = term(dj);
        D += t;
        size += std::fabs(t);
    }
    if (std::isfinite(D)) return {D, 0, 0, size};
    // A product on the way passed the largest double (flows or a price near
    // it, or one near the smallest): the flows' shares of the price formed
    // apart from their sizes.
    return durationFromShares(c, M, n, P, y, tolerance);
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
    // do not (tiny coupons at thousands of percent): c (1 + r)^i / r as
    // binary fractions and exponents, the 1 that growth subtracts from the
    // power counting for nothing there. 1 + r is the double b and the part d
    // of it that b leaves out, (1 + r)^i = b^i (1 + d / b)^i. A figure whose
    // rounding could change the cents shown is not a number.
    const double b = 1 + r, d = (1 - (b - r)) + (r - (b - (b - r)));
    const calc::Scaled power = calc::times(calc::power(b, di), calc::asScaled(std::exp(di * std::log1p(d / b))));
    const double apart = calc::value(calc::over(calc::times(calc::asScaled(c), power), calc::asScaled(r)));
    const double error = calc::powerError(b, di) + 8 * DBL_EPSILON;
    return std::fabs(apart) * error < screens::shownHalfUnit(apart, 2) ? apart : NAN;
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
    // The coupons grown can pass the largest double, or be too far out to
    // show their cents, where the rate at which the price grows into them
    // is an ordinary one (100,000 semi-annual coupons at 8.25% from row
    // 17,384 on): it is worked from their logarithm.
    if (!std::isfinite(T) && !std::isnan(bond_)) return realizedFromLogs(periods);
    double growth = std::pow(ratio, 1.0 / periods);
    // The ratio can pass the largest double, or vanish, where its i-th root
    // does not.
    if (T != 0 && (T > 0) == (P_ > 0) && (std::isinf(ratio) || ratio < DBL_MIN))
        growth = std::exp((std::log(std::fabs(T)) - std::log(std::fabs(P_))) / periods);
    return 100 * K_ * (growth - 1);
}

double BondReinvestment::realizedFromLogs(double periods) const {
    // The coupons grown, F = c ((1 + r)^i - 1) / r (c i at r = 0), have the
    // sign of c; the bond's price B, a double, moves their logarithm by
    // ln(1 + B / F), and a total of the other sign than the price has no
    // rate.
    const double lnCoupons =
        std::log(std::fabs(c_)) + (r_ == 0 ? std::log(periods)
                                           : calc::lnExpm1Size(periods * std::log1p(r_)) - std::log(std::fabs(r_)));
    const double sign = c_ > 0 ? 1 : -1;
    const double share = sign * (bond_ < 0 ? -1 : 1) * std::exp(std::log(std::fabs(bond_)) - lnCoupons);
    const double lnTotal = lnCoupons + std::log1p(share);
    if (!std::isfinite(lnTotal) || (sign > 0) != (P_ > 0)) return NAN;
    return 100 * K_ * std::expm1((lnTotal - std::log(std::fabs(P_))) / periods);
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
    if (solveFor == kSolveYield && yieldOnlyAboveTenThousandPercent(e.price, c, M, K, n))
        v = {3, "The yield to maturity is larger than 10,000%!"};
    if (solveFor == kSolvePrice) {
        const double yIn = 0.01 * e.yieldPercent / K;
        if (N * std::log(1 + yIn) > B) v = {5, "Please choose a smaller interest rate."};
        if (-N * std::log(1 + yIn) > B) v = {5, "Please choose a larger yield to maturity."};
    }
    if (!v.accepted()) return v;

    double y = 0;
    double P = 0;
    // What the flows are worth at the yield: the price, but for its rounding
    // to cents where it is solved. The duration and the reinvestment table
    // weigh the flows by it, so that their weights add up to one however
    // small the bond.
    double worth = 0;
    // A root that shows as 0.00% where the yield is taken at 0, and the
    // flows at the scale it was found at (below).
    double rootNearZero = NAN;
    // A root nearer -100% a period than any yield that is a double: its
    // x = ln(1 + y).
    std::optional<double> below;
    calc::ScaledStream flows{c, M, 0, 0};
    if (solveFor == kSolvePrice) {
        y = 0.01 * e.yieldPercent / K;
        worth = calc::levelPrice(c, M, N, y);
        P = y == 0 ? 0.01 * Round(100 * c * N + 100 * M) : toCents(worth);
        // 100 times the price, or n c, can pass the largest double where the
        // price does not; a price that large has no cents.
        if (!std::isfinite(P)) P = toCents(worth);
        // Flows worth less than half a cent, either way: $0.00, no sign.
        if (P == 0) P = 0;
    } else {
        P = worth = e.price;
        // Newton from a par-like first guess; the solver falls back to
        // bisection where Newton leaves the range or stalls. A price near
        // the smallest doubles is searched in units of itself, a power of
        // two, which changes no yield: there the coupons' worths keep the
        // digits they lose among the subnormal doubles.
        flows = calc::keepingDigits({c, M, P, 0});
        const double cs = flows.payment, Ms = flows.last, Ps = flows.target;
        const double y0 = (cs + (Ms - Ps) / (K * N)) / (0.5 * Ps + 0.5 * Ms);
        const std::optional<double> solved = calc::levelRate(cs, Ms, N, Ps, kPriceTolerance * std::fabs(Ps), y0);
        // A price within 0.0001 of the undiscounted sum is taken at a yield
        // of 0, where the root shows as 0.00% too. A small bond can be that
        // close to its sum at a yield that shows (0.00091 for 0.001 in a
        // year is 9.89%): the root then; or where no yield gives the price
        // (amounts among the subnormal doubles), at none.
        const bool atZero = std::fabs(P - N * c - M) < 0.0001 && solved &&
                            std::fabs(100 * *solved * K) < screens::shownHalfUnit(0, 2);
        if (!atZero) {
            if (!solved) below = growthBelowTheYields(c, M, n, P);
            if (below) {
                y = std::expm1(*below);
            } else {
                if (!solved || !std::isfinite(100 * *solved * K))
                    return {6, "No yield to maturity gives this price; please choose another."};
                y = *solved;
            }
        }
        // At a yield of 0 the flows are worth n c + M: where that is not the
        // price, the root is not 0.
        if (atZero && calc::levelPrice(cs, Ms, N, 0) != Ps) rootNearZero = *solved;
        // A price among the subnormal doubles has fewer digits than the
        // solver's tolerance asks for: the yield is taken on to where the
        // flows are worth P, where that tells the yield to its hundredth of
        // a percent; elsewhere the duration below decides.
        if (P < DBL_MIN && !below) {
            Shares at;
            const double x = growthWorthThePrice(c, M, n, P, std::log1p(y), at);
            const double told = 100 * K * std::exp(x) * (std::fabs(at.sum - 1) + at.sumError) / std::fabs(at.weighted);
            if (worthThePrice(at, kPriceTolerance) && told <= 0.005) y = std::expm1(x);
        }
    }

    // Flows worth nothing leave the duration (a sum over their worth)
    // undefined: a yield so high that every payment vanishes, or coupons
    // that the maturation value cancels. Flows worth more than the largest
    // double have no duration either (it would come out as 0). A price that
    // shows as $0.00 still has one (276 monthly coupons of 0 and 1 at
    // maturity are worth 0.0005 at 33.51%: 23 years).
    if (worth == 0) return {5, "Please choose a smaller yield to maturity."};
    if (!std::isfinite(worth)) return {5, "Please choose a larger yield to maturity."};
    const double tolerance = solveFor == kSolveYield ? kPriceTolerance : 0;
    BondDuration D = below ? durationWorthThePrice(c, M, n, worth, *below, tolerance)
                           : bondDuration(c, M, n, worth, y, tolerance);
    // Taken at a yield of 0 that is not the root, the duration is the
    // flows' weighted sum over a price they are not worth there; it stands
    // only where it shows as the one at the root (100,000 quarterly coupons
    // of -5e-324 and 1.05926e-303 at maturity for 8.44994e-304 showed
    // 31,339.28 years, not 25,000.00). That one is worked out at the scale
    // where the root was found: there no product passes the ends of the
    // doubles, and the plain sum needs no search of the yields near it.
    if (y == 0 && !std::isnan(rootNearZero)) {
        const BondDuration atRoot = bondDuration(flows.payment, flows.last, n, flows.target, rootNearZero, tolerance);
        if (!durationShown(D, K) || !durationAtZeroStands(D.periods / K, atRoot.periods / K)) D = atRoot;
    }
    // Coupons and a maturation value of opposite signs can nearly cancel in
    // the price; the duration, their weighted sum over it, then passes the
    // largest double, or is not told by the sums from logarithms.
    if (!durationShown(D, K))
        return solveFor == kSolvePrice ? Verdict{5, "Please choose a larger yield to maturity."}
                                       : Verdict{6, "This bond has no duration at this price; please choose another."};
    // Where an edge between two figures lies within the duration's
    // rounding, the exact yield decides (the given one, or the root).
    const DurationSide side = [&](YearsRatio q) {
        const calc::YearsEdge edge{q.a, q.b, K};
        if (solveFor == kSolvePrice) return calc::durationSideAtYield(c, M, n, e.yieldPercent, edge);
        return calc::durationSideAtPrice(c, M, n, P, below ? *below : std::log1p(y), edge);
    };
    const double years = shownDuration(D.periods / K, durationReach(D, n, y, tolerance > 0) / K,
                                       bondDurationFacts(c, M, n, K, worth), side);
    out = {P, worth, 100 * y * K, years};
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
