#include "calculators/timevalue/implicit_rates.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "calculators/root_finder.h"
#include "calculators/wide_range.h"

namespace timevalue {

namespace {

// Bits of a power, time x log2(base), past which base^time lies beyond the
// ends of long double (2^-16445 .. 2^16384): the power is then exactly the 0
// or the infinity that the power function rounds it to. Below the other
// bound a term (an amount over the power) is a finite long double for sure.
constexpr double kPowerPastTheEnds = 16500;
constexpr double kTermSurelyFinite = 15000;

// base^time in long double, without the power function's cost where the
// power lies far past the ends (times of 10^300 years, typed as they can be).
long double widePower(long double base, double time) {
    const double bits = time * std::log2(static_cast<double>(base));
    if (std::fabs(bits) > kPowerPastTheEnds) return bits > 0 ? HUGE_VALL : 0.0L;
    return std::pow(base, static_cast<long double>(time));
}

// The present value less net in the wider range of long double, where terms
// and partial sums past the largest double still add up to what they are.
long double widePresentValue(const std::vector<CashFlow>& flows, double r, long double net = 0) {
    const long double base = 1 + r;
    long double pv = 0;
    for (const CashFlow& f : flows) pv += f.amount / widePower(base, f.time);
    return pv - net;
}

// What widePresentValue comes to as a double, where the size of its terms
// alone tells, without the powers: an infinity where one term outweighs all
// the others far past the largest double, and not a number, or an
// infinity, where powers past the ends make terms infinite. Nothing where
// it takes the sum itself.
std::optional<double> farValue(const std::vector<CashFlow>& flows, double r, long double net) {
    const double toBase = std::log2(1 + r);
    bool plusInfinite = false, minusInfinite = false, unsure = false;
    // The largest term's bits and sign, and the bits of the next largest.
    double top = -HUGE_VAL, next = -HUGE_VAL, sign = 0;
    auto weigh = [&](double bits, double amount) {
        if (bits > top) {
            next = top;
            top = bits;
            sign = amount;
        } else {
            next = std::max(next, bits);
        }
    };
    for (const CashFlow& f : flows) {
        const double power = f.time * toBase;
        if (std::isnan(power) || f.amount == 0) return std::nullopt;
        if (power < -kPowerPastTheEnds) (f.amount > 0 ? plusInfinite : minusInfinite) = true;
        const double bits = std::log2(std::fabs(f.amount)) - power;
        if (power >= -kPowerPastTheEnds && bits > kTermSurelyFinite) unsure = true;
        weigh(bits, f.amount);
    }
    if (plusInfinite && minusInfinite) return NAN;
    if (plusInfinite || minusInfinite) {
        if (unsure) return std::nullopt;
        return plusInfinite ? HUGE_VAL : -HUGE_VAL;
    }
    if (unsure) return std::nullopt;
    if (net != 0) weigh(static_cast<double>(std::log2(std::fabs(net))), static_cast<double>(-net));
    // The largest term past 2^1024.5 and each other below 2^-8 of it: the
    // sum lies within an eighth of it, past the largest double.
    constexpr double kPastTheLargest = 1024.5, kOutweighs = 8;
    if (top > kPastTheLargest && next < top - kOutweighs) return sign > 0 ? HUGE_VAL : -HUGE_VAL;
    return std::nullopt;
}

}  // namespace

double presentValue(const std::vector<CashFlow>& flows, double r) {
    double pv = 0;
    for (const CashFlow& f : flows) pv += f.amount / std::pow(1 + r, f.time);
    if (std::isfinite(pv)) return pv;
    // Amounts near the largest double: a partial sum (1.79e308 twice, less
    // 1.79e308) or a term can pass it while the value does not.
    if (const std::optional<double> far = farValue(flows, r, 0)) return *far;
    return static_cast<double>(widePresentValue(flows, r));
}

namespace {

// A sum of terms coef e^(-time u) in u = ln(1 + r). The present value less
// the price is one (the price a term of time 0), and so is its slope.
struct ExpSum {
    std::vector<double> coef, time;
};

// f(u) times a positive factor that keeps every term finite: the sign and
// the zeros of f, however large the times.
double scaledValue(const ExpSum& f, double u) {
    double top = -HUGE_VAL;
    for (double t : f.time) top = std::max(top, -t * u);
    double s = 0;
    for (std::size_t j = 0; j < f.coef.size(); ++j) s += f.coef[j] * std::exp(-f.time[j] * u - top);
    if (std::isfinite(s)) return s;
    // Times so long that time x u passes the largest double: the exponents,
    // and their differences, in the wider range of long double.
    long double wideTop = -HUGE_VALL, wide = 0;
    for (double t : f.time) wideTop = std::max(wideTop, -static_cast<long double>(t) * u);
    for (std::size_t j = 0; j < f.coef.size(); ++j)
        wide += f.coef[j] * std::exp(-static_cast<long double>(f.time[j]) * u - wideTop);
    return static_cast<double>(wide);
}

// d/du of e^(pivot u) f(u), less that positive factor. At pivot 0 this is
// f's own slope; at the time of one of f's terms that term drops out. Either
// way, between two zeros of f lies a zero of the result (Rolle).
ExpSum derived(const ExpSum& f, double pivot) {
    // A product past the largest double is worked again with halved times
    // and the coefficients scaled by a power of two: a positive factor.
    for (const bool scaled : {false, true}) {
        int exponent = 0;
        if (scaled) {
            double big = 0;
            for (double c : f.coef) big = std::max(big, std::fabs(c));
            std::frexp(big, &exponent);
        }
        ExpSum g;
        double largest = 0;
        for (std::size_t j = 0; j < f.coef.size(); ++j) {
            const double c = scaled ? std::ldexp(f.coef[j], -exponent) * (pivot / 2 - f.time[j] / 2)
                                    : f.coef[j] * (pivot - f.time[j]);
            // The pivot's own term drops out, which ends the derivations.
            if (c == 0) continue;
            g.coef.push_back(c);
            g.time.push_back(f.time[j]);
            largest = std::max(largest, std::fabs(c));
        }
        if (!scaled && !std::isfinite(largest)) continue;
        // Scaled to keep products of many time differences in range.
        for (double& c : g.coef) c /= largest;
        return g;
    }
    return {};
}

// The zeros of f between neighbouring points of `at`, increasing, where f is
// monotone from each point to the next: a change of sign there is one zero,
// bisected to the nearest double. A point where f is 0 is one too, the
// first never (it ends the piece before) and the last only when `withEnd`.
// `inDoubles`: each bisection halves the count of doubles in its bracket
// (for pieces that reach far), not its width.
std::vector<double> zerosOnPieces(const std::function<double(double)>& f, const std::vector<double>& at, bool withEnd,
                                  bool inDoubles) {
    std::vector<double> found;
    auto add = [&found](double z) {
        if (found.empty() || z > found.back()) found.push_back(z);
    };
    double va = f(at.front());
    for (std::size_t k = 0; k + 1 < at.size(); ++k) {
        const double vb = f(at[k + 1]);
        if (va != 0 && vb != 0 && (va < 0) != (vb < 0)) {
            const std::optional<double> z =
                roots::bisect(f, [](double v) { return v == 0; },
                              {.grid = {at[k], at[k + 1]}, .near = at[k], .firstInBand = false, .inDoubles = inDoubles});
            if (z) add(*z);
        }
        if (vb == 0 && (k + 2 < at.size() || withEnd)) add(at[k + 1]);
        va = vb;
    }
    return found;
}

// Every zero of f between lo and hi, increasing. Between two neighbouring
// zeros of the derived sum f is (up to a positive factor) monotone, so a
// change of sign over such a piece is exactly one zero; each derivation
// drops a term, and a single term has no zero.
std::vector<double> zeros(const ExpSum& f, double lo, double hi, bool inDoubles = false) {
    if (f.coef.size() <= 1) return {};
    const ExpSum slope = derived(f, f.time.front());
    // Each derivation drops a term, which bounds the recursion.
    if (slope.coef.size() >= f.coef.size()) return {};
    std::vector<double> cuts = zeros(slope, lo, hi, inDoubles);
    cuts.insert(cuts.begin(), lo);
    cuts.push_back(hi);
    return zerosOnPieces([&f](double u) { return scaledValue(f, u); }, cuts, false, inDoubles);
}

// The rates in (from, to) where the present value turns (its slope changes
// sign), increasing: every one there is, since between two of its zeros the
// slope's own derived sums have a zero too.
std::vector<double> turningRates(const std::vector<CashFlow>& flows, double from, double to) {
    ExpSum pv;
    for (const CashFlow& f : flows) {
        pv.coef.push_back(f.amount);
        pv.time.push_back(f.time);
    }
    std::vector<double> turns = zeros(derived(pv, 0), std::log1p(from), std::log1p(to));
    for (double& u : turns) u = std::expm1(u);
    return turns;
}

// The present value equals the price at every rate only where the amounts
// at each time cancel, the price counted at time 0 (the powers of 1 + r of
// different times are independent), up to what adding them can lose.
bool flat(const std::vector<CashFlow>& flows, double price) {
    struct Group {
        double sum = 0, size = 0;
        long double wideSum = 0, wideSize = 0;  // where those pass the largest double
    };
    std::map<double, Group> byTime;
    byTime[0] = {-price, std::fabs(price), -static_cast<long double>(price), std::fabs(price)};
    for (const CashFlow& f : flows) {
        Group& g = byTime[f.time];
        g.sum += f.amount;
        g.size += std::fabs(f.amount);
        g.wideSum += f.amount;
        g.wideSize += std::fabs(f.amount);
    }
    const double slack = 4 * static_cast<double>(flows.size() + 2) * std::numeric_limits<double>::epsilon();
    return std::all_of(byTime.begin(), byTime.end(), [slack](const auto& t) {
        const Group& g = t.second;
        if (std::isfinite(g.size)) return std::fabs(g.sum) <= slack * g.size;
        // Sums past the largest double (two amounts of 1.79e308 at one
        // time), which do not cancel for being infinite.
        return std::fabs(g.wideSum) <= slack * g.wideSize;
    });
}

// The present value less the price, with the amounts paid today taken off
// the price first: where they cancel it, the later flows' value keeps its
// sign however small it grows, rather than vanishing into the price's
// rounding.
struct Miss {
    std::vector<CashFlow> later;  // the flows at other times than 0
    double net = 0;               // the price less the amounts paid today
    long double wideNet = 0;      // the same, where it passes the largest double
    // The same in u = ln(1 + r), times 2^-8 where net passes the largest
    // double: -net at time 0 (where it is not 0) and the later flows, whose
    // scaled sum keeps its sign where the terms pass the ends of the doubles.
    ExpSum gap;
    // What rounding took from net, to the last bit, on gap's scale.
    double netError = 0;

