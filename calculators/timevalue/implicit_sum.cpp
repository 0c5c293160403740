#include "calculators/timevalue/implicit_sum.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
#include <limits>
#include <numbers>

#include "calculators/numeric/rounding.h"
#include "calculators/timevalue/implicit_precise.h"

namespace timevalue {

namespace {

constexpr double kLog2e = std::numbers::log2e;
// The most orders of a run's series (see ExpSum::fastValue).
constexpr std::size_t kMostOrders = 200;

// c as a term's fraction and power of two, rounded once.
Term termOf(const calc::Big& c, double time) {
    Term t;
    t.time = time;
    t.error = calc::kUnitRoundoff;
    if (!c.isZero()) t.fraction = c.fraction(t.exponent);
    t.fractionBits = std::log2(std::fabs(t.fraction));
    return t;
}

// t's coefficient times b, the product's fraction renormalised.
void multiply(Term& t, double b, long moreExponent) {
    int eb = 0;
    const double fb = std::frexp(b, &eb);
    int ep = 0;
    t.fraction = std::frexp(t.fraction * fb, &ep);
    t.fractionBits = std::log2(std::fabs(t.fraction));
    t.exponent += eb + ep + moreExponent;
}

// The bits from the highest to the lowest digit of every date's amount,
// and of the times, with a margin: a value that cancels further below its
// terms is taken for 0 (PreciseSum::sign).
long zeroBitsOf(const Dates& d) {
    constexpr long kMargin = 256;
    long top = 0, low = 0, timeTop = 0, timeLow = 0;
    bool any = false, anyTime = false;
    for (std::size_t j = 0; j < d.amount.size(); ++j) {
        const calc::Big& a = d.amount[j];
        const long lowBit = a.magnitude() - calc::spanOf(a);
        top = any ? std::max(top, a.magnitude()) : a.magnitude();
        low = any ? std::min(low, lowBit) : lowBit;
        any = true;
        if (d.time[j] == 0) continue;
        const long e = std::ilogb(d.time[j]);
        timeTop = anyTime ? std::max(timeTop, e) : e;
        timeLow = anyTime ? std::min(timeLow, e) : e;
        anyTime = true;
    }
    return kMargin + (top - low) + (timeTop - timeLow);
}

// The bits from the highest digit of the largest time to the lowest of the
// smallest (as a time of 1e-300 years beside 30 takes).
long timeBitsOf(const Dates& d) {
    long top = 0, low = 0;
    bool any = false;
    for (double t : d.time) {
        if (t == 0) continue;
        const long e = std::ilogb(t);
        top = any ? std::max(top, e) : e;
        low = any ? std::min(low, e - 52) : e - 52;
        any = true;
    }
    return any ? top - low + 1 : 0;
}

}  // namespace

ExpSum::ExpSum(const std::vector<calc::DatedAmount>& flows, double price) {
    // The amounts of each time, the price among today's.
    std::vector<double> times;
    std::vector<std::vector<double>> amounts;
    auto add = [&](double time, double amount) {
        if (amount == 0) return;
        const auto at = std::find(times.begin(), times.end(), time);
        if (at != times.end()) {
            amounts[static_cast<std::size_t>(at - times.begin())].push_back(amount);
        } else {
            times.push_back(time);
            amounts.push_back({amount});
        }
    };
    for (const calc::DatedAmount& f : flows) add(f.time, f.amount);
    add(0, -price);

    std::vector<std::size_t> order(times.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&times](std::size_t a, std::size_t b) { return times[a] < times[b]; });

    auto dates = std::make_shared<Dates>();
    for (std::size_t k : order) {
        if (calc::cancelAsTyped(amounts[k])) continue;
        std::vector<calc::Big> exact;
        for (double a : amounts[k]) exact.push_back(calc::Big::of(a));
        calc::Big sum = calc::exactTotal(exact);
        if (sum.isZero()) continue;
        date_.push_back(dates->amount.size());
        terms_.push_back(termOf(sum, times[k]));
        dates->amount.push_back(std::move(sum));
        dates->time.push_back(times[k]);
    }
    dates->zeroBits = zeroBitsOf(*dates);
    dates->timeBits = timeBitsOf(*dates);
    dates_ = std::move(dates);
}

ExpSum::~ExpSum() = default;
ExpSum::ExpSum(ExpSum&&) noexcept = default;
ExpSum& ExpSum::operator=(ExpSum&&) noexcept = default;

