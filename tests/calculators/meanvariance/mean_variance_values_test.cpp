// Mean-Variance Analysis arithmetic: the setup check and grid layout, the
// checks of the data grid, the solver, and the frontier and optimal
// portfolios against hand values and against an independent solver written
// here (exact line searches along the moves that keep the budget and the
// mean, repeated until nothing improves).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "calculators/meanvariance/mean_variance_values.h"

namespace mv = meanvariance;

namespace {

using Boxes = std::array<double, mv::kMaxBoxes + 1>;

// A market from means, standard deviations and correlations r(i, j), i < j,
// given in the grid's pair order.
mv::Market market(const std::vector<double>& mean, const std::vector<double>& sd, const std::vector<double>& corr) {
    mv::Market m;
    m.n = static_cast<Int64>(mean.size());
    std::size_t p = 0;
    for (Int64 i = 1; i <= m.n; ++i) {
        m.mean[i] = mean[i - 1];
        m.sd[i] = sd[i - 1];
        m.variance[i] = sd[i - 1] * sd[i - 1];
        m.cov[i][i] = m.variance[i];
    }
    for (Int64 i = 1; i <= m.n; ++i)
        for (Int64 j = i + 1; j <= m.n; ++j) m.cov[i][j] = m.cov[j][i] = corr[p++] * m.sd[i] * m.sd[j];
    return m;
}

double variance(const mv::Market& m, const std::vector<double>& w) {
    double v = 0;
    for (Int64 i = 1; i <= m.n; ++i)
        for (Int64 j = 1; j <= m.n; ++j) v += m.cov[i][j] * w[i] * w[j];
    return v;
}

// Independent solver: least variance with w >= 0, sum 1 and mean t. Moves
// along the directions that change three weights (two when their means are
// equal) while keeping both sums, each by an exact line search; every
// improving direction of the problem is a sum of such moves, so it ends at
// the optimum.
std::vector<double> referenceFrontier(const mv::Market& m, double t) {
    const Int64 n = m.n;
    std::vector<double> w(n + 1, 0.0);
    // Start on the two assets whose means enclose t.
    Int64 a = 0, b = 0;
    for (Int64 i = 1; i <= n; ++i) {
        if (m.mean[i] <= t && (a == 0 || m.mean[i] > m.mean[a])) a = i;
        if (m.mean[i] >= t && (b == 0 || m.mean[i] < m.mean[b])) b = i;
    }
    if (m.mean[a] == m.mean[b]) {
        w[a] = 1;
    } else {
        w[a] = (m.mean[b] - t) / (m.mean[b] - m.mean[a]);
        w[b] = 1 - w[a];
    }
    std::vector<double> d(n + 1);
    auto move = [&]() {
        double g = 0, h = 0, lo = -1e300, hi = 1e300;
        for (Int64 i = 1; i <= n; ++i) {
            if (d[i] == 0) continue;
            double ci = 0, cd = 0;
            for (Int64 j = 1; j <= n; ++j) {
                ci += m.cov[i][j] * w[j];
                cd += m.cov[i][j] * d[j];
            }
            g += 2 * ci * d[i];
            h += 2 * cd * d[i];
            const double bound = -w[i] / d[i];
            if (d[i] > 0) lo = std::max(lo, bound);
            else hi = std::min(hi, bound);
        }
        if (!(h > 0)) return 0.0;
        const double s = std::clamp(-g / h, lo, hi);
        double change = 0;
        for (Int64 i = 1; i <= n; ++i) {
            if (d[i] == 0) continue;
            w[i] = std::max(0.0, w[i] + s * d[i]);
            change = std::max(change, std::fabs(s * d[i]));
        }
        return change;
    };
    for (int sweep = 0; sweep < 200000; ++sweep) {
        double change = 0;
        for (Int64 i = 1; i <= n; ++i)
            for (Int64 j = i + 1; j <= n; ++j) {
                if (m.mean[i] == m.mean[j]) {
                    std::fill(d.begin(), d.end(), 0.0);
                    d[i] = 1, d[j] = -1;
                    change = std::max(change, move());
                }
                for (Int64 k = j + 1; k <= n; ++k) {
                    std::fill(d.begin(), d.end(), 0.0);
                    d[i] = m.mean[k] - m.mean[j], d[j] = m.mean[i] - m.mean[k], d[k] = m.mean[j] - m.mean[i];
                    change = std::max(change, move());
                }
            }
        if (change < 1e-14) break;
    }
    return w;
}

// Independent tangency portfolio: least z'Cz with (mean - r)'z = 1, z >= 0,
// by exact line searches on pairs, then scaled to sum 1.
std::vector<double> referenceTangency(const mv::Market& m, double r) {
    const Int64 n = m.n;
    std::vector<double> e(n + 1), z(n + 1, 0.0);
    Int64 top = 1;
    for (Int64 i = 1; i <= n; ++i) {
        e[i] = m.mean[i] - r;
        if (e[i] > e[top]) top = i;
    }
    z[top] = 1 / e[top];
    for (int sweep = 0; sweep < 200000; ++sweep) {
        double change = 0;
        for (Int64 i = 1; i <= n; ++i)
            for (Int64 j = 1; j <= n; ++j) {
                if (i == j) continue;
                // z_i += s e_j, z_j -= s e_i keeps e'z.
                const double di = e[j], dj = -e[i];
                double ci = 0, cj = 0;
                for (Int64 k = 1; k <= n; ++k) {
                    ci += m.cov[i][k] * z[k];
                    cj += m.cov[j][k] * z[k];
                }
                const double g = 2 * (ci * di + cj * dj);
                const double h = 2 * (m.cov[i][i] * di * di + 2 * m.cov[i][j] * di * dj + m.cov[j][j] * dj * dj);
                if (!(h > 0)) continue;
                double lo = -1e300, hi = 1e300;
                for (auto [zk, dk] : {std::pair{z[i], di}, std::pair{z[j], dj}}) {
                    if (dk > 0) lo = std::max(lo, -zk / dk);
                    else if (dk < 0) hi = std::min(hi, -zk / dk);
                }
                const double s = std::clamp(-g / h, lo, hi);
                z[i] = std::max(0.0, z[i] + s * di);
                z[j] = std::max(0.0, z[j] + s * dj);
                change = std::max(change, std::fabs(s * di) + std::fabs(s * dj));
            }
        if (change < 1e-15) break;
    }
    double sum = 0;
    for (Int64 i = 1; i <= n; ++i) sum += z[i];
    for (Int64 i = 1; i <= n; ++i) z[i] /= sum;
    return z;
}

// specific = false leaves only the two common factors: a covariance matrix
// of rank 2, where some mixes of three assets carry no risk.
mv::Market randomMarket(std::mt19937& rng, Int64 n, bool specific = true) {
    std::uniform_real_distribution<double> u(0, 1);
    std::normal_distribution<double> z(0, 1);
    // Correlations from two common factors and a specific part.
    std::vector<std::array<double, 3>> load(n + 1);
    for (Int64 i = 1; i <= n; ++i) {
        load[i] = {z(rng), z(rng), 0.3 + u(rng)};
        if (!specific) load[i][2] = 0;
        const double norm = std::sqrt(load[i][0] * load[i][0] + load[i][1] * load[i][1] + load[i][2] * load[i][2]);
        for (double& x : load[i]) x /= norm;
    }
    mv::Market m;
    m.n = n;
    for (Int64 i = 1; i <= n; ++i) {
        m.mean[i] = std::round((2 + 18 * u(rng)) * 100) / 100;
        m.sd[i] = std::round((5 + 35 * u(rng)) * 100) / 100;
        m.variance[i] = m.sd[i] * m.sd[i];
    }
    for (Int64 i = 1; i <= n; ++i)
        for (Int64 j = 1; j <= n; ++j) {
            const double r = i == j ? 1 : load[i][0] * load[j][0] + load[i][1] * load[j][1];
            m.cov[i][j] = i == j ? m.variance[i] : r * m.sd[i] * m.sd[j];
        }
    return m;
}

}  // namespace