    Miss(const std::vector<CashFlow>& flows, double price) : net(price), wideNet(price) {
        long double size = std::fabs(price);
        for (const CashFlow& f : flows) {
            if (f.time == 0) {
                const calc::TwoSum less = calc::twoSum(net, -f.amount);
                net = less.sum;
                wideNet -= f.amount;
                size += std::fabs(f.amount);
                netError += std::fabs(less.err);
            } else {
                later.push_back(f);
            }
        }
        const int shift = std::isfinite(net) ? 0 : 8;
        // Past the largest double, a bound: a unit in the last place of each
        // amount's share.
        if (!std::isfinite(netError))
            netError = static_cast<double>(std::ldexp(size, -shift)) * static_cast<double>(flows.size() + 1) * DBL_EPSILON;
        if (net != 0) {
            gap.coef.push_back(static_cast<double>(std::ldexp(-wideNet, -shift)));
            gap.time.push_back(0);
        }
        for (const CashFlow& f : later) {
            gap.coef.push_back(std::ldexp(f.amount, -shift));
            gap.time.push_back(f.time);
        }
    }
    double operator()(double r) const {
        const double miss = presentValue(later, r) - net;
        if (std::isfinite(miss)) {
            if (miss != 0 || net != 0 || !laterVanish(r)) return miss;
            // Every later term fell below the smallest double: the sign is
            // still there.
            return signOnly(r, DBL_TRUE_MIN);
        }
        // A value, a net price or their difference past the largest double:
        // its sign at least, from the wider range, or from the scaled sum
        // where terms of both signs pass even that.
        const std::optional<double> far = farValue(later, r, wideNet);
        const double wide = far ? *far : static_cast<double>(widePresentValue(later, r, wideNet));
        if (!std::isnan(wide)) return wide;
        return signOnly(r, DBL_MAX);
    }

private:
    bool laterVanish(double r) const {
        double size = 0;
        for (const CashFlow& f : later) size += std::fabs(f.amount / std::pow(1 + r, f.time));
        return size < DBL_MIN;
    }
    // size with the sign of the value at r; not a number where even that
    // is 0.
    double signOnly(double r, double size) const {
        const double s = scaledValue(gap, std::log1p(r));
        return s > 0 ? size : s < 0 ? -size : NAN;
    }
};

// Whether the present value at u = ln(1 + r) equals the price to within the
// rounding of its own sum there: each term off by a few units in its last
// place (the exponential, its argument of |time x u| and the scaling, the
// product), the sum by a unit for each term, and the net price by what its
// own rounding took. Worked out in long double, scaled by a positive factor
// that keeps every term finite, so that the value itself adds no doubt.
bool meetsPrice(const Miss& m, double u) {
    const ExpSum& f = m.gap;
    const bool today = m.netError != 0 && (f.time.empty() || f.time.front() != 0);
    long double top = today ? 0 : -HUGE_VALL;
    for (double t : f.time) top = std::max(top, -static_cast<long double>(t) * u);
    const long double terms = static_cast<long double>(f.coef.size()) + 3;
    long double value = 0, bound = today ? m.netError * std::exp(-top) : 0;
    for (std::size_t j = 0; j < f.coef.size(); ++j) {
        const long double arg = -static_cast<long double>(f.time[j]) * u;
        const long double term = f.coef[j] * std::exp(arg - top);
        value += term;
        bound += std::fabs(term) * (terms + std::fabs(arg) + std::fabs(top)) * std::numeric_limits<double>::epsilon();
        if (f.time[j] == 0) bound += m.netError * std::exp(-top);
    }
    return std::fabs(value) <= bound;
}

// A point where the value less the price is known: a rate (or its u), the
// value there, and whether the value turns there.
struct Cut {
    double at;
    double over;
    bool turn;
};

// The last value that is a number from cut k outward (step -1 or 1), up to
// the next turn or the end: the far end of the monotone run on that side.
double farEnd(const std::vector<Cut>& cuts, std::size_t k, std::ptrdiff_t step) {
    double v = NAN;
    for (auto j = static_cast<std::ptrdiff_t>(k) + step; j >= 0 && j < static_cast<std::ptrdiff_t>(cuts.size());
         j += step) {
        const Cut& e = cuts[static_cast<std::size_t>(j)];
        if (!std::isnan(e.over)) v = e.over;
        if (e.turn) break;
    }
    return v;
}

// The roots among cuts, increasing, where the value is monotone from each
// cut to the next: a change of sign between two cuts is one root, which
// `between` narrows down; a cut where the value is 0 is one (the first and
// last only `withEnds`); and a turn k where it is not is one where
// `touches(k)` says the value there equals the price to within rounding
// and touches the price from its own side without crossing it. A turn away
// from the price between two crossings, or a stretch that only stays near
// it, is no rate.
template <class Between, class Touches, class Add>
void rootsAmongCuts(const std::vector<Cut>& cuts, bool withEnds, Between between, Touches touches, Add add) {
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        const Cut& c = cuts[k];
        if (k > 0) {
            const double before = cuts[k - 1].over;
            // A comparison with a value that is not a number is false: no
            // change of sign is seen across it.
            if ((before < 0 && c.over > 0) || (before > 0 && c.over < 0)) {
                const std::optional<double> z = between(cuts[k - 1].at, c.at);
                if (z) add(*z);
            }
        }
        const bool end = k == 0 || k + 1 == cuts.size();
        // Met exactly: one rate, however many steps end there.
        if (c.over == 0) {
            if (withEnds || !end) add(c.at);
            continue;
        }
        if (c.turn && touches(k)) add(c.at);
    }
}

// The roots of the value less the price in u from `from` to `to`, where the
// scan does not reach, increasing. The end where the scan begins takes the
// scan's own value there (`edge` at u = `scanEnd`), so that a root at the
// seam falls to one side only. In u the value is a sum of exponentials:
// every turn in the range is found (the zeros of its slope), and a change
// of sign between two turns is one root, bisected to neighbouring doubles in
// u, at most 64 halvings however far the range reaches. The scaled sum has
// its own positive factor at each u, so that whether a turn is a low or a
// high point is told by the slope's signs on either side, not by values.
std::vector<double> rootsBeyondScan(const Miss& m, double from, double to, double scanEnd, double edge) {
    auto value = [&m, scanEnd, edge](double u) { return u == scanEnd ? edge : scaledValue(m.gap, u); };
    const ExpSum slope = derived(m.gap, 0);
    std::vector<Cut> cuts{{from, value(from), false}};
    for (double u : zeros(slope, from, to, true))
        if (u > cuts.back().at && u < to) cuts.push_back({u, value(u), true});
    cuts.push_back({to, value(to), false});
    std::vector<double> found;
    rootsAmongCuts(
        cuts, false,
        [&value](double a, double b) {
            return roots::bisect(value, [](double v) { return v == 0; },
                                 {.grid = {a, b}, .near = a, .firstInBand = false, .inDoubles = true});
        },
        [&](std::size_t k) {
            const Cut& c = cuts[k];
            if (!meetsPrice(m, c.at)) return false;
            // The slope between this turn and its neighbours (the first and
            // last cut are not turns).
            const double down = scaledValue(slope, cuts[k - 1].at / 2 + c.at / 2);
            const double up = scaledValue(slope, c.at / 2 + cuts[k + 1].at / 2);
            return c.over > 0 ? down < 0 && up > 0 : down > 0 && up < 0;
        },
        [&found](double u) {
            if (found.empty() || u > found.back()) found.push_back(u);
        });
    return found;
}

}  // namespace

