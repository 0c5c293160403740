#include "calculators/timevalue/implicit_moments.h"

#include <bit>
#include <cmath>
#include <limits>

namespace timevalue {

namespace {

constexpr int kDigitBits = 32;
constexpr std::uint64_t kDigitMask = 0xffffffffu;

// The whole number of 32-bit digits at or below bit `bit` (floor division).
long digitOf(long bit) { return bit >= 0 ? bit / kDigitBits : -((-bit + kDigitBits - 1) / kDigitBits); }

// Drops the highest digits that are 0 and the lowest, which moves the
// exponent: products of times keep only their odd parts' digits.
void trim(ExactBinary& x) {
    while (!x.digits.empty() && x.digits.back() == 0) x.digits.pop_back();
    std::size_t zeros = 0;
    while (zeros < x.digits.size() && x.digits[zeros] == 0) ++zeros;
    if (zeros > 0) {
        x.digits.erase(x.digits.begin(), x.digits.begin() + static_cast<std::ptrdiff_t>(zeros));
        x.exponent += static_cast<long>(zeros) * kDigitBits;
    }
    if (x.digits.empty()) x.exponent = 0, x.negative = false;
}

}  // namespace

ExactBinary ExactBinary::of(double x) {
    ExactBinary b;
    if (x == 0 || !std::isfinite(x)) return b;
    constexpr int kMantissa = std::numeric_limits<double>::digits;
    int e = 0;
    // |x| = whole x 2^(e - 53), whole below 2^53: exact, subnormals too.
    const auto whole = static_cast<std::uint64_t>(std::ldexp(std::fabs(std::frexp(x, &e)), kMantissa));
    b.digits = {static_cast<std::uint32_t>(whole & kDigitMask), static_cast<std::uint32_t>(whole >> kDigitBits)};
    b.exponent = e - kMantissa;
    b.negative = x < 0;
    trim(b);
    return b;
}

ExactBinary operator*(const ExactBinary& a, const ExactBinary& b) {
    ExactBinary p;
    if (a.isZero() || b.isZero()) return p;
    p.digits.assign(a.digits.size() + b.digits.size(), 0);
    for (std::size_t i = 0; i < a.digits.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.digits.size(); ++j) {
            // At most (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1.
            const std::uint64_t t = static_cast<std::uint64_t>(a.digits[i]) * b.digits[j] + p.digits[i + j] + carry;
            p.digits[i + j] = static_cast<std::uint32_t>(t & kDigitMask);
            carry = t >> kDigitBits;
        }
        p.digits[i + b.digits.size()] = static_cast<std::uint32_t>(carry);
    }
    p.exponent = a.exponent + b.exponent;
    p.negative = a.negative != b.negative;
    trim(p);
    return p;
}

void ExactSum::reach(long from, long to) {
    if (digits.empty()) {
        low = from;
        digits.assign(static_cast<std::size_t>(to - from + 1), 0);
        return;
    }
    if (from < low) {
        digits.insert(digits.begin(), static_cast<std::size_t>(low - from), 0);
        low = from;
    }
    const long high = low + static_cast<long>(digits.size()) - 1;
    if (to > high) digits.resize(digits.size() + static_cast<std::size_t>(to - high), 0);
}

void ExactSum::add(const ExactBinary& x) {
    if (x.isZero()) return;
    constexpr std::size_t kAddsBeforeCarry = std::size_t{1} << 30;
    if (++adds >= kAddsBeforeCarry) carry();
    const long first = digitOf(x.exponent);
    const int shift = static_cast<int>(x.exponent - first * kDigitBits);
    // One digit more for the shift and one for the carries.
    reach(first, first + static_cast<long>(x.digits.size()) + 1);
    std::int64_t* d = digits.data() + (first - low);
    for (std::size_t j = 0; j < x.digits.size(); ++j) {
        const std::uint64_t v = static_cast<std::uint64_t>(x.digits[j]) << shift;
        const auto lo = static_cast<std::int64_t>(v & kDigitMask), hi = static_cast<std::int64_t>(v >> kDigitBits);
        if (x.negative) d[j] -= lo, d[j + 1] -= hi;
        else d[j] += lo, d[j + 1] += hi;
    }
}