ExpSum ExpSum::derived(double pivot) const {
    ExpSum d;
    d.dates_ = dates_;
    d.pivots_ = pivots_;
    d.pivots_.push_back(pivot);
    for (std::size_t j = 0; j < size(); ++j) {
        Term t = terms_[j];
        if (t.time == pivot) continue;
        // pivot - t, halved first where it passes the largest double; the
        // difference and the product round once each.
        const double by = pivot - t.time;
        if (std::isfinite(by)) multiply(t, by, 0);
        else multiply(t, pivot / 2 - t.time / 2, 1);
        t.error = t.error * (1 + 4 * calc::kUnitRoundoff) + 2.0001 * calc::kUnitRoundoff;
        d.terms_.push_back(t);
        d.date_.push_back(date_[j]);
    }
    return d;
}

const PreciseSum& ExpSum::precise() const {
    if (!precise_) precise_ = std::make_unique<PreciseSum>();
    return *precise_;
}

namespace {

// termSizes into `bits` and `doubt` (of the terms' count), returning the
// largest's index (the count where every term is a bound alone).
std::size_t sizesInto(const std::vector<Term>& terms, double u, double uDoubt, double* bits, double* doubt) {
    const std::size_t n = terms.size();
    // How many powers of two term j lies above term k, and the product
    // (t_j - t_k) u log2(e) on the way (times at the two ends of the doubles
    // halved first).
    auto apart = [&terms, u](std::size_t j, std::size_t k, double& product) {
        const Term &a = terms[j], &b = terms[k];
        const double dt = a.time - b.time;
        product = u == 0 ? 0 : std::isfinite(dt) ? dt * u * kLog2e : 2 * ((a.time / 2 - b.time / 2) * u * kLog2e);
        return static_cast<double>(a.exponent - b.exponent) + (a.shift - b.shift) - product;
    };
    double product = 0;
    std::size_t largest = 0;
    while (largest < n && terms[largest].boundOnly) ++largest;
    for (std::size_t j = largest + 1; j < n; ++j) {
        if (terms[j].boundOnly) continue;
        if (apart(j, largest, product) + terms[j].fractionBits - terms[largest].fractionBits > 0) largest = j;
    }
    if (largest == n) return n;
    const Term& top = terms[largest];
    const double uSpread = uDoubt * kLog2e * (1 + 1e-12);
    for (std::size_t j = 0; j < n; ++j) {
        const double b = apart(j, largest, product);
        bits[j] = b;
        // The difference of the times, the two products (log2(e) rounded
        // too) and the sum of the exponents and shifts each round once; a
        // doubt in u moves the product by |t_j - t_k| uDoubt log2(e).
        double d = 4.0001 * calc::kUnitRoundoff * std::fabs(product) + calc::kUnitRoundoff * std::fabs(b) +
                   terms[j].shiftDoubt + top.shiftDoubt;
        if (uDoubt > 0) d += std::fabs(terms[j].time / 2 - top.time / 2) * 2 * uSpread;
        // A product past the largest double: the term lies more than 2^1000
        // powers of two below the largest (times of 1e300 years), 0 to any
        // precision.
        doubt[j] = std::isinf(product) && b < 0 ? 0 : d;
    }
    return largest;
}

}  // namespace

TermSizes termSizes(const std::vector<Term>& terms, double u, double uDoubt) {
    TermSizes s;
    s.bits.resize(terms.size());
    s.doubt.resize(terms.size());
    s.largest = sizesInto(terms, u, uDoubt, s.bits.data(), s.doubt.data());
    return s;
}

