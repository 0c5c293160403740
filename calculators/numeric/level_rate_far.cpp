#include "calculators/numeric/level_rate_far.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "calculators/numeric/rounding.h"
#include "calculators/numeric/wide_range.h"

namespace calc {

namespace {

// A number held as the unevaluated sum hi + lo of two doubles, |lo| at most
// half a unit in hi's last place: some 106 bits. Each operation below is
// off by at most a few units of kPairRoundoff of its operands' sizes
// (products and quotients of their own).
struct Pair {
    double hi = 0, lo = 0;
};
constexpr double kPairRoundoff = kUnitRoundoff * kUnitRoundoff;  // 2^-106

// a + b exactly, where |a| >= |b| or a = 0.
Pair fastSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}
Pair pairSum(double a, double b) {
    const TwoSum s = twoSum(a, b);
    return {s.sum, s.err};
}
Pair pairProduct(double a, double b) {
    const double p = a * b;
    return {p, std::fma(a, b, -p)};
}
Pair add(const Pair& a, const Pair& b) {
    Pair s = pairSum(a.hi, b.hi);
    const Pair t = pairSum(a.lo, b.lo);
    s.lo += t.hi;
    s = fastSum(s.hi, s.lo);
    s.lo += t.lo;
    return fastSum(s.hi, s.lo);
}
Pair mul(const Pair& a, const Pair& b) {
    Pair p = pairProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return fastSum(p.hi, p.lo);
}
Pair mul(const Pair& a, double b) {
    Pair p = pairProduct(a.hi, b);
    p.lo += a.lo * b;
    return fastSum(p.hi, p.lo);
}
Pair div(const Pair& a, double b) {
    const double q = a.hi / b;
    const Pair back = pairProduct(q, b);
    Pair rest = pairSum(a.hi, -back.hi);
    rest.lo = rest.lo - back.lo + a.lo;
    return fastSum(q, (rest.hi + rest.lo) / b);
}
Pair times2(const Pair& a, int e) { return {std::ldexp(a.hi, e), std::ldexp(a.lo, e)}; }

// ln 2 to 2^-110 of itself.
constexpr Pair kLn2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};

// A positive number `mant` times 2^exp, mant within a factor 2 of 1.
struct PairScaled {
    Pair mant;
    int exp = 0;
};

// Exponents past which e^z is taken as beyond the doubles' reach.
constexpr double kLargestExponent = 1e5;

// e^z for |z.hi| <= kLargestExponent: 2^k e^t, t = z - k ln 2 within
// ln 2 / 2 of 0; e^(t / 2^10) - 1 from its series to the ninth power, whose
// rest is below 2^-120 of it, squared back up ten times as
// (e^s - 1)(e^s + 1). Off by at most 200 units of kPairRoundoff, and by
// 9 |z| units for t (ln 2's own 2^-110 times k among them), besides z's
// own error.
PairScaled expPair(const Pair& z) {
    const double k = std::nearbyint(z.hi / kLn2.hi);
    Pair p = times2(add(z, mul(kLn2, -k)), -10);
    const Pair t = p;
    for (int j = 9; j >= 1; --j) p = div(mul(t, add(p, {1, 0})), j);
    for (int i = 0; i < 10; ++i) p = mul(p, add(p, {2, 0}));
    return {add({1, 0}, p), static_cast<int>(k)};
}

// ln a for a double a > 0: a = f 2^e with f within a factor 1.42 of 1, and
// y = ln f from the library, within 2^-54 of it; one Newton step,
// y + f e^-y - 1, leaves half the square of that, 2^-109, and 215 units
// of exp's and its own roundings; e ln 2 adds 6 units of |e| at most. So
// off by at most 16 (|ln a| + 16) units of kPairRoundoff.
Pair lnPair(double a) {
    int e = 0;
    double f = std::frexp(a, &e);
    if (f < 0x1.6a09e667f3bcdp-1) f *= 2, --e;
    const double y = std::log(f);
    const PairScaled back = expPair({-y, 0});
    const Pair less = add(times2(mul(back.mant, f), back.exp), {-1, 0});
    return add(add({y, 0}, less), mul(kLn2, static_cast<double>(e)));
}

// One of the miss's parts, sign times mant 2^exp, off by a share err.
struct Part {
    PairScaled size;
    double sign = 0, err = 0;
};

Part partOf(double v) {
    int e = 0;
    const double f = std::frexp(std::fabs(v), &e);
    return {{{f, 0}, e}, v < 0 ? -1.0 : 1.0, 0};
}

