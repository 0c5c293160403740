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
// Exact products longer than this are rounded to it (times of 1e300 years
// beside 1e-300, multiplied level after level).
constexpr long kMostExactBits = 1 << 16;

}  // namespace

double PowerSum::bits() const { return sum == 0 ? -HUGE_VAL : top + std::log2(sum) + 1e-9; }

void PowerSum::add(double a) {
    if (a == -HUGE_VAL) return;
    if (a > top) {
        sum = sum * std::exp2(top - a) + 1;
        top = a;
    } else {
        sum += std::exp2(a - top);
    }
    // Each addition rounds once: a part in 2^50 more covers them.
    sum *= 1 + 0x1p-50;
}

Big PowerSum::big() const {
    Big b(kBoundBits);
    if (sum == 0) return b;
    const double whole = std::floor(top);
    mpfr_set_d(b.get(), sum * std::exp2(top - whole) * (1 + 1e-12), MPFR_RNDU);
    mpfr_mul_2si(b.get(), b.get(), static_cast<long>(whole), MPFR_RNDU);
    return b;
}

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

const std::vector<Big>& PreciseSum::coefficients(const ExpSum& f, long bits) const {
    return coefficients(f.dates(), f.pivots(), bits);
}

const std::vector<Big>& PreciseSum::coefficients(const Dates& d, const std::vector<double>& pivots, long bits) {
    // Rounded, to whole limbs: sums of a chain share them.
    const long tier = bits == 0 ? 0 : (bits + 63) / 64 * 64;
    const auto key = std::make_pair(pivots, tier);
    if (const auto known = d.coefficients.find(key); known != d.coefficients.end()) return known->second;
    std::vector<Big> c;
    c.reserve(d.amount.size());
    if (pivots.empty()) {
        for (const Big& a : d.amount) {
            c.push_back(a);
            if (tier > 0) mpfr_prec_round(c.back().get(), tier + 8, MPFR_RNDN);
        }
    } else {
        // The parent's (the pivots but the last), each times pivot - t:
        // exactly (a product past kMostExactBits rounded to it), or each
        // rounding within 2^-(tier + 8) of itself, one for the amount and
        // two for each pivot: far below 2^-tier for the few dozen pivots a
        // chain of sums of up to 64 terms can have.
        const std::vector<double> parentPivots(pivots.begin(), pivots.end() - 1);
        const std::vector<Big>& parent = coefficients(d, parentPivots, tier);
        const double pivot = pivots.back();
        Big by(tier + 8);
        for (std::size_t j = 0; j < parent.size(); ++j) {
            if (tier == 0) {
                Big x = calc::exactProduct(parent[j], calc::exactDifference(Big::of(pivot), Big::of(d.time[j])));
                if (x.bits() > kMostExactBits) mpfr_prec_round(x.get(), kMostExactBits, MPFR_RNDN);
                c.push_back(std::move(x));
                continue;
            }
            mpfr_set_d(by.get(), pivot, MPFR_RNDN);
            mpfr_sub_d(by.get(), by.get(), d.time[j], MPFR_RNDN);
            mpfr_mul(c.emplace_back(tier + 8).get(), parent[j].get(), by.get(), MPFR_RNDN);
        }
    }
    return d.coefficients.emplace(key, std::move(c)).first->second;
}

bool PreciseSum::workMoment(const ExpSum& f, const std::vector<std::size_t>& members, Moments& m,
                            std::size_t k) const {
    // Each part c_j (t_j - t_f)^k is off by (k + 4) roundings of 2^-work of
    // itself at most (the coefficient, the difference, its k - 1 products
    // and the last), and each of the n - 1 additions by 2^-work of the
    // parts' sizes.
    const long work = m.bits + 16;
    const std::vector<Big>& c = *m.coefficients;
    const double first = f.time(members.front());
    PowerSum size;
    for (; m.powersAt < k; ++m.powersAt)
        for (std::size_t i = 0; i < members.size(); ++i)
            mpfr_mul(m.powers[i].get(), m.powers[i].get(), m.apart[i].get(), MPFR_RNDN);
    for (std::size_t i = 0; i < members.size(); ++i) {
        Big& part = m.parts[i];
        mpfr_mul(part.get(), c[f.dateOf(members[i])].get(), m.powers[i].get(), MPFR_RNDN);
        if (!part.isZero()) size.add(static_cast<double>(part.magnitude()));
    }
    Big sum(work);
    for (const Big& part : m.parts) mpfr_add(sum.get(), sum.get(), part.get(), MPFR_RNDN);
    PowerSum error;
    error.add(size.bits() + std::log2(static_cast<double>(k + 4 + members.size())) - static_cast<double>(work));
    // To 2^-60 of itself, or the cap's bits reached.
    constexpr double kWanted = 60;
    const double sumBits = sum.isZero() ? -HUGE_VAL : static_cast<double>(sum.magnitude() - 1);
    if (sumBits - error.bits() < kWanted && m.bits < f.dates().zeroBits) return false;
    Term t;
    t.time = first;
    if (sumBits - error.bits() > 1) {
        t.fraction = sum.fraction(t.exponent);
        t.fractionBits = std::log2(std::fabs(t.fraction));
        t.error = calc::kUnitRoundoff + std::exp2(error.bits() - sumBits);
    } else {
        t.boundOnly = true;
        t.fraction = 1;
        t.shift = error.bits() + 1;
    }
    m.asTerms.push_back(t);
    if (k == 0) {
        constexpr double kCancelsBits = 20;
        m.cancels = sumBits + 1 < size.bits() - kCancelsBits;
    }
    return true;
}