ImplicitRates findImplicitRates(const std::vector<CashFlow>& flows, double price) {
    constexpr double kScanStart = -0.99;
    constexpr double kScanStep = 0.005;
    constexpr double kScanEnd = 5;
    // With at most 20 dated cash flows the present value crosses the price
    // at most 20 times, and a crossing that falls on a scan point shows in
    // both its steps, so 40 steps that meet the price are enough for every
    // isolated rate.
    constexpr Int64 kMaxIntervals = 40;

    ImplicitRates result;
    result.notUnique = flat(flows, price);
    if (result.notUnique) return result;

    // The scan's points, each step's end the next one's start; the additions
    // accumulate in double precision, as the steps always have.
    const Miss miss(flows, price);
    std::vector<double> scan;
    for (double r = kScanStart; r < kScanEnd; r += kScanStep) scan.push_back(r);
    scan.push_back(scan.back() + kScanStep);
    // The value less the price at each point: its sign is the comparison of
    // the two, also where either passes the largest double.
    std::vector<double> over;
    over.reserve(scan.size());
    for (double r : scan) over.push_back(miss(r));

    // More steps that meet the price than isolated rates can give: the
    // value meets the price only to within rounding over a stretch of rates.
    Int64 count = 0;
    for (std::size_t i = 0; i + 1 < scan.size(); ++i) {
        const double m0 = over[i], m1 = over[i + 1];
        if ((m0 > 0 && m1 <= 0) || (m0 <= 0 && m1 >= 0)) ++count;
    }
    result.notUnique = count > kMaxIntervals;
    if (result.notUnique) return result;

    // The scan's points and every rate between them where the value turns:
    // from each of these cuts to the next the value is monotone, so a change
    // of sign of the value less the price there is exactly one rate.
    const std::vector<double> turns = turningRates(flows, scan.front(), scan.back());
    std::vector<Cut> cuts;
    cuts.reserve(scan.size() + turns.size());
    auto turn = turns.begin();
    for (std::size_t i = 0; i < scan.size(); ++i) {
        for (; turn != turns.end() && *turn <= scan[i]; ++turn)
            if (*turn > scan.front() && *turn < scan[i]) cuts.push_back({*turn, miss(*turn), true});
        cuts.push_back({scan[i], over[i], turn != turns.end() && *turn == scan[i]});
    }

    std::vector<double> found;
    auto add = [&found](double r) {
        if (found.empty() || r > found.back()) found.push_back(r);
    };

    // Below the scan, down to rates a hair above -100% (there u is the finer
    // measure of the rate), and above it, up to the largest rate whose
    // percentage is a double (there the rate is, so each root found in u is
    // carried on to the neighbouring rates where the value changes sign).
    const double uStart = std::log1p(scan.front()), uEnd = std::log1p(scan.back());
    for (double u : rootsBeyondScan(miss, -DBL_MAX, uStart, uStart, over.front())) add(std::expm1(u));

    rootsAmongCuts(
        cuts, true,
        [&miss](double a, double b) {
            return roots::bisect(miss, [](double v) { return v == 0; },
                                 {.grid = {a, b}, .near = a, .firstInBand = false});
        },
        // The value is weighed against the far ends of its runs, not the
        // neighbouring cuts, which can lie so near that their values are the
        // same double.
        [&](std::size_t k) {
            const Cut& c = cuts[k];
            if (!meetsPrice(miss, std::log1p(c.at))) return false;
            const double before = farEnd(cuts, k, -1), after = farEnd(cuts, k, 1);
            return c.over > 0 ? before > c.over && after > c.over : before < c.over && after < c.over;
        },
        add);

    const double uTop = std::log(DBL_MAX / 100);
    for (double u : rootsBeyondScan(miss, uEnd, uTop, uEnd, over.back())) {
        const double a = std::expm1(std::nextafter(u, -HUGE_VAL)), b = std::expm1(std::nextafter(u, HUGE_VAL));
        const double va = miss(a), vb = miss(b);
        std::optional<double> r;
        if (std::isfinite(va) && std::isfinite(vb) && (va <= 0) != (vb <= 0))
            r = roots::bisect(miss, [](double v) { return v == 0; }, {.grid = {a, b}, .near = a, .firstInBand = false});
        add(r ? *r : std::expm1(u));
    }

    for (double r : found) result.ratesPercent.push_back(100 * r);
    return result;
}

std::vector<double> turningPoints(const std::vector<CashFlow>& flows, double from, double to) {
    ExpSum pv;
    for (const CashFlow& f : flows) {
        pv.coef.push_back(f.amount);
        pv.time.push_back(f.time);
    }
    // -100% itself is u = -infinity: the search starts at the lowest u.
    const double lo = from > -1 ? std::log1p(from) : -DBL_MAX, hi = std::log1p(to);
    if (!(lo < hi)) return {};
    std::vector<double> turns;
    for (double u : zeros(derived(pv, 0), lo, hi, true)) {
        const double r = std::expm1(u);
        if (r > from && r < to && (turns.empty() || r > turns.back())) turns.push_back(r);
    }
    return turns;
}

}  // namespace timevalue
