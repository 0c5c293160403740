#include "calculators/timevalue/implicit_rates.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "calculators/root_finder.h"

namespace timevalue {

namespace {

// The present value in the wider range of long double, where terms and
// partial sums past the largest double still add up to what they are.
long double widePresentValue(const std::vector<CashFlow>& flows, double r) {
    const long double base = 1 + r;
    long double pv = 0;
    for (const CashFlow& f : flows) pv += f.amount / std::pow(base, static_cast<long double>(f.time));
    return pv;
}

}  // namespace

double presentValue(const std::vector<CashFlow>& flows, double r) {
    double pv = 0;
    for (const CashFlow& f : flows) pv += f.amount / std::pow(1 + r, f.time);
    if (std::isfinite(pv)) return pv;
    // Amounts near the largest double: a partial sum (1.79e308 twice, less
    // 1.79e308) or a term can pass it while the value does not.
    return static_cast<double>(widePresentValue(flows, r));
}

double presentValueSlope(const std::vector<CashFlow>& flows, double r) {
    double d = 0;
    for (const CashFlow& f : flows) d += f.amount * f.time / std::pow(1 + r, f.time + 1);
    return -d;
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
std::vector<double> zerosOnPieces(const std::function<double(double)>& f, const std::vector<double>& at, bool withEnd) {
    std::vector<double> found;
    auto add = [&found](double z) {
        if (found.empty() || z > found.back()) found.push_back(z);
    };
    double va = f(at.front());
    for (std::size_t k = 0; k + 1 < at.size(); ++k) {
        const double vb = f(at[k + 1]);
        if (va != 0 && vb != 0 && (va < 0) != (vb < 0)) {
            const std::optional<double> z = roots::bisect(f, [](double v) { return v == 0; },
                                                          {.grid = {at[k], at[k + 1]}, .near = at[k], .firstInBand = false});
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
std::vector<double> zeros(const ExpSum& f, double lo, double hi) {
    if (f.coef.size() <= 1) return {};
    std::vector<double> cuts = zeros(derived(f, f.time.front()), lo, hi);
    cuts.insert(cuts.begin(), lo);
    cuts.push_back(hi);
    return zerosOnPieces([&f](double u) { return scaledValue(f, u); }, cuts, false);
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

    Miss(const std::vector<CashFlow>& flows, double price) : net(price), wideNet(price) {
        for (const CashFlow& f : flows) {
            if (f.time == 0) {
                net -= f.amount;
                wideNet -= f.amount;
            } else {
                later.push_back(f);
            }
        }
    }
    double operator()(double r) const {
        const double miss = presentValue(later, r) - net;
        if (std::isfinite(miss)) return miss;
        // A value, a net price or their difference past the largest double:
        // its sign at least, from the wider range.
        return static_cast<double>(widePresentValue(later, r) - wideNet);
    }
};

// The rates in (a, b) where the present value crosses the price, with b too
// when the value meets the price there and `withEnd`, increasing. `inner`
// holds the rates between a and b where the value turns, so that it is
// monotone between neighbouring points.
std::vector<double> crossings(const Miss& miss, double a, double b, const std::vector<double>& inner, bool withEnd) {
    std::vector<double> at{a};
    at.insert(at.end(), inner.begin(), inner.end());
    at.push_back(b);
    return zerosOnPieces(miss, at, withEnd);
}

}  // namespace

ImplicitRates findImplicitRates(const std::vector<CashFlow>& flows, double price) {
    constexpr double kScanStart = -0.99;
    constexpr double kScanStep = 0.005;
    constexpr double kScanEnd = 5;
    // With at most 20 dated cash flows the present value crosses the price
    // at most 20 times, and a crossing that falls on a scan point is recorded
    // twice, so 40 intervals are enough for every isolated rate.
    constexpr Int64 kMaxIntervals = 40;
    // 100 Newton steps: the start and 100 iterates tested.
    constexpr int kTests = 101;

    double base = std::fabs(price);
    if (price == 0)
        for (const CashFlow& f : flows) base = std::max(base, std::fabs(f.amount));

    ImplicitRates result;
    result.notUnique = flat(flows, price);
    if (result.notUnique) return result;

    // The scan's points, each step's end the next one's start; the additions
    // accumulate in double precision, as the steps always have.
    const Miss miss(flows, price);
    std::vector<double> at;
    for (double r = kScanStart; r < kScanEnd; r += kScanStep) at.push_back(r);
    at.push_back(at.back() + kScanStep);
    // The value less the price at each point: its sign is the comparison of
    // the two, also where either passes the largest double.
    std::vector<double> over;
    for (double r : at) over.push_back(miss(r));
    const std::size_t steps = at.size() - 1;
    std::vector<bool> recorded(steps);
    Int64 count = 0;
    for (std::size_t i = 0; i < steps; ++i) {
        const double m0 = over[i], m1 = over[i + 1];
        recorded[i] = (m0 > 0 && m1 <= 0) || (m0 <= 0 && m1 >= 0);
        if (recorded[i]) ++count;
    }
    // More intervals than isolated rates can give: the value meets the
    // price only to within rounding over a stretch of rates.
    result.notUnique = count > kMaxIntervals;
    if (result.notUnique) return result;

    // Each recorded interval's rate is polished by Newton from its midpoint.
    // A sign change proves a rate, so where Newton does not settle on it the
    // interval is bisected instead. Two rates inside one interval show no
    // sign change at its ends, but the value turns between them: split at its
    // turning points, each piece is monotone and shows its rate.
    const std::vector<double> turns = turningRates(flows, at.front(), at.back());
    auto turn = turns.begin();
    for (std::size_t i = 0; i < steps; ++i) {
        const double a = at[i], b = at[i + 1];
        while (turn != turns.end() && *turn <= a) ++turn;
        std::vector<double> inner;
        for (auto t = turn; t != turns.end() && *t < b; ++t) inner.push_back(*t);
        if (!recorded[i]) {
            if (inner.empty()) continue;
            const std::vector<double> pair = crossings(miss, a, b, inner, false);
            for (double r : pair) result.ratesPercent.push_back(100 * r);
            continue;
        }
        std::optional<double> r = roots::newton(
            [&](double x) { return roots::Sample{presentValue(flows, x) - price, presentValueSlope(flows, x)}; },
            [&](int, double, double off) {
                return std::fabs(off) < 0.0001 * base ? roots::Judgement::Accept : roots::Judgement::Continue;
            },
            {.start = a + kScanStep / 2, .tests = kTests});
        // Newton's rate stands for the interval's own only where the value
        // is monotone from the one to the other: no turning point between
        // them. Past one it has reached another rate (or a stretch where the
        // value only nears the price), and the interval's would be lost.
        if (r && *r <= -1) r.reset();  // below -100% a rate means nothing
        if (r && (*r < a || *r > b)) {
            const double lo = std::min(*r, a), hi = std::max(*r, b);
            const bool scanned = lo >= at.front() && hi <= at.back();
            const bool turnsBetween =
                scanned ? std::any_of(turns.begin(), turns.end(), [&](double t) { return t > lo && t < hi; })
                        : !turningRates(flows, lo, hi).empty();
            if (turnsBetween) r.reset();
        }
        if (!r) {
            for (double x : crossings(miss, a, b, inner, true)) result.ratesPercent.push_back(100 * x);
            continue;
        }
        std::vector<double> here{*r};
        if (!inner.empty()) {
            // Three or more rates in one interval: Newton's stands for the
            // one nearest it, and the others are added.
            std::vector<double> more = crossings(miss, a, b, inner, true);
            if (more.size() >= 2) {
                auto nearest = std::min_element(more.begin(), more.end(), [&](double x, double y) {
                    return std::fabs(x - *r) < std::fabs(y - *r);
                });
                more.erase(nearest);
                here.insert(here.end(), more.begin(), more.end());
                std::sort(here.begin(), here.end());
            }
        }
        for (double x : here) result.ratesPercent.push_back(100 * x);
    }
    return result;
}

}  // namespace timevalue
