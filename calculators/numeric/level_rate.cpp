#include "calculators/numeric/level_rate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "calculators/numeric/level_rate_far.h"
#include "calculators/numeric/root_finder.h"
#include "calculators/numeric/rounding.h"
#include "calculators/numeric/wide_range.h"

namespace calc {

namespace {

// How near a root the searches' own rates must lie where they are not
// within the tolerance: far finer than any figure shows.
constexpr double kNearby = 0x1p-36;

// In v = 1 / (1 + r) the slope of the value is v^(n-1) times
// c (sum over j < n of j v^(j-n)) + n (c + m), a sum that moves one way as v
// grows, from c's sign at v = 0 to that of c + m as v grows without bound.
// So the value turns at most once, and only when those two signs differ.
bool mayTurn(double c, double m, double n) {
    // By their signs: the product of two amounts near the smallest doubles
    // is 0, of two near the largest infinite.
    const double end = c + m;
    return n >= 2 && c != 0 && end != 0 && (c < 0) != (end < 0);
}

// What a walk of roots::bisect makes of a value: in the band (0), below
// it (-1) or above it (1); kNoNumber bridges nothing.
constexpr int kNoNumber = 2;
int walkState(double v, const std::function<bool(double)>& inBand) {
    if (std::isnan(v)) return kNoNumber;
    if (inBand(v)) return 0;
    return v < 0 ? -1 : 1;
}

// Marks the points of grid[lo..hi] among which a walk can find its answer,
// where g moves one way over them: its states then run from the first
// point's through the band to the last point's, so that every point in
// the band and every change of sign lies from the last point in the first
// state to the first point in the last; the points outside are alike, and
// no answer lies among them. Halving finds the two, some 2 log2(hi - lo)
// values in place of all. False where a value is not a number (which the
// walk treats apart), where the whole stretch lies in the band, or where
// the values met do not move the `way` they must (up 1, down -1, either 0:
// a turn misplaced by a slope that lost its digits, say): the walk then
// takes every point. Besides the ends and the halvings, the values at a few
// points spread over the stretch and next to either end test that way.
bool markOneWay(const std::vector<double>& grid, std::size_t lo, std::size_t hi, int way, bool byValue,
                const std::function<double(double)>& g, const std::function<bool(double)>& inBand,
                std::vector<char>& keep) {
    // The values met, or their states where only those move one way.
    std::vector<std::pair<std::size_t, double>> met;
    auto state = [&](std::size_t i) {
        const double v = g(grid[i]);
        const int at = walkState(v, inBand);
        met.emplace_back(i, byValue ? v : at);
        return at;
    };
    const int first = state(lo), last = state(hi);
    if (first == kNoNumber || last == kNoNumber || (first == 0 && last == 0)) return false;
    constexpr std::size_t kSpread = 8;
    if (hi - lo >= 3 && (state(lo + 1) == kNoNumber || state(hi - 1) == kNoNumber)) return false;
    for (std::size_t k = 1; k < kSpread && hi - lo > 2 * kSpread; ++k)
        if (state(lo + (hi - lo) * k / kSpread) == kNoNumber) return false;
    keep[lo] = keep[hi] = 1;
    // Halves below < above down to two neighbours, below staying where
    // belowSide(state) holds; false at a value that is not a number.
    auto halve = [&](std::size_t& below, std::size_t& above, auto belowSide) {
        while (above - below > 1) {
            const std::size_t mid = below + (above - below) / 2;
            const int at = state(mid);
            if (at == kNoNumber) return false;
            (belowSide(at) ? below : above) = mid;
        }
        return true;
    };
    std::size_t from = lo, to = hi;
    if (first != last) {
        // The last point in the first state (where that is the band, the
        // run of the band starts at lo), then the first in the last state.
        if (first != 0) {
            std::size_t below = lo, above = hi;
            if (!halve(below, above, [&](int at) { return at == first; })) return false;
            from = below;
        }
        if (last != 0) {
            std::size_t below = from, above = hi;
            if (!halve(below, above, [&](int at) { return at != last; })) return false;
            to = above;
        }
    }
    std::sort(met.begin(), met.end());
    bool rises = true, falls = true;
    for (std::size_t i = 1; i < met.size(); ++i) {
        rises = rises && met[i].second >= met[i - 1].second;
        falls = falls && met[i].second <= met[i - 1].second;
    }
    if (!(way > 0 ? rises : way < 0 ? falls : rises || falls)) return false;
    if (first != last)
        std::fill(keep.begin() + static_cast<std::ptrdiff_t>(from), keep.begin() + static_cast<std::ptrdiff_t>(to) + 1,
                  1);
    return true;
}

// The points of grid among which a walk of roots::bisect over all of it
// finds its answer, for a g that moves one way on either side of `turn`
// (over the whole grid without one): up below the turn where `way` is 1,
// down where it is -1, and the other way above it; either way where it is
// 0. The same answer, found from a few dozen values instead of every point:
// the points left out change neither the candidates nor their distances
// from the walk's start. Nothing where a stretch cannot be so thinned: the
// walk then takes the whole grid. byValue: g's values move so, not only
// their states (a slope's sign moves one way, its size need not).
std::optional<std::vector<double>> pointsThatCount(const std::vector<double>& grid,
                                                   const std::function<double(double)>& g,
                                                   const std::function<bool(double)>& inBand,
                                                   std::optional<double> turn, int way, bool byValue = true) {
    // A short grid costs no more walked whole.
    constexpr std::size_t kShort = 16;
    const std::size_t n = grid.size();
    if (n < kShort) return std::nullopt;
    std::vector<char> keep(n, 0);
    // Stretches either side of the turn: up to the last point at or below
    // it, and from the first at or above it.
    std::size_t upTo = n - 1, from = 0;
    if (turn) {
        from = static_cast<std::size_t>(std::lower_bound(grid.begin(), grid.end(), *turn) - grid.begin());
        const std::size_t past =
            static_cast<std::size_t>(std::upper_bound(grid.begin(), grid.end(), *turn) - grid.begin());
        if (from == n || past == 0) from = 0;  // the turn lies outside: one stretch
        else upTo = past - 1;
    }
    if (from == 0) upTo = n - 1;
    if (!markOneWay(grid, 0, upTo, from == 0 ? 0 : way, byValue, g, inBand, keep)) return std::nullopt;
    if (from > 0 && !markOneWay(grid, from, n - 1, -way, byValue, g, inBand, keep)) return std::nullopt;
    std::vector<double> kept;
    for (std::size_t i = 0; i < n; ++i)
        if (keep[i]) kept.push_back(grid[i]);
    return kept;
}

// What the slope at r is made of: u = ln(1 + r), the payments' weight and
// the final sum's power (1 + r)^-n. The slope is -(c weighted + n m power)
// over 1 + r.
struct SlopeParts {
    double u = 0, weighted = 0, power = 0;
};
SlopeParts slopeParts(double n, double r) {
    const double u = std::log1p(r);
    // Sum over j = 1..n of j (1 + r)^-j, the weight of the payments in the
    // slope. Where n u is tiny the closed form loses its digits to
    // cancellation; its power series in u is exact there.
    double weighted;
    if (std::fabs(u) * (n + 1) < 1e-4) {
        const double s1 = n * (n + 1) / 2;
        const double s2 = n * (n + 1) * (2 * n + 1) / 6;
        const double s3 = s1 * s1;
        const double s4 = n * (n + 1) * (2 * n + 1) * (3 * n * n + 3 * n - 1) / 30;
        weighted = s1 - u * s2 + u * u * s3 / 2 - u * u * u * s4 / 6;
    } else {
        const double disc = std::exp(-n * u);  // (1 + r)^-n
        const double annuity = -std::expm1(-n * u) / r;
        // sum j v^j = (a(r) - n v^(n+1)) (1 + r) / r with v = 1 / (1 + r)
        weighted = (annuity - n * disc / (1 + r)) * (1 + r) / r;
    }
    return {u, weighted, std::exp(-n * u)};
}

// The way the value moves from -100% up to its turn: up where the payments
// are positive (it rises from minus what is paid at the end, past any size,
// to its top), down where they are negative; 0 where it does not turn.
int firstWay(double c, double m, double n) {
    if (!mayTurn(c, m, n)) return 0;
    return c > 0 ? 1 : -1;
}

// Where the value turns, its slope's one change of sign over the grid,
// nearest `near`. Past the largest double the slope is an infinity of its
// own sign.
std::optional<double> turnOn(double c, double m, double n, const std::vector<double>& grid, double near,
                             bool farRange = false) {
    // Only the slope's sign counts here. Past 2^64 a period (farRange),
    // where the final sum's power falls below the normal doubles it has lost
    // its digits, or all of them, while n m times it need not have (a final
    // sum of 1e300 beside payments of 1e25 turns near 1e174 a period); and
    // past 1e150 a period the division by 1 + r can take the slope's size
    // there too. Then the sign is that of the larger of c weighted and
    // n m power, compared by their logarithms. Below 2^64 the slope as it is,
    // which the searches there have always taken.
    auto slope = [&](double x) {
        const double s = levelPriceSlope(c, m, n, x);
        if (!farRange) return s;
        const SlopeParts p = slopeParts(n, x);
        if (!(p.power < DBL_MIN)) {
            // A slope of 0 whose parts do not cancel has only passed below
            // the smallest double.
            const double inGrowth = -(c * p.weighted + n * m * p.power);
            return s != 0 || !(inGrowth != 0) ? s : std::copysign(DBL_TRUE_MIN, inGrowth);
        }
        if (!(p.weighted > 0) || c == 0 || m == 0) return s;
        const double lnPaid = std::log(std::fabs(c)) + std::log(p.weighted);
        const double lnLast = std::log(std::fabs(m)) + std::log(n) - n * p.u;
        if (std::isnan(lnPaid) || std::isnan(lnLast) || lnPaid == lnLast) return s;
        return std::copysign(DBL_TRUE_MIN, -(lnPaid > lnLast ? c : m));
    };
    auto flat = [](double v) { return v == 0; };
    // The slope changes sign once, from c's to the other: only the points
    // where it does count.
    const std::vector<double> points =
        pointsThatCount(grid, slope, flat, std::nullopt, c > 0 ? -1 : 1, false).value_or(grid);
    return roots::bisect(slope, flat, {.grid = points, .near = near, .firstInBand = false});
}

// Adds the value's turning point t (where it has one, nearest `near`) to
// the grid where it lies inside a step whose ends miss on the same side and
// t misses on the other: the two rates of that step, one either side of t,
// then show. Every other step is left as it is, so a rate seen before is
// found by the same bisection. Returns t, where the value turns on the
// grid: on either side of it the value moves one way.
std::optional<double> splitAtTurn(std::vector<double>& grid, double c, double m, double n, double near,
                                  const std::function<double(double)>& miss,
                                  const std::function<bool(double)>& within, bool farRange = false) {
    if (!mayTurn(c, m, n)) return std::nullopt;
    const std::optional<double> turn = turnOn(c, m, n, grid, near, farRange);
    if (!turn) return turn;
    const double t = *turn;
    const auto above = std::upper_bound(grid.begin(), grid.end(), t);
    if (above == grid.begin() || above == grid.end() || *(above - 1) == t) return turn;
    const double a = miss(*(above - 1)), b = miss(*above), at = miss(t);
    if (std::isnan(a) || std::isnan(b) || std::isnan(at) || (a < 0) != (b < 0)) return turn;
    if (within(at) || (at < 0) != (a < 0)) grid.insert(above, t);
    return turn;
}

// A signed quantity sign e^lg, its log known to within err; sign 0 where
// the sign itself is not certain, and then e^lg bounds the size.
struct LogPart {
    double sign = 0;
    double lg = -HUGE_VAL;
    double err = 0;
};

// a + b, given the gap a.lg - b.lg formed without cancelling and a bound
// gapErr on how far it is off. The sign of the sum is certain only where
// no gap within gapErr of the one given could change it.
LogPart addParts(const LogPart& a, const LogPart& b, double gap, double gapErr) {
    if (a.lg == -HUGE_VAL) return b;
    if (b.lg == -HUGE_VAL) return a;
    const LogPart& big = gap >= 0 ? a : b;
    const double apart = -std::fabs(gap);
    // Of one sign: the sum is the larger part times 1 + e^-|gap|, its log
    // the larger one's plus log1p(e^-|gap|), whose slope in the gap is
    // e^-|gap| / (1 + e^-|gap|): below e^-(|gap| - gapErr) over the gaps
    // within gapErr, and below 1.
    if (a.sign != 0 && a.sign == b.sign)
        return {big.sign, big.lg + std::log1p(std::exp(apart)),
                big.err + gapErr * std::min(1.0, std::exp(apart + gapErr))};
    if (a.sign == 0 || b.sign == 0) {
        // A part of unknown sign whose size is at most e^(its lg) leaves
        // the other's sign where it is certainly the smaller, e^below of it
        // at most: the sum is the other times 1 + s for some |s| <= e^below,
        // its log within -log1p(-e^below) of the other's.
        const LogPart& known = a.sign == 0 ? b : a;
        const double below = (a.sign == 0 ? gap : -gap) + gapErr;
        if (known.sign != 0 && below < 0) return {known.sign, known.lg, known.err - std::log1p(-std::exp(below))};
        return {0, big.lg + big.err + std::log1p(std::exp(apart)), 0};
    }
    // Opposite signs within the gap's rounding: the sign is not certain, but
    // what is left after they cancel, the larger part times 1 - e^-g for
    // the true gap g <= |gap| + gapErr, is at most that share of it, since
    // 1 - e^-g <= min(g, 1): so a target beyond the parts' rounding is
    // certainly missed.
    if (std::fabs(gap) <= gapErr)
        return {0, std::max(a.lg + a.err, b.lg + b.err) + std::min(0.0, std::log(std::fabs(gap) + gapErr)), 0};
    // Else the larger part's sign, times 1 - e^-|gap|. That share falls as
    // the gap closes, so the most it can be off by is the fall from |gap| to
    // |gap| - gapErr.
    const double share = std::log(-std::expm1(apart));
    return {big.sign, big.lg + share, big.err + share - std::log(-std::expm1(apart + gapErr))};
}

// copysign(e^p, a) + copysign(e^q, b): two parts given by the logarithms
// of their sizes and by numbers of their signs (0 for a part that is
// absent), added as addParts adds them, their logs taken as exact. gap is
// p - q, formed by the caller without cancelling: where p and q are both
// huge (powers over billions of periods), their own difference would have
// lost the digits that decide where the parts cancel. The sum keeps its
// sign also where its size passes the largest double.
double sumFromLogs(double p, double a, double q, double b, double gap) {
    auto part = [](double lg, double sign) { return sign == 0 ? LogPart{} : LogPart{sign < 0 ? -1.0 : 1.0, lg, 0}; };
    const LogPart sum = addParts(part(p, a), part(q, b), gap, 0);
    // Two parts that cancel exactly leave 0, with the first one's sign.
    if (sum.sign == 0) return a == 0 ? 0 : std::copysign(0.0, a);
    return std::copysign(std::exp(sum.lg), sum.sign);
}

// How far each log judgeMiss assembles may be off, per unit of the sizes
// of the logs summed into it, plus 1 for the rounding of their arguments.
// In units of kUnitRoundoff, taking log, log1p and expm1 to within a unit
// in the last place (2 units of the exact value at their computed
// argument):
// - an argument off by a share d moves its log by d. The arguments are off
//   by 4 units at most: c + m once; k ln(1 + r) by log1p, the product and
//   k = n - 1 (for n past 2^53).
// - ln |e^x - 1| moves by d x / (1 - e^-x), at most d (1 + max(x, 0)); for
//   x > 0 it is x + ln(1 - e^-x) with x <= |ln |e^x - 1|| + 1. With the
//   rounding of expm1, of the log and of that sum, lnExpm1Size is off by at
//   most 9 units of its size plus 12.
// - For a difference of two logs d = a - b, with a off by 9 units of its
//   size and b by 2: 9 |a| + 2 |b| <= 20 max(|d|, min(|a|, |b|)), the size
//   differenceSize takes.
// So ln a_k(r) = ln |e^-ku - 1| - ln |r| is off by 21 units of its size
// (one more for the subtraction) plus 12; ln |c| + ln a_k(r) by 3 units of
// |ln |c||, 22 of that size and 12; the value's gap, with ln |c + m| and the
// shift (n - k) ln(1 + r), by at most 25 units of the sum of the sizes and
// 1; the last payment's and the target's logs, of fewer terms, by less. The
// rest of the 32 takes in the one or two roundings of the gaps and shares
// that addParts forms from them, and the products of these small errors,
// which the counts above leave out.
// Measured against mpmath (3,000 bits) on 5,400 streams (ordinary ones,
// rates near 0%, 10^15 payments, rates near -100% and up to 10^300,
// amounts near either end of the doubles), the logs came within 8% of this
// bound; of 12,326 judgements of a sign or of the tolerance there, none
// changes until the bound is cut 32-fold (then 257 go wrong, and
// LevelMissSign.PartsThatCancelNearZeroPercent fails). No case found tells
// a bound 16 times too small.
constexpr double kLogRounding = 32 * kUnitRoundoff;

// The size of d = a - b that bounds its rounding where a and b are logs
// each off by a share of their own sizes: |a| + |b| <= |d| + 2 min(|a|, |b|),
// at most three times the larger of |d| and min(|a|, |b|). Two huge logs
// that nearly cancel (ku near 0 and r among the small doubles) are then
// still off by only a share of the smaller.
double differenceSize(double d, double a, double b) {
    return std::max(std::fabs(d), std::min(std::fabs(a), std::fabs(b)));
}

struct Miss {
    int sign = 0;          // of levelPrice - target, where certain
    bool outside = false;  // certainly further than tol from the target
};

// levelPrice(c, m, n, r) - target judged from the logarithms of its three
// parts, the payments before the last, the last payment with the final sum,
// and -target, with the gap between the first two formed from ln(1 + r)
// itself so that parts past the largest double still cancel to the digits
// they have, and each log's bound kLogRounding times its sizes.
Miss judgeMiss(double c, double m, double n, double target, double tol, double r) {
    const double eps = kLogRounding;
    // The last payment and the final sum are paid together, as one sum
    // where theirs is a double (and n - 1 is a double of its own): a final
    // sum that cancels the last payment then leaves no rounding of two large
    // parts behind, however large they grow near -100%.
    const bool together = m != 0 && std::isfinite(c + m) && n >= 1 && n - 1 != n;
    const double k = together ? n - 1 : n, end = together ? c + m : m;
    const double u = std::log1p(r), ku = k * u, nu = n * u;
    const double lnR = std::log(std::fabs(r));
    // ln a_k(r), the k payments' part per unit, and that over the power of
    // the part paid at the end, ln a_k(r) + n ln(1 + r). Near r = 0 each is
    // the small difference of two large logs, rounded as those are.
    const double down = ku == 0 ? 0 : lnExpm1Size(-ku), up = ku == 0 ? 0 : lnExpm1Size(ku);
    const double lnA = ku == 0 ? std::log(k) : down - lnR;
    const double lnOut = (ku == 0 ? std::log(k) : up - lnR) + (n - k) * u;
    // Among the subnormal doubles k ln(1 + r) keeps its digits only to half
    // a unit of the smallest one, a share DBL_TRUE_MIN / (2 |ku|) of it that
    // moves both logs by as much: twice that, to be safe.
    const double kept = ku == 0 ? 0 : DBL_TRUE_MIN / std::fabs(ku);
    const double sizeA = ku == 0 ? std::fabs(lnA) : differenceSize(lnA, down, lnR);
    // lnOut is up - lnR shifted by (n - k) ln(1 + r), whose size adds.
    const double sizeOut = (ku == 0 ? std::fabs(lnOut) : differenceSize(lnOut, up, lnR)) + std::fabs((n - k) * u);
    const double lc = std::log(std::fabs(c)), le = std::log(std::fabs(end));
    const LogPart pay = c == 0 || k == 0
                            ? LogPart{}
                            : LogPart{c < 0 ? -1.0 : 1.0, lc + lnA, eps * (std::fabs(lc) + sizeA + 1) + kept};
    const LogPart last =
        end == 0 ? LogPart{} : LogPart{end < 0 ? -1.0 : 1.0, le - nu, eps * (std::fabs(le) + std::fabs(nu) + 1)};
    const LogPart value =
        addParts(pay, last, lc - le + lnOut, eps * (std::fabs(lc) + std::fabs(le) + sizeOut + 1) + kept);
    const double lt = std::log(std::fabs(target));
    const LogPart less = target == 0 ? LogPart{} : LogPart{target < 0 ? 1.0 : -1.0, lt, eps * (std::fabs(lt) + 1)};
    const LogPart total = addParts(value, less, value.lg - less.lg, value.err + less.err);
    Miss out;
    out.sign = static_cast<int>(total.sign);
    out.outside = total.sign != 0 && total.lg - total.err > std::log(tol);
    return out;
}

// An upper bound, at every rate, on the value of n payments c > 0 whose last
// comes with a final sum that outweighs it, c + m = -k < 0, in units of c;
// infinite where it finds none. In v = 1 / (1 + r) = e^-x the value is
// c (v + ... + v^(n-1)) - k v^n:
// - at v >= 1 (x <= 0) at most v^(n-1) (c (n - 1) - k v), not above 0
//   where k >= c (n - 1), the only case bounded here;
// - at v < 1 the payments before the last are worth at most
//   c min(n - 1, 1 / (e^x - 1)), and the last takes k e^(-n x); both fall
//   as x grows, so that over x' <= x <= x'' the value is at most
//   c min(n - 1, 1 / (e^x' - 1)) - k e^(-n x''). The steps run from x = 512
//   (past which the payments are worth less than e^-512 c, still a normal
//   double) down by quarters of a doubling to 2^-100, then to 0: some 440
//   exponentials whatever n.
// Each step's bound is raised for its roundings: the payments' part by 4
// units of 2^-53, and k e^(-n x) is lowered by 8 units of the sizes of the
// logs and of n x it comes from.
constexpr double kTopX = 512;
constexpr int kCeilingSteps = 4 * (9 + 100);  // 512 = 2^9 down to 2^-100
double valueCeiling(double c, double k, double n) {
    // An infinite final sum takes all the value at every rate.
    if (std::isinf(k)) return -HUGE_VAL;
    const double lnC = std::log(c), lnK = std::log(k), lnRatio = lnK - lnC;
    const double logsRounding = 8 * kUnitRoundoff * (std::fabs(lnK) + std::fabs(lnC) + 1);
    // k >= c (n - 1) beyond the rounding of both sides' logs.
    const double lnCount = std::log(n - 1);
    if (!(lnRatio - logsRounding - 2 * kUnitRoundoff * (lnCount + 1) > lnCount)) return HUGE_VAL;
    // The steps' ends and what the payments before the last are worth at
    // each, in units of c, the same for every stream.
    struct Step {
        double x, paid;
    };
    static const std::vector<Step> steps = [] {
        std::vector<Step> st;
        for (int i = 1; i <= kCeilingSteps; ++i) {
            const double next = i < kCeilingSteps ? std::ldexp(std::exp2(-i / 4.0), 9) : 0;
            st.push_back({next, next == 0 ? HUGE_VAL : 1 / std::expm1(next)});
        }
        return st;
    }();
    // e^y is 0 in doubles below half the smallest one, e^-745.1.
    constexpr double kNoneLeft = -746;
    const double allPaid = (n - 1) * (1 + 4 * kUnitRoundoff);
    double most = 1 / std::expm1(kTopX) * (1 + 4 * kUnitRoundoff);
    double x = kTopX;
    for (const Step& step : steps) {
        const double paid = std::min(n - 1, step.paid) * (1 + 4 * kUnitRoundoff);
        const double share = 1 - logsRounding - 8 * kUnitRoundoff * n * x;
        const double power = lnRatio - n * x;
        const double taken = share > 0 && power >= kNoneLeft ? std::exp(power) * share : 0;
        most = std::max(most, paid - taken);
        // What is taken only grows from here, and no step pays more than
        // all the payments: no later step can raise the bound above 0 < most.
        if (taken >= allPaid) break;
        x = step.x;
    }
    return most;
}

// Whether bounds on the value's parts alone keep it off the band around the
// target at every rate above -100%, so that no search need look for one.
// For a whole number n of payments, those before the last are worth
// c (a(r) - (1 + r)^-n), of c's sign, the last with the final sum
// (c + m) (1 + r)^-n: where neither part has the target's sign, the value
// cannot reach it. Nor where the final sum outweighs the last payment so
// that even the value's top, bounded twice over, stays short of a positive
// target (a penalty near the largest double). Both need a whole count: 1.5
// payments of 1 with -1 at the end are worth 0.7 at -36.7%, all of it in
// the first part, which n >= 2 would leave out.
bool outOfReach(double c, double m, double n, double target, double tol) {
    if (n != std::floor(n)) return false;
    const double early = n >= 2 ? c : 0, late = c + m;
    if ((early <= 0 && late <= 0 && target > tol) || (early >= 0 && late >= 0 && target < -tol)) return true;
    return early > 0 && late < 0 && target > tol && 2 * valueCeiling(c, -late, n) < (target - tol) / c;
}

// Periodic rates from 2^64, the last of the rates' grid, up to the largest
// double, as many to each doubling of 1 + r as that grid has.
const std::vector<double>& farRates() {
    static const std::vector<double> grid = [] {
        std::vector<double> g;
        for (int j = 64 * roots::kRateGridSteps; j < 1024 * roots::kRateGridSteps; ++j)
            g.push_back(std::exp2(static_cast<double>(j) / roots::kRateGridSteps));
        return g;
    }();
    return grid;
}

// Whether r answers the equation, or a root lies among the rates within
// kNearby of it: the test of every rate the searches keep.
bool holdsNearby(double c, double m, double n, double target, double tol, double r) {
    const double near = kNearby * std::fabs(r) + DBL_MIN;
    return levelRateHolds(c, m, n, target, tol, r, r - near, r + near);
}

// The value less the target at r, told past 2^64 a period with the digits
// the doubles lack (below, beside the rounding it asks about).
double missAt(double c, double m, double n, double target, double r);

// The bisection on the value less the target over b's grid, where its rate
// answers the equation; else the rate where the miss, as its logarithms
// tell it, changes sign. The value is continuous above -100%: a bracket
// whose ends are infinities of opposite signs (parts past the largest
// double that cancel to the target between two neighbouring rates) closes
// on the root, so the bisection sees them as the largest doubles. Its own
// digits can be too few to tell the value's side of the target near the
// root (a value among the subnormal doubles): there the signs from the
// logarithms, where they are certain, bracket it; where they are not, the
// rate lies within their rounding of it. The value moves one way on either
// side of `turn` (over the whole grid without one): each walk takes only
// the points where its answer can lie.
std::optional<double> bisectChecked(double c, double m, double n, double target, double tol,
                                    const roots::Bracketing& b, std::optional<double> turn) {
    const std::function<double(double)> miss = [&](double r) {
        const double v = missAt(c, m, n, target, r);
        return std::isinf(v) ? std::copysign(DBL_MAX, v) : v;
    };
    const std::function<bool(double)> within = [tol](double v) { return std::fabs(v) <= tol; };
    // The signs alone can hide a stretch that the values show moving the
    // wrong way: thinned only where the values' grid is.
    roots::Bracketing walk = b;
    const std::optional<std::vector<double>> thinned = pointsThatCount(b.grid, miss, within, turn, firstWay(c, m, n));
    if (thinned) walk.grid = *thinned;
    const std::optional<double> found = roots::bisect(miss, within, walk);
    if (found && holdsNearby(c, m, n, target, tol, *found)) return found;
    const std::function<double(double)> sign = [&](double r) {
        return static_cast<double>(judgeMiss(c, m, n, target, tol, r).sign);
    };
    const std::function<bool(double)> unsure = [](double s) { return s == 0; };
    walk.grid = thinned ? pointsThatCount(b.grid, sign, unsure, turn, firstWay(c, m, n)).value_or(b.grid) : b.grid;
    return roots::bisect(sign, unsure, walk);
}

// The sign of levelPriceSlope(c, m, n, r) from logarithms, for where the
// slope's size falls below the normal doubles (rates near the largest
// double): -1 or 1, or 0 where rounding leaves it open or where this form
// does not serve. In v = 1 / (1 + r) the slope is -v^(n+1) (c S + n m),
// with S = sum over k < n of (n - k) (1 + r)^k. For r > 0,
// S = (1 + r)^(n-1) T, T = sum over j = 1..n of j v^(j-1), between 1 and
// n (n + 1) / 2: T = (1 - v^n (1 + n w)) / w^2 with w = 1 - v. Where
// n ln(1 + r) >= 1, v^n (1 + n w) <= 2 / e keeps log1p's argument off -1,
// and each log is off by a few units of kUnitRoundoff of its size.
double slopeSignFromLogs(double c, double m, double n, double r) {
    if (c == 0 && m == 0) return 0;
    // Of one sign, c S + n m has it wherever it is.
    if (c == 0 || m == 0 || (c < 0) == (m < 0)) return (c != 0 ? c : m) < 0 ? 1 : -1;
    const double u = std::log1p(r);
    if (!(u > 0 && n * u >= 1)) return 0;
    const double w = -std::expm1(-u);
    const double lnT = std::log1p(-std::exp(-n * u) * (1 + n * w)) - 2 * std::log(w);
    const double lnC = std::log(std::fabs(c)), lnM = std::log(std::fabs(m)), lnN = std::log(n);
    const double grown = (n - 1) * u;
    // ln |c S| - ln |n m|.
    const double d = lnC + grown + lnT - lnN - lnM;
    const double err = 8 * kUnitRoundoff * (std::fabs(lnC) + grown + lnT + lnN + std::fabs(lnM) + 4);
    if (std::fabs(d) <= err) return 0;
    return (d > 0 ? c : m) < 0 ? 1 : -1;
}

// The power of two in whose units the amounts c and m (not both 0) keep
// their digits as far as the doubles allow: the larger one's exponent,
// lowered where the smaller would fall below the normal doubles, but not so
// far that the larger passes the largest.
int unitsOf(double c, double m) {
    const double large = std::max(std::fabs(c), std::fabs(m)), small = std::min(std::fabs(c), std::fabs(m));
    const int top = std::ilogb(large);
    if (small == 0) return top;
    return std::max(std::min(top, std::ilogb(small) + 1022), top - 1023);
}

// levelPrice's two parts in plain doubles at r > -1: the payments',
// c a(r) with a(r) = (1 - (1 + r)^-n) / r, and the final sum's,
// m (1 + r)^-n, beside the power and its logarithm lg (n c and m at r = 0).
struct PlainParts {
    double lg = 0, disc = 1, payments = 0, last = 0;
    // The payments' rounding among the subnormal doubles beyond half a unit
    // of the smallest: where their numerator is one of them and is divided
    // by r.
    double lost = 0;
};
PlainParts plainParts(double c, double m, double n, double r) {
    if (r == 0) return {0, 1, n * c, m, 0};
    PlainParts p;
    p.lg = -n * std::log1p(r);
    p.disc = std::exp(p.lg);
    const double numerator = c * (-std::expm1(p.lg));
    // Where n ln(1 + r) falls below the normal doubles (a rate among the
    // subnormal ones) it has lost digits that the division by r would blow
    // up: a(r) is n ln(1 + r) / r to far within its last digit, formed so.
    // Where c (1 - (1 + r)^-n) does (an amount or a rate near the smallest
    // doubles), a(r) comes first, so that the division does not blow up a
    // product that has lost its digits, or all of them.
    const double a = std::fabs(p.lg) < DBL_MIN                 ? n * (std::log1p(r) / r)
                     : std::fabs(numerator) < DBL_MIN && c != 0 ? -std::expm1(p.lg) / r
                                                                : HUGE_VAL;
    if (std::isfinite(a)) {
        p.payments = c * a;
    } else {
        p.payments = numerator / r;
        if (std::fabs(numerator) < DBL_MIN) p.lost = DBL_TRUE_MIN / std::fabs(r);
    }
    // A power below the smallest normal double has lost its digits, or
    // all of them, where the final sum's part may still have them (a
    // price of 1e-320 for a sum of 1e306 far off).
    p.last = p.disc < DBL_MIN ? timesExp(m, p.lg) : m * p.disc;
    return p;
}

// Whether levelPrice(c, m, n, r) - target, worked out as miss, is 0 to
// within its own rounding: a few units in the last place of each part, with
// the rounding of n ln(1 + r), which the power turns into a share of the
// part as large as n ln(1 + r) itself, and of the target; among the
// subnormal doubles a unit of the smallest for each step, and the payments'
// own (PlainParts::lost). Where levelPrice works from logarithms (a part
// past the range of the doubles, or a power below the normal ones), their
// own rounding decides. Targets just under the value's top, the largest
// double not above it, of 10,200 streams come within 11.5% of this band at
// the turn (mpmath, 200 bits): a band 8 times too narrow loses rates
// (LevelRate.ATargetJustUnderTheTopIsMet), one 4 times too narrow none
// found.
bool withinOwnRounding(double c, double m, double n, double target, double r, double miss) {
    if (!std::isfinite(miss)) return false;
    const PlainParts p = plainParts(c, m, n, r);
    if (!std::isfinite(p.payments + p.last) || (r != 0 && p.disc < DBL_MIN))
        return judgeMiss(c, m, n, target, 0, r).sign == 0;
    const double parts = std::fabs(p.payments) + std::fabs(p.last);
    const double smallest = 3 * DBL_TRUE_MIN + p.lost;
    const double rounding =
        kUnitRoundoff * ((2 * std::fabs(p.lg) + 5) * parts + std::fabs(target) + std::fabs(miss)) + smallest;
    return std::fabs(miss) <= 2 * rounding;
}

// The value less the target at r, as levelPrice gives it; but past 2^64 a
// period, where that is 0 to within its own rounding, farMiss's sum, whose
// rounding is some 10^-19 of the parts in long double, 10^-27 in pairs of
// doubles, where the doubles' is 10^-13: a
// target just under the value's top there lies nearer to it than the
// doubles can tell. So also where the doubles' miss is a few units of the
// smallest double (a target among the subnormal doubles), all of it the
// rounding of the parts there, half a unit each, which the logarithms that
// withinOwnRounding asks past the normal powers do not see: a 0 there is no
// root.
double missAt(double c, double m, double n, double target, double r) {
    const double miss = levelPrice(c, m, n, r) - target;
    const bool fewSmallest = std::fabs(miss) <= 16 * DBL_TRUE_MIN;
    if (!(r >= kFarRate) || (!fewSmallest && !withinOwnRounding(c, m, n, target, r, miss))) return miss;
    const std::optional<FarMiss> fine = farMiss(c, m, n, target, r);
    return fine ? fine->value : miss;
}

// Whether miss, the value less the target at r, is 0 to within the
// rounding of the form missAt worked it out in: the doubles' own, or past
// 2^64 a period, where that cannot tell, farMiss's.
bool meetsTarget(double c, double m, double n, double target, double r, double miss) {
    if (!withinOwnRounding(c, m, n, target, r, miss)) return false;
    if (r >= kFarRate)
        if (const std::optional<FarMiss> fine = farMiss(c, m, n, target, r)) return fine->sign == 0;
    return true;
}

// levelPriceSlope for the carry on to a root, which bisects on its sign
// where it comes to the value's turn: past 2^64 a period, where its size
// falls below the smallest double (about c / r^2 there) and it comes out as
// 0, the sign it has in the units of unitsOf, or from logarithms, as an
// infinity. A slope left at 0 looks flat everywhere, and the turn between
// two roots that the carry's doubling steps pass over is never found; an
// infinite one takes no Newton step, and is bisected instead, as where a
// slope passes the largest double.
double slopeToCarry(double c, double m, double n, double r) {
    const double s = levelPriceSlope(c, m, n, r);
    if (s != 0 || !(r >= kFarRate) || (c == 0 && m == 0)) return s;
    const int e = unitsOf(c, m);
    const double cs = std::ldexp(c, -e), ms = std::ldexp(m, -e);
    const double units = levelPriceSlope(cs, ms, n, r);
    const double sign = units != 0 && std::isfinite(units) ? units : slopeSignFromLogs(cs, ms, n, r);
    return sign == 0 ? s : std::copysign(HUGE_VAL, sign);
}

// The rate nearest r where the miss, as its logarithms tell it, changes
// sign, or is 0 to within their rounding.
std::optional<double> logRootNear(double c, double m, double n, double target, double tol, double r) {
    std::vector<double> grid = r > roots::rateGrid().back() ? farRates() : roots::rateGrid();
    const auto at = std::lower_bound(grid.begin(), grid.end(), r);
    if (at == grid.end() || *at != r) grid.insert(at, r);
    const std::function<double(double)> sign = [&](double x) {
        return static_cast<double>(judgeMiss(c, m, n, target, tol, x).sign);
    };
    const std::function<bool(double)> certain = [](double s) { return s == 0; };
    // Two roots in one step of the grid, either side of the value's turn,
    // show only with the turn among the points (as levelRate's own search).
    const std::optional<double> turn = splitAtTurn(grid, c, m, n, r, sign, certain);
    // Thinned only where the plain values, which show a misplaced turn where
    // the signs may not, move as they must.
    const std::function<double(double)> miss = [&](double x) {
        const double v = missAt(c, m, n, target, x);
        return std::isinf(v) ? std::copysign(DBL_MAX, v) : v;
    };
    const std::function<bool(double)> within = [tol](double v) { return std::fabs(v) <= tol; };
    const int way = firstWay(c, m, n);
    std::vector<double> walk = grid;
    if (pointsThatCount(grid, miss, within, turn, way))
        walk = pointsThatCount(grid, sign, certain, turn, way).value_or(grid);
    return roots::bisect(sign, certain, {.grid = walk, .near = r});
}

// The root that r, a rate found by the searches, stands for: the rate shown
// is the root itself, not the first rate the tolerance lets through. Where
// the value only comes near the target where it turns, within the
// tolerance but short of the target, there is no rate. Where the plain
// value's own digits are too few to place the root (r then comes of the
// logarithms and lies outside the tolerance, or they find the root's rate
// certainly outside it), the logarithms decide: r where they find a root
// among the rates next to it, else the rate nearest r where their signs
// place one, else none. No rate is kept that they refuse.
std::optional<double> toRoot(double c, double m, double n, double target, double tol, std::optional<double> r) {
    if (!r) return r;
    auto within = [tol](double miss) { return std::fabs(miss) <= tol; };
    auto miss = [&](double x) { return missAt(c, m, n, target, x); };
    const std::optional<double> root = roots::carryToRoot(
        [&](double x) { return roots::Sample{miss(x), slopeToCarry(c, m, n, x)}; }, within,
        [&](double x, double v) { return meetsTarget(c, m, n, target, x, v); }, *r, -1);
    if (root && !judgeMiss(c, m, n, target, tol, *root).outside) return root;
    if (!root && within(miss(*r))) return std::nullopt;
    if (holdsNearby(c, m, n, target, tol, *r)) return r;
    const std::optional<double> near = logRootNear(c, m, n, target, tol, *r);
    return near && holdsNearby(c, m, n, target, tol, *near) ? near : std::nullopt;
}

}  // namespace

double levelPrice(double c, double m, double n, double r) {
    if (r == 0) {
        const double sum = n * c + m;
        // n c can pass the largest double where the sum does not.
        return std::isfinite(sum) ? sum : n * (c + m / n);
    }
    const PlainParts plain = plainParts(c, m, n, r);
    const double lg = plain.lg, disc = plain.disc;
    if (!std::isinf(disc)) {
        const double v = plain.payments + plain.last;
        if (std::isfinite(v)) return v;
    }
    // Past the largest double the payments' part and the final sum's can
    // cancel to a value within it; grouped by the power they cancel inside.
    const double grouped = disc * (m - c / r) + c / r;
    if (std::isfinite(grouped)) return grouped;
    // A part past it while the power is not (amounts near the largest
    // double): the same sum in the units of unitsOf, a power of two, where
    // the parts keep their digits as at any other scale.
    if (std::isfinite(disc)) {
        const int e = unitsOf(c, m);
        if (e > 0) {
            const PlainParts units = plainParts(std::ldexp(c, -e), std::ldexp(m, -e), n, r);
            const double v = units.payments + units.last;
            if (std::isfinite(v)) return std::ldexp(v, e);
        }
    }
    // Where c / r passes it too, or a part passes it by less than the other
    // brings back: the two parts added from their logarithms. The payments'
    // part is c a(r), with a(r) = (1 - (1 + r)^-n) / r > 0.
    const double lnA = lnExpm1Size(lg) - std::log(std::fabs(r));
    // lnA - lg = ln |(1 + r)^n - 1| - ln |r|, from n ln(1 + r) itself.
    const double gap = std::log(std::fabs(c)) - std::log(std::fabs(m)) + lnExpm1Size(-lg) - std::log(std::fabs(r));
    return sumFromLogs(std::log(std::fabs(c)) + lnA, c, std::log(std::fabs(m)) + lg, m, gap);
}

double levelPriceSlope(double c, double m, double n, double r) {
    const SlopeParts parts = slopeParts(n, r);
    const double u = parts.u, weighted = parts.weighted;
    // As in levelPrice, a power below the smallest normal double may leave
    // the final sum's part digits it has lost.
    const double last = parts.power < DBL_MIN ? timesExp(n * m, -n * u) : n * m * parts.power;
    const double slope = -(c * weighted + last) / (1 + r);
    if (std::isfinite(slope)) return slope;
    // A part passed the largest double on the way (the powers near -100%,
    // or n m): the two parts from their logarithms, so that the slope keeps
    // its own sign also where its size passes it. Near -100% the weight is
    // (1 + r)^-n times (e^(n u) - 1) / r - n / (1 + r), times (1 + r) / r.
    // lnOut is ln of the weight times (1 + r)^n, the final sum's power, which
    // the gap between the two parts needs without the power itself.
    const bool plain = std::isfinite(weighted) && weighted > 0;
    const double lnOut =
        plain ? std::log(weighted) + n * u : std::log((std::expm1(n * u) / r - n / (1 + r)) * (1 + r) / r);
    const double lnWeighted = plain ? std::log(weighted) : -n * u + lnOut;
    const double lnRate = std::log1p(r);
    const double gap = std::log(std::fabs(c)) - std::log(n) - std::log(std::fabs(m)) + lnOut;
    return -sumFromLogs(std::log(std::fabs(c)) + lnWeighted - lnRate, c,
                        std::log(n) + std::log(std::fabs(m)) - n * u - lnRate, m, gap);
}

std::optional<double> levelRate(double c, double m, double n, double target, double tol, double start) {
    auto within = [tol](double miss) { return std::fabs(miss) <= tol; };
    auto miss = [&](double r) { return levelPrice(c, m, n, r) - target; };

    const std::optional<double> r = roots::newton(
        [&](double x) { return roots::Sample{miss(x), levelPriceSlope(c, m, n, x)}; },
        [&](int, double, double v) { return within(v) ? roots::Judgement::Accept : roots::Judgement::Continue; },
        {.start = start, .tests = 100, .floor = -1, .halveAtFloor = true});
    if (r) return toRoot(c, m, n, target, tol, r);
    if (outOfReach(c, m, n, target, tol)) return std::nullopt;
    const double near = std::isfinite(start) && start > -1 ? start : 0;
    roots::Bracketing b{.grid = roots::rateGrid(), .near = near};
    const std::optional<double> turn = splitAtTurn(b.grid, c, m, n, near, miss, within);
    return toRoot(c, m, n, target, tol, bisectChecked(c, m, n, target, tol, b, turn));
}

std::optional<double> levelRateToTheLargest(double c, double m, double n, double target, double tol, double start) {
    if (const std::optional<double> r = levelRate(c, m, n, target, tol, start)) return r;
    // For a stream of one payment or more: the bounds that kept levelRate
    // from searching hold past its grid too. And at r >= 2^64 the payments'
    // part is c a(r) with 0 < a(r) <= 1 / r, at most 2^-64 of c in size, and
    // the final sum's is m (1 + r)^-n, at most 2^-64n of m: the value lies
    // between the parts of one sign so bounded. Where those bounds, widened
    // for their rounding, leave the band out of reach, no rate past the grid
    // gives the target, and none of its 15,360 rates need be tried.
    if (n >= 1) {
        if (outOfReach(c, m, n, target, tol)) return std::nullopt;
        const int e = static_cast<int>(std::max(-64 * n, -2200.0));
        const double most = std::ldexp(std::max(c, 0.0), -64) + std::ldexp(std::max(m, 0.0), e);
        const double least = std::ldexp(std::min(c, 0.0), -64) + std::ldexp(std::min(m, 0.0), e);
        if (2 * most < target - tol || 2 * least > target + tol) return std::nullopt;
    }
    if ((std::fabs(c) + std::fabs(m)) / farRates().front() < std::fabs(target) - tol) return std::nullopt;
    // Two rates within one step of these, either side of the value's turn,
    // show only with the turn among the points, as below 2^64: where the
    // walk finds nothing without it.
    roots::Bracketing far{.grid = farRates(), .near = farRates().front()};
    const std::optional<double> turn =
        mayTurn(c, m, n) ? turnOn(c, m, n, far.grid, far.near, true) : std::nullopt;
    std::optional<double> found = bisectChecked(c, m, n, target, tol, far, turn);
    if (!found && turn) {
        auto within = [tol](double miss) { return std::fabs(miss) <= tol; };
        auto miss = [&](double r) { return missAt(c, m, n, target, r); };
        splitAtTurn(far.grid, c, m, n, far.near, miss, within, true);
        if (far.grid.size() > farRates().size()) found = bisectChecked(c, m, n, target, tol, far, turn);
    }
    return toRoot(c, m, n, target, tol, found);
}

bool levelRateHolds(double c, double m, double n, double target, double tol, double r, double lo, double hi) {
    if (!(r > -1)) return false;
    const Miss at = judgeMiss(c, m, n, target, tol, r);
    if (!at.outside) return true;
    // Not within the tolerance: then a root must lie among the rates the
    // figure stands for, where the sign changes from one end to r or from r
    // to the other. Two roots either side of r leave the ends alike (one
    // payment of 1, and -1.0000000000000004 with it, are worth 5.6e14 twice
    // between 1 + r = 7 and 9 x 2^-53, more at 8 x 2^-53).
    const double floor = std::nextafter(-1.0, 0.0);
    const int below = judgeMiss(c, m, n, target, tol, std::max(lo, floor)).sign;
    const int above = judgeMiss(c, m, n, target, tol, std::max(hi, floor)).sign;
    auto changes = [](int a, int b) { return a != 0 && b != 0 && a != b; };
    return changes(below, above) || changes(below, at.sign) || changes(at.sign, above);
}

std::optional<double> levelTurn(double c, double m, double n, double lo, double hi) {
    // A value that is 0 at every rate does not turn.
    if (!(lo > -1 && lo < hi && hi <= DBL_MAX) || (c == 0 && m == 0)) return std::nullopt;
    // Where the slope's size falls below the normal doubles (amounts near
    // the smallest ones) its sign is taken in the units of unitsOf, where
    // its digits keep clear of them wherever its size allows; where it falls
    // below them all the same (far rates, whose slope is about c / r^2),
    // from logarithms. A slope that parts past the largest double leave at
    // 0 as they cancel is that 0 at any scale; one past the largest double
    // is taken as the largest, so that a turn between two neighbours past it
    // on either side is still found.
    const int e = unitsOf(c, m);
    const double cs = std::ldexp(c, -e), ms = std::ldexp(m, -e);
    auto slope = [&](double r) {
        const double s = levelPriceSlope(c, m, n, r);
        if (std::isinf(s)) return std::copysign(DBL_MAX, s);
        if (!(std::fabs(s) < DBL_MIN)) return s;
        const double units = levelPriceSlope(cs, ms, n, r);
        if (!std::isfinite(units)) return s;
        if (std::fabs(units) >= DBL_MIN) return units;
        const double sign = slopeSignFromLogs(cs, ms, n, r);
        return sign != 0 ? sign : units;
    };
    return roots::bisect(slope, [](double v) { return v == 0; },
                         {.grid = {lo, hi}, .near = hi, .firstInBand = false, .inDoubles = true});
}

int levelMissSign(double c, double m, double n, double target, double r) {
    return judgeMiss(c, m, n, target, 0, r).sign;
}

}  // namespace calc
