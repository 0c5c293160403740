// Mean-Variance Analysis: the linear-system solver, the efficient frontier
// without short sales and the optimal portfolio with a safe asset.
//
// Both portfolios solve a quadratic programme with non-negative weights.
// Its solution is the least-variance solution of the bordered system on the
// right set of assets held (the support) with every weight non-negative, so
// each portfolio is found by solving the bordered system on supports: first
// the support of the previous portfolio, accepted when no asset left out
// would lower the variance (its multiplier is not negative, which proves the
// portfolio optimal); otherwise every support of the at most 255, keeping
// the feasible solution of least variance. This is exact for any positive
// semi-definite covariance matrix, including singular ones: a portfolio of
// least variance on the fewest assets always has a regular system.
//
// The systems are solved in scaled units (covariances divided by the largest
// variance, means mapped onto 0..1), so that the same tolerances serve for
// returns of 0.0000000001 and of 9999999999; the weights do not change.
// Where the variances lie far apart, or past the range of a double, each
// support takes the variance of its own riskiest asset as the unit instead.
#include <algorithm>
#include <cmath>

#include "calculators/meanvariance/mean_variance_values.h"
#include "calculators/numeric/wide_range.h"

namespace meanvariance {

namespace {

// Gauss-Jordan elimination; largestPivot takes in each column the row of the
// largest entry instead of the first one above 1e-8.
bool eliminate(Int64 n, const Mat& a, const Vec& rhs, Vec& x, bool largestPivot) {
    Mat A{}, B{};
    for (Int64 i = 1; i <= n; ++i) {
        x[i] = 0;
        for (Int64 j = 1; j <= n; ++j) A[i][j] = a[i][j];
        B[i][i] = 1;
    }
    for (Int64 c = 1; c <= n; ++c) {
        Int64 r = c;
        if (largestPivot) {
            for (Int64 q = c + 1; q <= n; ++q)
                if (std::fabs(A[q][c]) > std::fabs(A[r][c])) r = q;
        } else {
            while (r < n && !(std::fabs(A[r][c]) > 1e-8)) ++r;
        }
        if (r != c) std::swap(A[r], A[c]), std::swap(B[r], B[c]);
        const double p = A[c][c];
        if (p == 0) {
            // Singular: no solution to show.
            return false;
        }
        for (Int64 j = 1; j <= n; ++j) {
            A[c][j] /= p;
            B[c][j] /= p;
        }
        for (Int64 k = 1; k <= n; ++k) {
            if (k == c) continue;
            const double f = A[k][c];
            for (Int64 j = 1; j <= n; ++j) {
                A[k][j] -= A[c][j] * f;
                B[k][j] -= B[c][j] * f;
            }
        }
    }
    bool finite = true;
    for (Int64 i = 1; i <= n; ++i) {
        double s = 0;
        for (Int64 j = 1; j <= n; ++j) s += B[i][j] * rhs[j];
        x[i] = s;
        finite = finite && std::isfinite(s);
    }
    if (!finite)
        for (Int64 i = 1; i <= n; ++i) x[i] = 0;
    return finite;
}

}  // namespace

bool matrixInversion(Int64 n, const Mat& a, const Vec& rhs, Vec& x) { return eliminate(n, a, rhs, x, false); }

double portfolioMean(const Market& m, const Vec& w) {
    double s = 0;
    for (Int64 i = 1; i <= m.n; ++i) s += m.mean[i] * w[i];
    if (std::isfinite(s)) return s;
    // Means near the largest double can round the sum past it: summed on
    // halves, the mean lies between the means held.
    double half = 0, lo = 0, hi = 0;
    bool held = false;
    for (Int64 i = 1; i <= m.n; ++i) {
        half += m.mean[i] / 2 * w[i];
        if (w[i] == 0) continue;
        lo = held ? std::min(lo, m.mean[i]) : m.mean[i];
        hi = held ? std::max(hi, m.mean[i]) : m.mean[i];
        held = true;
    }
    return held ? std::clamp(2 * half, lo, hi) : 0.0;
}

namespace {

// The largest standard deviation among the assets held.
double riskiestHeld(const Market& m, const Vec& w) {
    double top = 0;
    for (Int64 i = 1; i <= m.n; ++i)
        if (w[i] != 0) top = std::max(top, m.sd[i]);
    return top;
}

// The variance of the weights w(1..n) as v 4^e, from the standard
// deviations held, brought near 1 by the power of two 2^e, and the
// correlations: no part of it leaves the range of a double. v is 0 for a
// perfect hedge, which leaves only rounding either side of 0.
double spreadOf(const Market& m, const Vec& w, int& e) {
    const double top = riskiestHeld(m, w);
    e = 0;
    if (!(top > 0) || !std::isfinite(top)) return 0;
    e = std::ilogb(top);
    Vec u{};
    for (Int64 i = 1; i <= m.n; ++i)
        if (w[i] != 0) u[i] = w[i] * std::ldexp(m.sd[i], -e);
    double v = 0, size = 0;
    for (Int64 i = 1; i <= m.n; ++i)
        for (Int64 j = 1; j <= m.n; ++j) {
            const double term = (i == j ? 1.0 : m.corr[i][j]) * u[j] * u[i];
            v += term;
            size += std::fabs(term);
        }
    return v > 1e-12 * size ? v : 0.0;
}

}  // namespace

double portfolioSD(const Market& m, const Vec& w) {
    if (!m.wide) {
        double v = 0, size = 0;
        for (Int64 i = 1; i <= m.n; ++i)
            for (Int64 j = 1; j <= m.n; ++j) {
                v += m.cov[i][j] * w[j] * w[i];
                size += std::fabs(m.cov[i][j] * w[j] * w[i]);
            }
        if (std::isfinite(v) && std::isfinite(size)) {
            // A perfect hedge leaves only rounding, which may fall either side of 0.
            if (!(v > 1e-12 * size)) return 0;
            return std::sqrt(v);
        }
    }
    // Variances past the range of a double.
    int e = 0;
    const double v = spreadOf(m, w, e);
    if (v == 0) return 0;
    // No mix is riskier than its riskiest asset; the rounding of the last
    // doubling must not take it past the largest double.
    return std::min(std::ldexp(std::sqrt(v), e), riskiestHeld(m, w));
}

namespace {

// The point k steps of `steps` from lo towards hi, ((steps - k) lo + k hi)
// / steps, for ends further apart than the largest double. Both ends then
// lie beyond 2^969, so the scaling by 2^-8 that keeps the products finite
// is exact; the products and their sum keep their rounding errors, so that
// ends which cancel leave the exact rest, rounded once.
double pointBetween(double lo, double hi, Int64 k, Int64 steps) {
    const double a = std::ldexp(lo, -8), b = std::ldexp(hi, -8);
    const double ca = static_cast<double>(steps - k), cb = static_cast<double>(k);
    const double pa = a * ca, pb = b * cb;
    const double ea = std::fma(a, ca, -pa), eb = std::fma(b, cb, -pb);
    const calc::TwoSum s = calc::twoSum(pa, pb), e = calc::twoSum(ea, eb);
    const double sum = s.sum + ((s.err + e.sum) + e.err);
    return std::ldexp(sum / static_cast<double>(steps), 8);
}

}  // namespace

TargetGrid targetMeans(double minMean, double maxMean) {
    TargetGrid g;
    const double range = maxMean - minMean;
    if (range < 0.01) {
        g.count = 1;
        g.step = 0;
    } else if (range < 0.1) {
        g.count = 1 + toInt64(std::floor(range / 0.01));
        g.step = 0.01;
    } else {
        g.count = kMaxFrontier;
        g.step = range / 50;
    }
    for (Int64 i = 1; i < g.count; ++i) g.target.at(i) = static_cast<double>(i - 1) * g.step + minMean;
    if (!std::isfinite(range)) {
        // Means further apart than the largest double: each target from the
        // two ends without rounding them first, so that a target at or near
        // 0, between means of opposite sign, keeps its digits.
        g.step = maxMean / 50 - minMean / 50;
        for (Int64 i = 1; i < g.count; ++i)
            g.target.at(i) = std::clamp(pointBetween(minMean, maxMean, i - 1, 50), minMean, maxMean);
    }
    g.target.at(g.count) = maxMean;
    return g;
}

namespace {

constexpr double kTol = 1e-9;

// (v - lo) / (hi - lo), lo below hi; on halves where a difference passes
// the largest double. A fraction itself past it stays infinite.
double fractionOf(double v, double lo, double hi) {
    const double range = hi - lo;
    const double f = (v - lo) / range;
    if (std::isfinite(range) && std::isfinite(f)) return f;
    return (v / 2 - lo / 2) / (hi / 2 - lo / 2);
}

struct Scaled {
    Int64 n = 0;
    Mat cov{};
    Vec mean{};  // or excess return, scaled
    // Where the covariances are not all doubles (Market::wide) there is no
    // cov, and each support forms its own (see SupportCov).
    const Market* market = nullptr;
    // The variances span more than a factor of kSpread (or are wide): each
    // support is solved at its own scale, and tested with tolerances
    // relative to its own multipliers.
    bool relative = false;
};

// Variances further apart than this make a market's supports solve at
// their own scales. Below it the absolute part of the optimality tests, a
// billionth of the largest variance, stays under a thousandth of the
// smallest, and the common scale finds the frontier.
constexpr double kSpread = 1e6;

Scaled scaleCov(const Market& m) {
    Scaled s;
    s.n = m.n;
    s.market = &m;
    if (m.wide) {
        s.relative = true;
        return s;
    }
    double big = 0, least = 0;
    for (Int64 i = 1; i <= m.n; ++i) {
        big = std::max(big, m.cov[i][i]);
        least = i == 1 ? m.cov[i][i] : std::min(least, m.cov[i][i]);
    }
    s.relative = least * kSpread < big;
    if (!(big > 0)) big = 1;
    for (Int64 i = 1; i <= m.n; ++i)
        for (Int64 j = 1; j <= m.n; ++j) s.cov[i][j] = m.cov[i][j] / big;
    return s;
}

double quadratic(const Scaled& s, const Vec& w) {
    // Compared only with one another: for a wide market the logarithm of
    // the variance, which orders the candidates as the variance does and is
    // always a double (minus infinity for none).
    if (s.market->wide) {
        int e = 0;
        const double v = spreadOf(*s.market, w, e);
        return std::log2(v) + 2.0 * e;
    }
    double v = 0;
    for (Int64 i = 1; i <= s.n; ++i)
        for (Int64 j = 1; j <= s.n; ++j) v += s.cov[i][j] * w[j] * w[i];
    return v;
}

// The covariances as one support sees them: the scaled ones, or in a
// market whose variances lie far apart (Scaled::relative) those relative to
// the variance of the support's own riskiest asset, correlations times
// standard deviations relative to that asset's; else the multipliers of a
// support of the less risky assets would shrink below the tolerances that
// test them. The assets left out may then be riskier past any double.
class SupportCov {
public:
    SupportCov(const Scaled& s, unsigned mask) : s_(s), m_(*s.market) {
        if (!s.relative) return;
        own_ = true;
        double top = 0;
        for (Int64 i = 1; i <= s.n; ++i)
            if (mask & (1u << (i - 1))) top = std::max(top, m_.sd[i]);
        for (Int64 i = 1; i <= s.n; ++i) rel_[i] = m_.sd[i] / top;
    }
    // Between two assets of the support.
    double operator()(Int64 i, Int64 j) const {
        if (!own_) return s_.cov[i][j];
        return corr(i, j) * rel_[i] * rel_[j];
    }
    // 2 cov(i, .) w, the change of the variance with the weight of asset i,
    // for w held within the support.
    double gradient(Int64 i, const Vec& w) const {
        double g = 0;
        if (!own_) {
            for (Int64 j = 1; j <= s_.n; ++j) g += 2 * s_.cov[i][j] * w[j];
            return g;
        }
        for (Int64 j = 1; j <= s_.n; ++j)
            if (w[j] != 0) g += corr(i, j) * rel_[j] * w[j];
        return g == 0 ? 0.0 : 2 * rel_[i] * g;
    }
    bool own() const { return own_; }
    // Whether, at the support's own scale, the assets held (weight x(p)
    // above least, asset idx(p)) all have variances below a ten-thousandth
    // of the support's largest: the scale is then set by an asset hardly
    // held (one far riskier than the rest, at a weight of 1e-198, say), its
    // tests were made at that scale, and the assets held make a support of
    // their own.
    bool scaleNotHeld(const Int64* idx, Int64 k, const Vec& x, double least) const {
        if (!own_) return false;
        double held = 0, top = 0;
        for (Int64 p = 1; p <= k; ++p) {
            const double v = (*this)(idx[p], idx[p]);
            top = std::max(top, v);
            if (x[p] > least) held = std::max(held, v);
        }
        return held < 1e-4 * top;
    }

private:
    double corr(Int64 i, Int64 j) const {
        if (i == j) return 1;
        return m_.wide ? m_.corr[i][j] : m_.cov[i][j] / (m_.sd[i] * m_.sd[j]);
    }

