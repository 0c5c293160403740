// Axis scaling: the whole-number step, its doubling to at most 8 intervals,
// and the count and top stored for one axis of one graph.
#include <cmath>
#include <limits>

#include "tests/charts/chart_fixture.h"

namespace {

using ScalingTest = ChartTest;

struct Case {
    double min, max, step;
    Int64 count;
    double top;
};

void expectScaled(const Case& c) {
    for (Int64 graph = 1; graph <= 2; ++graph) {
        graphModule.setMajorMarks(c.min, c.max, c.step, 1, graph);
        EXPECT_EQ(graphModule.gMajorXMarks(graph), c.count) << c.min << ".." << c.max << " step " << c.step;
        EXPECT_EQ(graphModule.gMaxPlotX(graph), c.top) << c.min << ".." << c.max << " step " << c.step;
        graphModule.setMajorMarks(c.min, c.max, c.step, 0, graph);
        EXPECT_EQ(graphModule.gMajorYMarks(graph), c.count) << c.min << ".." << c.max << " step " << c.step;
        EXPECT_EQ(graphModule.gMaxPlotY(graph), c.top) << c.min << ".." << c.max << " step " << c.step;
    }
}

TEST_F(ScalingTest, ReferenceRangesGiveTheirCountAndTop) {
    const Case cases[] = {
        {0, 30, 5, 6, 30},      {0, 41, 5, 5, 50},     {0, 9, 1, 5, 10},    {0, 100, 1, 7, 112},
        {-100, 500, 5, 8, 540}, {20, 299, 5, 7, 300},  {0, 1500, 5, 5, 1600}, {3.7, 10, 1, 7, 10},
        {-2.5, 3, 1, 5, 3},     {0, 30, 5.9, 6, 30},
    };
    for (const Case& c : cases) expectScaled(c);
}

// Worked by hand: step s doubled while more than 8 steps from trunc(min) are
// needed; count = steps to reach max, top = trunc(min) + count * s.
TEST_F(ScalingTest, FurtherRangesWorkedByHand) {
    const Case cases[] = {
        {0, 8, 1, 8, 8},               // exactly 8 steps of 1
        {0, 8.5, 1, 5, 10},            // 9 steps of 1 are too many; 5 of 2
        {0, 17, 1, 5, 20},             // 17, then 9 of 2, then 5 of 4
        {-7.9, 0, 1, 7, 0},            // counting starts at -7
        {-0.5, 0.3, 1, 1, 1},          // trunc(-0.5) is 0
        {-3, -1, 1, 2, -1},            // an all-negative range
        {0, 1, 1, 1, 1},               // max reached exactly
        {0, 2240, 5, 7, 2240},         // steps of 320
        {1000, 2240, 5, 8, 2280},      // steps of 160 from 1000
        {0, 1e6, 5, 7, 1146880},       // steps of 5 * 2^15 = 163840
        {0, 1e15, 1, 8, 1125899906842624.0},  // steps of 2^47; a first pass of 1e15 steps would never end
        {5, 5, 1, 0, 5},               // nothing to cover
        {5.5, 5.2, 1, 1, 6},           // counting starts below min
        {5.5, 4.9, 1, 0, 5},           // max below the start
    };
    for (const Case& c : cases) expectScaled(c);
}

TEST_F(ScalingTest, StepBelowOneUsesWholeSteps) {
    // The planner passes 0.1 for one-digit ranges; zero, negative and
    // undefined steps are treated the same: whole steps, doubled as usual.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double step : {0.1, 0.0, -3.0, 0.999, nan}) {
        expectScaled(Case{0, 7.5, step, 8, 8});
        expectScaled(Case{0, 9.2, step, 5, 10});
        expectScaled(Case{-2.5, 0.4, step, 3, 1});
    }
}

