#include "calculators/timevalue/implicit_precise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculators/timevalue/implicit_sum.h"

namespace timevalue {

namespace {

using calc::Big;

// Bounds are worked to this many bits, each rounding upward.
constexpr long kBoundBits = 64;
// Exact products longer than this are rounded to it (times of 1e300 years
// beside 1e-300, multiplied level after level).
constexpr long kMostExactBits = 1 << 16;

// 2^e rounded up to a power of two (0 for e = -infinity).
Big powerOfTwo(double e) {
    Big b(kBoundBits);
    if (e == -HUGE_VAL) return b;
    mpfr_set_ui_2exp(b.get(), 1, static_cast<long>(std::ceil(e)), MPFR_RNDU);
    return b;
}

// to += |x| times `by`, rounded up.
void addSize(Big& to, const Big& x, const Big& by) {
    Big t(kBoundBits);
    mpfr_abs(t.get(), x.get(), MPFR_RNDU);
    mpfr_mul(t.get(), t.get(), by.get(), MPFR_RNDU);
    mpfr_add(to.get(), to.get(), t.get(), MPFR_RNDU);
}

// |t|^m e^(|t| w), rounded up.
Big growth(double t, int m, double w) {
    Big g(kBoundBits);
    mpfr_set_d(g.get(), std::fabs(t) * w, MPFR_RNDU);
    mpfr_mul_d(g.get(), g.get(), 1 + 1e-12, MPFR_RNDU);
    mpfr_exp(g.get(), g.get(), MPFR_RNDU);
    for (int k = 0; k < m; ++k) mpfr_mul_d(g.get(), g.get(), std::fabs(t), MPFR_RNDU);
    return g;
}

// e^x to `bits`, within a unit of the last place: by its first few powers
// where |x| is tiny (rates of 1e-300%, where MPFR's exponential would work
// the whole series), else by mpfr_exp.
void exponential(Big& out, const Big& x) {
    const long bits = out.bits();
    if (x.isZero()) {
        mpfr_set_ui(out.get(), 1, MPFR_RNDN);
        return;
    }
    const long below = -x.magnitude();  // |x| < 2^-below
    constexpr long kTiny = 32;
    if (below < kTiny) {
        mpfr_exp(out.get(), x.get(), MPFR_RNDN);
        return;
    }
    // sum of x^k / k! for k < K: the rest is below 2|x|^K / K! <= 2^-(bits + 2)
    // once K below >= bits + 3.
    const long terms = (bits + 3) / below + 1;
    Big power(bits + 16), sum(bits + 16);
    mpfr_set_ui(sum.get(), 1, MPFR_RNDN);
    mpfr_set_ui(power.get(), 1, MPFR_RNDN);
    for (long k = 1; k < terms; ++k) {
        mpfr_mul(power.get(), power.get(), x.get(), MPFR_RNDN);
        mpfr_div_ui(power.get(), power.get(), static_cast<unsigned long>(k), MPFR_RNDN);
        mpfr_add(sum.get(), sum.get(), power.get(), MPFR_RNDN);
    }
    mpfr_set(out.get(), sum.get(), MPFR_RNDN);
}

}  // namespace

double Moments::bitsOf(std::size_t k) const {
    if (exact[k].isZero()) return -HUGE_VAL;
    long e = 0;
    const double f = exact[k].fraction(e);
    return std::log2(std::fabs(f)) + static_cast<double>(e);
}

long PreciseSum::zeroBitsAt(const ExpSum& f, double u) {
    // A value near 0% is smaller than its terms by the rate itself, once
    // for each order that cancels: two are allowed for.
    constexpr long kMostBits = 1 << 15;
    const long below = u == 0 ? 0 : std::max(0, -std::ilogb(u));
    return std::min(kMostBits, f.dates().zeroBits + 2 * below);
}

const std::vector<Big>& PreciseSum::coefficients(const ExpSum& f, long bits) const {
    const auto known = coefficients_.find(bits);
    if (known != coefficients_.end()) return known->second;
    // Each rounding takes 2^-(bits + 8) of the coefficient at most: one for
    // the amount and two for each pivot, far below 2^-bits in all.
    const long work = bits + 8;
    std::vector<Big> c;
    c.reserve(f.size());
    for (std::size_t j = 0; j < f.size(); ++j) {
        Big x(work);
        mpfr_set(x.get(), f.dates().amount[f.dateOf(j)].get(), MPFR_RNDN);
        Big d(work);
        for (double pivot : f.pivots()) {
            mpfr_set_d(d.get(), pivot, MPFR_RNDN);
            mpfr_sub_d(d.get(), d.get(), f.time(j), MPFR_RNDN);
            mpfr_mul(x.get(), x.get(), d.get(), MPFR_RNDN);
        }
        c.push_back(std::move(x));
    }
    return coefficients_.emplace(bits, std::move(c)).first->second;
}

const std::vector<Big>& PreciseSum::exactCoefficients(const ExpSum& f) const {
    if (!exactCoefficients_.empty() || f.empty()) return exactCoefficients_;
    for (std::size_t j = 0; j < f.size(); ++j) {
        Big x = f.dates().amount[f.dateOf(j)];
        for (double pivot : f.pivots()) {
            x = calc::exactProduct(x, calc::exactDifference(Big::of(pivot), Big::of(f.time(j))));
            if (x.bits() > kMostExactBits) mpfr_prec_round(x.get(), kMostExactBits, MPFR_RNDN);
        }
        exactCoefficients_.push_back(std::move(x));
    }
    return exactCoefficients_;
}

const Moments& PreciseSum::moments(const ExpSum& f, std::size_t first, std::size_t last, std::size_t order) const {
    Moments& m = moments_[{first, last}];
    const std::vector<Big>& c = exactCoefficients(f);
    if (m.exact.empty()) {
        Big size(kBoundBits);
        for (std::size_t j = first; j <= last; ++j) {
            Big a(kBoundBits);
            mpfr_abs(a.get(), c[j].get(), MPFR_RNDU);
            mpfr_add(size.get(), size.get(), a.get(), MPFR_RNDU);
            mpfr_set_ui(a.get(), 1, MPFR_RNDN);
            m.powers.push_back(std::move(a));
        }
        long e = 0;
        const double fr = size.fraction(e);
        m.sizeBits = std::log2(fr) + static_cast<double>(e) + 1e-12;
        m.reach = (f.time(last) - f.time(first)) * (1 + 1e-15);
        // A coefficient rounded past kMostExactBits leaves moments that may
        // have cancelled below its rounding: they tell nothing.
        for (std::size_t j = first; j <= last; ++j)
            if (c[j].bits() >= kMostExactBits) m.error = 1;
    }
    while (m.exact.size() <= order) {
        std::vector<Big> parts;
        const std::size_t k = m.exact.size();
        const Big start = Big::of(f.time(first));
        for (std::size_t j = first; j <= last; ++j) {
            Big& power = m.powers[j - first];
            if (k > 0) {
                power = calc::exactProduct(power, calc::exactDifference(Big::of(f.time(j)), start));
                if (power.bits() > kMostExactBits) {
                    mpfr_prec_round(power.get(), kMostExactBits, MPFR_RNDN);
                    m.error = 1;
                }
            }
            parts.push_back(calc::exactProduct(c[j], power));
        }
        m.exact.push_back(calc::exactTotal(parts));
    }
    return m;
}

Probe PreciseSum::probe(const ExpSum& f, const Big& u0, double halfWidth, int order, long bits) const {
    constexpr double kLog2e = std::numbers::log2e;
    const long work = bits + 24;
    // Terms below 2^-(bits + 96) of the largest are bounded, not worked.
    const double negligible = -static_cast<double>(bits + 96);
    const auto orders = static_cast<std::size_t>(order) + 2;

    const double ud = u0.toDouble();
    Big gap(u0.bits() + 64);
    mpfr_sub_d(gap.get(), u0.get(), ud, MPFR_RNDN);
    const double uDoubt = std::fabs(mpfr_get_d(gap.get(), MPFR_RNDU)) * (1 + 1e-12);
    const std::vector<Term>& raw = f.terms();
    const TermSizes s = termSizes(raw, ud, uDoubt);
    const std::size_t k = s.largest;
    const std::vector<Big>& coef = coefficients(f, bits + 32);
    const Big largestTime = Big::of(raw[k].time);

    Probe p;
    p.scaleExponent = raw[k].exponent;
    p.scaleTime = raw[k].time;
    // Each term over 2^scale e^(-t_k u0), and the bounds of those left out.
    std::vector<Big> terms;
    std::vector<double> times;
    std::vector<Big> leftOut(orders, Big(kBoundBits)), leftOutRange(orders, Big(kBoundBits));
    for (std::size_t j = 0; j < f.size(); ++j) {
        const double t = raw[j].time;
        const double logT = t == 0 ? -HUGE_VAL : std::log2(std::fabs(t)) + 1e-9;
        const double spread = std::fabs(t) * halfWidth * kLog2e * (1 + 1e-12);
        // Its size at u0, the fraction and its rounding taken in.
        const double size = s.bits[j] + s.doubt[j] + 1;
        const double most = size + std::max(0.0, static_cast<double>(order + 1) * logT) + spread;
        if (most < negligible) {
            for (std::size_t m = 0; m < orders; ++m) {
                const double power = m == 0 ? 0 : static_cast<double>(m) * logT;
                mpfr_add(leftOut[m].get(), leftOut[m].get(), powerOfTwo(size + power).get(), MPFR_RNDU);
                mpfr_add(leftOutRange[m].get(), leftOutRange[m].get(), powerOfTwo(size + power + spread).get(),
                         MPFR_RNDU);
            }
            continue;
        }
        const Big dt = calc::exactDifference(Big::of(t), largestTime);
        const long reach = dt.isZero() || u0.isZero() ? 0 : std::max(0L, dt.magnitude() + u0.magnitude());
        Big x(work + 2 + reach);
        mpfr_mul(x.get(), dt.get(), u0.get(), MPFR_RNDN);
        mpfr_neg(x.get(), x.get(), MPFR_RNDN);
        Big term(work);
        exponential(term, x);
        mpfr_mul(term.get(), term.get(), coef[j].get(), MPFR_RNDN);
        mpfr_mul_2si(term.get(), term.get(), -p.scaleExponent, MPFR_RNDN);
        terms.push_back(std::move(term));
        times.push_back(t);
    }

    // Each term is off by 2^-(work - 3) of itself at most (the product x,
    // the exponential, the two products and the coefficient), and each
    // factor of -t adds one rounding.
    Big unit(kBoundBits);
    mpfr_set_ui(unit.get(), 1, MPFR_RNDN);
    for (std::size_t m = 0; m < orders; ++m) {
        Big size(kBoundBits), range(kBoundBits);
        std::vector<Big> parts;
        for (std::size_t j = 0; j < terms.size(); ++j) {
            Big y(work);
            mpfr_set(y.get(), terms[j].get(), MPFR_RNDN);
            for (std::size_t i = 0; i < m; ++i) mpfr_mul_d(y.get(), y.get(), -times[j], MPFR_RNDN);
            addSize(size, y, unit);
            addSize(range, terms[j], growth(times[j], static_cast<int>(m), halfWidth));
            parts.push_back(std::move(y));
        }
        // Rounded up by a part in 2^20 for the roundings of the sizes.
        mpfr_mul_d(range.get(), range.get(), 1 + 0x1p-20, MPFR_RNDU);
        mpfr_add(range.get(), range.get(), leftOutRange[m].get(), MPFR_RNDU);
        p.range.push_back(std::move(range));
        if (m + 1 == orders) break;

        Big value = calc::sumOf(parts, work);
        Big error(kBoundBits);
        mpfr_mul_2si(error.get(), size.get(), -(work - 4 - static_cast<long>(m)), MPFR_RNDU);
        Big own(kBoundBits);
        mpfr_abs(own.get(), value.get(), MPFR_RNDU);
        mpfr_mul_2si(own.get(), own.get(), -work, MPFR_RNDU);
        mpfr_add(error.get(), error.get(), own.get(), MPFR_RNDU);
        mpfr_add(error.get(), error.get(), leftOut[m].get(), MPFR_RNDU);
        p.value.push_back(std::move(value));
        p.error.push_back(std::move(error));
    }
    return p;
}

int PreciseSum::sign(const ExpSum& f, double u) const {
    constexpr long kFirstBits = 64;
    const long cap = zeroBitsAt(f, u);
    const Big at = Big::of(u);
    for (long bits = kFirstBits;; bits *= 2) {
        const Probe p = probe(f, at, 0, 0, std::min(bits, cap));
        if (mpfr_cmpabs(p.value[0].get(), p.error[0].get()) > 0) return p.value[0].sign();
        if (bits >= cap) return 0;
    }
}

int PreciseSum::signAtZero(const ExpSum& f) const {
    // f(0) is the sum of the coefficients; exact unless a product passed
    // kMostExactBits, where the rising precision decides as at any u.
    const std::vector<Big>& c = exactCoefficients(f);
    for (const Big& x : c)
        if (x.bits() >= kMostExactBits) return sign(f, 0);
    return calc::exactTotal(c).sign();
}

}  // namespace timevalue
