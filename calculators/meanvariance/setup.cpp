// Mean-Variance Analysis: the number of risky assets and the data grid.
#include <cmath>

#include "calculators/meanvariance/mean_variance.h"

namespace meanvariance {

std::string assetCountMessage(double v) {
    // A text that is no number reads as 0.
    if (std::isnan(v)) v = 0;
    if (v < 0) return "The number of assets cannot be negative!";
    // Fractions are caught before zero and the minimum, so 0.5 gets the whole-number message and
    // not the "at least 2" one.
    if (v > std::floor(v)) return "The number of assets must be an integer (whole) number.";
    if (v == 0) return "There must be at least 2 risky assets.";
    if (v < kMinAssets) return "The calculations are uninteresting with fewer than 2 risky assets.";
    if (v > kMaxAssets) return "No more than 8 risky assets, please.";
    return "";
}

// One box per mean, one per standard deviation or variance, and one per unordered pair: n = 3
// gives 6 + 3 = 9, or 10 with the safe return.
Int64 gridBoxes(Int64 n, bool safeAsset) { return 2 * n + n * (n - 1) / 2 + (safeAsset ? 1 : 0); }

// Numbers pair (i, j), i < j, in the row order layoutGrid uses: with n = 3, (1,2) is 7 and (2,3)
// is 9.
Int64 pairBox(Int64 n, Int64 i, Int64 j) { return 2 * n + (i - 1) * n - i * (i - 1) / 2 + (j - i); }

GridLayout layoutGrid(Int64 windowWidth, Int64 editBoxHeight, Int64 n, bool safeAsset) {
    GridLayout g;
    const Int64 columns = n + 2;
    g.boxHeight = editBoxHeight + 3;
    g.boxWidth = toInt64(std::floor(static_cast<double>(windowWidth - 40) / static_cast<double>(columns)));
    if (g.boxWidth > 70) g.boxWidth = 70;
    g.left = toInt64(std::floor(static_cast<double>(windowWidth - columns * g.boxWidth) / 2));
    // The safe box is counted at 52, so its number is gridBoxes(n, true), the one validateGrid
    // reads.
    g.boxes = gridBoxes(n, false);
    g.minX = g.left + g.boxWidth;
    g.maxX = g.left + columns * g.boxWidth;
    g.minY = 85;
    g.maxY = 85 + n * g.boxHeight;

    Int64 k = 2 * n;
    for (Int64 i = 1; i <= n; ++i) {
        const Int64 top = 85 + (i - 1) * g.boxHeight;
        // Row i's boxes go in column 1, column 2, then column j + 1 for each pair (i, j).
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
        // The safe box may reach past the last column, so the right edge grows to hold it.
        if (g.maxX < g.left + 250 + g.boxWidth) g.maxX = g.left + 250 + g.boxWidth;
    }
    return g;
}

}  // namespace meanvariance
