#pragma once
// Binary floating-point numbers of any precision, correctly rounded (GNU
// MPFR): what the doubles cannot decide is decided here, and the same on
// every CPU and under valgrind. A Big owns one MPFR number; the exponent
// range is MPFR's widest, so that sums of exponentials far past the doubles
// (e^(10^20)) and exact sums of subnormal doubles stay in range.
#include <mpfr.h>

#include <cstddef>
#include <vector>

namespace calc {

class Big {
public:
    // 0 at `bits` of precision.
    explicit Big(long bits = 64);
    // x exactly.
    static Big of(double x);
    Big(const Big& other);
    Big(Big&& other) noexcept;
    Big& operator=(const Big& other);
    Big& operator=(Big&& other) noexcept;
    ~Big();

    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }
    long bits() const { return static_cast<long>(mpfr_get_prec(value_)); }
    int sign() const { return mpfr_sgn(value_); }
    bool isZero() const { return mpfr_zero_p(value_) != 0; }
    // Nearest double; and the nearest as a fraction in [0.5, 1) with its
    // power of two (no overflow however large the number).
    double toDouble() const { return mpfr_get_d(value_, MPFR_RNDN); }
    double fraction(long& exponent) const { return mpfr_get_d_2exp(&exponent, value_, MPFR_RNDN); }
    // The power of two just above |x| (x not 0).
    long magnitude() const { return static_cast<long>(mpfr_get_exp(value_)); }

private:
    mpfr_t value_;
};

// The exact sum of exact numbers, rounded once to `bits`; and not rounded
// at all (the precision it takes).
Big sumOf(const std::vector<Big>& terms, long bits);
Big exactTotal(const std::vector<Big>& terms);

// The exact product a b and difference a - b (the precision they take).
Big exactProduct(const Big& a, const Big& b);
Big exactDifference(const Big& a, const Big& b);

// The bits a number's digits span (its precision is at least that).
long spanOf(const Big& x);

}  // namespace calc
