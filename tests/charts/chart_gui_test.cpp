// A chart drawn through the Qt backend into an image: points, axes, texts
// and the price-line overlay land on the pixels the chart state gives.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "calculators/table.h"
#include "charts/graph_module.h"
#include "tests/support/gui_harness.h"
#include "framework/qt/qt_graphics.h"

namespace {

// True when some pixel within one pixel of (x, y) has exactly colour c.
bool near(const QImage& img, int x, int y, QRgb c) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((img.pixel(x + dx, y + dy) & 0xFFFFFF) == (c & 0xFFFFFF)) return true;
    return false;
}

bool blankAround(const QImage& img, int x, int y, int r) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if ((img.pixel(x + dx, y + dy) & 0xFFFFFF) != 0xFFFFFF) return false;
    return true;
}

// Counts pixels of a rectangle that are darker than light grey.
int inked(const QImage& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (qGray(img.pixel(x, y)) < 160) ++n;
    return n;
}

TEST(ChartGui, LineChartWithAxesAndPriceLine) {
    gui::Harness& h = gui::Harness::start();
    MainWindow& w = h.window();
    w.gProgram = 12;
    w.gPV = 30;

    GraphModule& gm = graphModule;
    gm.gGraphTextHeight(1) = 9;
    gm.gGraphLeft(1) = 40;
    gm.gGraphTop(1) = 40;
    gm.gGraphRight(1) = 600;
    gm.gGraphBottom(1) = 440;
    gm.gXaxis = 40;
    gm.gYaxis = 20;
    gm.gChartType(1) = 2;
    gm.gMinPlotX(1) = 0;
    gm.gMinPlotY(1) = 0;
    gm.setMajorMarks(0, 10, 1, 1, 1);   // 5 intervals of 2, top 10
    gm.setMajorMarks(0, 100, 1, 0, 1);  // 7 intervals of 16, top 112
    ASSERT_EQ(gm.gMajorXMarks(1), 5);
    ASSERT_EQ(gm.gMaxPlotY(1), 112);
    gm.gMaxPlotY(1) = 100;  // keep the scale round: 3.6 px per unit
    gm.gMajorYMarks(1) = 4;
    gm.gXAxisLabel(1) = "Required return";
    gm.gYAxisLabel(1) = "Present value";
    gm.gGraphTitle(1) = "Price";
    for (Int64 i = 1; i <= 11; ++i) {
        gm.gXToGraph(i, 1) = static_cast<double>(i - 1);
        gm.gYToGraph(i, 1) = 10.0 * static_cast<double>(i - 1);
    }

    QImage img(640, 480, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        QtGraphics g(painter, 640, 480);
        gm.drawGraph(g, 1, 1, 11, w.gFont, calc::screenOverlay(w));
    }

    const QRgb blue = qRgb(23, 33, 204), red = qRgb(237, 23, 31), black = qRgb(0, 0, 0);
    // The data line y = 10 x runs from (80, 420) to (560, 60); its middle
    // point (5, 50) is at (320, 240).
    EXPECT_TRUE(near(img, 320, 240, blue));
    EXPECT_TRUE(near(img, 176, 348, blue));
    // Axes: along x 80 and y 420, drawn over the points.
    EXPECT_TRUE(near(img, 80, 200, black));
    EXPECT_TRUE(near(img, 300, 420, black));
    EXPECT_TRUE(near(img, 80, 420, black));
    // A tick below the x axis at x 80 + 96 = 176, and left of the y axis at
    // y 420 - 90 = 330.
    EXPECT_TRUE(near(img, 176, 423, black));
    EXPECT_TRUE(near(img, 77, 330, black));
    // The price 30 at y 420 - 108 = 312, across the plot.
    EXPECT_TRUE(near(img, 500, 312, red));
    EXPECT_TRUE(near(img, 100, 312, red));
    // Texts: tick labels under the x axis, the title above the box.
    EXPECT_GT(inked(img, 60, 425, 600, 436), 20);
    EXPECT_GT(inked(img, 200, 25, 440, 39), 10);
    // Nothing in the empty upper-left of the plot or outside the box.
    EXPECT_TRUE(blankAround(img, 150, 120, 10));
    EXPECT_TRUE(blankAround(img, 620, 300, 10));
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
