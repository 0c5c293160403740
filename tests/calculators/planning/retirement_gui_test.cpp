// Retirement Planner in the real window: the age table with its scroll bar,
// and the chart of income, spending and wealth with their labels.
#include <gtest/gtest.h>

#include "charts/graph_module.h"
#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(RetirementGui, TableAndChartScreenshots) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Retirement"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 7);
    const char* v[10] = {"100000", "40000", "30000", "3", "3", "2", "30", "65", "90", "6"};
    for (Int64 k = 1; k <= 10; ++k) enterBox(h, k, v[k - 1]);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);

    QImage img = h.grab();
    keep(img, "retirement_table.png");
    QWidget* bar = h.widget("ResultsScrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // The rules above and below the band of rows, and ink in the rows.
    EXPECT_GT(countIn(img, 0, 82, 600, 82, isInk), 500);
    EXPECT_GT(countIn(img, 0, 432, 600, 432, isInk), 500);
    EXPECT_GT(countIn(img, 40, 86, 510, 428, isInk), 2000);
    // Nothing in blue on the table screen (the buttons below aside).
    EXPECT_EQ(countIn(img, 0, 0, 639, 440, isBlue), 0);

    ASSERT_TRUE(h.pressOkay());  // "Graph"
    ASSERT_EQ(w.gWindow, 3);
    EXPECT_FALSE(bar->isVisible());
    img = h.grab();
    keep(img, "retirement_chart.png");
    // Three blue lines inside the plot area, black axes along its left and
    // bottom.
    const GraphModule& gm = graphModule;
    const int left = static_cast<int>(gm.gGraphLeft(1) + gm.gXaxis), bottom = static_cast<int>(gm.gGraphBottom(1) - gm.gYaxis);
    EXPECT_GT(countIn(img, left + 1, static_cast<int>(gm.gGraphTop(1)), static_cast<int>(gm.gGraphRight(1)), bottom - 1, isBlue), 300);
    EXPECT_GT(countIn(img, left, bottom, left + 400, bottom, isInk), 300);
    EXPECT_EQ(countIn(img, 0, 0, left - 60, 479, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