// The miss in pairs of doubles: its parts c / r, -(c / r) (1 + r)^-n,
// m (1 + r)^-n and -target, each from its logarithm, added at one scale.
// Against mpmath (80 digits) on 9,000 streams past 2^64 a period (counts
// from 0.01 to 1e13, amounts across the doubles, targets at the value, 1e-12
// of it off and anywhere) the sums came within 5.2% of this bound, and no
// sign given was wrong: no case found tells a bound 16 times too small.
FarMiss pairMiss(double c, double m, double n, double target, double r) {
    // ln(1 + r) = ln r + ln(1 + q) with q = 1 / r <= 2^-64, and
    // ln(1 + q) = q - q^2 / 2 to within q^3 / 3 < 2^-190: off by 16 (l + 17)
    // units, l = ln(1 + r); n times it by n (19 l + 272) with the product's
    // rounding. The power (1 + r)^-n = e^-(n l) then by at most
    // 200 + n (28 l + 272) units: 32 (8 + n (l + 12)) allows for it.
    const double q = 1 / r;
    const Pair lnRate = add(lnPair(r), pairSum(q, std::fma(-q, r, 1) / r - q * q / 2));
    const Pair exponent = mul(lnRate, -n);
    const double powerErr = 32 * kPairRoundoff * (8 + n * (lnRate.hi + 12));

    // The parts: c / r, -(c / r) (1 + r)^-n, m (1 + r)^-n and -target, each
    // as its sign, size and share of error. A power below e^-kLargestExponent
    // leaves the last two parts below 2^-140,000 of every double: nothing.
    Part parts[4];
    int count = 0;
    const Part rate = partOf(r);
    const bool powerLeft = exponent.hi >= -kLargestExponent;
    const PairScaled power = powerLeft ? expPair(exponent) : PairScaled{};
    if (c != 0) {
        Part perRate = partOf(c);
        perRate.size = {div(perRate.size.mant, rate.size.mant.hi), perRate.size.exp - rate.size.exp};
        perRate.err = 4 * kPairRoundoff;
        parts[count++] = perRate;
        if (powerLeft) {
            Part back = perRate;
            back.sign = -back.sign;
            back.size = {mul(perRate.size.mant, power.mant), perRate.size.exp + power.exp};
            back.err = perRate.err + powerErr + 8 * kPairRoundoff;
            parts[count++] = back;
        }
    }
    if (m != 0 && powerLeft) {
        Part last = partOf(m);
        last.size = {mul(power.mant, last.size.mant.hi), last.size.exp + power.exp};
        last.err = powerErr + 8 * kPairRoundoff;
        parts[count++] = last;
    }
    if (target != 0) {
        Part less = partOf(target);
        less.sign = -less.sign;
        parts[count++] = less;
    }
    const bool leftOut = !powerLeft && (c != 0 || m != 0);
    if (count == 0) return {0, leftOut ? DBL_TRUE_MIN : 0, 0};

    // Added in units of 2^top, the largest part's power of two, where every
    // part within 2^-900 of it keeps its digits (each below 3 in them); the
    // others, below 2^-897 each, go into the bound. Each addition is off by
    // 4 units of the sizes added, at most their sum over all the parts.
    int top = parts[0].size.exp;
    for (int i = 1; i < count; ++i) top = std::max(top, parts[i].size.exp);
    Pair sum;
    double bound = 0, size = 0;
    for (int i = 0; i < count; ++i) {
        const int shift = parts[i].size.exp - top;
        if (shift < -900) {
            bound += 0x1p-897;
            continue;
        }
        const Pair v = times2(parts[i].size.mant, shift);
        sum = add(sum, parts[i].sign < 0 ? Pair{-v.hi, -v.lo} : v);
        size += std::fabs(v.hi);
        bound += std::fabs(v.hi) * parts[i].err;
    }
    if (leftOut) bound += 0x1p-897;
    bound = (bound + 4 * count * kPairRoundoff * size) * (1 + 8 * kUnitRoundoff);

    FarMiss out;
    const double scaled = sum.hi + sum.lo;
    out.sign = std::fabs(scaled) > bound ? (scaled < 0 ? -1 : 1) : 0;
    out.value = std::ldexp(scaled, top);
    if (std::isinf(out.value)) out.value = std::copysign(DBL_MAX, scaled);
    if (out.sign != 0 && out.value == 0) out.value = std::copysign(DBL_TRUE_MIN, scaled);
    out.bound = std::ldexp(bound, top);
    return out;
}

// The miss in long double, whose range holds every part, where its own
// rounding already tells the sign, as it does but for the last few
// searches' steps next to a root: far cheaper than pairs of doubles. In
// units u of a long double (2^-64 on x86): ln(1 + r) = l from the library
// to 8 u of itself, n l to 9 n l u, so the power e^-(n l) to
// (9 n l + 8) u of itself; each quotient, product and sum to one more.
// On the 9,000 streams pairMiss was measured on, the sums it keeps came
// within 18% of this bound, and no sign it gave was wrong.
std::optional<FarMiss> longMiss(double c, double m, double n, double target, double r) {
    using Long = long double;
    constexpr Long unit = LDBL_EPSILON / 2;
    const Long l = std::log1p(static_cast<Long>(r));
    const Long power = std::exp(-static_cast<Long>(n) * l);
    // A power among the subnormal long doubles has lost digits its bound
    // below does not count: the pairs of doubles decide there.
    if (power != 0 && power < LDBL_MIN) return std::nullopt;
    const Long perRate = static_cast<Long>(c) / r, back = -perRate * power, last = static_cast<Long>(m) * power;
    const Long sum = ((perRate + back) + last) - static_cast<Long>(target);
    const Long size = std::fabs(perRate) + std::fabs(back) + std::fabs(last) + std::fabs(static_cast<Long>(target));
    const Long bound = unit * (4 * size + (16 * n * l + 16) * (std::fabs(back) + std::fabs(last))) * (1 + 8 * unit);
    if (!(std::fabs(sum) > bound)) return std::nullopt;
    FarMiss out;
    out.sign = sum < 0 ? -1 : 1;
    out.value = static_cast<double>(sum);
    if (std::isinf(out.value)) out.value = std::copysign(DBL_MAX, out.value);
    if (out.value == 0) out.value = std::copysign(DBL_TRUE_MIN, out.sign);
    out.bound = static_cast<double>(bound);
    return out;
}

}  // namespace

std::optional<FarMiss> farMiss(double c, double m, double n, double target, double r) {
    if (!(r >= kFarRate) || !std::isfinite(r) || !(n > 0) || !std::isfinite(n) || !std::isfinite(c) ||
        !std::isfinite(m) || !std::isfinite(target))
        return std::nullopt;
    if (const std::optional<FarMiss> quick = longMiss(c, m, n, target, r)) return quick;
    return pairMiss(c, m, n, target, r);
}

}  // namespace calc
