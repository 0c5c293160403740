// Mean-Variance Analysis: the number of risky assets, the layout of the data
// grid, and reading the grid into means, standard deviations and the
// covariance matrix, with every check on its box.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "calculators/meanvariance/mean_variance_values.h"
#include "calculators/numeric/typed_amounts.h"

namespace meanvariance {

Verdict checkAssetCount(double v) {
    // A text that is no number reads as 0.
    if (std::isnan(v)) v = 0;
    if (v < 0) return {0, "The number of assets cannot be negative!"};
    if (fractional(v)) return {0, "The number of assets must be an integer (whole) number."};
    if (v == 0) return {0, "There must be at least 2 risky assets."};
    if (v < kMinAssets) return {0, "The calculations are uninteresting with fewer than 2 risky assets."};
    if (v > kMaxAssets) return {0, "No more than 8 risky assets, please."};
    return {};
}

Int64 gridBoxes(Int64 n, bool safeAsset) { return 2 * n + n * (n - 1) / 2 + (safeAsset ? 1 : 0); }

Int64 pairBox(Int64 n, Int64 i, Int64 j) { return 2 * n + (i - 1) * n - i * (i - 1) / 2 + (j - i); }

GridLayout layoutGrid(Int64 windowWidth, Int64 editBoxHeight, Int64 n, bool safeAsset) {
    const Int64 columns = n + 2;
    Int64 boxWidth = toInt64(std::floor(static_cast<double>(windowWidth - 40) / static_cast<double>(columns)));
    if (boxWidth > 70) boxWidth = 70;
    const Int64 left = toInt64(std::floor(static_cast<double>(windowWidth - columns * boxWidth) / 2));
    return placeGrid(left, boxWidth, editBoxHeight + 3, n, safeAsset);
}

GridLayout placeGrid(Int64 left, Int64 boxWidth, Int64 boxHeight, Int64 n, bool safeAsset) {
    GridLayout g;
    const Int64 columns = n + 2;
    g.boxHeight = boxHeight;
    g.boxWidth = boxWidth;
    g.left = left;
    g.boxes = gridBoxes(n, false);
    g.minX = g.left + g.boxWidth;
    g.maxX = g.left + columns * g.boxWidth;
    g.minY = 85;
    g.maxY = 85 + n * g.boxHeight;

    Int64 k = 2 * n;
    for (Int64 i = 1; i <= n; ++i) {
        const Int64 top = 85 + (i - 1) * g.boxHeight;
        g.boxLeft.at(i) = g.left + g.boxWidth;
        g.boxLeft.at(n + i) = g.left + 2 * g.boxWidth;
        g.boxTop.at(i) = g.boxTop.at(n + i) = top;
        for (Int64 j = i + 1; j <= n; ++j) {
            ++k;
            g.boxLeft.at(k) = g.left + (j + 1) * g.boxWidth;
            g.boxTop.at(k) = top;
        }
    }

    if (safeAsset) {
        // The safe return sits below the grid, right of its label.
        ++g.boxes;
        g.maxY += 50;
        g.boxTop.at(g.boxes) = g.maxY - g.boxHeight;
        g.boxLeft.at(g.boxes) = g.left + 250;
        if (g.maxX < g.left + 250 + g.boxWidth) g.maxX = g.left + 250 + g.boxWidth;
    }
    return g;
}

std::optional<GridLayout> printedGrid(Int64 left, Int64 boxWidth, Int64 boxHeight, Int64 n, bool safeAsset,
                                      Int64 pageWidth) {
    // The window's grid moved left for paper: its texts 100 px, its boxes
    // 120 px. Its right end is its last column's heading, or the safe box.
    const Int64 textsLeft = left - 100;
    Int64 right = textsLeft + (n + 2) * boxWidth;
    if (safeAsset) right = std::max(right, left - 120 + 250 + boxWidth);
    if (textsLeft >= 0 && right <= pageWidth) return std::nullopt;
    const Int64 pitch = std::min(boxWidth, pageWidth / (n + 2));
    return placeGrid(0, pitch, boxHeight, n, safeAsset);
}

TableColumns tableColumns(Int64 windowWidth, Int64 n) {
    const double columns = static_cast<double>(n) + 2.5;
    TableColumns t;
    t.width = toInt64(std::floor(static_cast<double>(windowWidth - 40) / columns));
    if (t.width > 70) t.width = 70;
    t.left = toInt64(std::floor((static_cast<double>(windowWidth) - columns * static_cast<double>(t.width)) / 2));
    return t;
}

TableColumns printedTableColumns(const TableColumns& screen, Int64 n, Int64 pageWidth) {
    const double columns = static_cast<double>(n) + 2.5;
    TableColumns t{screen.width, screen.left - 50};
    const double right = static_cast<double>(t.left) + columns * static_cast<double>(t.width);
    if (t.left >= 0 && right <= static_cast<double>(pageWidth)) return t;
    t.width = std::min(screen.width, toInt64(std::floor(static_cast<double>(pageWidth) / columns)));
    t.left = 0;
    return t;
}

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

GridValues validateGrid(Int64 n, bool variances, bool covariances, bool safeAsset,
                        const std::array<double, kMaxBoxes + 1>& box) {
    GridValues v;
    Market& m = v.market;
    m.n = n;
    if (safeAsset) m.safeReturn = box.at(static_cast<std::size_t>(gridBoxes(n, true)));

    auto reject = [&](Int64 k, const char* message) {
        if (!v.verdict.accepted()) return;
        v.verdict = {k, message};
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
    if (!v.verdict.accepted()) return v;

    Int64 k = 2 * n;
    for (Int64 i = 1; i < n; ++i) {
        for (Int64 j = i + 1; j <= n; ++j) {
            ++k;
            const double typed = box.at(k);
            // Formed in this order, a correlation of exactly 1 or -1 gives
            // exactly plus or minus the product of the standard deviations.
            const double c = covariances ? typed : m.sd[j] * (m.sd[i] * typed);
            const double p = m.sd[j] * m.sd[i];
            m.cov[i][j] = m.cov[j][i] = c;
            if (!std::isfinite(c) || !std::isfinite(p)) m.wide = true;
            bool above = false, below = false;
            if (covariances) {
                // As typed: 226.27 is 12.1 x 18.7, though not in doubles. Its
                // square against the product of the variances, as typed or
                // as the squares of the deviations typed.
                const calc::Decimal typedCov(typed), product = calc::Decimal(m.sd[i]) * calc::Decimal(m.sd[j]);
                const calc::Decimal bound =
                    variances ? calc::Decimal(m.variance[i]) * calc::Decimal(m.variance[j]) : product * product;
                const bool beyond = typedCov * typedCov > bound;
                above = beyond && typed > 0;
                below = beyond && typed < 0;
            } else if (!(std::isfinite(c) && p >= DBL_MIN)) {
                // The products left the range of a double (standard
                // deviations past 1e154 or under 1e-154): the coefficient
                // itself is compared with 1.
                above = typed > 1;
                below = typed < -1;
            } else {
                above = c > p;
                below = m.sd[j] * (-m.sd[i]) > c;
            }
            if (above)
                reject(k, covariances ? "A covariance's absolute value cannot be greater than the product of the "
                                        "standard deviations."
                                      : "A correlation coefficient cannot be greater than 1");
            else if (below)
                reject(k, covariances ? "A covariance's absolute value cannot be greater than the product of the "
                                        "standard deviations."
                                      : "A correlation coefficient cannot be less than -1.");
        }
    }
    double least = 0, most = 0;
    for (Int64 i = 1; i <= n; ++i) {
        m.cov[i][i] = m.variance[i];
        if (!std::isfinite(m.variance[i]) || m.variance[i] < DBL_MIN) m.wide = true;
        least = i == 1 ? m.variance[i] : std::min(least, m.variance[i]);
        most = std::max(most, m.variance[i]);
    }
    // Relative to the largest, the smallest variance would not be a normal
    // double either.
    if (least / most < DBL_MIN) m.wide = true;
    if (!v.verdict.accepted()) return v;

    // Every pair may be possible while the pairs together are not: three
    // correlations of -0.9 would give some portfolio a negative variance.
    // The first asset whose pairs with the assets before it cannot occur
    // together is reported on its strongest pair.
    Mat& corr = m.corr;
    k = 2 * n;
    for (Int64 i = 1; i <= n; ++i) {
        corr[i][i] = 1;
        for (Int64 j = i + 1; j <= n; ++j) {
            ++k;
            double r = m.cov[i][j] / (m.sd[i] * m.sd[j]);
            if (m.wide) {
                // Divided one at a time, each quotient stays in range.
                r = covariances ? std::clamp(m.cov[i][j] / m.sd[i] / m.sd[j], -1.0, 1.0) : box.at(k);
            }
            corr[i][j] = corr[j][i] = r;
        }
    }
    if (smallestEigenvalue(corr, n) < -1e-12) {
        for (Int64 last = 3; last <= n; ++last) {
            if (smallestEigenvalue(corr, last) >= -1e-12) continue;
            Int64 worst = 1;
            for (Int64 i = 2; i < last; ++i)
                if (std::fabs(corr[i][last]) > std::fabs(corr[worst][last])) worst = i;
            reject(pairBox(n, worst, last), covariances
                                                ? "Please choose covariances that can all hold at once."
                                                : "Please choose correlation coefficients that can all hold at once.");
            break;
        }
    }
    return v;
}

}  // namespace meanvariance
