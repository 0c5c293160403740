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
#include <algorithm>
#include <cmath>

#include "calculators/meanvariance/mean_variance_values.h"

namespace meanvariance {

bool matrixInversion(Int64 n, const Mat& a, const Vec& rhs, Vec& x) {
    Mat A{}, B{};
    for (Int64 i = 1; i <= n; ++i) {
        x[i] = 0;
        for (Int64 j = 1; j <= n; ++j) A[i][j] = a[i][j];
        B[i][i] = 1;
    }
    for (Int64 c = 1; c <= n; ++c) {
        Int64 r = c;
        while (r < n && !(std::fabs(A[r][c]) > 1e-8)) ++r;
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

double portfolioMean(const Market& m, const Vec& w) {
    double s = 0;
    for (Int64 i = 1; i <= m.n; ++i) s += m.mean[i] * w[i];
    return s;
}

double portfolioSD(const Market& m, const Vec& w) {
    double v = 0, size = 0;
    for (Int64 i = 1; i <= m.n; ++i)
        for (Int64 j = 1; j <= m.n; ++j) {
            v += m.cov[i][j] * w[j] * w[i];
            size += std::fabs(m.cov[i][j] * w[j] * w[i]);
        }
    // A perfect hedge leaves only rounding, which may fall either side of 0.
    if (!(v > 1e-12 * size)) return 0;
    return std::sqrt(v);
}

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
    g.target.at(g.count) = maxMean;
    return g;
}

namespace {

constexpr double kTol = 1e-9;

struct Scaled {
    Int64 n = 0;
    Mat cov{};
    Vec mean{};  // or excess return, scaled
};

Scaled scaleCov(const Market& m) {
    Scaled s;
    s.n = m.n;
    double big = 0;
    for (Int64 i = 1; i <= m.n; ++i) big = std::max(big, m.cov[i][i]);
    if (!(big > 0)) big = 1;
    for (Int64 i = 1; i <= m.n; ++i)
        for (Int64 j = 1; j <= m.n; ++j) s.cov[i][j] = m.cov[i][j] / big;
    return s;
}

double quadratic(const Scaled& s, const Vec& w) {
    double v = 0;
    for (Int64 i = 1; i <= s.n; ++i)
        for (Int64 j = 1; j <= s.n; ++j) v += s.cov[i][j] * w[j] * w[i];
    return v;
}

// matrixInversion followed by steps of iterative refinement: the pivots are
// taken in order rather than by size, and near-singular systems (assets that
// almost hedge one another) lose digits that one or two corrections restore.
bool solveRefined(Int64 n, const Mat& a, const Vec& rhs, Vec& x) {
    if (!matrixInversion(n, a, rhs, x)) return false;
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
        if (!matrixInversion(n, a, residual, dx)) break;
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
        c.objective = s.cov[idx[1]][idx[1]];
        return c;
    }

    // Rows 1..k: 2 cov w - lambda - mu mean = 0; k + 1: sum of weights 1;
    // k + 2: mean t, left out when every mean is the same.
    const Int64 size = equalMeans ? k + 1 : k + 2;
    Mat a{};
    Vec rhs{}, x{};
    for (Int64 p = 1; p <= k; ++p) {
        for (Int64 q = 1; q <= k; ++q) a[p][q] = 2 * s.cov[idx[p]][idx[q]];
        a[p][k + 1] = -1;
        a[k + 1][p] = 1;
        if (!equalMeans) {
            a[p][k + 2] = -s.mean[idx[p]];
            a[k + 2][p] = s.mean[idx[p]];
        }
    }
    rhs[k + 1] = 1;
    if (!equalMeans) rhs[k + 2] = t;
    if (!solveRefined(size, a, rhs, x)) return c;

    double sum = 0, mean = 0;
    for (Int64 p = 1; p <= k; ++p) {
        if (x[p] < -kTol) return c;
        c.w[idx[p]] = x[p];
        sum += x[p];
        mean += x[p] * s.mean[idx[p]];
    }
    if (std::fabs(sum - 1) > kTol || std::fabs(mean - t) > kTol) return c;
    c.feasible = true;
    c.objective = quadratic(s, c.w);

    if (!equalMeans) {
        const double lambda = x[k + 1], mu = x[k + 2];
        const double tol = kTol * (1 + std::fabs(lambda) + std::fabs(mu));
        c.optimal = true;
        for (Int64 i = 1; i <= s.n && c.optimal; ++i) {
            if (mask & (1u << (i - 1))) continue;
            double g = 0;
            for (Int64 j = 1; j <= s.n; ++j) g += 2 * s.cov[i][j] * c.w[j];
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

    Mat a{};
    Vec rhs{}, x{};
    for (Int64 p = 1; p <= k; ++p) {
        for (Int64 q = 1; q <= k; ++q) a[p][q] = 2 * s.cov[idx[p]][idx[q]];
        a[p][k + 1] = -s.mean[idx[p]];
        a[k + 1][p] = s.mean[idx[p]];
    }
    rhs[k + 1] = 1;
    if (!solveRefined(k + 1, a, rhs, x)) return c;

    double big = 0, excess = 0;
    for (Int64 p = 1; p <= k; ++p) big = std::max(big, std::fabs(x[p]));
    for (Int64 p = 1; p <= k; ++p) {
        if (x[p] < -kTol * big) return c;
        c.w[idx[p]] = std::max(0.0, x[p]);
        excess += c.w[idx[p]] * s.mean[idx[p]];
    }
    if (std::fabs(excess - 1) > 1e-6) return c;
    c.feasible = true;
    c.objective = quadratic(s, c.w);

    const double mu = x[k + 1];
    c.optimal = true;
    for (Int64 i = 1; i <= s.n && c.optimal; ++i) {
        if (mask & (1u << (i - 1))) continue;
        double g = 0, size = std::fabs(mu * s.mean[i]);
        for (Int64 j = 1; j <= s.n; ++j) {
            g += 2 * s.cov[i][j] * c.w[j];
            size += std::fabs(2 * s.cov[i][j] * c.w[j]);
        }
        if (g - mu * s.mean[i] < -kTol * (1 + size)) c.optimal = false;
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

Portfolio frontierPortfolio(const Market& m, const Scaled& s, double target, double scaledTarget, unsigned& hint) {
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
    if (std::fabs(p.mean - target) <= 1e-9 * (std::fabs(target) + 1)) p.mean = target;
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
    for (Int64 i = 1; i <= m.n; ++i) s.mean[i] = range > 0 ? (m.mean[i] - lo) / range : 0;
    unsigned hint = 0;
    return frontierPortfolio(m, s, target, range > 0 ? (target - lo) / range : 0, hint);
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
    for (Int64 i = 1; i <= m.n; ++i) s.mean[i] = range > 0 ? (m.mean[i] - f.minMean) / range : 0;
    unsigned hint = 0;
    for (Int64 r = 1; r <= f.count; ++r) {
        const double t = grid.target.at(r);
        const double scaled = r == f.count ? (range > 0 ? 1.0 : 0.0) : (range > 0 ? (t - f.minMean) / range : 0);
        f.row.at(r) = frontierPortfolio(m, s, t, scaled, hint);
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
    const double spread = f.maxMean - safeReturn;
    for (Int64 i = 1; i <= m.n; ++i) s.mean[i] = (m.mean[i] - safeReturn) / spread;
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
