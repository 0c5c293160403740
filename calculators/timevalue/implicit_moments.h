#pragma once
// Exact sums and products of binary numbers over any range of exponents,
// and from them the moments of dated amounts, sum of amount x time^k,
// each rounded once. Near 0% the value of flows whose amounts near the
// largest double cancel is a series in ln(1 + r) of these moments, and
// where they cancel as well (-5e299 now, 1e300 in a year, -5e299 in two:
// the first moment is 0) only the exact ones tell what is left.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace timevalue {

// A number exactly: (-1)^negative x the whole number in 32-bit digits
// (lowest first, the highest not 0; none for 0) x 2^exponent.
struct ExactBinary {
    std::vector<std::uint32_t> digits;
    long exponent = 0;
    bool negative = false;

    static ExactBinary of(double x);
    bool isZero() const { return digits.empty(); }
};

// The exact product.
ExactBinary operator*(const ExactBinary& a, const ExactBinary& b);

// An exact sum of binary numbers however far apart their exponents lie,
// in signed 32-bit digits whose carries wait until the sum is read.
class ExactSum {
public:
    void add(double x) { add(ExactBinary::of(x)); }
    void add(const ExactBinary& x);
    ExactBinary exact() const;
    // The sum times 2^shift, rounded once to the nearest long double (ties
    // to even); a sum below the normal long doubles is rounded again there.
    long double rounded(long shift = 0) const;

private:
    // Digit i weighs 2^(32 (low + i)).
    std::vector<std::int64_t> digits;
    long low = 0;
    // Adds since the carries were last taken: each add moves a digit by
    // less than 1.5 2^32 (the low half of one shifted digit and the high
    // half of the one below), so 2^30 of them keep it within its 63 bits.
    std::size_t adds = 0;
    void reach(long from, long to);
    void carry();
};

// The moments of dated amounts: moment(count, k, scale) is the sum over
// the first `count` dates of amount x (time / 2^scale)^k, exactly, rounded
// once. Each date's amounts are added exactly; each date's amount x time^k
// is kept as the orders are asked for (each order one exact product more).
class ExactMoments {
public:
    void addDate(const std::vector<double>& amounts, double time);
    std::size_t dates() const { return amounts_.size(); }
    // The date's amounts added, exactly, and rounded once.
    long double roundedAmount(std::size_t date) const;
    // `zero`, where given, tells whether the exact moment is 0 (a moment
    // below the long doubles may round to 0).
    long double moment(std::size_t count, std::size_t order, int scale, bool* zero = nullptr) const;

private:
    std::vector<ExactBinary> amounts_, times_;
    // terms_[d][k] = amount x time^k of date d, as far as asked for.
    mutable std::vector<std::vector<ExactBinary>> terms_;
    const ExactBinary& term(std::size_t date, std::size_t order) const;
};

}  // namespace timevalue
