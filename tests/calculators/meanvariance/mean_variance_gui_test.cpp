// Mean-Variance Analysis in the real window: the setup questions beside their
// radio buttons, the portfolio table of the worked example in black, and the
// chart with the frontier, the assets and the capital-market line.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(MeanVarianceGui, SetupTableAndChartScreenshots) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("MeanVariance"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 21);

    const QImage setup = h.grab();
    keep(setup, "mean_variance_setup.png");
    const int l = static_cast<int>(w.gY(w.gLast(1)));
    // The three questions at x 50, and "standard deviations" beside its button.
    for (int y : {l + 50, l + 80, l + 110}) EXPECT_GT(countIn(setup, 50, y - 12, 300, y + 3, isInk), 40) << y;
    EXPECT_GT(countIn(setup, 170, l + 135, 300, l + 150, isInk), 30);

    h.typeIntoEditBox("3");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    const char* values[] = {"6", "10", "14", "10", "20", "30", ".2", ".1", ".3", "4"};
    for (Int64 k = 1; k <= 10; ++k) enterBox(h, k, values[k - 1]);
    const QImage grid = h.grab();
    keep(grid, "mean_variance_grid.png");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 3);

    const QImage table = h.grab();
    keep(table, "mean_variance_table.png");
    // Eleven rows from baseline 90 and the optimal portfolio on 301, in
    // black across the columns 127..512.
    for (int r = 0; r < 11; ++r) EXPECT_GT(countIn(table, 127, 78 + 16 * r, 512, 92 + 16 * r, isInk), 40) << r;
    EXPECT_GT(countIn(table, 127, 289, 512, 303, isInk), 40);
    EXPECT_EQ(countIn(table, 0, 40, 639, 310, isBlue), 0);

    ASSERT_TRUE(h.pressOkay());  // "Graph"
    ASSERT_EQ(w.gWindow, 4);
    const QImage chart = h.grab();
    keep(chart, "mean_variance_chart.png");
    // Plot area 80..560 by 60..420 for deviations 0..30 and means 0..15: the
    // capital-market line in red from (80, 324), the frontier in blue from
    // asset 1 at (240, 276) to asset 3 at (560, 84).
    EXPECT_GT(countIn(chart, 80, 318, 100, 330, isRed), 5);
    EXPECT_GT(countIn(chart, 80, 60, 560, 420, isRed), 200);
    EXPECT_GT(countIn(chart, 236, 272, 244, 280, isBlue), 8);
    EXPECT_GT(countIn(chart, 556, 80, 564, 88, isBlue), 8);
    EXPECT_GT(countIn(chart, 80, 60, 560, 420, isBlue), 300);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