// ---- setup and grid ----

TEST(MeanVarianceSetup, AssetCountChecksInOrder) {
    const struct {
        double v;
        const char* message;
    } cases[] = {
        {-3, "The number of assets cannot be negative!"},
        {-2.5, "The number of assets cannot be negative!"},
        {2.5, "The number of assets must be an integer (whole) number."},
        {0, "There must be at least 2 risky assets."},
        {NAN, "There must be at least 2 risky assets."},
        {1, "The calculations are uninteresting with fewer than 2 risky assets."},
        {9, "No more than 8 risky assets, please."},
        {9999999999, "No more than 8 risky assets, please."},
        {2, ""},
        {8, ""},
    };
    for (const auto& c : cases) {
        const Verdict v = mv::checkAssetCount(c.v);
        EXPECT_EQ(v.message, c.message) << c.v;
        // A rejected count is on the field itself, box 0.
        EXPECT_EQ(v.box, c.message[0] == '\0' ? -1 : 0) << c.v;
    }
}

TEST(MeanVarianceSetup, GridOfThreeAssetsWithSafeAsset) {
    const mv::GridLayout g = mv::layoutGrid(640, 15, 3, true);
    EXPECT_EQ(g.boxWidth, 70);
    EXPECT_EQ(g.boxHeight, 18);
    EXPECT_EQ(g.left, 145);
    EXPECT_EQ(g.boxes, 10);
    const Int64 left[] = {0, 215, 215, 215, 285, 285, 285, 355, 425, 425, 395};
    const Int64 top[] = {0, 85, 103, 121, 85, 103, 121, 85, 85, 103, 171};
    for (Int64 k = 1; k <= 10; ++k) {
        EXPECT_EQ(g.boxLeft.at(k), left[k]) << k;
        EXPECT_EQ(g.boxTop.at(k), top[k]) << k;
    }
    EXPECT_EQ(g.minX, 215);
    EXPECT_EQ(g.maxX, 495);
    EXPECT_EQ(g.minY, 85);
    EXPECT_EQ(g.maxY, 189);
}

TEST(MeanVarianceSetup, GridSizesFromTwoToEightAssets) {
    const struct {
        Int64 n;
        bool safe;
        Int64 width, left, boxes, maxX, maxY;
    } cases[] = {
        {2, false, 70, 180, 5, 460, 121},  {2, true, 70, 180, 6, 500, 171},
        {3, false, 70, 145, 9, 495, 139},  {4, true, 70, 110, 15, 530, 207},
        {5, false, 70, 75, 20, 565, 175},  {6, true, 70, 40, 28, 600, 243},
        {7, false, 66, 23, 35, 617, 211},  {7, true, 66, 23, 36, 617, 261},
        {8, false, 60, 20, 44, 620, 229},  {8, true, 60, 20, 45, 620, 279},
    };
    for (const auto& c : cases) {
        const mv::GridLayout g = mv::layoutGrid(640, 15, c.n, c.safe);
        EXPECT_EQ(g.boxWidth, c.width) << c.n;
        EXPECT_EQ(g.left, c.left) << c.n;
        EXPECT_EQ(g.boxes, c.boxes) << c.n;
        EXPECT_EQ(mv::gridBoxes(c.n, c.safe), c.boxes) << c.n;
        EXPECT_EQ(g.maxX, c.maxX) << c.n;
        EXPECT_EQ(g.maxY, c.maxY) << c.n;
        // Pair (i, j) sits in row i, column j + 1, numbered in row order.
        Int64 k = 2 * c.n;
        for (Int64 i = 1; i <= c.n; ++i) {
            EXPECT_EQ(g.boxLeft.at(i), g.left + g.boxWidth);
            EXPECT_EQ(g.boxLeft.at(c.n + i), g.left + 2 * g.boxWidth);
            for (Int64 j = i + 1; j <= c.n; ++j) {
                ++k;
                EXPECT_EQ(mv::pairBox(c.n, i, j), k);
                EXPECT_EQ(g.boxLeft.at(k), g.left + (j + 1) * g.boxWidth);
                EXPECT_EQ(g.boxTop.at(k), 85 + (i - 1) * 18);
            }
        }
        if (c.safe) {
            EXPECT_EQ(g.boxLeft.at(c.boxes), g.left + 250);
            EXPECT_EQ(g.boxTop.at(c.boxes), 85 + (c.n - 1) * 18 + 50);
        }
    }
}

// On paper the grid moves 100 px (texts) and 120 px (boxes) left where it
// stays on the page so; otherwise it starts at the page's left edge with its
// boxes in their columns, narrowed to fit the page.
TEST(MeanVarianceSetup, PrintedGridStaysOnThePage) {
    const struct {
        Int64 n;
        bool safe;
        Int64 page;
        bool moved;        // printed as the window's grid, moved left
        Int64 width;       // else: the printed column width
    } cases[] = {
        {4, true, 575, true, 0},     // texts from x 10, boxes from 60
        {5, false, 575, false, 70},  // texts would start at -25: 7 columns of 70 fit 575
        {6, true, 575, false, 70},   // 8 x 70 = 560
        {7, false, 575, false, 63},  // 575 / 9 = 63.9
        {8, true, 575, false, 57},   // 575 / 10 = 57.5
        {8, false, 612, false, 60},  // never wider than on the window
    };
    for (const auto& c : cases) {
        const mv::GridLayout screen = mv::layoutGrid(640, 15, c.n, c.safe);
        const std::optional<mv::GridLayout> p =
            mv::printedGrid(screen.left, screen.boxWidth, screen.boxHeight, c.n, c.safe, c.page);
        ASSERT_EQ(!p, c.moved) << c.n;
        if (!p) continue;
        EXPECT_EQ(p->left, 0) << c.n;
        EXPECT_EQ(p->boxWidth, c.width) << c.n;
        EXPECT_LE((c.n + 2) * p->boxWidth, c.page) << c.n;
        EXPECT_EQ(p->boxLeft.at(1), c.width) << c.n;                               // mean of asset 1
        EXPECT_EQ(p->boxLeft.at(mv::pairBox(c.n, 1, c.n)), (c.n + 1) * c.width) << c.n;  // last column
        EXPECT_EQ(p->boxTop.at(mv::pairBox(c.n, 1, c.n)), 85) << c.n;
        if (c.safe) {
            EXPECT_EQ(p->boxLeft.at(p->boxes), 250) << c.n;
        }
    }
}

// ---- validation ----

namespace {

// Grid of n assets: means, then standard deviations or variances, then the
// pairs, then the safe return.
Boxes grid(const std::vector<double>& values) {
    Boxes b{};
    for (std::size_t k = 0; k < values.size(); ++k) b.at(k + 1) = values[k];
    return b;
}

}  // namespace

