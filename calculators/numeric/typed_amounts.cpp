/*
 * Exact decimal arithmetic in base-10^9 limbs backs the sums and products of typed amounts. A
 * Decimal comes either from a double's shortest round-trip digits or from its exact binary value;
 * addition brings both operands down to the smaller exponent with scaledTo, then adds or subtracts
 * magnitudes, and ordering is the sign of a difference. dateSum adds one time's amounts exactly
 * and rounds once through strtod, and addedByDate groups flows by time before calling it.
 * hundredthsAsTyped and truncatedProduct start from a double estimate and step it by one against
 * exact products.
 */
#include "calculators/numeric/typed_amounts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>

#include "framework/text.h"

namespace calc {

namespace {

constexpr std::uint32_t kBase = 1000000000;  // 10^9 a limb

using Limbs = std::vector<std::uint32_t>;

// Dropping high zero limbs keeps zero as the empty vector and lets compare rank magnitudes by limb
// count.
void trim(Limbs& a) {
    while (!a.empty() && a.back() == 0) a.pop_back();
}

// Least significant limb first, so 0 gives no limbs.
Limbs fromInteger(std::uint64_t v) {
    Limbs a;
    for (; v != 0; v /= kBase) a.push_back(static_cast<std::uint32_t>(v % kBase));
    return a;
}

// a times m (m < 10^9).
Limbs timesSmall(const Limbs& a, std::uint32_t m) {
    // limb times m plus carry stays below 10^18, so the 64-bit product cannot overflow.
    Limbs out;
    out.reserve(a.size() + 1);
    std::uint64_t carry = 0;
    for (std::uint32_t limb : a) {
        const std::uint64_t p = std::uint64_t{limb} * m + carry;
        out.push_back(static_cast<std::uint32_t>(p % kBase));
        carry = p / kBase;
    }
    if (carry != 0) out.push_back(static_cast<std::uint32_t>(carry));
    trim(out);
    return out;
}

// Schoolbook multiplication, with each column reduced below 10^9 before the narrowing copy into
// 32-bit limbs.
Limbs times(const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty()) return {};
    std::vector<std::uint64_t> wide(a.size() + b.size() + 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // At most (10^9 - 1)^2 + 2 (10^9 - 1) < 2^64.
            const std::uint64_t p = wide[i + j] + std::uint64_t{a[i]} * b[j] + carry;
            wide[i + j] = p % kBase;
            carry = p / kBase;
        }
        // Passes the row's last carry up through the higher columns of wide.
        for (std::size_t k = i + b.size(); carry != 0; ++k) {
            const std::uint64_t p = wide[k] + carry;
            wide[k] = p % kBase;
            carry = p / kBase;
        }
    }
    Limbs out(wide.begin(), wide.end());
    trim(out);
    return out;
}

// 5^k for k < 13.
std::uint32_t powerOfFive(int k) {
    // The result stays below 5^13, so it fits 32 bits; 5^12 = 244140625 is the largest factor
    // exactly uses.
    std::uint32_t p = 1;
    for (int i = 0; i < k; ++i) p *= 5;
    return p;
}

// The inputs must be trimmed, or a high zero limb would make the longer vector compare as larger.
int compare(const Limbs& a, const Limbs& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

Limbs plus(const Limbs& a, const Limbs& b) {
    Limbs out(std::max(a.size(), b.size()) + 1, 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        // Two limbs and a carry sum to under 2 x 10^9 + 1, which still fits 32 bits.
        const std::uint32_t s = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
        out[i] = s % kBase;
        carry = s / kBase;
    }
    out.back() = carry;
    trim(out);
    return out;
}

// a - b for a >= b.
Limbs minus(const Limbs& a, const Limbs& b) {
    Limbs out(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t d = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
        borrow = d < 0;
        if (d < 0) d += kBase;
        out[i] = static_cast<std::uint32_t>(d);
    }
    trim(out);
    return out;
}

}  // namespace

