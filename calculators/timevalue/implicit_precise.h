#pragma once
// A sum of exponentials worked in MPFR, for where the doubles cannot tell
// its sign: near a root, where huge terms cancel, at times whose powers lie
// past the doubles. Built the first time its sum asks for it; it keeps the
// coefficients it has worked out, one set for each precision, so that what
// it answers never depends on what was asked before.
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "calculators/numeric/multiprecision.h"

namespace timevalue {

class ExpSum;

// f and its derivatives at a point u0, each over the same positive number
// 2^scaleExponent e^(-scaleTime u0) (so that their signs and ratios are
// f's own), with a bound on the error of each, and a bound on the size of
// each over every u within `halfWidth` of u0.
struct Probe {
    std::vector<calc::Big> value;  // f^(m)(u0), m = 0 .. order
    std::vector<calc::Big> error;
    std::vector<calc::Big> range;  // of |f^(m)|, m = 0 .. order + 1
    long scaleExponent = 0;
    double scaleTime = 0;
};

// The moments of a run of a sum's terms about its first time t_f,
// M_k = sum of c_j (t_j - t_f)^k, exactly (or, past 2^16 bits, to `error`
// of themselves), with what bounds the rest of their series: the sum of
// the sizes |c_j| in powers of two, and the largest t_j - t_f.
struct Moments {
    std::vector<calc::Big> exact;
    double error = 0;
    double sizeBits = 0;
    double reach = 0;
    // log2 |M_k|, -infinity for 0.
    double bitsOf(std::size_t k) const;
    // (t_j - t_f)^k of each term, so far.
    std::vector<calc::Big> powers;
};

class PreciseSum {
public:
    // The sign of f(u) at rising precision: -1 or 1, certain; 0 where f is
    // below 2^-(zeroBits + twice the powers of two u lies below 1) of its
    // largest term, which the times and amounts of a stream do not give
    // away from a root.
    int sign(const ExpSum& f, double u) const;
    // The sign of f(0), the sum of its coefficients, exactly.
    int signAtZero(const ExpSum& f) const;
    // f and its first `order` derivatives at u0 to `bits` bits of its
    // terms' sizes (see Probe).
    Probe probe(const ExpSum& f, const calc::Big& u0, double halfWidth, int order, long bits) const;
    // The bits below which f(u) is taken for 0 (see sign).
    static long zeroBitsAt(const ExpSum& f, double u);
    // The moments of terms first .. last (a run of increasing times) up to
    // `order`, worked out as they are first asked for.
    const Moments& moments(const ExpSum& f, std::size_t first, std::size_t last, std::size_t order) const;

private:
    // Each term's coefficient exactly: its date's amount times the
    // difference of each pivot and its time.
    const std::vector<calc::Big>& exactCoefficients(const ExpSum& f) const;
    mutable std::vector<calc::Big> exactCoefficients_;
    mutable std::map<std::pair<std::size_t, std::size_t>, Moments> moments_;

    // Each term's coefficient to `bits` bits (relative error at most
    // 2^-bits).
    const std::vector<calc::Big>& coefficients(const ExpSum& f, long bits) const;
    mutable std::map<long, std::vector<calc::Big>> coefficients_;
};

}  // namespace timevalue