bool PreciseSum::momentInDoubles(const ExpSum& f, const std::vector<std::size_t>& members, Moments& m,
                                 std::size_t k) const {
    // Where the parts cancel below this share of their sizes, MPFR.
    constexpr double kMostDoubt = 0x1p-40;
    const std::size_t n = members.size();
    long top = LONG_MIN;
    for (std::size_t i = 0; i < n; ++i) {
        if (k > 0) {
            int e = 0;
            m.powerFraction[i] = std::frexp(m.powerFraction[i] * m.gap[i], &e);
            m.powerExponent[i] += e;
        }
        const Term& t = f.terms()[members[i]];
        if (t.fraction != 0 && m.powerFraction[i] != 0) top = std::max(top, t.exponent + m.powerExponent[i]);
    }
    if (top == LONG_MIN) return false;
    // Each part over 2^top: the gap rounds once, its power k - 1 times more,
    // the product with the fraction once, each within a unit of 2^-53 of
    // itself, besides the fraction's own error; the sum rounds n - 1 times,
    // and a part among the subnormals by a unit of 2^-1074.
    double sum = 0, size = 0, doubt = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Term& t = f.terms()[members[i]];
        const long shift = std::max(t.exponent + m.powerExponent[i] - top, -1100L);
        const double x = std::ldexp(t.fraction * m.powerFraction[i], static_cast<int>(shift));
        sum += x;
        size += std::fabs(x);
        doubt += std::fabs(x) * (t.error + static_cast<double>(2 * k + 1) * calc::kUnitRoundoff) + 0x1p-1074;
    }
    doubt = (doubt + size * static_cast<double>(n) * calc::kUnitRoundoff) * (1 + 1e-12);
    if (!(doubt <= kMostDoubt * std::fabs(sum))) return false;
    Term t;
    t.time = f.time(members.front());
    int e = 0;
    t.fraction = std::frexp(sum, &e);
    t.exponent = top + e;
    t.fractionBits = std::log2(std::fabs(t.fraction));
    t.error = doubt / std::fabs(sum) + calc::kUnitRoundoff;
    m.asTerms.push_back(t);
    // Parts that far from cancelling do not cancel below 2^-20 of their
    // sizes.
    if (k == 0) m.cancels = false;
    return true;
}

const Moments& PreciseSum::moments(const ExpSum& f, std::uint64_t members, std::size_t order) const {
    Moments& m = moments_[members];
    if (m.asTerms.size() > order) return m;
    std::vector<std::size_t> of;
    for (std::size_t j = 0; j < f.size() && j < 64; ++j)
        if ((members >> j) & 1) of.push_back(j);
    if (of.empty()) return m;
    if (m.asTerms.empty()) {
        PowerSum size;
        for (std::size_t j : of) size.add(static_cast<double>(f.terms()[j].exponent) + f.terms()[j].fractionBits);
        // The doubles' fractions are within a part in 2^50 of the
        // coefficients.
        m.sizeBits = size.bits() + 1e-9;
        m.reach = (f.time(of.back()) - f.time(of.front())) * (1 + 1e-15);
        m.bits = 112;
    }
    // The doubles' powers from the first order; MPFR's once a moment needs
    // them.
    auto restart = [&] {
        m.gap.assign(of.size(), 0);
        m.powerFraction.assign(of.size(), 0.5);
        m.powerExponent.assign(of.size(), 1);
        for (std::size_t i = 0; i < of.size(); ++i) m.gap[i] = f.time(of[i]) - f.time(of.front());
        m.coefficients = nullptr;
    };
    auto inMpfr = [&] {
        if (m.coefficients) return;
        m.powersAt = 0;
        const long work = m.bits + 16;
        m.powers.resize(of.size());
        m.parts.resize(of.size());
        m.apart.resize(of.size());
        m.coefficients = &coefficients(f, work);
        for (std::size_t i = 0; i < of.size(); ++i) {
            for (Big* x : {&m.powers[i], &m.parts[i], &m.apart[i]}) mpfr_set_prec(x->get(), work);
            mpfr_set_ui(m.powers[i].get(), 1, MPFR_RNDN);
            mpfr_set_d(m.apart[i].get(), f.time(of[i]), MPFR_RNDN);
            mpfr_sub_d(m.apart[i].get(), m.apart[i].get(), f.time(of.front()), MPFR_RNDN);
        }
    };
    if (m.asTerms.empty()) restart();
    while (m.asTerms.size() <= order) {
        const std::size_t k = m.asTerms.size();
        if (momentInDoubles(f, of, m, k)) continue;
        inMpfr();
        if (workMoment(f, of, m, k)) continue;
        // More bits: the powers again from the first order.
        m.bits *= 2;
        m.asTerms.clear();
        restart();
    }
    return m;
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
