#include "calculators/numeric/wide_range.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace calc {

double timesExp(double v, double t) { return v == 0 ? v : std::copysign(std::exp(std::log(std::fabs(v)) + t), v); }

double lnExpm1Size(double x) { return x > 0 ? x + std::log(-std::expm1(-x)) : std::log(-std::expm1(x)); }

namespace {

// Beyond 2^16000 either way no product with the doubles comes back within
// them; the halvings of a power stop there.
constexpr double kFarBits = 16000;

// Halvings of the exponent that bring each part of base^exponent within
// 2^1000, and the size of the whole in bits.
int halvings(double base, double exponent, double& bits) {
    bits = std::fabs(exponent * std::log2(base));
    int m = 0;
    while (m < 5 && bits > 1000 * std::ldexp(1.0, m)) ++m;
    return m;
}

}  // namespace

Scaled scaled(double v) {
    int e = 0;
    const double f = std::frexp(v, &e);
    return {f, e};
}

Scaled times(Scaled a, Scaled b) {
    Scaled r = scaled(a.fraction * b.fraction);
    r.exponent += a.exponent + b.exponent;
    return r;
}

Scaled over(Scaled a, Scaled b) {
    Scaled r = scaled(a.fraction / b.fraction);
    r.exponent += a.exponent - b.exponent;
    return r;
}

Scaled power(double base, double exponent) {
    double bits = 0;
    const int m = halvings(base, exponent, bits);
    if (!(bits <= kFarBits)) return {0.5, (exponent > 0) == (base > 1) ? 16001L : -16001L};
    Scaled r = scaled(std::pow(base, std::ldexp(exponent, -m)));
    for (int k = 0; k < m; ++k) r = times(r, r);
    return r;
}

Scaled exponential(double t) {
    // ln 2 in two parts, the first with its last 21 bits zero: its product
    // with a whole number of fewer bits is exact.
    constexpr double kLn2Hi = 6.93147180369123816490e-01, kLn2Lo = 1.90821492927058770002e-10;
    const double k = std::clamp(std::nearbyint(t / std::numbers::ln2), -kFarBits - 1, kFarBits + 1);
    Scaled r = scaled(std::exp((t - k * kLn2Hi) - k * kLn2Lo));
    r.exponent += static_cast<long>(k);
    return r;
}

double powerError(double base, double exponent) {
    double bits = 0;
    const int m = halvings(base, exponent, bits);
    // pow within a unit in the last place, two units of 2^-53; each squaring
    // doubles what came before and rounds once more.
    return std::ldexp(3 * DBL_EPSILON, m);
}

double value(Scaled a) {
    const long e = std::clamp(a.exponent, -20000L, 20000L);
    return std::ldexp(a.fraction, static_cast<int>(e));
}

Scaled scaledBy(double v, long exponent) {
    Scaled r = scaled(v);
    r.exponent += exponent;
    return r;
}

namespace {

// The block sums are formed in long double: on x86-64 its 64-bit fractions
// leave their roundings some 2^-11 of a double's, below the one rounding of
// each sum to a double at the end.
using Wide = long double;

// Terms to a block at most: with about as many blocks as terms in one, up
// to 2^20 terms (and no more than 1024 blocks before the factors fall
// kDropBits where a block has fewer terms).
constexpr int kLongestBlock = 1024, kRoot = 32;
// A block's terms stay within e^kBlockSpan of its first: a product of a
// few of them stays far inside long double's range (e^+-11,356).
constexpr double kBlockSpan = 64;
// Blocks whose factor lies this many bits below the largest one's are left
// out: 2^20 terms that small add less than 2^-1080 of the largest, far
// below the last place of any sum of it as a double (2^-53 of it, or the
// smallest double, relatively coarser still, where the caller's power of
// two takes the sum among the subnormal doubles).
constexpr long kDropBits = 1100;
// A block's distances, and the blocks' first periods, come from two tables
// of kRoot entries each: kRoot^2 must cover the longest block.
static_assert(kRoot * kRoot >= kLongestBlock);
// At most kLongestBlock blocks of kLongestBlock terms.
constexpr double kMostTerms = static_cast<double>(kLongestBlock) * kLongestBlock;

// A sum of terms of one sign in the wide type, kChunk at a time: each of
// up to kLongestBlock terms goes through at most kChunk roundings in its
// chunk and kLongestBlock / kChunk in the total, 64 in all.
constexpr int kChunk = 32;
static_assert(kChunk * kChunk >= kLongestBlock);
struct WideSum {
    Wide total = 0, chunk = 0;
    int count = 0;
    void add(Wide v) {
        chunk += v;
        if (++count % kChunk == 0) total += chunk, chunk = 0;
    }
    Wide value() const { return total + chunk; }
};

// e^d as e to the rest times 2^exponent, the rest at most half of ln 2 in
// size (exponential's split: the whole powers of 2 taken exactly).
struct WideScaled {
    Wide fraction;
    long exponent;
};
WideScaled wideExponential(Wide d) {
    constexpr Wide kLn2 = std::numbers::ln2_v<Wide>;
    const double k =
        std::clamp(std::nearbyint(static_cast<double>(d) / std::numbers::ln2), -kFarBits - 1, kFarBits + 1);
    return {std::exp(d - k * kLn2), static_cast<long>(k)};
}

// Sums over i = 0..L-1 of e[i] with the weights 1, i, i^2, L - i and
// i (L - i): a block's terms from its first period on.
struct BlockSums {
    Wide a0, a1, a2, ar, am;
};
BlockSums blockSums(const Wide* e, int L) {
    WideSum s0, s1, s2, sr, sm;
    for (int i = 0; i < L; ++i) {
        const Wide di = i, back = L - i;
        s0.add(e[i]);
        s1.add(di * e[i]);
        s2.add(di * di * e[i]);
        sr.add(back * e[i]);
        sm.add(di * back * e[i]);
    }
    return {s0.value(), s1.value(), s2.value(), sr.value(), sm.value()};
}

}  // namespace

