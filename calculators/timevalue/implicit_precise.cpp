#include "calculators/timevalue/implicit_precise.h"

#include "calculators/numeric/rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>


namespace timevalue {

namespace {

using calc::Big;

// Bounds are worked to this many bits, each rounding upward.
constexpr long kBoundBits = 64;

}  // namespace

namespace {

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

Big Probe::drift(std::size_t m, double w) const {
    // Taylor's expansion of f^(m) about u0 to the last derivative worked,
    // each term |f^(m + i)(u0)| w^i / i! taken at its largest, and the rest
    // bounded by `rest`.
    Big d(kBoundBits), term(kBoundBits), power(kBoundBits);
    mpfr_set_ui(power.get(), 1, MPFR_RNDN);
    const std::size_t order = value.size() - 1;
    for (std::size_t i = 1; m + i <= order + 1; ++i) {
        mpfr_mul_d(power.get(), power.get(), w, MPFR_RNDU);
        mpfr_div_ui(power.get(), power.get(), static_cast<unsigned long>(i), MPFR_RNDU);
        if (m + i <= order) {
            mpfr_abs(term.get(), value[m + i].get(), MPFR_RNDU);
            mpfr_add(term.get(), term.get(), error[m + i].get(), MPFR_RNDU);
        } else {
            mpfr_set(term.get(), rest.get(), MPFR_RNDU);
        }
        mpfr_mul(term.get(), term.get(), power.get(), MPFR_RNDU);
        mpfr_add(d.get(), d.get(), term.get(), MPFR_RNDU);
    }
    return d;
}

void Probe::bounds(std::size_t m, double w, Big& lo, Big& hi) const {
    Big spread = drift(m, w);
    mpfr_add(spread.get(), spread.get(), error[m].get(), MPFR_RNDU);
    mpfr_set_prec(lo.get(), value[m].bits() + 64);
    mpfr_set_prec(hi.get(), value[m].bits() + 64);
    mpfr_sub(lo.get(), value[m].get(), spread.get(), MPFR_RNDD);
    mpfr_add(hi.get(), value[m].get(), spread.get(), MPFR_RNDU);
}


long PreciseSum::zeroBitsAt(const ExpSum& f, double u) const {
    return zeroBitsAt(f, u, firstMomentOrder(f) + 1);
}

long PreciseSum::zeroBitsAt(const ExpSum& f, double u, std::size_t orders) const {
    // Near 0% the value is about M_p (-u)^p / p!, M_p = sum of c_j t_j^p the
    // first of those moments that is not 0: smaller than its terms by p + 1
    // times the powers of two u lies below 1, and the times' own.
    constexpr long kMostBits = 1 << 16;
    const long below = u == 0 ? 0 : std::max(0, -std::ilogb(u));
    return std::min(kMostBits, f.dates().zeroBits + static_cast<long>(orders) * (below + f.dates().timeBits));
}

std::size_t PreciseSum::firstMomentOrder(const ExpSum& f) const {
    if (firstMoment_) return *firstMoment_;
    const std::vector<Big>& c = coefficients(f, 0);
    std::vector<Big> powers(f.size(), Big(2)), parts;
    for (Big& x : powers) mpfr_set_ui(x.get(), 1, MPFR_RNDN);
    std::size_t p = 0;
    for (; p < f.size(); ++p) {
        parts.clear();
        for (std::size_t j = 0; j < f.size(); ++j) {
            if (p > 0) powers[j] = calc::exactProduct(powers[j], Big::of(f.time(j)));
            parts.push_back(calc::exactProduct(c[f.dateOf(j)], powers[j]));
        }
        if (!calc::exactTotal(parts).isZero()) break;
    }
    firstMoment_ = p;
    return p;
}

Probe PreciseSum::probe(const ExpSum& f, const Big& u0, double halfWidth, int order, long bits) const {
    constexpr double kLog2e = std::numbers::log2e;
    const long work = bits + 24;
    // Terms below 2^-(bits + 96) of the largest are bounded, not worked.
    const double negligible = -static_cast<double>(bits + 96);
    // The bound of the next derivative only where a bracket asks for it.
    const bool ranges = halfWidth > 0;
    const auto orders = static_cast<std::size_t>(order) + (ranges ? 2 : 1);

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
    // Each term over 2^scale e^(-t_k u0) (its parts, times -t once for each
    // order), and the log2 of its size, of |t| and of e^(|t| w); and the
    // sizes of those left out, for each order, at u0 and over the bracket.
    std::vector<Big> parts;
    std::vector<double> times, logSize, logTime, logGrowth;
    std::vector<PowerSum> leftOut(orders), leftOutRange(orders);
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
                leftOut[m].add(size + power);
                leftOutRange[m].add(size + power + spread);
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
        mpfr_mul(term.get(), term.get(), coef[f.dateOf(j)].get(), MPFR_RNDN);
        mpfr_mul_2si(term.get(), term.get(), -p.scaleExponent, MPFR_RNDN);
        long e = 0;
        const double fraction = term.fraction(e);
        logSize.push_back(term.isZero() ? -HUGE_VAL : std::log2(std::fabs(fraction)) + static_cast<double>(e) + 1e-9);
        parts.push_back(std::move(term));
        times.push_back(t);
        logTime.push_back(logT);
        logGrowth.push_back(spread);
    }

