// Plotting: dots, lines and high-low-close bars from the point arrays, the
// inclusive range test, the previous-pixel rule, and the overlays of the
// calculators that draw charts.
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "calculators/table.h"
#include "tests/charts/chart_fixture.h"

namespace {

constexpr Color kPointBlue = RGB(23, 33, 204);
constexpr Color kRed = RGB(237, 23, 31);
constexpr Color kBlackInk = RGB(0, 0, 0);
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Plot area x 80..560, y 60..420 for x 0..10 and y 0..100: 48 px per x unit,
// 3.6 px per y unit. No ticks, so the axes add just their two lines.
class PlotTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        for (Int64 graph = 1; graph <= 2; ++graph) {
            screenBox(graph);
            GraphModule& gm = graphModule;
            gm.gMinPlotX(graph) = 0;
            gm.gMaxPlotX(graph) = 10;
            gm.gMinPlotY(graph) = 0;
            gm.gMaxPlotY(graph) = 100;
        }
    }
    static void point(Int64 i, double x, double y, Int64 graph = 1) {
        graphModule.gXToGraph(i, graph) = x;
        graphModule.gYToGraph(i, graph) = y;
    }
    std::vector<DrawOp> blueLines() const { return opsOf(g, DrawOp::Kind::Line, kPointBlue); }

    RecordingGraphics g;
};

bool sameLine(const DrawOp& op, Int64 x1, Int64 y1, Int64 x2, Int64 y2) {
    return op.x == x1 && op.y == y1 && op.x2 == x2 && op.y2 == y2;
}

TEST_F(PlotTest, DotsInsideTheRangesBoundsIncluded) {
    graphModule.gChartType(1) = 0;
    point(1, 0, 0);       // both minima: on the axes' corner
    point(2, 10, 100);    // both maxima
    point(3, 5, 50);
    point(4, 0.3, 0.3);   // 14.4 and 1.08 px round to 14 and 1
    point(5, 10.001, 50); // just right of the range
    point(6, 5, -0.001);  // just below it
    point(7, -1, 120);
    graphModule.drawGraph(g, 1, 1, 7, win->gFont, calc::screenOverlay(*win));

    const std::vector<DrawOp> dots = opsOf(g, DrawOp::Kind::FillOval, kPointBlue);
    ASSERT_EQ(dots.size(), 4u);
    const Int64 want[4][2] = {{78, 418}, {558, 58}, {318, 238}, {92, 417}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(dots[k].x, want[k][0]) << k;
        EXPECT_EQ(dots[k].y, want[k][1]) << k;
        EXPECT_EQ(dots[k].x2, 4);
        EXPECT_EQ(dots[k].y2, 4);
    }
    // Axes come after the points, in black, and the pen stays black.
    EXPECT_EQ(g.ops.back().color, kBlackInk);
    EXPECT_EQ(g.ops[4].kind, DrawOp::Kind::Line);
    EXPECT_TRUE(sameLine(g.ops[4], 80, 60, 80, 420));
    EXPECT_EQ(g.ops.size(), 6u);
    EXPECT_EQ(g.foreColor(), kBlackInk);
}

TEST_F(PlotTest, LineKeepsThePixelOfAPointOutOfRange) {
    graphModule.gChartType(1) = 2;
    point(1, 0, 0);     // (80, 420)
    point(2, 2, 20);    // (176, 348)
    point(3, 4, 150);   // out of range, pixel (272, -120)
    point(4, 6, 40);    // (368, 276)
    point(5, 8, 60);    // (464, 204)
    graphModule.drawGraph(g, 1, 1, 5, win->gFont, calc::screenOverlay(*win));
    const std::vector<DrawOp> lines = blueLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(sameLine(lines[0], 176, 348, 80, 420));
    // No segment into point 3; the one out of it leaves the plot area.
    EXPECT_TRUE(sameLine(lines[1], 368, 276, 272, -120));
    EXPECT_TRUE(sameLine(lines[2], 464, 204, 368, 276));
}

TEST_F(PlotTest, LineFromASingleOrAnEmptyRangeDrawsOnlyAxes) {
    graphModule.gChartType(1) = 2;
    point(3, 1, 1);
    point(4, 2, 2);
    graphModule.drawGraph(g, 1, 3, 3, win->gFont, calc::screenOverlay(*win));
    EXPECT_TRUE(blueLines().empty());
    graphModule.drawGraph(g, 1, 4, 3, win->gFont, calc::screenOverlay(*win));
    EXPECT_TRUE(blueLines().empty());
    EXPECT_EQ(g.lines().size(), 4u);  // two axis lines per call
}