Weighed weigh(const std::vector<Term>& terms, double u, double uDoubt) {
    // Below this many bits a power of two is subnormal, its exp2 off by a
    // unit of 2^-1074 rather than of its own last place; below the other,
    // far below the smallest double.
    constexpr double kNormalBits = -1021, kNothingBits = -1100;
    const std::size_t n = terms.size();
    Weighed f;
    if (n == 0) return {0, 0, 0, 0};
    // The sizes in scratch space kept from call to call: the sums are
    // weighed thousands of times a search.
    thread_local std::vector<double> bitsOf, doubtOf;
    if (bitsOf.size() < n) bitsOf.resize(n), doubtOf.resize(n);
    const std::size_t largest = sizesInto(terms, u, uDoubt, bitsOf.data(), doubtOf.data());
    if (largest == n) return f;
    f.scaleBits = static_cast<double>(terms[largest].exponent) + terms[largest].shift;
    f.time = terms[largest].time;
    double sum = 0, size = 0, bound = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const Term& t = terms[j];
        const double bits = bitsOf[j], doubt = doubtOf[j];
        // A term past the largest by more than its doubt: the largest was
        // not found (products that lost their order); no verdict.
        if (!(bits <= 2 + doubt) || std::isnan(doubt)) return f;
        if (bits + doubt < kNothingBits) {
            // Far below every double whatever its doubt: a unit of the
            // subnormals covers it, its exp2 and its share of the sum.
            bound += 0x1p-1072;
            continue;
        }
        if (t.boundOnly) {
            bound += std::fabs(t.fraction) * std::exp2(bits + doubt) * (1 + 1e-12);
            continue;
        }
        const double w = t.fraction * std::exp2(bits);
        sum += w;
        size += std::fabs(w);
        if (bits + doubt < kNormalBits) {
            // Below the normal doubles whatever its doubt: w and the term
            // each at most 2^(bits + doubt), and a unit of the subnormals.
            bound += 2 * std::exp2(bits + doubt) + 0x1p-1074;
            continue;
        }
        // exp2 to a unit in its last place, the product to half of one, the
        // fraction to its own error, and 2^(bits +- doubt) for 2^bits:
        // e^x - 1 <= x + x^2 for 0 <= x <= 1.
        const double x = doubt * std::numbers::ln2 * (1 + 1e-12);
        const double spread = x <= 1 ? x + x * x : HUGE_VAL;
        bound += std::fabs(w) * (spread + 3 * calc::kUnitRoundoff + t.error);
        if (!std::isfinite(bound)) return f;
    }
    // The additions: n - 1 roundings of at most the size each.
    const double nd = static_cast<double>(n);
    bound += size * nd * calc::kUnitRoundoff / (1 - nd * calc::kUnitRoundoff);
    f.sum = sum;
    f.size = size;
    f.bound = bound * (1 + 1e-12);
    return f;
}

namespace {

// log2(k!) for the orders of a series.
double logFactorial(std::size_t k) {
    static const std::vector<double> table = [] {
        std::vector<double> t(kMostOrders + 2);
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::lgamma(static_cast<double>(i) + 1) * kLog2e;
        return t;
    }();
    return table[k];
}

}  // namespace

Weighed ExpSum::fastValue(double u, double uDoubt, double within) const {
    return fastValue(weigh(terms_, u, uDoubt), u, uDoubt, within);
}

Weighed ExpSum::fastValue(const Weighed& plain, double u, double uDoubt, double within) const {
    // A run of terms whose times lie within 1/|u| of its first: its series
    // in u converges as e's does. Of a run, the terms within 2^64 of its
    // largest coefficient may cancel past the doubles; the others are
    // weighed as they are.
    constexpr double kRunReach = 1, kHeavyBits = 64;
    auto told = [within](const Weighed& w) { return w.bound < within * std::fabs(w.sum); };
    if (told(plain) || u == 0 || size() > 64) return plain;
    // The runs whose heavy terms may cancel, the largest at u first.
    struct Run {
        std::uint64_t heavy;
        double bits;
    };
    thread_local std::vector<Run> runs;
    runs.clear();
    for (std::size_t i = 0; i < size();) {
        std::size_t j = i;
        while (j + 1 < size() && (time(j + 1) - time(i)) * std::fabs(u) <= kRunReach) ++j;
        double heaviest = -HUGE_VAL;
        for (std::size_t k = i; k <= j; ++k)
            heaviest = std::max(heaviest, static_cast<double>(terms_[k].exponent) + terms_[k].fractionBits);
        std::uint64_t heavy = 0;
        int count = 0;
        for (std::size_t k = i; k <= j; ++k)
            if (static_cast<double>(terms_[k].exponent) + terms_[k].fractionBits >= heaviest - kHeavyBits)
                heavy |= std::uint64_t{1} << k, ++count;
        if (count > 1 && mayCancel(heavy)) runs.push_back({heavy, heaviest - time(i) * u * kLog2e});
        i = j + 1;
    }
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.bits > b.bits; });
    // Heavy terms whose amounts add up to less than 2^-20 of their sizes
    // (Moments::cancels) are written as their series, one run at a time,
    // until the doubles tell.
    thread_local std::vector<Term> series, grouped;
    series.clear();
    std::uint64_t written = 0;
    Weighed best = plain;
    for (const Run& run : runs) {
        if (!precise().moments(*this, run.heavy, 0).cancels) continue;
        appendSeries(run.heavy, u, uDoubt, series);
        written |= run.heavy;
        grouped.clear();
        for (std::size_t k = 0; k < size(); ++k)
            if (!((written >> k) & 1)) grouped.push_back(terms_[k]);
        grouped.insert(grouped.end(), series.begin(), series.end());
        best = weigh(grouped, u, uDoubt);
        if (told(best)) break;
    }
    return best;
}