    const Scaled& s_;
    const Market& m_;
    bool own_ = false;
    Vec rel_{};
};

// matrixInversion followed by steps of iterative refinement: the pivots are
// taken in order rather than by size, and near-singular systems (assets that
// almost hedge one another) lose digits that one or two corrections restore.
// At a support's own scale (Scaled::relative) the entries of one column may
// run from 1 down to 1e-14, where the first entry above 1e-8 can be a pivot
// too small for any correction: there the largest is taken.
bool solveRefined(const Scaled& s, Int64 n, const Mat& a, const Vec& rhs, Vec& x) {
    if (!eliminate(n, a, rhs, x, s.relative)) return false;
    for (int step = 0; step < 2; ++step) {
        Vec residual{}, dx{};
        double largest = 0;
        for (Int64 i = 1; i <= n; ++i) {
            long double r = rhs[i];
            for (Int64 j = 1; j <= n; ++j) r -= static_cast<long double>(a[i][j]) * x[j];
            residual[i] = static_cast<double>(r);
            largest = std::max(largest, std::fabs(residual[i]));
        }
        if (largest <= 1e-15) break;  // nothing left to correct
        if (!eliminate(n, a, residual, dx, s.relative)) break;
        for (Int64 i = 1; i <= n; ++i) x[i] += dx[i];
    }
    return true;
}

struct Candidate {
    bool feasible = false;
    bool optimal = false;  // no asset left out would lower the variance
    Vec w{};
    double objective = 0;
};

// Least variance on the assets of mask with weights summing to 1 and scaled
// mean t.
Candidate frontierOn(const Scaled& s, const Market& m, unsigned mask, double t) {
    Candidate c;
    Int64 idx[kMaxAssets + 1] = {};
    Int64 k = 0;
    double lo = 2, hi = -1;
    bool equalMeans = true;
    for (Int64 i = 1; i <= s.n; ++i) {
        if (!(mask & (1u << (i - 1)))) continue;
        idx[++k] = i;
        lo = std::min(lo, s.mean[i]);
        hi = std::max(hi, s.mean[i]);
        if (m.mean[i] != m.mean[idx[1]]) equalMeans = false;
    }
    if (lo > t + kTol || hi < t - kTol) return c;
    if (equalMeans && std::fabs(s.mean[idx[1]] - t) > kTol) return c;
    if (k == 1) {
        c.feasible = true;
        c.w[idx[1]] = 1;
        c.objective = quadratic(s, c.w);
        return c;
    }

    // Rows 1..k: 2 cov w - lambda - mu mean = 0; k + 1: sum of weights 1;
    // k + 2: mean t, left out when every mean is the same.
    const SupportCov cov(s, mask);
    const Int64 size = equalMeans ? k + 1 : k + 2;
    Mat a{};
    Vec rhs{}, x{};
    for (Int64 p = 1; p <= k; ++p) {
        for (Int64 q = 1; q <= k; ++q) a[p][q] = 2 * cov(idx[p], idx[q]);
        a[p][k + 1] = -1;
        a[k + 1][p] = 1;
        if (!equalMeans) {
            a[p][k + 2] = -s.mean[idx[p]];
            a[k + 2][p] = s.mean[idx[p]];
        }
    }
    rhs[k + 1] = 1;
    if (!equalMeans) rhs[k + 2] = t;
    if (!solveRefined(s, size, a, rhs, x)) return c;

    double sum = 0, mean = 0;
    for (Int64 p = 1; p <= k; ++p) {
        if (x[p] < -kTol) return c;
        c.w[idx[p]] = x[p];
        sum += x[p];
        mean += x[p] * s.mean[idx[p]];
    }
    if (std::fabs(sum - 1) > kTol || std::fabs(mean - t) > kTol) return c;
    if (cov.scaleNotHeld(idx, k, x, 1e-12)) return c;
    c.feasible = true;
    c.objective = quadratic(s, c.w);

    if (!equalMeans) {
        const double lambda = x[k + 1], mu = x[k + 2];
        const double tol = kTol * ((s.relative ? 0 : 1) + std::fabs(lambda) + std::fabs(mu));
        c.optimal = true;
        for (Int64 i = 1; i <= s.n && c.optimal; ++i) {
            if (mask & (1u << (i - 1))) continue;
            const double g = cov.gradient(i, c.w);
            if (g - lambda - mu * s.mean[i] < -tol) c.optimal = false;
        }
    }
    return c;
}

// Least z'cov z on the assets of mask with scaled excess returns e'z = 1.
Candidate tangencyOn(const Scaled& s, unsigned mask) {
    Candidate c;
    Int64 idx[kMaxAssets + 1] = {};
    Int64 k = 0;
    double hi = 0;
    for (Int64 i = 1; i <= s.n; ++i) {
        if (!(mask & (1u << (i - 1)))) continue;
        idx[++k] = i;
        hi = std::max(hi, s.mean[i]);
    }
    if (!(hi > 0)) return c;

    const SupportCov cov(s, mask);
    Mat a{};
    Vec rhs{}, x{};
    for (Int64 p = 1; p <= k; ++p) {
        for (Int64 q = 1; q <= k; ++q) a[p][q] = 2 * cov(idx[p], idx[q]);
        a[p][k + 1] = -s.mean[idx[p]];
        a[k + 1][p] = s.mean[idx[p]];
    }
    rhs[k + 1] = 1;
    if (!solveRefined(s, k + 1, a, rhs, x)) return c;

    double big = 0, excess = 0;
    for (Int64 p = 1; p <= k; ++p) big = std::max(big, std::fabs(x[p]));
    for (Int64 p = 1; p <= k; ++p) {
        if (x[p] < -kTol * big) return c;
        c.w[idx[p]] = std::max(0.0, x[p]);
        excess += c.w[idx[p]] * s.mean[idx[p]];
    }
    if (std::fabs(excess - 1) > 1e-6) return c;
    if (cov.scaleNotHeld(idx, k, x, 1e-12 * big)) return c;
    c.feasible = true;
    c.objective = quadratic(s, c.w);

    const double mu = x[k + 1];
    c.optimal = true;
    for (Int64 i = 1; i <= s.n && c.optimal; ++i) {
        if (mask & (1u << (i - 1))) continue;
        double g = 0, size = std::fabs(mu * s.mean[i]);
        if (cov.own()) {
            g = cov.gradient(i, c.w);
            size += std::fabs(g);
        } else {
            for (Int64 j = 1; j <= s.n; ++j) {
                g += 2 * s.cov[i][j] * c.w[j];
                size += std::fabs(2 * s.cov[i][j] * c.w[j]);
            }
        }
        if (g - mu * s.mean[i] < -kTol * ((s.relative ? 0 : 1) + size)) c.optimal = false;
    }
    return c;
}

unsigned supportOf(const Vec& w, Int64 n) {
    unsigned mask = 0;
    for (Int64 i = 1; i <= n; ++i)
        if (w[i] > 0) mask |= 1u << (i - 1);
    return mask;
}

// Tries the hint first, then the hint with one asset added or dropped (the
// support of the next target mostly differs by one), then every support;
// the first support proved optimal ends the search, else the feasible one
// of least variance wins.
template <class Solve>
Candidate bestSupport(Int64 n, unsigned hint, Solve solve) {
    if (hint != 0) {
        Candidate c = solve(hint);
        if (c.feasible && c.optimal) return c;
        for (Int64 i = 1; i <= n; ++i) {
            const unsigned near = hint ^ (1u << (i - 1));
            if (near == 0) continue;
            c = solve(near);
            if (c.feasible && c.optimal) return c;
        }
    }
    Candidate best;
    const unsigned all = (1u << n) - 1;
    for (unsigned mask = 1; mask <= all; ++mask) {
        Candidate c = solve(mask);
        if (!c.feasible) continue;
        if (c.optimal) return c;
        if (!best.feasible || c.objective < best.objective) best = c;
    }
    return best;
}

// Weights from a candidate: the rounding around zero removed (so that an
// asset left out shows 0 and one held alone 1), summing to 1.
Vec cleanWeights(const Vec& w, Int64 n) {
    Vec out{};
    double sum = 0;
    for (Int64 i = 1; i <= n; ++i) {
        out[i] = w[i] > 1e-12 ? w[i] : 0;
        sum += out[i];
    }
    if (sum > 0)
        for (Int64 i = 1; i <= n; ++i) out[i] /= sum;
    return out;
}

// wideRange: the means lie further apart than the largest double, where the
// mean worked out from the weights can lose every digit of a target near 0
// to the rounding of means near 1e308; the row shows the target itself.
Portfolio frontierPortfolio(const Market& m, const Scaled& s, double target, double scaledTarget, bool wideRange,
                            unsigned& hint) {
    Candidate c = bestSupport(m.n, hint, [&](unsigned mask) { return frontierOn(s, m, mask, scaledTarget); });
    Portfolio p;
    if (!c.feasible) {
        // Not reached for a target between the smallest and largest mean;
        // the asset of the nearest mean keeps the row defined.
        Int64 near = 1;
        for (Int64 i = 2; i <= m.n; ++i)
            if (std::fabs(m.mean[i] - target) < std::fabs(m.mean[near] - target)) near = i;
        c.w = Vec{};
        c.w[near] = 1;
    }
    p.weight = cleanWeights(c.w, m.n);
    hint = supportOf(p.weight, m.n);
    p.mean = portfolioMean(m, p.weight);
    // The weights give the target up to rounding: show the target itself.
    if (wideRange || std::fabs(p.mean - target) <= 1e-9 * (std::fabs(target) + 1)) p.mean = target;
    p.sd = portfolioSD(m, p.weight);
    return p;
}

}  // namespace

Portfolio minimumVariance(const Market& m, double target) {
    double lo = m.mean[1], hi = m.mean[1];
    for (Int64 i = 2; i <= m.n; ++i) {
        lo = std::min(lo, m.mean[i]);
        hi = std::max(hi, m.mean[i]);
    }
    Scaled s = scaleCov(m);
    const double range = hi - lo;
    for (Int64 i = 1; i <= m.n; ++i) s.mean[i] = range > 0 ? fractionOf(m.mean[i], lo, hi) : 0;
    unsigned hint = 0;
    return frontierPortfolio(m, s, target, range > 0 ? fractionOf(target, lo, hi) : 0, !std::isfinite(range), hint);
}

Frontier efficientFrontier(const Market& m) {
    Frontier f;
    f.minMean = f.maxMean = m.mean[1];
    f.maxSD = m.sd[1];
    for (Int64 i = 2; i <= m.n; ++i) {
        f.minMean = std::min(f.minMean, m.mean[i]);
        f.maxMean = std::max(f.maxMean, m.mean[i]);
        f.maxSD = std::max(f.maxSD, m.sd[i]);
    }
    const TargetGrid grid = targetMeans(f.minMean, f.maxMean);
    f.count = grid.count;

    Scaled s = scaleCov(m);
    const double range = f.maxMean - f.minMean;
    for (Int64 i = 1; i <= m.n; ++i) s.mean[i] = range > 0 ? fractionOf(m.mean[i], f.minMean, f.maxMean) : 0;
    unsigned hint = 0;
    for (Int64 r = 1; r <= f.count; ++r) {
        const double t = grid.target.at(r);
        const double scaled =
            r == f.count ? (range > 0 ? 1.0 : 0.0) : (range > 0 ? fractionOf(t, f.minMean, f.maxMean) : 0);
        f.row.at(r) = frontierPortfolio(m, s, t, scaled, !std::isfinite(range), hint);
    }
    return f;
}

Optimal optimalPortfolio(const Market& m, const Frontier& f, double safeReturn) {
    Optimal o;
    if (safeReturn >= f.maxMean) {
        // Nothing risky earns more than the safe asset: the frontier's top.
        o.portfolio = f.row.at(f.count);
        return o;
    }
    Scaled s = scaleCov(m);
    // Excess returns relative to the largest. One past the range of a double
    // (a mean far below a safe return just under the largest mean) is minus
    // infinity, and its asset is never held.
    for (Int64 i = 1; i <= m.n; ++i) s.mean[i] = fractionOf(m.mean[i], safeReturn, f.maxMean);
    // The frontier portfolio of the best ratio holds nearly the same assets.
    unsigned hint = 0;
    double ratio = 0;
    for (Int64 r = 1; r <= f.count; ++r) {
        const Portfolio& p = f.row.at(r);
        if (!(p.sd > 0)) continue;
        const double q = (p.mean - safeReturn) / p.sd;
        if (hint == 0 || q > ratio) {
            hint = supportOf(p.weight, m.n);
            ratio = q;
        }
    }
    Candidate c = bestSupport(m.n, hint, [&](unsigned mask) { return tangencyOn(s, mask); });
    if (!c.feasible) {
        // Not reached: the asset of the largest mean alone is always feasible.
        c.w = Vec{};
        for (Int64 i = 1; i <= m.n; ++i)
            if (m.mean[i] == f.maxMean) {
                c.w[i] = 1;
                break;
            }
    }
    o.portfolio.weight = cleanWeights(c.w, m.n);
    o.portfolio.mean = portfolioMean(m, o.portfolio.weight);
    o.portfolio.sd = portfolioSD(m, o.portfolio.weight);
    o.riskless = o.portfolio.sd == 0;
    return o;
}

Int64 tableRows(Int64 frontierCount, std::array<Int64, 12>& rows) {
    const Int64 step = frontierCount <= 11 ? 1 : 5;
    Int64 count = 0;
    for (Int64 k = 1; k <= frontierCount && count < 11; k += step) rows.at(++count) = k;
    return count;
}

MeanAxis meanAxis(double minMean, double maxMean, bool safeAsset, double safeReturn) {
    MeanAxis a;
    a.low = minMean;
    if (safeAsset && a.low > safeReturn) a.low = safeReturn;
    if (a.low > 0) a.low = 0;
    a.high = maxMean;
    if (safeAsset && safeReturn > a.high) a.high = safeReturn;
    a.step = a.high - a.low <= 5 ? 1 : 5;
    return a;
}

}  // namespace meanvariance
