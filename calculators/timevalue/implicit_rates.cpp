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

    // How near the price the value must come, where it touches the price
    // without crossing it, to count as a rate.
    double base = std::fabs(price);
    if (price == 0)
        for (const CashFlow& f : flows) base = std::max(base, std::fabs(f.amount));
    const double band = 0.0001 * base;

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
    struct Cut {
        double rate;
        double over;
        bool turn;
    };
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
    // The last value that is a number from cut k outward, up to the next
    // turn or the scan's end: the far end of the monotone run on that side.
    auto farEnd = [&cuts](std::size_t k, std::ptrdiff_t step) {
        double v = NAN;
        for (auto j = static_cast<std::ptrdiff_t>(k) + step; j >= 0 && j < static_cast<std::ptrdiff_t>(cuts.size());
             j += step) {
            const Cut& e = cuts[static_cast<std::size_t>(j)];
            if (!std::isnan(e.over)) v = e.over;
            if (e.turn) break;
        }
        return v;
    };
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        const Cut& c = cuts[k];
        if (k > 0) {
            const double before = cuts[k - 1].over;
            // A comparison with a value that is not a number is false: no
            // change of sign is seen across it.
            if ((before < 0 && c.over > 0) || (before > 0 && c.over < 0)) {
                const std::optional<double> z =
                    roots::bisect(miss, [](double v) { return v == 0; },
                                  {.grid = {cuts[k - 1].rate, c.rate}, .near = cuts[k - 1].rate, .firstInBand = false});
                if (z) add(*z);
            }
        }
        // Met exactly: one rate, however many steps end there.
        if (c.over == 0) {
            add(c.rate);
            continue;
        }
        // Touched: the value turns within the band of the price, on its own
        // side, coming nearest the price there without crossing it. A turn
        // away from the price between two crossings, or a stretch that only
        // stays near it, is no rate. The value is weighed against the far
        // ends of its runs, not the neighbouring cuts, which can lie so near
        // that their values are the same double.
        if (!c.turn || !(std::fabs(c.over) < band)) continue;
        const double before = farEnd(k, -1), after = farEnd(k, 1);
        if (c.over > 0 ? before > c.over && after > c.over : before < c.over && after < c.over) add(c.rate);
    }
    for (double r : found) result.ratesPercent.push_back(100 * r);
    return result;
}

}  // namespace timevalue