TEST(MeanVarianceValidation, FirstFailingBoxAndItsMessage) {
    const struct {
        Int64 n;
        bool variances, covariances;
        std::vector<double> boxes;
        Int64 check;
        const char* message;
    } cases[] = {
        {2, false, false, {10, 5, 20, 0, 0.5}, 4, "A risky asset cannot have a zero standard deviation."},
        {3, false, false, {1, 2, 3, 20, -5, 0, 0.2, 0.2, 0.2}, 5, "A standard deviation cannot be negative!"},
        {3, false, false, {1, 2, 3, 20, 0, 10, 3, 3, 3}, 5, "A risky asset cannot have a zero standard deviation."},
        {2, true, false, {1, 2, 400, -4, 0.5}, 4, "A variance cannot be negative!"},
        {2, true, false, {1, 2, 0, 100, 0.5}, 3, "A risky asset cannot have a zero variance."},
        {2, false, false, {10, 5, 20, 10, 1.01}, 5, "A correlation coefficient cannot be greater than 1"},
        {2, false, false, {10, 5, 20, 10, -1.01}, 5, "A correlation coefficient cannot be less than -1."},
        {3, false, false, {6, 10, 14, 10, 20, 30, 0.2, 0.1, 1.5}, 9, "A correlation coefficient cannot be greater than 1"},
        {3, false, false, {6, 10, 14, 10, 20, 30, 0.2, -2, 1.5}, 8, "A correlation coefficient cannot be less than -1."},
        {2, true, true, {1, 2, 400, 100, 200.5}, 5,
         "A covariance's absolute value cannot be greater than the product of the standard deviations."},
        {2, true, true, {1, 2, 400, 100, -200.5}, 5,
         "A covariance's absolute value cannot be greater than the product of the standard deviations."},
        // Every pair possible, the three together not.
        {3, false, false, {6, 10, 14, 10, 20, 30, -0.9, -0.9, -0.9}, 8,
         "Please choose correlation coefficients that can all hold at once."},
        // Assets 1 to 3 hang together; asset 4 cannot be uncorrelated with 1
        // and 2 and at -0.9 with 3: reported on its strongest pair (3, 4).
        {4, false, false, {1, 2, 3, 4, 10, 10, 10, 10, 0.9, 0.9, 0, 0.9, 0, -0.9}, 14,
         "Please choose correlation coefficients that can all hold at once."},
        {3, false, true, {6, 10, 14, 10, 20, 30, -180, -270, -540}, 8,
         "Please choose covariances that can all hold at once."},
    };
    for (const auto& c : cases) {
        const mv::GridValues v = mv::validateGrid(c.n, c.variances, c.covariances, false, grid(c.boxes));
        EXPECT_EQ(v.verdict.box, c.check) << c.message;
        EXPECT_EQ(v.verdict.message, c.message);
    }
}

TEST(MeanVarianceValidation, AcceptedGridGivesTheCovarianceMatrix) {
    // Correlations of exactly 1 and -1 and a negative mean and safe return
    // are accepted; covariances equal to the product too.
    const mv::GridValues a = mv::validateGrid(3, false, false, true, grid({-3, 10, 14, 10, 20, 30, 1, -1, -1, -2.5}));
    ASSERT_EQ(a.verdict.box, -1);
    EXPECT_DOUBLE_EQ(a.market.cov[1][2], 200);
    EXPECT_DOUBLE_EQ(a.market.cov[3][1], -300);
    EXPECT_DOUBLE_EQ(a.market.cov[3][3], 900);
    EXPECT_DOUBLE_EQ(a.market.mean[1], -3);
    EXPECT_DOUBLE_EQ(a.market.safeReturn, -2.5);

    const mv::GridValues b = mv::validateGrid(2, true, true, false, grid({1, 2, 400, 100, 200}));
    ASSERT_EQ(b.verdict.box, -1);
    EXPECT_DOUBLE_EQ(b.market.sd[1], 20);
    EXPECT_DOUBLE_EQ(b.market.variance[1], 400);
    EXPECT_DOUBLE_EQ(b.market.cov[2][1], 200);

    // Equal to the product as typed, though not in doubles: 12.1 x 18.7 is
    // 226.26999999999998, sqrt(12) sqrt(3) is 5.999999999999999.
    const std::vector<double> equal[] = {{1, 2, 12.1, 18.7, 226.27}, {1, 2, 12.1, 18.7, -226.27}};
    for (const auto& boxes : equal) EXPECT_EQ(mv::validateGrid(2, false, true, false, grid(boxes)).verdict.box, -1);
    const std::vector<double> equalVariances[] = {{1, 2, 3, 12, 6}, {1, 2, 3, 12, -6}, {1, 2, 3, 3, 3}};
    for (const auto& boxes : equalVariances)
        EXPECT_EQ(mv::validateGrid(2, true, true, false, grid(boxes)).verdict.box, -1);
    // A hair beyond it is refused.
    EXPECT_EQ(mv::validateGrid(2, false, true, false, grid({1, 2, 12.1, 18.7, 226.2700001})).verdict.box, 5);
    EXPECT_EQ(mv::validateGrid(2, true, true, false, grid({1, 2, 3, 12, -6.000001})).verdict.box, 5);
}

TEST(MeanVarianceValidation, EigenvalueOfKnownMatrices) {
    mv::Mat a{};
    // Correlations r everywhere: eigenvalues 1 + (n - 1) r and 1 - r.
    for (Int64 i = 1; i <= 5; ++i)
        for (Int64 j = 1; j <= 5; ++j) a[i][j] = i == j ? 1 : -0.3;
    EXPECT_NEAR(mv::smallestEigenvalue(a, 5), 1 + 4 * -0.3, 1e-12);
    for (Int64 i = 1; i <= 5; ++i)
        for (Int64 j = 1; j <= 5; ++j) a[i][j] = i == j ? 1 : 0.6;
    EXPECT_NEAR(mv::smallestEigenvalue(a, 5), 0.4, 1e-12);
}

// ---- solver ----

