#include "calculators/numeric/geometric_sums.h"

#include <algorithm>
#include <cmath>

#include "calculators/numeric/wide_range.h"

namespace calc {

namespace {

// The block sums are formed in long double: on x86-64 its 64-bit fractions
// leave their roundings some 2^-11 of a double's, below the one rounding of
// each sum to a double at the end.
using Wide = long double;
using WideScaled = ScaledIn<Wide>;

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

// How the periods fall into blocks: `width` terms to a full block, `count`
// blocks, the last of them `shortest` terms long.
struct Blocks {
    double width, count;
    int shortest;
};
Blocks blocksOf(double x, double terms) {
    // e^(-i x) within a block stays within e^64 of 1: past |x| = 64 a block
    // is one term, and terms that far apart leave the sums after a few.
    double width = std::min(std::ceil(std::sqrt(terms)), static_cast<double>(kLongestBlock));
    if (std::fabs(x) * width > kBlockSpan) width = std::max(1.0, std::floor(kBlockSpan / std::fabs(x)));
    const double count = std::ceil(terms / width);
    return {width, count, static_cast<int>(terms - (count - 1) * width)};
}

// e^(-i x) for i = 0..B-1 as e^(-a C x) e^(-b x), i = a C + b, from two
// tables of about the square root of B exponentials (whose arguments,
// products of x and whole numbers up to 1024, are exact).
void blockTerms(double x, double width, Wide* e) {
    const int B = static_cast<int>(width);
    const int C = static_cast<int>(std::ceil(std::sqrt(width)));
    Wide far[kRoot], near[kRoot];
    for (int a = 0; a * C < B; ++a) far[a] = std::exp(-static_cast<Wide>(a * C) * x);
    for (int b = 0; b < C; ++b) near[b] = std::exp(-static_cast<Wide>(b) * x);
    for (int i = 0; i < B; ++i) e[i] = far[i / C] * near[i % C];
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

// The blocks' factors e^(-T x), T = first + b width, as e^(-first x)
// e^(-p D width x) e^(-q width x), b = p D + q, where there are up to 1024
// blocks; beyond, each from its own exponential (with a block of so few
// terms, the factors fall kDropBits within a few blocks).
class BlockFactors {
public:
    BlockFactors(double x, double first, Blocks blocks)
        : x_(x),
          tabled_(blocks.count <= kLongestBlock),
          D_(static_cast<int>(std::ceil(std::sqrt(blocks.count)))),
          base_(exponential(-static_cast<Wide>(first) * x)) {
        for (int p = 0; tabled_ && p * D_ < blocks.count; ++p)
            byRoot_[p] = exponential(-static_cast<Wide>(p * D_ * blocks.width) * x);
        for (int q = 0; tabled_ && q < D_; ++q) byBlock_[q] = exponential(-static_cast<Wide>(q * blocks.width) * x);
    }
    WideScaled at(double block, Wide T) const {
        if (!tabled_) return exponential(-T * x_);
        const int b = static_cast<int>(block), p = b / D_, q = b % D_;
        return {base_.fraction * byRoot_[p].fraction * byBlock_[q].fraction,
                base_.exponent + byRoot_[p].exponent + byBlock_[q].exponent};
    }

private:
    double x_;
    bool tabled_;
    int D_;
    WideScaled base_, byRoot_[kRoot], byBlock_[kRoot];
};

// The five sums over the blocks. A block of L terms from period T adds its
// own sums moved to T, t = T + i: t^2 = T^2 + 2 T i + i^2, and
// last + 1 - t = alpha + (L - i) with alpha = last + 1 - T - L, the weight
// beyond the block's own; each times the block's factor, `scale`.
struct Totals {
    WideSum plain, t, t2, toEnd, tToEnd;
    void add(const BlockSums& s, Wide T, Wide alpha, Wide scale) {
        plain.add(scale * s.a0);
        t.add(scale * (T * s.a0 + s.a1));
        t2.add(scale * ((T * T) * s.a0 + (2 * T) * s.a1 + s.a2));
        toEnd.add(scale * (alpha * s.a0 + s.ar));
        tToEnd.add(scale * ((T * alpha) * s.a0 + T * s.ar + alpha * s.a1 + s.am));
    }
};

constexpr GeometricSums kNoSums{NAN, NAN, NAN, NAN, NAN, 0};

}  // namespace

// The bound rounding (4 |t x| + 160) of each term, in units of e =
// `rounding`, for a term e^(-t x) with t = T + i (T the first period of its
// block), x taken as exact, and expl within a unit in the last place (2 e);
// the errors add to first order, and all the terms and weights have one
// sign, so that shares of them add up as shares of the sums:
// - e^(-i x) = far near: two exponentials of exact arguments and their
//   product, 5 e;
// - its weight (i, i^2, L - i or i (L - i), exact, below 2^20) times it, 1 e;
// - the block's sums: 64 e (WideSum);
// - the move to T, T^2 a0 + 2 T a1 + a2 and the like: a product and up to
//   three additions, 4 e;
// - the block's factor e^(-T x): each of its exponentials rounds its
//   argument d (e |d|), k ln 2 (ln 2's own rounding and the product's,
//   2 e |d| + e ln 2), the rest (e ln 2 / 2) and itself (2 e): 3 e |d| + 3.1 e.
//   (Past |d| = 16,001 ln 2, where calc::exponential's k stops, the rest
//   takes what k ln 2 leaves of d and rounds by e of that: 2 e |k ln 2| +
//   e |rest| is still within 2 e |d|.)
//   The arguments of the three (or of the one) have one sign and add up to
//   -T x; with the two products, 3 e |T x| + 12 e;
// - the factor's scaling to the largest (exact) and its product, 1 e;
// - the sum over the blocks, at most kLongestBlock of them: 64 e.
// In all 3 e |T x| + 151 e, within 4 e |t x| + 160 e; the left-out blocks,
// below 2^-1080 of the largest term, are far within the rest.
GeometricSums geometricSums(double x, double first, double last) {
    if (!(first <= last)) return {};
    const double terms = last - first + 1;
    // More terms than a block of blocks holds would take a loop of a block
    // a term past the tables (without end at x = 0, for a count near the
    // largest double): no number instead.
    if (!std::isfinite(x) || !(terms <= kMostTerms)) return kNoSums;
    const Blocks blocks = blocksOf(x, terms);
    Wide e[kLongestBlock];
    blockTerms(x, blocks.width, e);
    const int B = static_cast<int>(blocks.width);
    const BlockSums full = blockSums(e, B);
    const BlockSums rest = blocks.shortest == B ? full : blockSums(e, blocks.shortest);
    const BlockFactors factors(x, first, blocks);
    // From the block whose factor is largest (the first where the terms
    // fall, the last where they grow), in units of that factor, until the
    // factors fall kDropBits below it.
    const bool falling = x >= 0;
    Totals sums;
    long top = 0;
    for (double k = 0; k < blocks.count; ++k) {
        const double block = falling ? k : blocks.count - 1 - k;
        const Wide T = first + block * blocks.width;
        const bool lastBlock = block == blocks.count - 1;
        const Wide L = lastBlock ? blocks.shortest : blocks.width;
        const WideScaled factor = factors.at(block, T);
        // Past e^(+-22,000) a factor leaves even the range of the fractions
        // and their exponents: the largest makes the sums infinite, and one
        // that vanishes leaves nothing after it.
        if (!std::isfinite(factor.fraction)) return kNoSums;
        if (factor.fraction == 0) break;
        // (A factor past 2^+-16,001 keeps the rest of its size in the
        // fraction.)
        const long size = factor.exponent + std::ilogb(factor.fraction);
        if (k == 0) top = size;
        if (size < top - kDropBits) break;
        const Wide scale = std::ldexp(factor.fraction, static_cast<int>(factor.exponent - top));
        sums.add(lastBlock ? rest : full, T, last + 1 - T - L, scale);
    }
    auto toDouble = [](const WideSum& s) { return static_cast<double>(s.value()); };
    return {toDouble(sums.plain), toDouble(sums.t),      toDouble(sums.t2),
            toDouble(sums.toEnd), toDouble(sums.tToEnd), top};
}

double geometricSumError(double sum, double byPeriod, double x, double xError, double after) {
    constexpr double e = GeometricSums::rounding;
    return (xError + GeometricSums::perDistance * e * std::fabs(x)) * std::fabs(byPeriod) +
           (after + GeometricSums::perTerm * e) * std::fabs(sum);
}

}  // namespace calc
