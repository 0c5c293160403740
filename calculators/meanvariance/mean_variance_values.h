#pragma once
// Arithmetic of Mean-Variance Analysis, apart from the window: the asset-count
// check and the layout of the data grid, the checks of the grid and the
// covariance matrix, the linear-system solver, the efficient frontier without
// short sales, the optimal portfolio to combine with a safe asset, and the
// rows and axes the table and the chart take from them.
//
// Vectors and matrices count from 1, as the window's fields do; index 0 is
// unused. Means, standard deviations and the safe return are in percent,
// variances and covariances in percent squared.
#include <array>
#include <optional>
#include <string>

#include "flow/verdict.h"
#include "framework/checked.h"

namespace meanvariance {

inline constexpr Int64 kMinAssets = 2;
inline constexpr Int64 kMaxAssets = 8;
// Means, standard deviations or variances, the pairs and the safe return of
// eight assets.
inline constexpr Int64 kMaxBoxes = 2 * kMaxAssets + kMaxAssets * (kMaxAssets - 1) / 2 + 1;
// Target means of the frontier at most.
inline constexpr Int64 kMaxFrontier = 51;

using Vec = std::array<double, 11>;
using Mat = std::array<Vec, 11>;

// ---- Setup screen and data grid ----

// The typed number of risky assets: a rejection is on box 0, the field itself.
Verdict checkAssetCount(double v);

// Number of boxes of the data grid of n assets.
Int64 gridBoxes(Int64 n, bool safeAsset);
// Box that holds the pair (i, j), i < j.
Int64 pairBox(Int64 n, Int64 i, Int64 j);

struct GridLayout {
    Int64 boxWidth = 0;   // gWidth
    Int64 boxHeight = 0;  // gHeight
    Int64 left = 0;       // gXpixel, the left edge of the label column
    Int64 boxes = 0;      // gNumBoxes
    Int64 minX = 0, maxX = 0, minY = 0, maxY = 0;
    std::array<Int64, kMaxBoxes + 1> boxLeft{}, boxTop{};
};

// The data grid of n assets (2..8) centred in a window windowWidth wide.
GridLayout layoutGrid(Int64 windowWidth, Int64 editBoxHeight, Int64 n, bool safeAsset);
// The data grid of n assets with its label column at left and columns
// boxWidth wide.
GridLayout placeGrid(Int64 left, Int64 boxWidth, Int64 boxHeight, Int64 n, bool safeAsset);

// The data grid on a page pageWidth wide, for the window's grid at left with
// columns boxWidth wide. Nothing where the window's grid fits the page with
// its texts 100 px and its boxes 120 px further left, as it is printed then.
// Otherwise (a grid of many assets, whose row labels would leave the page and
// meet the boxes) the grid printed from the page's left edge, texts and boxes
// together, its columns narrowed to fit the page.
std::optional<GridLayout> printedGrid(Int64 left, Int64 boxWidth, Int64 boxHeight, Int64 n, bool safeAsset,
                                      Int64 pageWidth);

// ---- Validation and covariance matrix ----

struct Market {
    Int64 n = 0;
    Vec mean{}, sd{}, variance{};
    Mat cov{};
    double safeReturn = 0;
    // Correlation coefficients, 1 on the diagonal.
    Mat corr{};
    // Some variance or covariance lies past the largest double or below the
    // smallest normal one (standard deviations past 1e154 or under 1e-154):
    // cov cannot be trusted, and the portfolios are worked out from sd and
    // corr instead.
    bool wide = false;
};

struct GridValues {
    Verdict verdict;  // the first box to correct
    Market market;    // written also after a rejection, as far as it was read
};

// Reads the grid: box(k) is the value of box k. variances: the grid holds
// variances rather than standard deviations; covariances: covariances rather
// than correlation coefficients.
GridValues validateGrid(Int64 n, bool variances, bool covariances, bool safeAsset,
                        const std::array<double, kMaxBoxes + 1>& box);

// Smallest eigenvalue of the symmetric matrix a(1..n, 1..n).
double smallestEigenvalue(const Mat& a, Int64 n);

// ---- Linear-system solver ----

// Solves a(1..n, 1..n) x = rhs(1..n) by Gauss-Jordan elimination with row
// exchanges, taking in each column the first row whose entry exceeds 1e-8 in
// absolute value (else the last row). x(1..n) is written, entries above n
// are left alone. Returns false, with x set to 0, when a pivot is exactly 0
// or the solution is not a set of finite numbers.
bool matrixInversion(Int64 n, const Mat& a, const Vec& rhs, Vec& x);

// ---- Portfolios ----

struct Portfolio {
    Vec weight{};  // weight(1..n), none negative, summing to 1
    double mean = 0;
    double sd = 0;
};

// Mean and standard deviation of the weights w(1..n).
double portfolioMean(const Market& m, const Vec& w);
double portfolioSD(const Market& m, const Vec& w);

struct TargetGrid {
    Int64 count = 0;  // 1, 2 to 10, or 51
    double step = 0;
    std::array<double, kMaxFrontier + 1> target{};
};

// Target means from the smallest to the largest asset mean.
TargetGrid targetMeans(double minMean, double maxMean);

// The portfolio of least variance with non-negative weights whose mean is
// target (between the smallest and the largest asset mean).
Portfolio minimumVariance(const Market& m, double target);

struct Frontier {
    Int64 count = 0;  // gNum
    std::array<Portfolio, kMaxFrontier + 1> row{};
    double minMean = 0, maxMean = 0, maxSD = 0;
};

Frontier efficientFrontier(const Market& m);

struct Optimal {
    bool riskless = false;  // a mix of risky assets without risk beats the safe return
    Portfolio portfolio;
};

// The mix of risky assets with the largest excess return over safeReturn per
// unit of standard deviation, without short sales. With a safe return at or
// above every asset mean, the last frontier portfolio.
Optimal optimalPortfolio(const Market& m, const Frontier& f, double safeReturn);

// ---- Table and chart ----

// The portfolio table's columns: their width and the table's left edge.
struct TableColumns {
    Int64 width = 0;
    Int64 left = 0;
};
// n + 2.5 columns (mean, standard deviation, a half column of room, one per
// asset), at most 70 px wide, centred in a window windowWidth wide.
TableColumns tableColumns(Int64 windowWidth, Int64 n);
// The table on a page pageWidth wide: 50 px further left than on the window,
// or, where that would leave the page, from its left edge with its columns
// narrowed to fit it.
TableColumns printedTableColumns(const TableColumns& screen, Int64 n, Int64 pageWidth);

// Frontier rows the portfolio table lists: every one up to 11, else every
// fifth. Returns their count; rows(1..count) are frontier row numbers.
Int64 tableRows(Int64 frontierCount, std::array<Int64, 12>& rows);

struct MeanAxis {
    double low = 0, high = 0;
    double step = 1;  // 1 or 5, for the axis scaling
};

// The mean axis: from the lowest of the asset means, 0 and the safe return to
// the highest of the asset means and the safe return.
MeanAxis meanAxis(double minMean, double maxMean, bool safeAsset, double safeReturn);

}  // namespace meanvariance