void ExpSum::appendSeries(std::uint64_t heavy, double u, double uDoubt, std::vector<Term>& out) const {
    // The series ends where its next term lies 2^40 below its largest, or
    // at kMostOrders, its rest bounded: far enough for a chart's 2^-32
    // (valueInTheDoubles), and a sign the rest leaves in doubt is worked
    // in MPFR.
    constexpr double kSeriesEnds = 40;
    const double logU = std::log2(std::fabs(u));
    const Moments* m = &precise().moments(*this, heavy, 0);
    // The heavy terms are e^(-t_f u) times sum of M_k (-u)^k / k!, M_k their
    // k-th moment about t_f, the first of them, the rest after order K
    // within size (reach |u|)^(K+1) / (K+1)! e^(reach |u|).
    const double reachBits = std::log2(m->reach * std::fabs(u));
    double largest = -HUGE_VAL;
    std::size_t k = 0;
    for (;; ++k) {
        if (m->asTerms.size() <= k) m = &precise().moments(*this, heavy, k);
        if (m->asTerms[k].fraction != 0) {
            Term t = m->asTerms[k];
            if (u > 0 && k % 2 == 1 && !t.boundOnly) t.fraction = -t.fraction;
            t.shift += static_cast<double>(k) * logU - logFactorial(k);
            // log2|u| to a unit in its last place, times k; lgamma to far
            // better than 2^-40 of itself; u's own doubt, k times.
            t.shiftDoubt = static_cast<double>(k) * std::fabs(logU) * 2 * calc::kUnitRoundoff +
                           logFactorial(k) * 0x1p-40 + static_cast<double>(k) * uDoubt / std::fabs(u) * kLog2e + 1e-12;
            if (!t.boundOnly) largest = std::max(largest, static_cast<double>(t.exponent) + t.shift);
            out.push_back(t);
        }
        const double next = m->sizeBits + static_cast<double>(k + 1) * reachBits - logFactorial(k + 1);
        if (next < largest - kSeriesEnds || k + 1 == kMostOrders) break;
    }
    Term rest;
    rest.boundOnly = true;
    rest.time = m->asTerms[0].time;
    rest.fraction = 1;
    rest.fractionBits = 0;
    rest.shift = m->sizeBits + static_cast<double>(k + 1) * reachBits - logFactorial(k + 1) +
                 m->reach * std::fabs(u) * kLog2e;
    rest.shiftDoubt = std::fabs(rest.shift) * 1e-12 + 1e-9;
    out.push_back(rest);
}

bool ExpSum::mayCancel(std::uint64_t members) const {
    // Their sum in the doubles, over the largest's power of two, is within
    // n units of 2^-52 of their sizes' sum: well above 2^-20 of it they do
    // not cancel.
    constexpr double kCancelsShare = 0x1p-18;
    long top = LONG_MIN;
    for (std::size_t j = 0; j < size(); ++j)
        if ((members >> j) & 1) top = std::max(top, terms_[j].exponent);
    double sum = 0, size = 0;
    for (std::size_t j = 0; j < this->size(); ++j)
        if ((members >> j) & 1) {
            const double x = std::ldexp(terms_[j].fraction, static_cast<int>(std::max(terms_[j].exponent - top, -1100L)));
            sum += x;
            size += std::fabs(x);
        }
    return !(std::fabs(sum) > kCancelsShare * size);
}

int ExpSum::fastSign(double u) const { return fastValue(u).sign(); }

int ExpSum::sign(double u) const { return sign(u, fastValue(u)); }

int ExpSum::sign(double u, const Weighed& atU) const {
    if (empty()) return 0;
    if (const int s = atU.sign()) return s;
    // Whether 0% is a rate is decided here and nowhere else: the search's
    // two ranges meet at u = 0 (ZeroSearch::rates), it asks the sign there
    // through this call, and at 0% every power is 1, so the value is the
    // exact total of the coefficients (PreciseSum::signAtZero).
    if (u == 0) return precise().signAtZero(*this);
    return precise().sign(*this, u);
}

}  // namespace timevalue