GeometricSums geometricSums(double x, double first, double last) {
    if (!(first <= last)) return {};
    const double count = last - first + 1;
    // More terms than a block of blocks holds would take a loop of a block
    // a term past the tables (without end at x = 0, for a count near the
    // largest double): no number instead.
    if (!std::isfinite(x) || !(count <= kMostTerms)) return {NAN, NAN, NAN, NAN, NAN, 0};
    // e^(-i x) within a block stays within e^64 of 1: past |x| = 64 a block
    // is one term, and terms that far apart leave the sums after a few.
    double width = std::min(std::ceil(std::sqrt(count)), static_cast<double>(kLongestBlock));
    if (std::fabs(x) * width > kBlockSpan) width = std::max(1.0, std::floor(kBlockSpan / std::fabs(x)));
    const int B = static_cast<int>(width);
    // e^(-i x) within a block as e^(-a C x) e^(-b x), i = a C + b, from two
    // tables of about the square root of B exponentials (whose arguments,
    // products of x and whole numbers up to 1024, are exact).
    const int C = static_cast<int>(std::ceil(std::sqrt(width)));
    Wide far[kRoot], near[kRoot], e[kLongestBlock];
    for (int a = 0; a * C < B; ++a) far[a] = std::exp(-static_cast<Wide>(a * C) * x);
    for (int b = 0; b < C; ++b) near[b] = std::exp(-static_cast<Wide>(b) * x);
    for (int i = 0; i < B; ++i) e[i] = far[i / C] * near[i % C];
    const double blocks = std::ceil(count / width);
    const int shortest = static_cast<int>(count - (blocks - 1) * width);
    const BlockSums full = blockSums(e, B);
    const BlockSums rest = shortest == B ? full : blockSums(e, shortest);
    // The blocks' factors e^(-T x), T = first + b B, likewise as
    // e^(-first x) e^(-p D B x) e^(-q B x), b = p D + q, where there are up to
    // 1024 blocks; beyond, each from its own exponential (with a block of
    // so few terms, the factors fall 1100 bits within a few blocks).
    const bool tabled = blocks <= kLongestBlock;
    const int D = static_cast<int>(std::ceil(std::sqrt(blocks)));
    const WideScaled base = wideExponential(-static_cast<Wide>(first) * x);
    WideScaled byRoot[kRoot], byBlock[kRoot];
    for (int p = 0; tabled && p * D < blocks; ++p) byRoot[p] = wideExponential(-static_cast<Wide>(p * D * width) * x);
    for (int q = 0; tabled && q < D; ++q) byBlock[q] = wideExponential(-static_cast<Wide>(q * width) * x);
    auto factorOf = [&](double block, Wide T) -> WideScaled {
        if (!tabled) return wideExponential(-T * x);
        const int b = static_cast<int>(block), p = b / D, q = b % D;
        return {base.fraction * byRoot[p].fraction * byBlock[q].fraction,
                base.exponent + byRoot[p].exponent + byBlock[q].exponent};
    };
    // From the block whose factor is largest (the first where the terms
    // fall, the last where they grow), in units of that factor, until the
    // factors fall 1100 bits below it.
    const bool falling = x >= 0;
    WideSum plain, t, t2, toEnd, tToEnd;
    long top = 0;
    for (double k = 0; k < blocks; ++k) {
        const double block = falling ? k : blocks - 1 - k;
        const Wide T = first + block * width;
        const bool lastBlock = block == blocks - 1;
        const Wide L = lastBlock ? shortest : width;
        const BlockSums& s = lastBlock ? rest : full;
        const WideScaled factor = factorOf(block, T);
        // Past e^(+-22,000) a factor leaves even the range of the fractions
        // and their exponents: the largest makes the sums infinite, and one
        // that vanishes leaves nothing after it.
        if (!std::isfinite(factor.fraction)) return {NAN, NAN, NAN, NAN, NAN, 0};
        if (factor.fraction == 0) break;
        // (A factor past 2^+-16,001 keeps the rest of its size in the
        // fraction.)
        const long size = factor.exponent + std::ilogb(factor.fraction);
        if (k == 0) top = size;
        if (size < top - kDropBits) break;
        const Wide alpha = last + 1 - T - L;  // the weight last + 1 - t beyond the block's own
        const Wide scale = std::ldexp(factor.fraction, static_cast<int>(factor.exponent - top));
        auto add = [&](WideSum& sum, Wide v) { sum.add(scale * v); };
        add(plain, s.a0);
        add(t, T * s.a0 + s.a1);
        add(t2, (T * T) * s.a0 + (2 * T) * s.a1 + s.a2);
        add(toEnd, alpha * s.a0 + s.ar);
        add(tToEnd, (T * alpha) * s.a0 + T * s.ar + alpha * s.a1 + s.am);
    }
    auto narrow = [](Wide v) { return static_cast<double>(v); };
    return {narrow(plain.value()), narrow(t.value()),      narrow(t2.value()),
            narrow(toEnd.value()), narrow(tToEnd.value()), top};
}

}  // namespace calc
