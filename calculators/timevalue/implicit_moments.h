#pragma once
// The moments of runs of a sum's terms about their first time, which write
// a run whose amounts cancel as a series the doubles can weigh, and each
// date's coefficient in a sum, kept with the dates a chain of sums shares.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "calculators/numeric/multiprecision.h"
#include "calculators/timevalue/implicit_sum.h"

namespace timevalue {

// A sum of powers of two 2^a, rounded up, kept over its largest: the
// bounds of a probe or a moment, worked in doubles whatever their size.
struct PowerSum {
    double top = -HUGE_VAL, sum = 0;
    void add(double a);
    double bits() const;  // log2 of the sum, rounded up
    calc::Big big() const;
};

// Exact products longer than this are rounded to it (times of 1e300 years
// beside 1e-300, multiplied level after level).
constexpr long kMostExactBits = 1 << 16;

// Each date's coefficient in f (its amount times the difference of each
// pivot and its time; index it by ExpSum::dateOf) to `bits` bits (relative
// error at most 2^-bits), or, for bits = 0, exactly (a product past
// kMostExactBits rounded to it); worked out once for every sum of a chain,
// a derived sum's from its parent's.
const std::vector<calc::Big>& coefficients(const ExpSum& f, long bits);

// The moments of some of a sum's terms about the first one's time t_f,
// M_k = sum of c_j (t_j - t_f)^k, each worked in the doubles where their
// parts do not cancel, else in MPFR to 2^-60 of itself (or, where it is 0
// or past the cap nearly so, bounded), with what bounds
// the rest of their series: the sum of the sizes |c_j| in powers of two,
// and the largest t_j - t_f.
struct Moments {
    // Each as a term at t_f: its fraction, power of two and relative
    // error; or, told from no 0, a bound alone.
    std::vector<Term> asTerms;
    double sizeBits = 0;
    double reach = 0;
    // Whether M_0 lies below 2^-20 of the size: the terms cancel.
    bool cancels = false;
    // In the doubles, each member's t_j - t_f and its power so far, as a
    // fraction and a power of two.
    std::vector<double> gap, powerFraction;
    std::vector<long> powerExponent;
    // The bits the MPFR moments are worked to, and to them each date's
    // coefficient (see coefficients), each member's t_j - t_f and its
    // powersAt-th power, and room for its k-th part: set up when the first
    // moment the doubles cannot give is needed (coefficients null until
    // then).
    long bits = 0;
    const std::vector<calc::Big>* coefficients = nullptr;
    std::size_t powersAt = 0;
    std::vector<calc::Big> apart, powers, parts;
};

// The moments of f's runs, each worked out as far as it is first asked for
// and kept.
class RunMoments {
public:
    // The moments of the terms whose bits are set in `members` (at most 64
    // terms) up to `order`.
    const Moments& of(const ExpSum& f, std::uint64_t members, std::size_t order) const;

private:
    // M_k of `members` in the doubles; false where its parts cancel.
    bool inDoubles(const ExpSum& f, const std::vector<std::size_t>& members, Moments& m, std::size_t k) const;
    // M_k of `members` to m.bits; false where it needs more bits.
    bool workMoment(const ExpSum& f, const std::vector<std::size_t>& members, Moments& m, std::size_t k) const;
    mutable std::map<std::uint64_t, Moments> table_;
};

}  // namespace timevalue