    // Each term is off by 2^-(work - 3) of itself at most (the product x,
    // the exponential, the two products and the coefficient), and each
    // factor of -t adds one rounding.
    const std::size_t n = parts.size();
    for (std::size_t m = 0; m < orders; ++m) {
        if (m > 0)
            for (std::size_t j = 0; j < n; ++j) mpfr_mul_d(parts[j].get(), parts[j].get(), -times[j], MPFR_RNDN);
        PowerSum size, reach;
        for (std::size_t j = 0; j < n; ++j) {
            const double b = logSize[j] + (m == 0 ? 0 : static_cast<double>(m) * logTime[j]);
            size.add(b);
            reach.add(b + logGrowth[j]);
        }
        if (ranges && m + 1 == orders) {
            // The last order is for its bound over the bracket alone.
            p.rest = reach.big();
            mpfr_add(p.rest.get(), p.rest.get(), leftOutRange[m].big().get(), MPFR_RNDU);
            break;
        }
        Big value = calc::sumOf(parts, work);
        PowerSum error;
        error.add(size.bits() - static_cast<double>(work - 4 - static_cast<long>(m)));
        error.add(value.isZero() ? -HUGE_VAL : static_cast<double>(value.magnitude() - work));
        error.add(leftOut[m].bits());
        p.value.push_back(std::move(value));
        p.error.push_back(error.big());
    }
    return p;
}

int PreciseSum::sign(const ExpSum& f, double u) const {
    constexpr long kFirstBits = 64;
    // The cap as if the first moment about 0 were not 0, until the bits
    // reach it: the moments are worked out (exactly) only then.
    long cap = zeroBitsAt(f, u, 1);
    const Big at = Big::of(u);
    for (long bits = kFirstBits;; bits *= 2) {
        const Probe p = probe(f, at, 0, 0, std::min(bits, cap));
        if (mpfr_cmpabs(p.value[0].get(), p.error[0].get()) > 0) return p.value[0].sign();
        if (bits >= cap) {
            const long full = zeroBitsAt(f, u);
            if (bits >= full) return 0;
            cap = full;
        }
    }
}

int PreciseSum::signAtZero(const ExpSum& f) const {
    // f(0) is the sum of the coefficients; exact unless a product passed
    // kMostExactBits, where the rising precision decides as at any u.
    const std::vector<Big>& c = coefficients(f, 0);
    for (const Big& x : c)
        if (x.bits() >= kMostExactBits) return sign(f, 0);
    return calc::exactTotal(c).sign();
}

}  // namespace timevalue