// Every digit but the highest into 0 .. 2^32 - 1, the highest keeping the
// sign (the digit above the last add stays below 2^32 in size).
void ExactSum::carry() {
    adds = 0;
    for (std::size_t i = 0; i + 1 < digits.size(); ++i) {
        const std::int64_t c = digits[i] >> kDigitBits;  // floor division
        digits[i] -= c * (std::int64_t{1} << kDigitBits);
        digits[i + 1] += c;
    }
}

ExactBinary ExactSum::exact() const {
    ExactSum s = *this;
    s.carry();
    ExactBinary x;
    if (s.digits.empty()) return x;
    x.negative = s.digits.back() < 0;
    if (x.negative) {
        for (std::int64_t& d : s.digits) d = -d;
        s.carry();
    }
    // The highest digit, now at least 0, may pass 2^32 - 1.
    const std::int64_t top = s.digits.back();
    x.digits.reserve(s.digits.size() + 1);
    for (std::size_t i = 0; i + 1 < s.digits.size(); ++i) x.digits.push_back(static_cast<std::uint32_t>(s.digits[i]));
    x.digits.push_back(static_cast<std::uint32_t>(static_cast<std::uint64_t>(top) & kDigitMask));
    x.digits.push_back(static_cast<std::uint32_t>(static_cast<std::uint64_t>(top) >> kDigitBits));
    x.exponent = s.low * kDigitBits;
    trim(x);
    return x;
}

long double ExactSum::rounded(long shift) const {
    const ExactBinary x = exact();
    if (x.isZero()) return 0;
    // The kept bits are gathered in a long double itself, which holds any
    // whole number up to 2^kBits exactly, whatever its width.
    constexpr int kBits = std::numeric_limits<long double>::digits;
    const auto& d = x.digits;
    auto bit = [&d](long i) {
        return i >= 0 && ((d[static_cast<std::size_t>(i / kDigitBits)] >> (i % kDigitBits)) & 1u) != 0;
    };
    // The leading bit, and the kBits from it down.
    const long lead =
        static_cast<long>(d.size() - 1) * kDigitBits + (kDigitBits - 1 - std::countl_zero(d.back()));
    const long last = lead - kBits + 1;
    long double whole = 0;
    for (long i = lead; i >= last; --i) whole = 2 * whole + (bit(i) ? 1 : 0);
    long exponent = last;
    // To nearest, ties to even: the bit below the kept ones, and whether
    // any further below is set.
    if (bit(last - 1)) {
        bool below = false;
        for (long i = last - 2; i >= 0 && !below; --i)
            if (i % kDigitBits == kDigitBits - 1 && d[static_cast<std::size_t>(i / kDigitBits)] == 0)
                i -= kDigitBits - 1;  // a whole digit of 0
            else
                below = bit(i);
        if (below || bit(last)) {
            ++whole;
            if (whole == std::ldexp(1.0L, kBits)) {
                whole = std::ldexp(1.0L, kBits - 1);
                ++exponent;
            }
        }
    }
    const long double magnitude = std::ldexp(whole, static_cast<int>(exponent + x.exponent + shift));
    return x.negative ? -magnitude : magnitude;
}

void ExactMoments::addDate(const std::vector<double>& amounts, double time) {
    ExactSum sum;
    for (double a : amounts) sum.add(a);
    amounts_.push_back(sum.exact());
    times_.push_back(ExactBinary::of(time));
    terms_.push_back({amounts_.back()});
}

long double ExactMoments::roundedAmount(std::size_t date) const {
    ExactSum s;
    s.add(amounts_[date]);
    return s.rounded();
}

const ExactBinary& ExactMoments::term(std::size_t date, std::size_t order) const {
    std::vector<ExactBinary>& t = terms_[date];
    while (t.size() <= order) t.push_back(t.back() * times_[date]);
    return t[order];
}

long double ExactMoments::moment(std::size_t count, std::size_t order, int scale, bool* zero) const {
    ExactSum sum;
    for (std::size_t d = 0; d < count && d < amounts_.size(); ++d) sum.add(term(d, order));
    const long double m = sum.rounded(-static_cast<long>(scale) * static_cast<long>(order));
    if (zero) *zero = m == 0 && sum.exact().isZero();
    return m;
}

}  // namespace timevalue
