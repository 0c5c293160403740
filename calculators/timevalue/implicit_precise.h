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
#include "calculators/timevalue/implicit_moments.h"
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
    const Moments& moments(const ExpSum& f, std::uint64_t members, std::size_t order) const {
        return moments_.of(f, members, order);
    }

private:
    RunMoments moments_;
    // The order of the first moment about 0, sum of c_j t_j^p, that is not
    // 0 (the count of terms where every one is).
    std::size_t firstMomentOrder(const ExpSum& f) const;
    mutable std::optional<std::size_t> firstMoment_;
};

}  // namespace timevalue