TEST_F(PlotTest, LineStartsAfterTheFirstIndexEvenWhenEarlierPointsExist) {
    graphModule.gChartType(1) = 2;
    point(1, 0, 0);
    point(2, 2, 20);
    point(3, 4, 40);
    graphModule.drawGraph(g, 1, 2, 3, win->gFont, calc::screenOverlay(*win));
    const std::vector<DrawOp> lines = blueLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(sameLine(lines[0], 272, 276, 176, 348));
}

TEST_F(PlotTest, PointsThatAreNotNumbersAreSkipped) {
    graphModule.gChartType(1) = 2;
    point(1, kNaN, 10);  // no previous point for point 2
    point(2, 0, 0);
    point(3, 2, kNaN);
    point(4, 4, 40);     // joins point 2: 3 is not a previous point
    point(5, kInf, 50);
    point(6, 6, -kInf);
    point(7, 8, 60);     // joins point 4
    graphModule.drawGraph(g, 1, 1, 7, win->gFont, calc::screenOverlay(*win));
    const std::vector<DrawOp> lines = blueLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(sameLine(lines[0], 272, 276, 80, 420));
    EXPECT_TRUE(sameLine(lines[1], 464, 204, 272, 276));

    g.clear();
    graphModule.gChartType(1) = 0;
    graphModule.drawGraph(g, 1, 1, 7, win->gFont, calc::screenOverlay(*win));
    EXPECT_EQ(opsOf(g, DrawOp::Kind::FillOval, kPointBlue).size(), 3u);
}

TEST_F(PlotTest, SegmentToAPointFarOffTheChartIsClippedNotLost) {
    graphModule.gChartType(1) = 2;
    point(1, 2, 1e300);  // pixel y about -3.6e300
    point(2, 4, 40);     // (272, 276)
    point(3, 6, 1e300);
    point(4, 8, -1e300);
    graphModule.drawGraph(g, 1, 1, 4, win->gFont, calc::screenOverlay(*win));
    const std::vector<DrawOp> lines = blueLines();
    ASSERT_EQ(lines.size(), 1u);
    // Straight up from (272, 276), cut a million pixels out.
    EXPECT_TRUE(sameLine(lines[0], 272, 276, 272, -1000000));
}

TEST_F(PlotTest, BarBetweenEndsFarOffOnBothSidesIsClippedNotLost) {
    // At 3.6 px a unit, a high of 4e307 and a low of -4e307 lie 1.44e308 px
    // above and below the plot: the bar between them spans more than the
    // largest double, and its part inside the square of clipping runs from
    // y -1,000,000 to 1,000,000 at x 80 + 2 x 48.
    graphModule.gChartType(1) = 5;
    point(1, 2, 50);
    point(101, 0, -4e307);
    point(201, 0, 4e307);
    graphModule.drawGraph(g, 1, 1, 1, win->gFont, calc::screenOverlay(*win));
    const std::vector<DrawOp> lines = blueLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(sameLine(lines[0], 176, -1000000, 176, 1000000));
    EXPECT_TRUE(sameLine(lines[1], 176, 240, 177, 240));  // close tick
}

TEST_F(PlotTest, EmptyRangesPutPointsOnTheAxes) {
    GraphModule& gm = graphModule;
    gm.gChartType(1) = 0;
    gm.gMinPlotX(1) = gm.gMaxPlotX(1) = 5;
    point(1, 5, 50);  // x range empty: on the y axis
    point(2, 6, 50);  // outside it
    graphModule.drawGraph(g, 1, 1, 2, win->gFont, calc::screenOverlay(*win));
    std::vector<DrawOp> dots = opsOf(g, DrawOp::Kind::FillOval, kPointBlue);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].x, 78);
    EXPECT_EQ(dots[0].y, 238);

    g.clear();
    gm.gMinPlotY(1) = gm.gMaxPlotY(1) = 7;
    point(1, 5, 7);
    graphModule.drawGraph(g, 1, 1, 2, win->gFont, calc::screenOverlay(*win));
    dots = opsOf(g, DrawOp::Kind::FillOval, kPointBlue);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].x, 78);
    EXPECT_EQ(dots[0].y, 418);

    // A line chart over an empty range draws without failing either.
    g.clear();
    gm.gChartType(1) = 2;
    point(2, 5, 7);
    graphModule.drawGraph(g, 1, 1, 2, win->gFont, calc::screenOverlay(*win));
    ASSERT_EQ(blueLines().size(), 1u);
    EXPECT_TRUE(sameLine(blueLines()[0], 80, 420, 80, 420));
}