Decimal::Decimal(double v) {
    // Past the range of numbers there are no digits: 10^400, beyond every
    // double, with the infinity's sign, so that it compares as the infinity
    // does with every finite amount (and NaN as 0).
    if (!std::isfinite(v)) {
        if (std::isnan(v)) return;
        negative_ = v < 0;
        limbs_ = {1};
        exponent_ = 400;
        return;
    }
    // The shortest digits that read back as v, in the form d.ddde+x.
    char text[64];
    // One byte is kept back for the terminator written after the digits.
    const auto [end, ec] = std::to_chars(text, text + sizeof text - 1, v, std::chars_format::scientific);
    if (ec != std::errc() || v == 0) return;
    *end = '\0';
    const char* p = text;
    negative_ = *p == '-';
    if (negative_) ++p;
    std::uint64_t digits = 0;
    int fraction = 0;
    // For "2.55e+00" the loop gathers digits 255 with 2 after the point, so exponent_ = 0 - 2 and
    // the value is 255e-2.
    for (bool after = false; *p != 'e'; ++p) {
        if (*p == '.') {
            after = true;
            continue;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');  // at most 17 digits
        fraction += after;
    }
    exponent_ = std::atoi(p + 1) - fraction;
    limbs_ = fromInteger(digits);
}

Decimal Decimal::exactly(double v) {
    Decimal out;
    if (v == 0 || !std::isfinite(v)) return out;
    // v = m 2^e with m a whole number of at most 53 bits: for e < 0 that is
    // m 5^-e 10^e.
    int e = 0;
    const double f = std::frexp(std::fabs(v), &e);
    out.limbs_ = fromInteger(static_cast<std::uint64_t>(std::ldexp(f, 53)));
    e -= 53;
    // Powers of two are applied at most 2^29 at a time, since timesSmall needs its factor below
    // 10^9.
    for (; e >= 29; e -= 29) out.limbs_ = timesSmall(out.limbs_, 1u << 29);
    if (e > 0) out.limbs_ = timesSmall(out.limbs_, 1u << e);
    // Multiplies by 5^-e in pieces of at most 5^12; for v = 0.5, m = 2^52 and e = -53, giving
    // factors 5^12 four times and 5^5, and 2^52 5^53 10^-53 = 0.5.
    for (int k = 0; k > e; k -= 12) out.limbs_ = timesSmall(out.limbs_, k - e >= 12 ? 244140625u : powerOfFive(k - e));
    out.exponent_ = std::min(e, 0);
    out.negative_ = v < 0;
    return out;
}

Decimal Decimal::scaledTo(int exponent) const {
    static constexpr std::uint32_t kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    Decimal out = *this;
    // Callers pass an exponent no higher than exponent_; for exponent_ 3 and target -8, k = 11
    // inserts one zero limb and multiplies by 100.
    const int k = exponent_ - exponent;  // >= 0
    // Each whole limb of zeros is a factor 10^9, the rest a smaller power.
    out.limbs_.insert(out.limbs_.begin(), static_cast<std::size_t>(k / 9), 0);
    out.limbs_ = timesSmall(out.limbs_, kTens[k % 9]);
    out.exponent_ = exponent;
    return out;
}

Decimal Decimal::operator+(const Decimal& b) const {
    if (isZero()) return b;
    if (b.isZero()) return *this;
    const int e = std::min(exponent_, b.exponent_);
    const Decimal x = scaledTo(e), y = b.scaledTo(e);
    Decimal out;
    out.exponent_ = e;
    if (x.negative_ == y.negative_) {
        out.negative_ = x.negative_;
        out.limbs_ = plus(x.limbs_, y.limbs_);
        return out;
    }
    const int c = compare(x.limbs_, y.limbs_);
    // Equal magnitudes of opposite sign give the default, positive, exponent-0 zero.
    if (c == 0) return {};
    out.negative_ = c > 0 ? x.negative_ : y.negative_;
    out.limbs_ = c > 0 ? minus(x.limbs_, y.limbs_) : minus(y.limbs_, x.limbs_);
    return out;
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    // Negating zero leaves it non-negative, so zero has one sign.
    negated.negative_ = !negative_ && !isZero();
    return negated;
}

Decimal Decimal::operator-(const Decimal& b) const { return *this + -b; }

Decimal Decimal::operator*(const Decimal& b) const {
    Decimal out;
    out.limbs_ = times(limbs_, b.limbs_);
    // A zero product returns the default zero rather than carrying a sign or exponent.
    if (out.isZero()) return out;
    out.negative_ = negative_ != b.negative_;
    out.exponent_ = exponent_ + b.exponent_;
    return out;
}

// The infinities' 10^400 makes them order beyond every finite double.
std::strong_ordering Decimal::operator<=>(const Decimal& b) const {
    const Decimal d = *this - b;
    if (d.isZero()) return std::strong_ordering::equal;
    return d.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
}

std::string Decimal::text() const {
    // No decimal point, so no locale has a say in how it is read.
    if (isZero()) return "0";
    std::string out = negative_ ? "-" : "";
    // Only the top limb goes without leading zeros; limbs {5, 1} with exponent -2 print as
    // 1000000005e-2.
    out += std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs_[i]);
        out += std::string(9 - limb.size(), '0') + limb;
    }
    return out + "e" + std::to_string(exponent_);
}