TEST_F(ScalingTest, NonFiniteEndsGiveAnAxisWithoutTicks) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expectScaled(Case{3.7, inf, 5, 0, 3});
    expectScaled(Case{3.7, nan, 5, 0, 3});
    expectScaled(Case{-inf, 10, 5, 0, 0});
    expectScaled(Case{nan, 10, 5, 0, 0});
    expectScaled(Case{0, 30, inf, 8, 32});  // an infinite step counts as 1
}

TEST_F(ScalingTest, WidestRangesStayFiniteWithAtMostEightIntervals) {
    const double big = std::numeric_limits<double>::max();
    struct Wide {
        double lo, hi, step;
    };
    const Wide cases[] = {
        {-1e308, 1e308, 1},       {-big, big, 1},           {0, big, 1},
        {-big, 0, 1},             {1e308, 1.7e308, 1e307},  {-1.7e308, 1.7e308, 1e307},
        {-1.19542597e308, 1.19423174e308, 1e307},
    };
    for (const Wide& c : cases) {
        graphModule.setMajorMarks(c.lo, c.hi, c.step, 0, 1);
        const Int64 n = graphModule.gMajorYMarks(1);
        const double top = graphModule.gMaxPlotY(1);
        EXPECT_TRUE(std::isfinite(top)) << c.lo << ".." << c.hi;
        EXPECT_GE(n, 1) << c.lo << ".." << c.hi;
        EXPECT_LE(n, 8) << c.lo << ".." << c.hi;
        EXPECT_GE(top, c.hi) << c.lo << ".." << c.hi;
    }
    // Up to the largest double from 0 or from its negative, the step that
    // first needs at most 8 intervals is 2^1021 or 2^1022, and its eighth
    // step passes the largest double: the axis then ends at max itself.
    for (double lo : {0.0, -big}) {
        graphModule.setMajorMarks(lo, big, 1, 0, 1);
        EXPECT_EQ(graphModule.gMajorYMarks(1), 8) << lo;
        EXPECT_EQ(graphModule.gMaxPlotY(1), big) << lo;
    }
}

TEST_F(ScalingTest, WritesOnlyThePairOfItsAxisAndGraph) {
    GraphModule& gm = graphModule;
    auto preset = [&] {
        for (Int64 k = 0; k <= 2; ++k) {
            gm.gMinPlotX(k) = -11;
            gm.gMinPlotY(k) = -12;
            gm.gMaxPlotX(k) = 99;
            gm.gMaxPlotY(k) = 98;
            gm.gMajorXMarks(k) = 33;
            gm.gMajorYMarks(k) = 34;
        }
    };
    preset();
    graphModule.setMajorMarks(0, 41, 5, 2, 1);  // unknown axis code
    graphModule.setMajorMarks(0, 41, 5, -1, 2);
    for (Int64 k = 0; k <= 2; ++k) {
        EXPECT_EQ(gm.gMaxPlotX(k), 99);
        EXPECT_EQ(gm.gMaxPlotY(k), 98);
        EXPECT_EQ(gm.gMajorXMarks(k), 33);
        EXPECT_EQ(gm.gMajorYMarks(k), 34);
    }

    graphModule.setMajorMarks(0, 41, 5, 1, 2);
    EXPECT_EQ(gm.gMajorXMarks(2), 5);
    EXPECT_EQ(gm.gMaxPlotX(2), 50);
    EXPECT_EQ(gm.gMinPlotX(2), -11);  // the caller's minimum is left alone
    EXPECT_EQ(gm.gMajorYMarks(2), 34);
    EXPECT_EQ(gm.gMaxPlotY(2), 98);
    EXPECT_EQ(gm.gMajorXMarks(1), 33);
    EXPECT_EQ(gm.gMaxPlotX(1), 99);

    // Same arguments, same result.
    graphModule.setMajorMarks(0, 41, 5, 1, 2);
    EXPECT_EQ(gm.gMajorXMarks(2), 5);
    EXPECT_EQ(gm.gMaxPlotX(2), 50);
}

}  // namespace