TEST_F(PlotTest, HighLowCloseBarsTestOnlyTheClose) {
    graphModule.gChartType(1) = 5;
    // Day 1: close 50, low 40, high 60 at x 1.
    point(1, 1, 50);
    point(101, 0, 40);
    point(201, 0, 60);
    // Day 2: close above the range: no bar, although low and high fit.
    point(2, 2, 120);
    point(102, 0, 40);
    point(202, 0, 60);
    // Day 3: high above the range, drawn anyway.
    point(3, 3, 90);
    point(103, 0, 80);
    point(203, 0, 110);
    // Day 4: low not a number: the bar ends at the close.
    point(4, 4, 30);
    point(104, 0, kNaN);
    point(204, 0, 35);
    graphModule.drawGraph(g, 1, 1, 4, win->gFont, calc::screenOverlay(*win));
    const std::vector<DrawOp> lines = blueLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(sameLine(lines[0], 128, 204, 128, 276));  // high to low
    EXPECT_TRUE(sameLine(lines[1], 128, 240, 129, 240));  // close tick
    EXPECT_TRUE(sameLine(lines[2], 224, 24, 224, 132));
    EXPECT_TRUE(sameLine(lines[3], 224, 96, 225, 96));
    EXPECT_TRUE(sameLine(lines[4], 272, 294, 272, 312));
    EXPECT_TRUE(sameLine(lines[5], 272, 312, 273, 312));
}

TEST_F(PlotTest, ImplicitReturnPriceLine) {
    win->gProgram = 12;
    win->gPV = 50;
    graphModule.gChartType(1) = 2;
    graphModule.drawGraph(g, 1, 1, 0, win->gFont, calc::screenOverlay(*win));
    std::vector<DrawOp> red = opsOf(g, DrawOp::Kind::Line, kRed);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_TRUE(sameLine(red[0], 80, 240, 560, 240));
    EXPECT_EQ(g.foreColor(), kRed);  // later text must set its own colour

    g.clear();
    win->gPV = 0;  // on the x axis
    graphModule.drawGraph(g, 1, 1, 0, win->gFont, calc::screenOverlay(*win));
    red = opsOf(g, DrawOp::Kind::Line, kRed);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_TRUE(sameLine(red[0], 80, 420, 560, 420));

    g.clear();
    win->gPV = kNaN;
    graphModule.drawGraph(g, 1, 1, 0, win->gFont, calc::screenOverlay(*win));
    EXPECT_TRUE(opsOf(g, DrawOp::Kind::Line, kRed).empty());
}

TEST_F(PlotTest, RetirementLabelsOnlyWithTheThirdSeries) {
    win->gProgram = 7;
    GraphModule& gm = graphModule;
    gm.gChartType(1) = 2;
    gm.gLastObs = 3;
    for (Int64 k = 0; k < 3; ++k) {
        point(1 + 300 * k, 1, 10.0 * static_cast<double>(k + 1));
        point(2 + 300 * k, 2, 20.0 * static_cast<double>(k + 1));
        point(3 + 300 * k, 3, 30.0 * static_cast<double>(k + 1));
    }
    gm.drawGraph(g, 1, 1, 3, win->gFont, calc::screenOverlay(*win));
    gm.drawGraph(g, 1, 301, 303, win->gFont, calc::screenOverlay(*win));
    EXPECT_TRUE(g.texts().empty());
    gm.drawGraph(g, 1, 601, 603, win->gFont, calc::screenOverlay(*win));
    // Last points: (3, 30), (3, 60), (3, 90) at x 224 and y 312, 204, 96.
    struct Want {
        const char* text;
        Int64 x, y;
    };
    const Want want[] = {{"income", 229, 314}, {"spending", 229, 206}, {"wealth", 229, 98}};
    for (const Want& w : want) {
        const DrawOp* op = g.findText(w.text);
        ASSERT_NE(op, nullptr) << w.text;
        EXPECT_EQ(op->x, w.x) << w.text;
        EXPECT_EQ(op->y, w.y) << w.text;
        EXPECT_EQ(op->color, kBlackInk);
        EXPECT_EQ(op->size, 9);
        EXPECT_EQ(op->font, "Geneva");
    }
    EXPECT_EQ(g.texts().size(), 3u);
}