// strtod and strtold round correctly to the nearest.
double Decimal::toDouble() const { return std::strtod(text().c_str(), nullptr); }

long double Decimal::toLongDouble() const { return std::strtold(text().c_str(), nullptr); }

// Each amount enters as its shortest decimal, so 0.1, 0.2 and -0.3 add to exactly 0.
bool cancelAsTyped(const std::vector<double>& amounts) {
    Decimal typed;
    for (double a : amounts) typed = typed + Decimal(a);
    return typed.isZero();
}

Decimal exactSum(const std::vector<double>& amounts) {
    Decimal exact;
    // The exact binary values of such amounts leave a tiny residue, so cancellation as typed is
    // checked first and wins.
    if (cancelAsTyped(amounts)) return exact;
    for (double a : amounts) exact = exact + Decimal::exactly(a);
    return exact;
}

double dateSum(const std::vector<double>& amounts) {
    if (amounts.size() == 1) return amounts[0];
    // With an infinity or NaN present, double addition gives the sign of the infinity, or NaN for
    // opposite infinities.
    if (!std::all_of(amounts.begin(), amounts.end(), [](double a) { return std::isfinite(a); }))
        return std::accumulate(amounts.begin(), amounts.end(), 0.0);
    return exactSum(amounts).toDouble();
}

double hundredthsAsTyped(double a, double b) {
    // 100 a can pass the largest double where 100 a / b does not.
    const double hundred = 100 * a;
    const double estimate = Round(std::isfinite(hundred) ? hundred / b : 100 * (a / b));
    // Beyond 2^52, outside the doubles, or for b = 0 the double estimate is returned unchanged.
    if (!(std::fabs(estimate) < 0x1p52) || !std::isfinite(a) || !std::isfinite(b) || b == 0) return estimate;
    // For q = 100 a / b >= 0 the count C has 2C - 1 <= 2q < 2C + 1; the
    // doubles' estimate lies within one of it. Written with b > 0 and
    // without the division.
    const bool negative = (a < 0) != (b < 0);
    // For 1,025.10 over 60 the estimate is 1,708; twice = 205,020 reaches 3,417 x 60 = 205,020, so
    // count becomes 1,709, and the next pass breaks.
    const Decimal twice = Decimal(200) * Decimal(std::fabs(a)), d(std::fabs(b));
    double count = std::fabs(estimate);
    // Four steps suffice because the estimate lies within one of the count.
    for (int k = 0; k < 4; ++k) {
        if (twice >= Decimal(2 * count + 1) * d) {
            count += 1;
        } else if (count > 0 && twice < Decimal(2 * count - 1) * d) {
            count -= 1;
        } else {
            break;
        }
    }
    return negative ? -count : count;
}

double truncatedProduct(double a, double b) {
    const double estimate = std::trunc(a * b);
    if (!(std::fabs(estimate) < 0x1p52) || !std::isfinite(a) || !std::isfinite(b)) return estimate;
    // For 365 x 1.4 the estimate is 510 and exact is 511; 511 <= 511 raises whole to 511, then
    // neither test holds.
    const Decimal exact = Decimal(std::fabs(a)) * Decimal(std::fabs(b));
    double whole = std::fabs(estimate);
    for (int k = 0; k < 4; ++k) {
        if (Decimal(whole) > exact) {
            whole -= 1;
        } else if (Decimal(whole + 1) <= exact) {
            whole += 1;
        } else {
            break;
        }
    }
    return (a < 0) != (b < 0) ? -whole : whole;
}

std::vector<DatedAmount> addedByDate(const std::vector<DatedAmount>& flows) {
    std::vector<double> times;
    std::vector<std::vector<double>> amounts;  // of each time
    for (const DatedAmount& f : flows) {
        // Times are matched by equality with a linear search over the distinct times seen so far.
        const auto at = std::find(times.begin(), times.end(), f.time);
        if (at == times.end()) {
            times.push_back(f.time);
            amounts.push_back({f.amount});
        } else {
            amounts[static_cast<std::size_t>(at - times.begin())].push_back(f.amount);
        }
    }
    std::vector<DatedAmount> added;
    for (std::size_t k = 0; k < times.size(); ++k) {
        const double sum = dateSum(amounts[k]);
        if (std::isfinite(sum)) {
            // Several amounts summing to 0 drop out, while a lone amount stays even when it is 0.
            if (sum != 0 || amounts[k].size() == 1) added.push_back({sum, times[k]});
        } else {
            // Past the largest double the amounts stay apart, for the wider
            // sums of the callers to weigh.
            for (double a : amounts[k]) added.push_back({a, times[k]});
        }
    }
    return added;
}

}  // namespace calc
