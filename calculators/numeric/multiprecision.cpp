#include "calculators/numeric/multiprecision.h"

#include <algorithm>

namespace calc {

namespace {

// MPFR's widest exponent range, set once before the first number is made.
void widestRange() {
    static const bool set = [] {
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
        return true;
    }();
    (void)set;
}

// The lowest power of two among a number's digits (x not 0).
long lowestBit(const Big& x) { return x.magnitude() - static_cast<long>(mpfr_min_prec(x.get())); }

}  // namespace

Big::Big(long bits) {
    widestRange();
    mpfr_init2(value_, std::max<long>(bits, MPFR_PREC_MIN));
    mpfr_set_zero(value_, 1);
}

Big Big::of(double x) {
    Big b(53);
    mpfr_set_d(b.value_, x, MPFR_RNDN);
    return b;
}

Big::Big(const Big& other) {
    widestRange();
    mpfr_init2(value_, mpfr_get_prec(other.value_));
    mpfr_set(value_, other.value_, MPFR_RNDN);
}

Big::Big(Big&& other) noexcept {
    // Takes the other's digits; the other keeps a fresh 0 of its precision.
    mpfr_init2(value_, mpfr_get_prec(other.value_));
    mpfr_swap(value_, other.value_);
}

Big& Big::operator=(const Big& other) {
    if (this != &other) {
        mpfr_set_prec(value_, mpfr_get_prec(other.value_));
        mpfr_set(value_, other.value_, MPFR_RNDN);
    }
    return *this;
}

Big& Big::operator=(Big&& other) noexcept {
    mpfr_swap(value_, other.value_);
    return *this;
}

Big::~Big() { mpfr_clear(value_); }

Big sumOf(const std::vector<Big>& terms, long bits) {
    std::vector<mpfr_ptr> at;
    at.reserve(terms.size());
    for (const Big& t : terms) at.push_back(const_cast<mpfr_ptr>(t.get()));  // mpfr_sum only reads them
    Big s(bits);
    mpfr_sum(s.get(), at.data(), at.size(), MPFR_RNDN);
    return s;
}

Big exactTotal(const std::vector<Big>& terms) {
    long top = 0, low = 0;
    bool any = false;
    for (const Big& t : terms) {
        if (t.isZero()) continue;
        top = any ? std::max(top, t.magnitude()) : t.magnitude();
        low = any ? std::min(low, lowestBit(t)) : lowestBit(t);
        any = true;
    }
    if (!any) return Big(2);
    // Every digit of every term, and one for each carry a doubling of the
    // count can make.
    long carries = 1;
    for (std::size_t n = terms.size(); n > 1; n = (n + 1) / 2) ++carries;
    return sumOf(terms, top - low + carries);
}

Big exactProduct(const Big& a, const Big& b) {
    Big p(static_cast<long>(mpfr_min_prec(a.get()) + mpfr_min_prec(b.get())));
    mpfr_mul(p.get(), a.get(), b.get(), MPFR_RNDN);
    return p;
}

Big exactDifference(const Big& a, const Big& b) {
    if (b.isZero()) return a;
    if (a.isZero()) {
        Big d(b);
        mpfr_neg(d.get(), d.get(), MPFR_RNDN);
        return d;
    }
    // Every digit of both, and one more for the carry.
    const long top = std::max(a.magnitude(), b.magnitude());
    const long low = std::min(lowestBit(a), lowestBit(b));
    Big d(top - low + 1);
    mpfr_sub(d.get(), a.get(), b.get(), MPFR_RNDN);
    return d;
}

long spanOf(const Big& x) { return x.isZero() ? 0 : static_cast<long>(mpfr_min_prec(x.get())); }

}  // namespace calc
