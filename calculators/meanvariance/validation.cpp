// Mean-Variance Analysis: reading the data grid into means, standard
// deviations and the covariance matrix, with every check on its box.
#include <cmath>

#include "calculators/meanvariance/mean_variance.h"

namespace meanvariance {

double smallestEigenvalue(const Mat& a, Int64 n) {
    // Cyclic Jacobi rotations; a symmetric matrix of order 8 or less is
    // diagonal to rounding after a handful of sweeps.
    Mat m = a;
    constexpr int kMaxSweeps = 60;
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        double off = 0, diag = 0;
        for (Int64 i = 1; i <= n; ++i) {
            diag += m[i][i] * m[i][i];
            for (Int64 j = i + 1; j <= n; ++j) off += m[i][j] * m[i][j];
        }
        if (off <= 1e-32 * diag || off == 0) break;
        for (Int64 p = 1; p <= n; ++p) {
            for (Int64 q = p + 1; q <= n; ++q) {
                if (m[p][q] == 0) continue;
                const double theta = (m[q][q] - m[p][p]) / (2 * m[p][q]);
                const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (Int64 k = 1; k <= n; ++k) {
                    const double mkp = m[k][p], mkq = m[k][q];
                    m[k][p] = c * mkp - s * mkq;
                    m[k][q] = s * mkp + c * mkq;
                }
                for (Int64 k = 1; k <= n; ++k) {
                    const double mpk = m[p][k], mqk = m[q][k];
                    m[p][k] = c * mpk - s * mqk;
                    m[q][k] = s * mpk + c * mqk;
                }
            }
        }
    }
    double least = m[1][1];
    for (Int64 i = 2; i <= n; ++i) least = std::fmin(least, m[i][i]);
    return least;
}

Validation validateGrid(Int64 n, bool variances, bool covariances, bool safeAsset,
                        const std::array<double, kMaxBoxes + 1>& box) {
    Validation v;
    Market& m = v.market;
    m.n = n;
    if (safeAsset) m.safeReturn = box.at(static_cast<std::size_t>(gridBoxes(n, true)));

    auto reject = [&](Int64 k, const char* message) {
        if (v.check != -1) return;
        v.check = k;
        v.warning = message;
    };

    for (Int64 i = 1; i <= n; ++i) {
        m.mean[i] = box.at(i);
        const double x = box.at(n + i);
        if (variances) {
            m.variance[i] = x;
            m.sd[i] = x > 0 ? std::sqrt(x) : 0;
        } else {
            m.sd[i] = x;
            m.variance[i] = x * x;
        }
        if (x < 0)
            reject(n + i, variances ? "A variance cannot be negative!" : "A standard deviation cannot be negative!");
        else if (x == 0)
            reject(n + i, variances ? "A risky asset cannot have a zero variance."
                                    : "A risky asset cannot have a zero standard deviation.");
    }
    if (v.check != -1) return v;

    Int64 k = 2 * n;
    for (Int64 i = 1; i < n; ++i) {
        for (Int64 j = i + 1; j <= n; ++j) {
            ++k;
            // Formed in this order, a correlation of exactly 1 or -1 gives
            // exactly plus or minus the product of the standard deviations.
            const double c = covariances ? box.at(k) : m.sd[j] * (m.sd[i] * box.at(k));
            m.cov[i][j] = m.cov[j][i] = c;
            if (c > m.sd[j] * m.sd[i])
                reject(k, covariances ? "A covariance's absolute value cannot be greater than the product of the "
                                        "standard deviations."
                                      : "A correlation coefficient cannot be greater than 1");
            else if (m.sd[j] * (-m.sd[i]) > c)
                reject(k, covariances ? "A covariance's absolute value cannot be greater than the product of the "
                                        "standard deviations."
                                      : "A correlation coefficient cannot be less than -1.");
        }
    }
    for (Int64 i = 1; i <= n; ++i) m.cov[i][i] = m.variance[i];
    if (v.check != -1) return v;

    // Every pair may be possible while the pairs together are not: three
    // correlations of -0.9 would give some portfolio a negative variance.
    // The first asset whose pairs with the assets before it cannot occur
    // together is reported on its strongest pair.
    Mat corr{};
    for (Int64 i = 1; i <= n; ++i)
        for (Int64 j = 1; j <= n; ++j) corr[i][j] = i == j ? 1.0 : m.cov[i][j] / (m.sd[i] * m.sd[j]);
    if (smallestEigenvalue(corr, n) < -1e-12) {
        for (Int64 last = 3; last <= n; ++last) {
            if (smallestEigenvalue(corr, last) >= -1e-12) continue;
            Int64 worst = 1;
            for (Int64 i = 2; i < last; ++i)
                if (std::fabs(corr[i][last]) > std::fabs(corr[worst][last])) worst = i;
            reject(pairBox(n, worst, last), covariances
                                                ? "These covariances cannot all hold at once; please change one."
                                                : "These correlation coefficients cannot all hold at once; please "
                                                  "change one.");
            break;
        }
    }
    return v;
}

}  // namespace meanvariance
