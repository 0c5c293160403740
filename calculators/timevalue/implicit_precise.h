#pragma once
// A sum of exponentials worked in MPFR, for where the doubles cannot tell
// its sign: near a root, where huge terms cancel, at times whose powers lie
// past the doubles. Built the first time its sum asks for it; what it
// works out once (the coefficients to each precision, kept with the dates
// every sum of a chain shares, and the runs' moments) it keeps, and what it
// answers never depends on what was asked before.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "calculators/numeric/multiprecision.h"
#include "calculators/timevalue/implicit_sum.h"

namespace timevalue {

class ExpSum;

// f and its derivatives at a point u0, each over the same positive number
// 2^scaleExponent e^(-scaleTime u0) (so that their signs and ratios are
// f's own), with a bound on the error of each; and, for a bracket of half
// width w about u0, a bound on the size of the next derivative over it.
// Where terms cancel far below their sizes, so do their derivatives, and
// that bound of sizes is crude: the expansion's own derivatives carry the
// drift over the bracket to where the bound's power of w makes it small.
struct Probe {
    std::vector<calc::Big> value;  // f^(m)(u0), m = 0 .. order
    std::vector<calc::Big> error;
    calc::Big rest{64};            // |f^(order + 1)| over the bracket, at most
    long scaleExponent = 0;
    double scaleTime = 0;
    // A bound on |f^(m)(u) - f^(m)(u0)| for every u within w of u0.
    calc::Big drift(std::size_t m, double w) const;
    // value[m] +- (error[m] + drift(m, w)), rounded outward.
    void bounds(std::size_t m, double w, calc::Big& lo, calc::Big& hi) const;
};

// A sum of powers of two 2^a, rounded up, kept over its largest: the
// bounds of a probe, worked in doubles whatever their size.
struct PowerSum {
    double top = -HUGE_VAL, sum = 0;
    void add(double a);
    double bits() const;  // log2 of the sum, rounded up
    calc::Big big() const;
};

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
    // coefficient (PreciseSum::coefficients), each member's t_j - t_f and
    // its powersAt-th power, and room for its k-th part: set up when the
    // first moment the doubles cannot give is needed (coefficients null
    // until then).
    long bits = 0;
    const std::vector<calc::Big>* coefficients = nullptr;
    std::size_t powersAt = 0;
    std::vector<calc::Big> apart, powers, parts;
};

class PreciseSum {
public:
    // The sign of f(u) at rising precision: -1 or 1, certain; 0 where f is
    // below 2^-zeroBitsAt(u) of its largest term, which the times and
    // amounts of a stream do not give away from a root.
    int sign(const ExpSum& f, double u) const;
    // The sign of f(0), the sum of its coefficients, exactly.
    int signAtZero(const ExpSum& f) const;
    // f and its first `order` derivatives at u0 to `bits` bits of its
    // terms' sizes (see Probe), and the bound on the next over the bracket
    // of half width `halfWidth` where that is not 0.
    Probe probe(const ExpSum& f, const calc::Big& u0, double halfWidth, int order, long bits) const;
    // The bits below which f(u) is taken for 0 (see sign); and as if the
    // first moment about 0 that is not 0 were of order orders - 1 (the
    // least, for orders = 1, with no moment worked out).
    long zeroBitsAt(const ExpSum& f, double u) const;
    long zeroBitsAt(const ExpSum& f, double u, std::size_t orders) const;
    // The moments of the terms whose bits are set in `members` (at most 64
    // terms) up to `order`, worked out as they are first asked for.
    const Moments& moments(const ExpSum& f, std::uint64_t members, std::size_t order) const;

private:
    // M_k of `members` in the doubles; false where its parts cancel.
    bool momentInDoubles(const ExpSum& f, const std::vector<std::size_t>& members, Moments& m, std::size_t k) const;
    // M_k of `members` to m.bits; false where it needs more bits.
    bool workMoment(const ExpSum& f, const std::vector<std::size_t>& members, Moments& m, std::size_t k) const;
    mutable std::map<std::uint64_t, Moments> moments_;
    // The order of the first moment about 0, sum of c_j t_j^p, that is not
    // 0 (the count of terms where every one is).
    std::size_t firstMomentOrder(const ExpSum& f) const;
    mutable std::optional<std::size_t> firstMoment_;

    // Each date's coefficient in f (its amount times the difference of each
    // pivot and its time; index it by ExpSum::dateOf) to `bits` bits
    // (relative error at most 2^-bits), or, for bits = 0, exactly.
    const std::vector<calc::Big>& coefficients(const ExpSum& f, long bits) const;
    static const std::vector<calc::Big>& coefficients(const Dates& d, const std::vector<double>& pivots, long bits);
};

}  // namespace timevalue
