#pragma once
// The present value less the price of dated cash flows as a sum of
// exponentials in u = ln(1 + r),
//
//     f(u) = sum over dates j of c_j e^(-t_j u),
//
// c_j the date's amounts added exactly (the price among today's), and the
// sums derived from it. Its one question is the sign of f at a point, and
// the answer is certain: from the doubles where their rounding, bounded in
// weigh(), cannot change it; else from MPFR at rising precision
// (implicit_precise.h). Numbers in, numbers out.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "calculators/numeric/multiprecision.h"
#include "calculators/numeric/typed_amounts.h"

namespace timevalue {

class PreciseSum;

// One term of a sum at a point as the doubles hold it:
// fraction 2^(exponent + shift) e^(-time u), the fraction within `error` of
// itself and the shift within `shiftDoubt`; or, where `boundOnly`, a bound
// on the size of what a series leaves out, which adds to the doubt alone.
struct Term {
    double fraction = 0;  // 0, or 0.5 <= |fraction| < 1
    double fractionBits = 0;  // log2 |fraction|
    long exponent = 0;
    double shift = 0, shiftDoubt = 0;
    double time = 0;
    double error = 0;
    bool boundOnly = false;
};

// The size of each term at u against the largest one, k: term j over
// 2^e_k e^(-t_k u) (e_k that term's exponent and shift, a positive factor)
// is its fraction times 2^bits[j], the exact bits within doubt[j] of it.
// The differences of the times, not the products t u, weigh each term
// against the largest, so that times of 1e300 years keep their order at any
// rate. uDoubt: how far the exact u may lie from u.
struct TermSizes {
    std::size_t largest = 0;
    std::vector<double> bits, doubt;
};
TermSizes termSizes(const std::vector<Term>& terms, double u, double uDoubt = 0);

// A sum of terms at u in the doubles: `sum` over the largest term's positive
// factor 2^scaleBits e^(-time u) (see TermSizes), the exact quotient within
// `bound` of it (infinite where the doubles cannot tell).
struct Weighed {
    double sum = 0, bound = HUGE_VAL;
    double scaleBits = 0, time = 0;
    double size = 0;  // the sum of the terms' sizes, on the same scale
    // The sum's sign where the bound makes it certain, else 0.
    int sign() const { return std::fabs(sum) > bound ? (sum > 0 ? 1 : -1) : 0; }
};
Weighed weigh(const std::vector<Term>& terms, double u, double uDoubt = 0);

// What the terms come from: each date's amounts added exactly, the dates in
// increasing time, and the bits beyond which a value is taken for 0 (see
// PreciseSum::sign).
struct Dates {
    std::vector<calc::Big> amount;
    std::vector<double> time;
    // The bits from the highest to the lowest digit of the amounts and of
    // the times' powers of two, with a margin; and of the times' alone.
    long zeroBits = 0, timeBits = 0;
    // Each date's coefficient in the sums derived from these dates, by the
    // sum's pivots and the bits worked to, as PreciseSum::coefficients
    // first works them out (a sum's from its parent's).
    mutable std::map<std::pair<std::vector<double>, long>, std::vector<calc::Big>> coefficients;
};

class ExpSum {
public:
    // The present value of `flows` less `price` (amounts of one time added
    // exactly, and left out where they cancel as typed, as calc::exactSum
    // has it; the price is paid today). Finite amounts, times and price.
    ExpSum(const std::vector<calc::DatedAmount>& flows, double price);
    ~ExpSum();
    ExpSum(ExpSum&&) noexcept;
    ExpSum& operator=(ExpSum&&) noexcept;

    // (pivot + d/du) f = sum of c_j (pivot - t_j) e^(-t_j u): e^(-pivot u)
    // times the slope of e^(pivot u) f, so that between two zeros of f lies
    // one of it (Rolle). The term at the pivot drops out.
    ExpSum derived(double pivot) const;

    std::size_t size() const { return terms_.size(); }
    double time(std::size_t j) const { return terms_[j].time; }
    // Whether f is 0 at every u: no term is left.
    bool empty() const { return terms_.empty(); }
    // The terms, increasing in time, each coefficient rounded to the
    // doubles' fraction and a power of two.
    const std::vector<Term>& terms() const { return terms_; }

    // The sign of f(u): -1 or 1, certain; 0 where f is 0 there, which at
    // u = 0 (0%) is decided exactly and elsewhere means below 2^-zeroBits
    // of its terms.
    int sign(double u) const;
    // The same, fastValue(u) already weighed as `atU`.
    int sign(double u, const Weighed& atU) const;

    // f(u) in the doubles: its terms weighed as they are, or, where that
    // cannot tell its sign (or bound it within `within` of itself), with
    // each run of terms whose times lie close enough that their amounts
    // cancel at u written as the series of its moments.
    Weighed fastValue(double u, double uDoubt = 0, double within = 1) const;
    // The same from the terms' own weighing at u, weigh(terms(), u, uDoubt).
    Weighed fastValue(const Weighed& plain, double u, double uDoubt, double within) const;
    // The sign where the doubles alone make it certain, else 0.
    int fastSign(double u) const;

    // The same sum worked in MPFR, built the first time it is asked for.
    const PreciseSum& precise() const;

    // Where each coefficient comes from: its date, and the pivots it was
    // multiplied by.
    const Dates& dates() const { return *dates_; }
    std::size_t dateOf(std::size_t j) const { return date_[j]; }
    const std::vector<double>& pivots() const { return pivots_; }

private:
    ExpSum() = default;
    // Whether the doubles leave room for the terms in `members` to cancel
    // below 2^-20 of their sizes.
    bool mayCancel(std::uint64_t members) const;
    // The series at u of the terms in `heavy` (see fastValue), onto `out`.
    void appendSeries(std::uint64_t heavy, double u, double uDoubt, std::vector<Term>& out) const;
    std::vector<Term> terms_;
    std::shared_ptr<const Dates> dates_;
    std::vector<std::size_t> date_;
    std::vector<double> pivots_;
    mutable std::unique_ptr<PreciseSum> precise_;
};

}  // namespace timevalue