TEST(MeanVarianceSolver, SolvesAndReportsSingularSystems) {
    mv::Mat a{};
    mv::Vec rhs{}, x{};
    for (Int64 i = 1; i <= 4; ++i) a[i][i] = 1, rhs[i] = i * 1.5;
    x[5] = 42;
    ASSERT_TRUE(mv::matrixInversion(4, a, rhs, x));
    for (Int64 i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(x[i], i * 1.5);
    EXPECT_EQ(x[5], 42);  // above n: untouched

    a = mv::Mat{};
    a[1][2] = a[2][1] = 1;
    rhs = mv::Vec{};
    rhs[1] = 3, rhs[2] = 5;
    ASSERT_TRUE(mv::matrixInversion(2, a, rhs, x));
    EXPECT_DOUBLE_EQ(x[1], 5);
    EXPECT_DOUBLE_EQ(x[2], 3);

    // A diagonal entry of exactly 1e-8 is passed over for the row below.
    a = mv::Mat{};
    a[1][1] = 1e-8, a[1][2] = 1, a[2][1] = 1, a[2][2] = 1;
    rhs[1] = 1, rhs[2] = 2;
    ASSERT_TRUE(mv::matrixInversion(2, a, rhs, x));
    const double det = 1e-8 - 1;
    EXPECT_NEAR(x[1], (1 - 2) / det, 1e-12);
    EXPECT_NEAR(x[2], (1e-8 * 2 - 1) / det, 1e-12);

    // Two equal rows: no solution, and nothing but zeros.
    a = mv::Mat{};
    a[1][1] = a[1][2] = a[2][1] = a[2][2] = 2;
    EXPECT_FALSE(mv::matrixInversion(2, a, rhs, x));
    EXPECT_EQ(x[1], 0);
    EXPECT_EQ(x[2], 0);
}

// ---- target means ----

TEST(MeanVarianceFrontier, TargetMeans) {
    const struct {
        double lo, hi;
        std::vector<double> targets;
    } cases[] = {
        {5, 5.01, {5.01}},  // the difference is just below 0.01
        {5, 5, {5}},
        {5, 5.05, {5, 5.01, 5.02, 5.03, 5.05}},
        {0, 0.05, {0, 0.01, 0.02, 0.03, 0.04, 0.05}},
        {10, 10.1, {10, 10.01, 10.02, 10.03, 10.04, 10.05, 10.06, 10.07, 10.08, 10.1}},
    };
    for (const auto& c : cases) {
        const mv::TargetGrid g = mv::targetMeans(c.lo, c.hi);
        ASSERT_EQ(g.count, static_cast<Int64>(c.targets.size())) << c.lo << " " << c.hi;
        for (Int64 i = 1; i <= g.count; ++i) EXPECT_NEAR(g.target.at(i), c.targets[i - 1], 1e-12);
    }
    const mv::TargetGrid g = mv::targetMeans(5, 10);
    EXPECT_EQ(g.count, 51);
    EXPECT_NEAR(g.target.at(26), 7.5, 1e-12);
    EXPECT_EQ(g.target.at(51), 10);
}

// ---- frontier: worked examples ----

TEST(MeanVarianceFrontier, TwoAssets) {
    const mv::Frontier f = mv::efficientFrontier(market({10, 5}, {20, 10}, {0}));
    ASSERT_EQ(f.count, 51);
    const struct {
        Int64 row;
        double w1, w2, mean, sd;
    } rows[] = {{1, 0, 1, 5, 10}, {26, 0.5, 0.5, 7.5, std::sqrt(125.0)}, {51, 1, 0, 10, 20}};
    for (const auto& r : rows) {
        const mv::Portfolio& p = f.row.at(r.row);
        EXPECT_NEAR(p.weight[1], r.w1, 1e-12);
        EXPECT_NEAR(p.weight[2], r.w2, 1e-12);
        EXPECT_NEAR(p.mean, r.mean, 1e-12);
        EXPECT_NEAR(p.sd, r.sd, 1e-10);
    }
    EXPECT_EQ(f.maxSD, 20);
}

TEST(MeanVarianceFrontier, EqualMeansGiveTheLeastVariance) {
    mv::Frontier f = mv::efficientFrontier(market({8, 8}, {20, 10}, {0}));
    ASSERT_EQ(f.count, 1);
    EXPECT_NEAR(f.row[1].weight[1], 0.2, 1e-12);
    EXPECT_NEAR(f.row[1].sd, std::sqrt(80.0), 1e-10);
    EXPECT_EQ(f.row[1].mean, 8);

    f = mv::efficientFrontier(market({8, 8}, {20, 10}, {1}));
    EXPECT_NEAR(f.row[1].weight[1], 0, 1e-12);
    EXPECT_NEAR(f.row[1].sd, 10, 1e-10);

    f = mv::efficientFrontier(market({8, 8, 8}, {10, 20, 30}, {0.5, 0, 0}));
    EXPECT_NEAR(f.row[1].weight[1], 0.9, 1e-12);
    EXPECT_NEAR(f.row[1].weight[2], 0, 1e-12);
    EXPECT_NEAR(f.row[1].weight[3], 0.1, 1e-12);
    EXPECT_NEAR(f.row[1].sd, std::sqrt(90.0), 1e-10);

    // Means 5 and 5.01: one target, held by the asset of mean 5.01 alone.
    f = mv::efficientFrontier(market({5, 5.01}, {20, 10}, {0}));
    ASSERT_EQ(f.count, 1);
    EXPECT_EQ(f.row[1].weight[2], 1);
    EXPECT_EQ(f.row[1].mean, 5.01);
}

TEST(MeanVarianceFrontier, ThreeAssets) {
    const mv::Frontier f = mv::efficientFrontier(market({6, 10, 14}, {10, 20, 30}, {0.2, 0.1, 0.3}));
    ASSERT_EQ(f.count, 51);
    const struct {
        Int64 row;
        double w1, w2, w3, mean, sd, tol;
    } rows[] = {
        {1, 1, 0, 0, 6, 10, 1e-12},
        {2, 0.96, 0.04, 0, 6.16, 9.79, 0.005},
        {26, 0.33, 0.35, 0.33, 10, 14.5, 0.05},
        {51, 0, 0, 1, 14, 30, 1e-12},
    };
    for (const auto& r : rows) {
        const mv::Portfolio& p = f.row.at(r.row);
        EXPECT_NEAR(p.weight[1], r.w1, r.tol) << r.row;
        EXPECT_NEAR(p.weight[2], r.w2, r.tol) << r.row;
        EXPECT_NEAR(p.weight[3], r.w3, r.tol) << r.row;
        EXPECT_NEAR(p.mean, r.mean, 1e-12) << r.row;
        EXPECT_NEAR(p.sd, r.sd, r.tol) << r.row;
    }
    // Row 2 by hand: weights 1 - x and x on assets 1 and 2 with 6 + 4x = 6.16.
    EXPECT_NEAR(f.row[2].sd, std::sqrt(0.96 * 0.96 * 100 + 0.04 * 0.04 * 400 + 2 * 0.96 * 0.04 * 40), 1e-10);
}

TEST(MeanVarianceFrontier, EveryRowHasTheMeanItsWeightsGive) {
    // Means 19, 2 and 20: near the top the least-variance portfolio mixes
    // assets 1 and 3; holding asset 1 alone would miss the target.
    const mv::Market m = market({19, 2, 20}, {18, 36, 39}, {0.2, 0.9, 0});
    const mv::Frontier f = mv::efficientFrontier(m);
    for (Int64 r = 49; r <= 51; ++r) {
        const mv::Portfolio& p = f.row.at(r);
        double mean = 0;
        for (Int64 i = 1; i <= 3; ++i) mean += p.weight[i] * m.mean[i];
        EXPECT_NEAR(p.mean, mean, 1e-9);
        EXPECT_NEAR(p.mean, 2 + (r - 1) * 0.36, 1e-9);
        const std::vector<double> ref = referenceFrontier(m, p.mean);
        for (Int64 i = 1; i <= 3; ++i) EXPECT_NEAR(p.weight[i], ref[i], 1e-6) << r;
    }
    EXPECT_NEAR(f.row[51].weight[3], 1, 1e-12);
    EXPECT_NEAR(f.row[51].sd, 39, 1e-10);
    // Row 50, target 19.64, on the line of assets 1 and 3 (asset 2 would
    // only pull the mean down): w3 = 0.64.
    EXPECT_NEAR(f.row[50].weight[3], 0.64, 1e-9);
}

TEST(MeanVarianceFrontier, AgreesWithAnIndependentSolverOnRandomMarkets) {
    std::mt19937 rng(20261214);
    for (int trial = 0; trial < 18; ++trial) {
        const Int64 n = 3 + trial % 6;
        const mv::Market m = randomMarket(rng, n);
        const mv::Frontier f = mv::efficientFrontier(m);
        for (Int64 r = 1; r <= f.count; ++r) {
            const mv::Portfolio& p = f.row.at(r);
            const std::vector<double> ref = referenceFrontier(m, p.mean);
            double sum = 0;
            for (Int64 i = 1; i <= n; ++i) {
                EXPECT_NEAR(p.weight[i], ref[i], 1e-6) << "trial " << trial << " row " << r << " asset " << i;
                EXPECT_GE(p.weight[i], 0);
                sum += p.weight[i];
            }
            EXPECT_NEAR(sum, 1, 1e-12);
            EXPECT_NEAR(p.sd, std::sqrt(variance(m, ref)), 1e-6) << "trial " << trial << " row " << r;
        }
    }
}

TEST(MeanVarianceFrontier, SingularCovarianceMatricesStayOptimal) {
    // The weights need not be unique; the variance is, and nothing found by
    // the independent solver may beat it.
    std::mt19937 rng(71);
    for (int trial = 0; trial < 12; ++trial) {
        const Int64 n = 3 + (trial + 5) % 6;
        const mv::Market m = randomMarket(rng, n, false);
        const mv::Frontier f = mv::efficientFrontier(m);
        for (Int64 r = 1; r <= f.count; ++r) {
            const mv::Portfolio& p = f.row.at(r);
            const double ours = p.sd * p.sd;
            const double ref = variance(m, referenceFrontier(m, p.mean));
            EXPECT_LE(ours, ref + 1e-8 * (1 + ref)) << "trial " << trial << " row " << r;
            EXPECT_NEAR(p.sd, std::sqrt(std::max(0.0, ref)), 1e-4) << "trial " << trial << " row " << r;
        }
    }
}

TEST(MeanVarianceFrontier, TwoIdenticalAssetsStayDefined) {
    const mv::Market m = market({6, 10, 10, 14}, {10, 20, 20, 30}, {0.2, 0.2, 0.1, 1, 0.3, 0.3});
    const mv::Frontier f = mv::efficientFrontier(m);
    for (Int64 r = 1; r <= f.count; ++r) {
        const mv::Portfolio& p = f.row.at(r);
        ASSERT_TRUE(std::isfinite(p.sd) && std::isfinite(p.mean));
        // The two copies may share their weight any way; the variance is one.
        const std::vector<double> ref = referenceFrontier(m, p.mean);
        EXPECT_NEAR(p.sd, std::sqrt(variance(m, ref)), 1e-6) << r;
        EXPECT_NEAR(p.weight[2] + p.weight[3], ref[2] + ref[3], 1e-6) << r;
    }
}

TEST(MeanVarianceFrontier, PerfectHedgeHasNoRisk) {
    // Correlation -1: two thirds in asset 2 removes all risk.
    const mv::Market m = market({10, 5}, {20, 10}, {-1});
    const mv::Portfolio p = mv::minimumVariance(m, 5 + 5.0 / 3);
    EXPECT_NEAR(p.weight[1], 1.0 / 3, 1e-12);
    EXPECT_EQ(p.sd, 0);
}

TEST(MeanVarianceFrontier, TenDigitInputsStayFinite) {
    const struct {
        std::vector<double> mean, sd, corr;
    } cases[] = {
        {{9999999999, -9999999999, 0.0000000001}, {9999999999, 0.0000000001, 1}, {0.5, -0.5, 0}},
        {{0.0000000001, 0, 0.0000000002}, {0.0000000001, 0.0000000002, 0.0000000003}, {0.1, 0.2, 0.3}},
        {{1, 2, 3, 4}, {9999999999, 9999999999, 9999999999, 9999999999}, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        const mv::Market m = market(c.mean, c.sd, c.corr);
        const mv::Frontier f = mv::efficientFrontier(m);
        for (Int64 r = 1; r <= f.count; ++r) {
            double sum = 0;
            for (Int64 i = 1; i <= m.n; ++i) {
                ASSERT_TRUE(std::isfinite(f.row.at(r).weight[i]));
                ASSERT_GE(f.row.at(r).weight[i], 0);
                sum += f.row.at(r).weight[i];
            }
            EXPECT_NEAR(sum, 1, 1e-9);
            ASSERT_TRUE(std::isfinite(f.row.at(r).mean));
            ASSERT_TRUE(std::isfinite(f.row.at(r).sd));
        }
        const mv::Optimal o = mv::optimalPortfolio(m, f, c.mean[0] / 2);
        ASSERT_TRUE(std::isfinite(o.portfolio.mean) && std::isfinite(o.portfolio.sd));
    }
}

// ---- optimal portfolio ----

TEST(MeanVarianceOptimal, WorkedExamples) {
    const struct {
        std::vector<double> mean, sd, corr;
        double r;
        std::vector<double> w;
        double mean_, sd_, tol;
    } cases[] = {
        {{10, 5}, {20, 10}, {0}, 4, {0.6, 0.4}, 8, std::sqrt(160.0), 1e-10},
        {{10, 5}, {20, 10}, {0.9}, 4, {1, 0}, 10, 20, 1e-10},
        {{6, 10, 14}, {10, 20, 30}, {0.2, 0.1, 0.3}, 4, {0.42, 0.30, 0.27}, 9.40, 13.0, 0.05},
        {{6, 10, 14}, {10, 20, 30}, {0.2, 0.1, 0.3}, 8, {0, 0.26, 0.74}, 13.0, 24.3, 0.05},
        {{6, 10, 14}, {10, 20, 30}, {0.2, 0.1, 0.3}, 12, {0, 0, 1}, 14, 30, 1e-10},
        // At or above the largest mean: the top of the frontier.
        {{6, 10, 14}, {10, 20, 30}, {0.2, 0.1, 0.3}, 14, {0, 0, 1}, 14, 30, 1e-10},
        {{6, 10, 14}, {10, 20, 30}, {0.2, 0.1, 0.3}, 20, {0, 0, 1}, 14, 30, 1e-10},
    };
    for (const auto& c : cases) {
        const mv::Market m = market(c.mean, c.sd, c.corr);
        const mv::Optimal o = mv::optimalPortfolio(m, mv::efficientFrontier(m), c.r);
        EXPECT_FALSE(o.riskless);
        for (Int64 i = 1; i <= m.n; ++i) EXPECT_NEAR(o.portfolio.weight[i], c.w[i - 1], c.tol) << c.r << " " << i;
        EXPECT_NEAR(o.portfolio.mean, c.mean_, c.tol) << c.r;
        EXPECT_NEAR(o.portfolio.sd, c.sd_, c.tol) << c.r;
    }
}

TEST(MeanVarianceOptimal, AgreesWithAnIndependentSolverOnRandomMarkets) {
    std::mt19937 rng(7);
    for (int trial = 0; trial < 30; ++trial) {
        const Int64 n = 2 + trial % 7;
        const mv::Market m = randomMarket(rng, n);
        const mv::Frontier f = mv::efficientFrontier(m);
        const double r = f.minMean - 3 + (f.maxMean - f.minMean + 3) * (trial % 5) / 5.0;
        const mv::Optimal o = mv::optimalPortfolio(m, f, r);
        const std::vector<double> ref = referenceTangency(m, r);
        for (Int64 i = 1; i <= n; ++i) EXPECT_NEAR(o.portfolio.weight[i], ref[i], 1e-6) << trial << " " << i;
        // Nothing on the frontier has a better ratio.
        const double best = (o.portfolio.mean - r) / o.portfolio.sd;
        for (Int64 k = 1; k <= f.count; ++k)
            EXPECT_LE((f.row.at(k).mean - r) / f.row.at(k).sd, best + 1e-9) << trial;
    }
}

TEST(MeanVarianceOptimal, NearlyEqualMeansStillMix) {
    // Means within 0.01: one frontier portfolio (the larger mean alone), yet
    // the best ratio over a safe return of 4 mixes both assets.
    const mv::Market m = market({5, 5.005}, {20, 20}, {0});
    const mv::Frontier f = mv::efficientFrontier(m);
    ASSERT_EQ(f.count, 1);
    const mv::Optimal o = mv::optimalPortfolio(m, f, 4);
    const std::vector<double> ref = referenceTangency(m, 4);
    EXPECT_NEAR(o.portfolio.weight[1], ref[1], 1e-9);
    EXPECT_GT(o.portfolio.weight[1], 0.4);
}

TEST(MeanVarianceOptimal, RisklessMixAboveTheSafeReturnIsReported) {
    const mv::Market m = market({10, 5}, {20, 10}, {-1});
    const mv::Frontier f = mv::efficientFrontier(m);
    // The hedge earns 6.67: above a safe 4 there is no finite best ratio.
    EXPECT_TRUE(mv::optimalPortfolio(m, f, 4).riskless);
    const mv::Optimal above = mv::optimalPortfolio(m, f, 8);
    EXPECT_FALSE(above.riskless);
    EXPECT_NEAR(above.portfolio.weight[1], 1, 1e-12);
}

// ---- table and axes ----

TEST(MeanVarianceTable, RowsListed) {
    std::array<Int64, 12> rows{};
    ASSERT_EQ(mv::tableRows(51, rows), 11);
    for (Int64 k = 1; k <= 11; ++k) EXPECT_EQ(rows.at(k), 1 + 5 * (k - 1));
    ASSERT_EQ(mv::tableRows(10, rows), 10);
    EXPECT_EQ(rows.at(10), 10);
    ASSERT_EQ(mv::tableRows(1, rows), 1);
    EXPECT_EQ(rows.at(1), 1);
}

// The portfolio table: n + 2.5 columns at most 70 px wide, centred; on paper
// 50 px further left, or from the page's left edge, narrowed to fit it.
TEST(MeanVarianceTable, ColumnsOnTheWindowAndOnPaper) {
    const struct {
        Int64 n, page;
        Int64 width, left, paperWidth, paperLeft;
    } cases[] = {
        {3, 575, 70, 127, 70, 77},  // as the window's table, 50 px left
        {5, 575, 70, 57, 70, 7},
        {6, 575, 70, 22, 67, 0},    // 575 / 8.5 = 67.6
        {7, 575, 63, 20, 60, 0},    // 575 / 9.5 = 60.5
        {8, 575, 57, 20, 54, 0},    // 575 / 10.5 = 54.8
        {8, 612, 57, 20, 57, 0},    // never wider than on the window
    };
    for (const auto& c : cases) {
        const mv::TableColumns screen = mv::tableColumns(640, c.n);
        EXPECT_EQ(screen.width, c.width) << c.n;
        EXPECT_EQ(screen.left, c.left) << c.n;
        const mv::TableColumns paper = mv::printedTableColumns(screen, c.n, c.page);
        EXPECT_EQ(paper.width, c.paperWidth) << c.n;
        EXPECT_EQ(paper.left, c.paperLeft) << c.n;
    }
}

TEST(MeanVarianceTable, MeanAxis) {
    const struct {
        double lo, hi;
        bool safe;
        double r;
        double low, high, step;
    } cases[] = {
        {2, 7, false, 99, 0, 7, 5},     // a safe return of another run is ignored
        {2, 4, false, 0, 0, 4, 1},
        {2, 4, true, 6, 0, 6, 5},       // the safe return above every mean
        {2, 4, true, -3, -3, 4, 5},     // a negative safe return
        {-3, -3, false, 0, -3, -3, 1},  // an empty range
    };
    for (const auto& c : cases) {
        const mv::MeanAxis a = mv::meanAxis(c.lo, c.hi, c.safe, c.r);
        EXPECT_EQ(a.low, c.low);
        EXPECT_EQ(a.high, c.high);
        EXPECT_EQ(a.step, c.step);
    }
}

// ---- values past the range of a double ----

namespace {

// Relative distance of x from the long double value want.
long double relativeError(double x, long double want) {
    return std::fabs(static_cast<long double>(x) - want) / std::fabs(want);
}

}  // namespace

TEST(MeanVarianceExtremes, CorrelationsPastOneAreCaughtWhenTheProductsLeaveTheRange) {
    // Standard deviations past 1e154 (or under 1e-154) square past the
    // largest double (or below the smallest): the checks still hold.
    const struct {
        bool variances, covariances;
        std::vector<double> boxes;
        Int64 check;
        const char* message;
    } cases[] = {
        {false, false, {10, 5, 1e200, 1e200, 1.5}, 5, "A correlation coefficient cannot be greater than 1"},
        {false, false, {10, 5, 1e200, 1e-200, -1.5}, 5, "A correlation coefficient cannot be less than -1."},
        {false, false, {10, 5, 4e-324, 1e-320, 1.05}, 5, "A correlation coefficient cannot be greater than 1"},
        {false, false, {10, 5, 1.7e308, 1.7e308, 1}, -1, ""},
        {false, false, {10, 5, 1.7e308, 4e-324, -1}, -1, ""},
        {false, false, {10, 5, 4e-324, 4e-324, 0.3}, -1, ""},
        // Variances of 1e308: standard deviations 1e154, product 1e308.
        {true, true, {10, 5, 1e308, 1e308, 1e308}, -1, ""},
        {true, true, {10, 5, 1e308, 1e308, -1e308}, -1, ""},
        {true, true, {10, 5, 1e308, 1e308, 1.5e308}, 5,
         "A covariance's absolute value cannot be greater than the product of the standard deviations."},
        // Standard deviations 1.3e154 and 1e-150: product 1.3e4.
        {true, true, {10, 5, 1.7e308, 1e-300, 1.3e4}, -1, ""},
        {true, true, {10, 5, 1.7e308, 1e-300, -1.4e4}, 5,
         "A covariance's absolute value cannot be greater than the product of the standard deviations."},
    };
    for (const auto& c : cases) {
        const mv::GridValues v = mv::validateGrid(2, c.variances, c.covariances, false, grid(c.boxes));
        EXPECT_EQ(v.verdict.box, c.check) << c.boxes[2] << " " << c.boxes[3] << " " << c.boxes[4];
        EXPECT_EQ(v.verdict.message, c.message);
    }
    // Three correlations of -0.9 cannot hold at once, whatever the scale.
    for (double sd : {1e200, 1e-200}) {
        const mv::GridValues v =
            mv::validateGrid(3, false, false, false, grid({6, 10, 14, sd, 2 * sd, 3 * sd, -0.9, -0.9, -0.9}));
        EXPECT_EQ(v.verdict.box, 8) << sd;
        EXPECT_EQ(v.verdict.message, "Please choose correlation coefficients that can all hold at once.");
    }
}

TEST(MeanVarianceExtremes, StandardDeviationsAtAnyScaleGiveTheSameWeights) {
    // Two assets, means 10 and 5, standard deviations 20 s and 10 s,
    // uncorrelated: in closed form the frontier's middle row holds half of
    // each at a deviation of s sqrt(125), and with a safe return of 4 the
    // best mix is 0.6 and 0.4 at s sqrt(160), whatever s.
    for (double s : {1.0, 1e100, 1e200, 1e300, std::ldexp(1.0, 1000), 1e-100, 1e-200, 1e-300, 1e-318}) {
        SCOPED_TRACE(s);
        for (bool variances : {false, true}) {
            const double d1 = 20 * s, d2 = 10 * s;
            // Variances are typed only where they are doubles.
            if (variances && !(std::isfinite(d1 * d1) && d2 * d2 > 0)) continue;
            const mv::GridValues v = mv::validateGrid(
                2, variances, false, true, grid({10, 5, variances ? d1 * d1 : d1, variances ? d2 * d2 : d2, 0, 4}));
            ASSERT_EQ(v.verdict.box, -1);
            const mv::Frontier f = mv::efficientFrontier(v.market);
            ASSERT_EQ(f.count, 51);
            const long double ls = s;
            EXPECT_LT(relativeError(f.row[1].sd, 10 * ls), 1e-6L);
            EXPECT_NEAR(f.row[26].weight[1], 0.5, 1e-12);
            EXPECT_LT(relativeError(f.row[26].sd, std::sqrt(125.0L) * ls), 1e-6L);
            EXPECT_LT(relativeError(f.row[51].sd, 20 * ls), 1e-6L);
            EXPECT_EQ(f.maxSD, v.market.sd[1]);
            const mv::Optimal o = mv::optimalPortfolio(v.market, f, 4);
            EXPECT_FALSE(o.riskless);
            EXPECT_NEAR(o.portfolio.weight[1], 0.6, 1e-9);
            EXPECT_NEAR(o.portfolio.mean, 8, 1e-9);
            EXPECT_LT(relativeError(o.portfolio.sd, std::sqrt(160.0L) * ls), 1e-6L);
        }
    }

    // Three assets whose deviations lie 1e200 apart from the third's: the
    // weights are those of the independent solver on the same market in
    // units where the variances are doubles.
    const double scales[] = {1e200, 1e-200};
    for (double s : scales) {
        SCOPED_TRACE(s);
        const mv::GridValues v =
            mv::validateGrid(3, false, false, false, grid({6, 10, 14, 10 * s, 20 * s, 30 * s, 0.2, 0.1, 0.3}));
        ASSERT_EQ(v.verdict.box, -1);
        const mv::Market unit = market({6, 10, 14}, {10, 20, 30}, {0.2, 0.1, 0.3});
        const mv::Frontier f = mv::efficientFrontier(v.market);
        ASSERT_EQ(f.count, 51);
        for (Int64 r = 1; r <= f.count; r += 5) {
            const mv::Portfolio& p = f.row.at(r);
            const std::vector<double> ref = referenceFrontier(unit, p.mean);
            for (Int64 i = 1; i <= 3; ++i) EXPECT_NEAR(p.weight[i], ref[i], 1e-6) << r << " " << i;
            EXPECT_LT(relativeError(p.sd, std::sqrt(static_cast<long double>(variance(unit, ref))) * s), 1e-6L) << r;
        }
    }
}

TEST(MeanVarianceExtremes, MeansFurtherApartThanTheLargestDouble) {
    const double big = 1.7e308;
    const mv::TargetGrid g = mv::targetMeans(-big, big);
    ASSERT_EQ(g.count, 51);
    const long double lo = -big, range = 2.0L * big;
    for (Int64 i = 1; i <= 51; ++i) {
        const long double want = lo + range * static_cast<long double>(i - 1) / 50;
        EXPECT_LE(std::fabs(static_cast<long double>(g.target.at(i)) - want), 1e-15L * range) << i;
    }
    EXPECT_EQ(g.target.at(51), big);

    // Two uncorrelated assets: on the frontier w1 = (t - m2) / (m1 - m2);
    // the best mix over a safe return r has weights in proportion to the
    // excess return over the variance.
    const double safe = -1.79e308;
    const mv::GridValues v = mv::validateGrid(2, false, false, true, grid({big, -big, 20, 10, 0, safe}));
    ASSERT_EQ(v.verdict.box, -1);
    const mv::Frontier f = mv::efficientFrontier(v.market);
    ASSERT_EQ(f.count, 51);
    for (Int64 r = 1; r <= 51; ++r) {
        const mv::Portfolio& p = f.row.at(r);
        ASSERT_TRUE(std::isfinite(p.mean)) << r;
        const long double w1 = (static_cast<long double>(p.mean) + big) / (2.0L * big);
        EXPECT_NEAR(p.weight[1], static_cast<double>(w1), 1e-12) << r;
        EXPECT_LE(std::fabs(static_cast<long double>(p.mean) - (lo + range * (r - 1) / 50)), 1e-12L * range) << r;
        const long double sd = std::sqrt(w1 * w1 * 400 + (1 - w1) * (1 - w1) * 100);
        EXPECT_LT(relativeError(p.sd, sd), 1e-9L) << r;
    }
    const mv::Optimal o = mv::optimalPortfolio(v.market, f, safe);
    const long double e1 = big - static_cast<long double>(safe), e2 = -big - static_cast<long double>(safe);
    const long double z1 = e1 / 400, z2 = e2 / 100;
    EXPECT_FALSE(o.riskless);
    EXPECT_NEAR(o.portfolio.weight[1], static_cast<double>(z1 / (z1 + z2)), 1e-9);
    ASSERT_TRUE(std::isfinite(o.portfolio.mean));
    EXPECT_LT(relativeError(o.portfolio.mean, big * (z1 - z2) / (z1 + z2)), 1e-9L);

    // Means at the largest double itself: their mean is no larger.
    const double top = std::numeric_limits<double>::max();
    const mv::GridValues same = mv::validateGrid(2, false, false, false, grid({top, top, 20, 10, 0.5}));
    const mv::Frontier one = mv::efficientFrontier(same.market);
    ASSERT_EQ(one.count, 1);
    EXPECT_EQ(one.row[1].mean, top);
}

TEST(MeanVarianceExtremes, TargetsNearZeroBetweenMeansPastTheLargestDoubleKeepTheirDigits) {
    // Means of opposite sign further apart than the largest double: a
    // target that falls at or near 0 is the small rest of ends near 1e308,
    // worked out here in exact rationals from the doubles typed. The
    // frontier's mean column shows the target itself.
    const struct {
        double lo, hi;
        Int64 row;     // the target lo + (row - 1) (hi - lo) / 50
        double exact;  // the nearest double to it
    } cases[] = {
        {-36e306, 144e306, 11, 0.0},
        {-18e306, 162e306, 6, 4.9896007738368e+290},
        {-6e307, 14e307, 16, 3.99168061906944e+291},
        {-1.5e308, 0.5e308, 38, -2e+306},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lo << " " << c.hi << " row " << c.row);
        const mv::TargetGrid g = mv::targetMeans(c.lo, c.hi);
        ASSERT_EQ(g.count, 51);
        const double t = g.target.at(c.row);
        if (c.exact == 0) EXPECT_EQ(t, 0);
        else EXPECT_LT(relativeError(t, c.exact), 1e-15L);
        const mv::GridValues v = mv::validateGrid(2, false, false, false, grid({c.lo, c.hi, 10, 20, 0}));
        ASSERT_EQ(v.verdict.box, -1);
        const mv::Frontier f = mv::efficientFrontier(v.market);
        EXPECT_EQ(f.row.at(c.row).mean, t);
        // On the frontier of two uncorrelated assets w1 = (hi - t) / (hi - lo).
        const long double w1 = (static_cast<long double>(c.hi) - c.exact) /
                               (static_cast<long double>(c.hi) - static_cast<long double>(c.lo));
        EXPECT_NEAR(f.row.at(c.row).weight[1], static_cast<double>(w1), 1e-12);
    }
}

TEST(MeanVarianceExtremes, AnAssetFarBelowASafeReturnNearTheTopIsNotHeld) {
    // Relative to the 1e-300 by which asset 1 beats the safe return of 0,
    // asset 2 falls short by 1e600: however it hedges asset 1, holding any
    // of it would cost more than it could save.
    for (double r : {-0.9, 0.0, 0.9}) {
        const mv::GridValues v = mv::validateGrid(2, false, false, true, grid({1e-300, -1e300, 20, 10, r, 0}));
        ASSERT_EQ(v.verdict.box, -1);
        const mv::Optimal o = mv::optimalPortfolio(v.market, mv::efficientFrontier(v.market), 0);
        EXPECT_FALSE(o.riskless) << r;
        EXPECT_EQ(o.portfolio.weight[1], 1) << r;
        EXPECT_EQ(o.portfolio.weight[2], 0) << r;
        EXPECT_EQ(o.portfolio.sd, 20) << r;
    }
}

TEST(MeanVarianceExtremes, AnAssetOfAlmostNoRiskKeepsItsDeviation) {
    // A deviation of 5e-324 squares to 0, yet the asset is not riskless:
    // held alone it keeps its deviation, and mixed its share of the risk.
    const double tiny = 5e-324;
    const mv::GridValues v = mv::validateGrid(2, false, false, true, grid({1e308, -1e308, tiny, 3, 0.5, 100}));
    ASSERT_EQ(v.verdict.box, -1);
    const mv::Frontier f = mv::efficientFrontier(v.market);
    ASSERT_EQ(f.count, 51);
    EXPECT_EQ(f.row[51].weight[1], 1);
    EXPECT_EQ(f.row[51].sd, tiny);
    const long double w1 = f.row[41].weight[1], s1 = tiny;
    EXPECT_NEAR(static_cast<double>(w1), 0.8, 1e-12);
    const long double sd = std::sqrt(w1 * w1 * s1 * s1 + (1 - w1) * (1 - w1) * 9 + 2 * 0.5L * w1 * (1 - w1) * s1 * 3);
    EXPECT_LT(relativeError(f.row[41].sd, sd), 1e-12L);
    const mv::Optimal o = mv::optimalPortfolio(v.market, f, 100);
    EXPECT_FALSE(o.riskless);
    EXPECT_EQ(o.portfolio.weight[1], 1);
    EXPECT_EQ(o.portfolio.sd, tiny);
}

TEST(MeanVarianceExtremes, AFarRiskierAssetLeavesTheOthersTheirFrontier) {
    // The worked example's three assets, their deviations scaled by u, and
    // a fourth of mean 14, uncorrelated, with a deviation of s, far above
    // theirs: held at a weight of the order of (u / s)^2 at most, it leaves
    // the three assets' frontier and best mix as the independent solver
    // finds them without it.
    const mv::Market three = market({6, 10, 14}, {10, 20, 30}, {0.2, 0.1, 0.3});
    const std::vector<double> best = referenceTangency(three, 4);
    const struct {
        double u, s;
    } cases[] = {{1, 1e5},      {1, 1e6},       {1, 1e8},  {1, 9999999999},
                 {1, 1e100},    {1, 1e200},     {1e-200, 10}, {1e-150, 1e150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.u << " " << c.s);
        const mv::GridValues v = mv::validateGrid(
            4, false, false, true, grid({6, 10, 14, 14, 10 * c.u, 20 * c.u, 30 * c.u, c.s, 0.2, 0.1, 0, 0.3, 0, 0, 4}));
        ASSERT_EQ(v.verdict.box, -1);
        const mv::Frontier f = mv::efficientFrontier(v.market);
        ASSERT_EQ(f.count, 51);
        // The fourth asset's weight: the others' variance, at most 900 u^2,
        // over its own.
        const double held = 1e3 * (c.u / c.s) * (c.u / c.s);
        for (Int64 r = 1; r <= 51; r += 5) {
            const mv::Portfolio& p = f.row.at(r);
            const std::vector<double> ref = referenceFrontier(three, p.mean);
            for (Int64 i = 1; i <= 3; ++i) EXPECT_NEAR(p.weight[i], ref[i], 1e-6) << r << " " << i;
            EXPECT_LE(p.weight[4], held) << r;
            EXPECT_LT(relativeError(p.sd, std::sqrt(static_cast<long double>(variance(three, ref))) * c.u), 1e-6L)
                << r;
        }
        const mv::Optimal o = mv::optimalPortfolio(v.market, f, 4);
        for (Int64 i = 1; i <= 3; ++i) EXPECT_NEAR(o.portfolio.weight[i], best[i], 1e-6) << i;
        EXPECT_LE(o.portfolio.weight[4], held);
    }
}

TEST(MeanVarianceExtremes, AnAssetOfTinyRiskBesideRiskierOnesKeepsItsFrontier) {
    // Asset 2's deviation lies five to nine orders of magnitude below the
    // others'. Above its mean of 17.21 only asset 3 raises the mean, so the
    // frontier mixes these two alone: w3 = (t - 17.21) / (m3 - 17.21), at a
    // deviation of about w3 times asset 3's. Every row agrees with the
    // independent solver.
    const struct {
        std::vector<double> boxes;
    } cases[] = {
        {{10.62, 17.21, 18.4, 0.5969, 2.286e-05, 97.44, -0.09, -0.02, -0.63}},
        {{11.86, 17.21, 18.4, 13.67, 2.286e-05, 97.44, -0.33, 0.34, -0.63}},
        {{13.9, 17.21, 18.4, 2.439e+04, 2.286e-05, 97.44, -0.47, 0.75, -0.63}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes[0]);
        const mv::GridValues v = mv::validateGrid(3, false, false, false, grid(c.boxes));
        ASSERT_EQ(v.verdict.box, -1);
        const mv::Market& m = v.market;
        const mv::Frontier f = mv::efficientFrontier(m);
        ASSERT_EQ(f.count, 51);
        for (Int64 r = 1; r <= f.count; ++r) {
            const mv::Portfolio& p = f.row.at(r);
            const std::vector<double> ref = referenceFrontier(m, p.mean);
            for (Int64 i = 1; i <= 3; ++i) EXPECT_NEAR(p.weight[i], ref[i], 1e-6) << r << " " << i;
            EXPECT_LT(relativeError(p.sd, std::sqrt(static_cast<long double>(variance(m, ref)))), 1e-6L) << r;
            if (p.mean > 17.21) {
                const double w3 = (p.mean - 17.21) / (18.4 - 17.21);
                EXPECT_NEAR(p.weight[3], w3, 1e-9) << r;
                EXPECT_NEAR(p.sd, w3 * 97.44, 1e-3) << r;
            }
        }
    }
}