// Names whose lines end close together move apart, 11 pixels between
// baselines at text size 9, each by as little as it can; none goes below
// where a name beside the x axis stands (baseline 422), clear of the tick
// labels under it. Last points at x 3 (pixel 224, names at 229); a y of Y
// is pixel 420 - 3.6 Y, its name's baseline 2 lower.
TEST_F(PlotTest, RetirementNamesMoveApartByTheLeastAmount) {
    win->gProgram = 7;
    GraphModule& gm = graphModule;
    gm.gChartType(1) = 2;
    gm.gLastObs = 1;
    struct Case {
        double income, spending, wealth;
        Int64 incomeY, spendingY, wealthY;
    };
    const Case cases[] = {
        // Apart already: where they always stood.
        {30, 60, 90, 314, 206, 98},
        // Wanted at 242 and 240: 4 up and 5 down (235.5 rounds to 236).
        {50, 50.5, 90, 247, 236, 98},
        // Income and wealth spent to 0 both want 422: wealth keeps it.
        {0, 50, 0, 411, 242, 422},
        // All three at 0: stacked upwards from the axis, in series order.
        {0, 0, 0, 400, 411, 422},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.income << " " << c.spending << " " << c.wealth);
        point(1, 3, c.income);
        point(301, 3, c.spending);
        point(601, 3, c.wealth);
        RecordingGraphics page;
        gm.drawGraph(page, 1, 601, 601, win->gFont, calc::screenOverlay(*win));
        const char* names[3] = {"income", "spending", "wealth"};
        const Int64 want[3] = {c.incomeY, c.spendingY, c.wealthY};
        for (int k = 0; k < 3; ++k) {
            const DrawOp* op = page.findText(names[k]);
            ASSERT_NE(op, nullptr) << names[k];
            EXPECT_EQ(op->x, 229) << names[k];
            EXPECT_EQ(op->y, want[k]) << names[k];
        }
    }
}

// The names are the caller's: as many as it hands over, one per series, put
// on by the call that draws the last of them.
TEST_F(PlotTest, SeriesNamesAreTheOnesTheOverlayCarries) {
    GraphModule& gm = graphModule;
    gm.gChartType(1) = 2;
    gm.gLastObs = 2;
    point(2, 5, 20);    // (320, 348)
    point(302, 5, 80);  // (320, 132)
    const ChartOverlay names{.kind = ChartOverlay::Kind::SeriesNames, .names = {"low", "high"}};
    gm.drawGraph(g, 1, 1, 2, win->gFont, names);
    EXPECT_TRUE(g.texts().empty());
    gm.drawGraph(g, 1, 301, 302, win->gFont, names);
    ASSERT_EQ(g.texts().size(), 2u);
    EXPECT_EQ(g.texts()[0]->text, "low");
    EXPECT_EQ(g.texts()[0]->x, 325);
    EXPECT_EQ(g.texts()[0]->y, 350);
    EXPECT_EQ(g.texts()[1]->text, "high");
    EXPECT_EQ(g.texts()[1]->y, 134);
}

TEST_F(PlotTest, CapitalMarketLineClippedToTheYRange) {
    win->gProgram = 21;
    win->gChoice = 1;
    GraphModule& gm = graphModule;
    gm.gMaxPlotY(1) = 20;  // 18 px per y unit
    gm.gChartType(1) = 2;
    gm.gChartType(2) = 0;
    struct Case {
        double r, mean, sd;
        Int64 x1, y1, x2, y2;
    };
    const Case cases[] = {
        // Slope 2 from 2 at x 0; y 22 at x 10 is cut to 20 at x 9.
        {2, 10, 4, 80, 384, 512, 60},
        // Slope -2 from 10; it meets y 0 at x 5, on the bottom edge.
        {10, 2, 4, 80, 240, 320, 420},
        // Safe return above the range, slope -5: from the top edge at x 1
        // down to the bottom edge at x 5.
        {25, 15, 2, 128, 60, 320, 420},
    };
    for (const Case& c : cases) {
        g.clear();
        win->gR = c.r;
        gm.gTobinMean = c.mean;
        gm.gTobinSD = c.sd;
        gm.drawGraph(g, 1, 1, 0, win->gFont, calc::screenOverlay(*win));
        const std::vector<DrawOp> red = opsOf(g, DrawOp::Kind::Line, kRed);
        ASSERT_EQ(red.size(), 1u) << c.r;
        EXPECT_TRUE(sameLine(red[0], c.x1, c.y1, c.x2, c.y2))
            << red[0].x << "," << red[0].y << " " << red[0].x2 << "," << red[0].y2;
        // The assets' graph draws no line.
        g.clear();
        gm.drawGraph(g, 2, 1, 0, win->gFont, calc::screenOverlay(*win));
        EXPECT_TRUE(opsOf(g, DrawOp::Kind::Line, kRed).empty());
    }

    // No safe asset: no line.
    g.clear();
    win->gChoice = 0;
    gm.drawGraph(g, 1, 1, 0, win->gFont, calc::screenOverlay(*win));
    EXPECT_TRUE(opsOf(g, DrawOp::Kind::Line, kRed).empty());

    // A riskless optimum has no slope; a flat line off the chart has no ends.
    win->gChoice = 1;
    for (auto [r, mean, sd] : {std::tuple{2.0, 10.0, 0.0}, std::tuple{2.0, 2.0, 0.0}, std::tuple{30.0, 30.0, 4.0}}) {
        g.clear();
        win->gR = r;
        gm.gTobinMean = mean;
        gm.gTobinSD = sd;
        gm.drawGraph(g, 1, 1, 0, win->gFont, calc::screenOverlay(*win));
        EXPECT_TRUE(opsOf(g, DrawOp::Kind::Line, kRed).empty()) << r << " " << mean << " " << sd;
    }
}


