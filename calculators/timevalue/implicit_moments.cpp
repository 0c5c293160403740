#include "calculators/timevalue/implicit_moments.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "calculators/numeric/rounding.h"

namespace timevalue {

namespace {

using calc::Big;

// Bounds are worked to this many bits, each rounding upward.
constexpr long kBoundBits = 64;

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

const std::vector<Big>& coefficients(const Dates& d, const std::vector<double>& pivots, long bits) {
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

}  // namespace

const std::vector<Big>& coefficients(const ExpSum& f, long bits) {
    return coefficients(f.dates(), f.pivots(), bits);
}

bool RunMoments::workMoment(const ExpSum& f, const std::vector<std::size_t>& members, Moments& m,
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

bool RunMoments::inDoubles(const ExpSum& f, const std::vector<std::size_t>& members, Moments& m,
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

const Moments& RunMoments::of(const ExpSum& f, std::uint64_t members, std::size_t order) const {
    Moments& m = table_[members];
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
        if (inDoubles(f, of, m, k)) continue;
        inMpfr();
        if (workMoment(f, of, m, k)) continue;
        // More bits: the powers again from the first order.
        m.bits *= 2;
        m.asTerms.clear();
        restart();
    }
    return m;
}

}  // namespace timevalue