// A slope or a rise past the largest double still gives its line: from the
// safe return on the mean axis up to where it leaves the plot.
TEST_F(PlotTest, CapitalMarketLinePastTheLargestDouble) {
    win->gProgram = 21;
    win->gChoice = 1;
    GraphModule& gm = graphModule;
    gm.gChartType(1) = 2;
    struct Case {
        double minY, maxY, r, mean, sd;
        Int64 x1, y1, x2, y2;
    };
    const Case cases[] = {
        // Almost no risk: (10 - 2) / 5e-324 is infinite, the line vertical
        // from y 2 (420 - 7.2) to the top.
        {0, 100, 2, 10, 5e-324, 80, 413, 80, 60},
        // Means from -1e308 to 1e308 over 360 px: the line rises 360 px
        // while it runs 5 of the 10 units (240 px), to the top at x 320.
        {-1e308, 1e308, -1e308, 1e308, 5, 80, 420, 320, 60},
        // Falling from 1e308 to -1e308 over 20 units: at the right edge
        // (10 units) half way down, y 240.
        {-1e308, 1e308, 1e308, -1e308, 20, 80, 60, 560, 240},
    };
    for (const Case& c : cases) {
        g.clear();
        gm.gMinPlotY(1) = c.minY;
        gm.gMaxPlotY(1) = c.maxY;
        win->gR = c.r;
        gm.gTobinMean = c.mean;
        gm.gTobinSD = c.sd;
        gm.drawGraph(g, 1, 1, 0, win->gFont, calc::screenOverlay(*win));
        const std::vector<DrawOp> red = opsOf(g, DrawOp::Kind::Line, kRed);
        ASSERT_EQ(red.size(), 1u) << c.mean << " " << c.sd;
        EXPECT_TRUE(sameLine(red[0], c.x1, c.y1, c.x2, c.y2))
            << red[0].x << "," << red[0].y << " " << red[0].x2 << "," << red[0].y2;
    }
}
TEST_F(PlotTest, OtherCalculatorsAndNoWindowDrawNoOverlay) {
    win->gProgram = 15;
    win->gPV = 50;
    graphModule.drawGraph(g, 1, 1, 0, win->gFont, calc::screenOverlay(*win));
    EXPECT_EQ(g.ops.size(), 2u);
    shared::closeMainWindow();
    g.clear();
    graphModule.drawGraph(g, 1, 1, 0, "Geneva");
    EXPECT_EQ(g.ops.size(), 2u);
}

TEST_F(PlotTest, PaintingTwiceDrawsTheSamePicture) {
    win->gProgram = 12;
    win->gPV = 30;
    GraphModule& gm = graphModule;
    gm.gChartType(1) = 2;
    gm.gMajorXMarks(1) = 5;
    gm.gMajorYMarks(1) = 4;
    gm.gGraphTitle(1) = "Present value";
    for (Int64 i = 1; i <= 10; ++i) point(i, static_cast<double>(i), 10.0 * static_cast<double>(i));
    gm.drawGraph(g, 1, 1, 10, win->gFont, calc::screenOverlay(*win));
    RecordingGraphics again;
    gm.drawGraph(again, 1, 1, 10, win->gFont, calc::screenOverlay(*win));
    ASSERT_EQ(g.ops.size(), again.ops.size());
    for (std::size_t k = 0; k < g.ops.size(); ++k) {
        EXPECT_EQ(g.ops[k].text, again.ops[k].text);
        EXPECT_TRUE(g.ops[k].x == again.ops[k].x && g.ops[k].y == again.ops[k].y && g.ops[k].x2 == again.ops[k].x2 &&
                    g.ops[k].y2 == again.ops[k].y2);
    }
}

}  // namespace
