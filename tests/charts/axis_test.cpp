// Axes, ticks, tick labels, axis labels and title of one graph, at exact
// pixels on the recording surface (each character half the text size wide,
// so 4.5 px at size 9).
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/charts/chart_fixture.h"

namespace {

class AxisTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        screenBox(1);
        // One axis at a time: the other has no ticks.
        GraphModule& gm = graphModule;
        gm.gMinPlotX(1) = 0;
        gm.gMaxPlotX(1) = 10;
        gm.gMinPlotY(1) = 0;
        gm.gMaxPlotY(1) = 10;
    }
    // Plot 480 wide and 360 high, as drawGraph works them out for this box.
    void draw() { graphModule.DrawAxis(g, 1, 360, 480, win->gFont); }

    struct Label {
        std::string text;
        Int64 x, y;
    };
    void expectTexts(const std::vector<Label>& want) {
        std::vector<const DrawOp*> got = g.texts();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k) {
            EXPECT_EQ(got[k]->text, want[k].text) << k;
            EXPECT_EQ(got[k]->x, want[k].x) << want[k].text;
            EXPECT_EQ(got[k]->y, want[k].y) << want[k].text;
            EXPECT_EQ(got[k]->font, "Geneva");
            EXPECT_EQ(got[k]->size, 9);
        }
    }

    RecordingGraphics g;
};

TEST(AxisValue, MasksForZeroToEightDecimals) {
    struct Case {
        double v;
        Int64 decimals;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "0"},
        {1280, 0, "1,280"},
        {-1500, 0, "-1,500"},
        {1234567, 0, "1,234,567"},
        {-999, 0, "-999"},
        {2.5, 0, "3"},
        {-0.4, 0, "0"},
        {3.14159265, 1, "3.1"},
        {3.14159265, 2, "3.14"},
        {3.14159265, 3, "3.142"},
        {3.14159265, 4, "3.1416"},
        {3.14159265, 5, "3.14159"},
        {3.14159265, 6, "3.141593"},
        {3.14159265, 7, "3.1415927"},
        {3.14159265, 8, "3.14159265"},
        {0.5, 2, "0.50"},
        {-0.25, 1, "-0.3"},
        {-1234.5, 1, "-1,234.5"},
        {1e6, 3, "1,000,000.000"},
        {12.0, 9, ""},
        {12.0, -1, ""},
        {12.0, 100, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(graphModule.axisValue(c.v, c.decimals), c.text) << c.v << " / " << c.decimals;
}

TEST_F(AxisTest, YAxisTicksLabelsAndMinorTicks) {
    GraphModule& gm = graphModule;
    gm.gMaxPlotY(1) = 2240;
    gm.gMajorYMarks(1) = 7;
    gm.gMinorYMarks(1) = 1;
    g.setTextSize(12);
    draw();

    EXPECT_EQ(g.textSize(), 9);  // left for the overlays
    EXPECT_EQ(g.textFont(), "Geneva");

    // Ticks at trunc(420 - i * 360 / 7); on a y axis 1,280 keeps its comma.
    // Labels end 6 px left of the axis at x 80: left = 74 - trunc(4.5 * chars).
    expectTexts({{"0", 70, 424},
                 {"320", 61, 372},
                 {"640", 61, 321},
                 {"960", 61, 269},
                 {"1,280", 52, 218},
                 {"1,600", 52, 166},
                 {"1,920", 52, 115},
                 {"2,240", 52, 64}});

    const std::vector<const DrawOp*> lines = g.lines();
    // Axis lines first: y axis up from the plot's bottom-left corner, then x.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->x == 80 && lines[0]->y == 60 && lines[0]->x2 == 80 && lines[0]->y2 == 420);
    EXPECT_TRUE(lines[1]->x == 80 && lines[1]->y == 420 && lines[1]->x2 == 560 && lines[1]->y2 == 420);
    const Int64 major[] = {420, 368, 317, 265, 214, 162, 111, 60};
    for (Int64 y : major) EXPECT_TRUE(hasLine(g, 75, y, 80, y)) << y;
    // One minor tick half way down each interval above the first tick:
    // trunc(420 - i * 360 / 7 + 180 / 7).
    const Int64 minor[] = {394, 342, 291, 240, 188, 137, 85};
    for (Int64 y : minor) EXPECT_TRUE(hasLine(g, 77, y, 80, y)) << y;
    // 2 axis lines, 8 major and 7 minor ticks, and nothing on the x axis.
    EXPECT_EQ(lines.size(), 2u + 8u + 7u);
}

TEST_F(AxisTest, YLabelTooWideForTheRoomLeftOfTheAxisTakesTheExponentForm) {
    // 74 px left of the label's end: "-100,000,000,000,000" (90 px) would
    // start at x -16; "-20,000,000,000" (67.5 px) still fits.
    GraphModule& gm = graphModule;
    gm.gMinPlotY(1) = -1e14;
    gm.gMaxPlotY(1) = 1e14;
    gm.gMajorYMarks(1) = 2;
    draw();
    expectTexts({{"-1e+14", 47, 424}, {"0", 70, 244}, {"1e+14", 52, 64}});

    g.clear();
    gm.gMinPlotY(1) = -2e10;
    gm.gMaxPlotY(1) = 0;
    gm.gMajorYMarks(1) = 1;
    draw();
    expectTexts({{"-20,000,000,000", 7, 424}, {"0", 70, 64}});
}

TEST_F(AxisTest, XAxisTicksCentredLabelsAndMinorTicks) {
    GraphModule& gm = graphModule;
    gm.gMaxPlotX(1) = 2240;
    gm.gMajorXMarks(1) = 7;
    gm.gMinorXMarks(1) = 2;
    gm.gXAxisLabel(1) = "Age";
    gm.gYAxisLabel(1) = "Dollars";
    gm.gGraphTitle(1) = "Plan";
    draw();

    // Ticks at trunc(80 + i * 480 / 7); each label centred in the cell
    // trunc(x -+ 240 / 7): left = round((a + b - w) / 2). Only 1,000 to
    // 1,999 lose the separator. Baseline 420 + 5 + 9.
    expectTexts({{"0", 78, 434},      // cell 45..114, width 4: 77.5 rounds up
                 {"320", 141, 434},   // x 148, cell 113..182
                 {"640", 210, 434},   // x 217, cell 182..251
                 {"960", 278, 434},   // x 285, cell 250..319
                 {"1280", 345, 434},  // x 354, cell 319..388, width 18: 344.5
                 {"1600", 413, 434},  // x 422, cell 387..457
                 {"1920", 482, 434},  // x 491, cell 456..525
                 {"2,240", 549, 434}, // x 560, cell 525..594, width 22
                 {"Age", 314, 445},   // round((40 + 600 - 13) / 2), 420 + 7 + 18
                 {"Dollars", 50, 53}, // 80 - 30, 40 + 20 - 7
                 {"Plan", 311, 39}}); // round((640 - 18) / 2), top - 1

    const Int64 major[] = {80, 148, 217, 285, 354, 422, 491, 560};
    for (Int64 x : major) EXPECT_TRUE(hasLine(g, x, 420, x, 425)) << x;
    // Two minor ticks per interval at thirds, measured leftward from tick i:
    // trunc(80 + i * 480 / 7 - (480 / 7) * k / 3).
    const Int64 minor[] = {125, 102, 194, 171, 262, 240, 331, 308, 400, 377, 468, 445, 537, 514};
    for (Int64 x : minor) EXPECT_TRUE(hasLine(g, x, 420, x, 423)) << x;
    EXPECT_EQ(g.lines().size(), 2u + 8u + 14u);
}

TEST_F(AxisTest, SeparatorRuleOnlyForPositiveFourDigitXLabels) {
    GraphModule& gm = graphModule;
    // x: -1,500 .. 2,500 in 4 intervals; y the same range.
    gm.gMinPlotX(1) = -1500;
    gm.gMaxPlotX(1) = 2500;
    gm.gMajorXMarks(1) = 4;
    gm.gMinPlotY(1) = -1500;
    gm.gMaxPlotY(1) = 2500;
    gm.gMajorYMarks(1) = 4;
    draw();
    std::vector<std::string> texts;
    for (const DrawOp* op : g.texts()) texts.push_back(op->text);
    const std::vector<std::string> want = {"-1,500", "-500", "500", "1,500", "2,500",   // y
                                           "-1,500", "-500", "500", "1500", "2,500"};  // x
    EXPECT_EQ(texts, want);

    // With decimals the rule does not apply: "1.500" is five characters too.
    g.clear();
    gm.gMajorYMarks(1) = 0;
    gm.gMinPlotX(1) = 0;
    gm.gMaxPlotX(1) = 3;
    gm.gMajorXMarks(1) = 2;
    gm.gXDecimals(1) = 3;
    draw();
    texts.clear();
    for (const DrawOp* op : g.texts()) texts.push_back(op->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"0.000", "1.500", "3.000"}));
}

TEST_F(AxisTest, LabelsAtEveryNumberOfDecimals) {
    GraphModule& gm = graphModule;
    gm.gMaxPlotX(1) = 3;
    gm.gMajorXMarks(1) = 2;  // middle tick 1.5 at x 320, cell 200..440
    gm.gMaxPlotY(1) = 3;
    gm.gMajorYMarks(1) = 1;  // top tick 3 at y 60
    struct Case {
        Int64 decimals;
        const char* middleX;
        Int64 middleLeft;  // round((640 - trunc(4.5 * length)) / 2)
        const char* topY;
        Int64 topLeft;     // 74 - trunc(4.5 * length)
    };
    const Case cases[] = {
        {0, "2", 318, "3", 70},
        {1, "1.5", 314, "3.0", 61},
        {2, "1.50", 311, "3.00", 56},
        {3, "1.500", 309, "3.000", 52},
        {4, "1.5000", 307, "3.0000", 47},
        {5, "1.50000", 305, "3.00000", 43},
        {6, "1.500000", 302, "3.000000", 38},
        {7, "1.5000000", 300, "3.0000000", 34},
        {8, "1.50000000", 298, "3.00000000", 29},
    };
    for (const Case& c : cases) {
        g.clear();
        gm.gXDecimals(1) = c.decimals;
        gm.gYDecimals(1) = c.decimals;
        draw();
        const DrawOp* x = g.findText(c.middleX);
        ASSERT_NE(x, nullptr) << c.decimals;
        EXPECT_EQ(x->x, c.middleLeft) << c.decimals;
        EXPECT_EQ(x->y, 434);
        const DrawOp* y = g.findText(c.topY);
        ASSERT_NE(y, nullptr) << c.decimals;
        EXPECT_EQ(y->x, c.topLeft) << c.decimals;
        EXPECT_EQ(y->y, 64);
        EXPECT_EQ(g.texts().size(), 5u);
    }
}

TEST_F(AxisTest, FractionalMinimumGivesEqualDivisions) {
    GraphModule& gm = graphModule;
    gm.gMinPlotY(1) = 3.7;
    gm.gMaxPlotY(1) = 10;
    gm.gMajorYMarks(1) = 7;
    gm.gYDecimals(1) = 2;
    draw();
    std::vector<std::string> texts;
    for (const DrawOp* op : g.texts()) texts.push_back(op->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"3.70", "4.60", "5.50", "6.40", "7.30", "8.20", "9.10", "10.00"}));
    // "10.00" is 5 characters: 22 px wide, so it starts at 74 - 22.
    EXPECT_EQ(g.findText("10.00")->x, 52);
    EXPECT_EQ(g.findText("10.00")->y, 64);
}

TEST_F(AxisTest, NoTicksWithoutIntervalsButTextsStay) {
    GraphModule& gm = graphModule;
    gm.gMajorXMarks(1) = 0;
    gm.gMajorYMarks(1) = -3;
    gm.gMinorXMarks(1) = 2;
    gm.gMinorYMarks(1) = 2;
    gm.gXAxisLabel(1) = "Age";
    gm.gYAxisLabel(1) = "Dollars";
    gm.gGraphTitle(1) = "Plan";
    draw();
    EXPECT_EQ(g.lines().size(), 2u);
    expectTexts({{"Age", 314, 445}, {"Dollars", 50, 53}, {"Plan", 311, 39}});
}

TEST_F(AxisTest, OneIntervalGivesTicksAtBothEnds) {
    GraphModule& gm = graphModule;
    gm.gMajorXMarks(1) = 1;
    gm.gMajorYMarks(1) = 1;
    draw();
    EXPECT_TRUE(hasLine(g, 75, 420, 80, 420));
    EXPECT_TRUE(hasLine(g, 75, 60, 80, 60));
    EXPECT_TRUE(hasLine(g, 80, 420, 80, 425));
    EXPECT_TRUE(hasLine(g, 560, 420, 560, 425));
    // x cells are a whole interval wide here: 80 -+ 240.
    expectTexts({{"0", 70, 424}, {"10", 65, 64}, {"0", 78, 434}, {"10", 556, 434}});
}

TEST_F(AxisTest, EmptyTextsDrawNothingAndMovesNothingElse) {
    GraphModule& gm = graphModule;
    gm.gMajorXMarks(1) = 2;
    gm.gMajorYMarks(1) = 2;
    gm.gXDecimals(1) = 9;  // labels empty, ticks kept
    gm.gYDecimals(1) = -1;
    gm.gGraphTitle(1) = "Plan";
    draw();
    expectTexts({{"Plan", 311, 39}});
    EXPECT_EQ(g.lines().size(), 2u + 3u + 3u);
}

TEST_F(AxisTest, SameRangeOnBothEndsLabelsEveryTickAlike) {
    GraphModule& gm = graphModule;
    gm.gMinPlotY(1) = 5;
    gm.gMaxPlotY(1) = 5;
    gm.gMajorYMarks(1) = 3;
    draw();
    std::vector<std::string> texts;
    for (const DrawOp* op : g.texts()) texts.push_back(op->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"5", "5", "5", "5"}));
}

// The chart writes in the font its caller hands it, whatever the window
// holds: it has no window of its own.
TEST_F(AxisTest, TextsTakeTheCallersFont) {
    graphModule.gMajorYMarks(1) = 1;
    graphModule.gGraphTitle(1) = "Plan";
    graphModule.DrawAxis(g, 1, 360, 480, "Palatino");
    ASSERT_EQ(g.texts().size(), 3u);
    for (const DrawOp* op : g.texts()) EXPECT_EQ(op->font, "Palatino") << op->text;
    EXPECT_EQ(g.textFont(), "Palatino");
}

TEST_F(AxisTest, PrinterPageKeepsTheChartTextSize) {
    GraphModule& gm = graphModule;
    gm.gMajorYMarks(1) = 1;
    gm.gGraphTitle(1) = "Plan";
    RecordingGraphics page(612, 792);
    page.setTextSize(9);
    page.setTextFont("Times");
    graphModule.DrawAxis(page, 1, 360, 480, win->gFont);
    g.setTextSize(12);
    draw();
    ASSERT_EQ(page.texts().size(), g.texts().size());
    for (std::size_t k = 0; k < g.texts().size(); ++k) {
        EXPECT_EQ(page.texts()[k]->size, 9);
        EXPECT_EQ(page.texts()[k]->font, "Geneva");
        EXPECT_EQ(page.texts()[k]->x, g.texts()[k]->x);
    }
}

// The number a tick label shows, separators dropped, read in long double
// (DBL_MAX shows as 1.8e+308); NaN when the label is not a number's text.
long double labelNumber(const std::string& label) {
    std::string digits;
    for (char c : label)
        if (c != ',') digits += c;
    char* end = nullptr;
    const long double v = std::strtold(digits.c_str(), &end);
    return !digits.empty() && *end == '\0' ? v : std::numeric_limits<long double>::quiet_NaN();
}

// Ends from everyday values to the largest doubles, of one sign and of
// both, so that some lie further apart than the largest double: every
// label is a finite number near its mark (worked out in long double),
// the labels rise along each axis, and every point is drawn at its own
// pixel inside the plot.
TEST_F(AxisTest, AnyFiniteEndsGiveFiniteOrderedLabelsAndPixels) {
    const double big = std::numeric_limits<double>::max();
    struct Ends {
        double lo, hi;
    };
    const Ends cases[] = {
        {0, 10},           {-1500, 2500},       {3.7, 1e15},        {-1e300, 1e300},
        {0, big},          {-big, 0},           {1e308, 1.7e308},   {-1.7e308, -1e308},
        {-1e308, 1e308},   {-1.7e308, 1.7e308}, {-big, big},        {-1.19542597e308, 1.20457403e308},
    };
    GraphModule& gm = graphModule;
    gm.gChartType(1) = 0;
    for (const Ends& e : cases) {
        for (Int64 n : {1, 2, 6, 8}) {
            SCOPED_TRACE(::testing::Message() << e.lo << " .. " << e.hi << " in " << n);
            gm.gMinPlotX(1) = gm.gMinPlotY(1) = e.lo;
            gm.gMaxPlotX(1) = gm.gMaxPlotY(1) = e.hi;
            gm.gMajorXMarks(1) = gm.gMajorYMarks(1) = n;
            // Points at the ends and at sixths between, on the diagonal.
            const long double lo = e.lo, span = static_cast<long double>(e.hi) - lo;
            for (Int64 k = 0; k <= 6; ++k) {
                const double v = k == 6 ? e.hi : static_cast<double>(lo + span * k / 6);
                gm.gXToGraph(k + 1, 1) = v;
                gm.gYToGraph(k + 1, 1) = v;
            }
            g.clear();
            gm.drawGraph(g, 1, 1, 7, win->gFont);

            // Labels: the y axis's bottom to top, then the x axis's.
            const std::vector<const DrawOp*> texts = g.texts();
            ASSERT_EQ(texts.size(), static_cast<std::size_t>(2 * (n + 1)));
            for (Int64 axis = 0; axis < 2; ++axis) {
                long double previous = -std::numeric_limits<long double>::infinity();
                for (Int64 i = 0; i <= n; ++i) {
                    const DrawOp* t = texts[static_cast<std::size_t>(axis * (n + 1) + i)];
                    const long double v = labelNumber(t->text);
                    EXPECT_TRUE(std::isfinite(v)) << t->text;
                    // Whole numbers, or three digits in the exponent form.
                    const long double mark = lo + span * i / n;
                    EXPECT_LE(std::fabs(v - mark), 0.5L + 0.005L * std::fabs(mark)) << t->text;
                    EXPECT_GE(v, previous) << t->text;
                    previous = v;
                    // The exponent form keeps a y label inside the window.
                    if (axis == 0) {
                        EXPECT_GE(t->x, 0) << t->text;
                    }
                }
            }

            // Dots in a 4 px square round each pixel, 480 px across x 80..560
            // and 360 px up from y 420.
            const std::vector<DrawOp> dots = opsOf(g, DrawOp::Kind::FillOval, kBlue);
            ASSERT_EQ(dots.size(), 7u);
            for (Int64 k = 0; k <= 6; ++k) {
                const DrawOp& d = dots[static_cast<std::size_t>(k)];
                EXPECT_NEAR(static_cast<double>(d.x + 2), 80 + 480.0 * static_cast<double>(k) / 6, 1.0) << k;
                EXPECT_NEAR(static_cast<double>(d.y + 2), 420 - 360.0 * static_cast<double>(k) / 6, 1.0) << k;
            }
        }
    }
}

// x labels that would run into one another (every one of them dozens of
// digits wide) take the exponent form, each centred under its tick; where
// even these crowd, every second tick is labelled. Each character is 4.5
// px wide here.
TEST_F(AxisTest, WideXLabelsTakeTheExponentFormAndThinOut) {
    GraphModule& gm = graphModule;
    // 0 .. 8e20 in 8 intervals of 60 px: "100,000,000,000,000,000,000" is
    // 121 px wide; "1e+20" 22 px, centred at 80 + 60 i.
    gm.gMaxPlotX(1) = 8e20;
    gm.gMajorXMarks(1) = 8;
    draw();
    expectTexts({{"0", 78, 434},
                 {"1e+20", 129, 434},
                 {"2e+20", 189, 434},
                 {"3e+20", 249, 434},
                 {"4e+20", 309, 434},
                 {"5e+20", 369, 434},
                 {"6e+20", 429, 434},
                 {"7e+20", 489, 434},
                 {"8e+20", 549, 434}});
    // Ticks every 20 px: the 22 px labels go to every second tick, at
    // 80 + 20 i - 11; every tick is still drawn.
    g.clear();
    graphModule.DrawAxis(g, 1, 360, 160, win->gFont);
    expectTexts({{"0", 78, 434}, {"2e+20", 109, 434}, {"4e+20", 149, 434}, {"6e+20", 189, 434}, {"8e+20", 229, 434}});
    EXPECT_EQ(g.lines().size(), 2u + 9u);
}

// The page, whose plot is 410 px wide to the window's 480, writes the x
// labels as the window does and only labels fewer ticks where they crowd:
// 0 .. 4e18 in 4 has 112 px labels, in cells of 120 px on the window (all
// five, in full) and of 102.5 px on paper (every second, in full); 0 ..
// 8e20 in 8 is written in the exponent form on both.
TEST_F(AxisTest, PageWritesTheXLabelsAsTheWindowDoes) {
    GraphModule& gm = graphModule;
    const WindowChart window{{40, 40, 600, 440}, 640};
    const ChartBox paper{50, 100, 540, 380};
    auto labels = [&](Graphics& surface, const ChartBox& box, const std::optional<WindowChart>& on) {
        std::vector<std::string> out;
        gm.drawGraph(surface, box, 1, 1, 0, win->gFont, {}, on);
        for (const DrawOp* t : static_cast<RecordingGraphics&>(surface).texts())
            if (t->y == box.bottom - 20 + 14) out.push_back(t->text);
        return out;
    };
    struct Case {
        double hi;
        Int64 n;
        std::vector<std::string> onWindow, onPaper;
    };
    const Case cases[] = {
        {4e18, 4,
         {"0", "1,000,000,000,000,000,000", "2,000,000,000,000,000,000", "3,000,000,000,000,000,000",
          "4,000,000,000,000,000,000"},
         {"0", "2,000,000,000,000,000,000", "4,000,000,000,000,000,000"}},
        {8e20, 8,
         {"0", "1e+20", "2e+20", "3e+20", "4e+20", "5e+20", "6e+20", "7e+20", "8e+20"},
         {"0", "1e+20", "2e+20", "3e+20", "4e+20", "5e+20", "6e+20", "7e+20", "8e+20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hi);
        gm.gMaxPlotX(1) = c.hi;
        gm.gMajorXMarks(1) = c.n;
        RecordingGraphics onWindow(640, 480), onPaper(612, 792);
        onWindow.setTextSize(9);
        onPaper.setTextSize(9);
        EXPECT_EQ(labels(onWindow, window.box, std::nullopt), c.onWindow);
        EXPECT_EQ(labels(onPaper, paper, window), c.onPaper);
    }

    // Over any range: a tick labelled on both shows the same text, a page
    // shows the exponent form only where the window does, and its labels
    // stay on the page and clear of one another.
    const double big = std::numeric_limits<double>::max();
    for (double hi : {10.0, 2240.0, 1e12, 1.6e13, 1.0995116277760e14, 4e15, 4e18, 1e20, 3.3e37, 1e300, big}) {
        for (Int64 n : {1, 2, 3, 4, 5, 7, 8}) {
            for (double lo : {0.0, -hi}) {
                SCOPED_TRACE(::testing::Message() << lo << " .. " << hi << " in " << n);
                gm.gMinPlotX(1) = lo;
                gm.gMaxPlotX(1) = hi;
                gm.gMajorXMarks(1) = n;
                RecordingGraphics onWindow(640, 480), onPaper(612, 792);
                onWindow.setTextSize(9);
                onPaper.setTextSize(9);
                const auto shown = gm.xLabels(onWindow, 1, 80, 480);
                const auto printed = gm.xLabels(onPaper, 1, 90, 410, window);
                bool exponent = false;
                for (const auto& l : shown) exponent = exponent || l.text.find('e') != std::string::npos;
                Int64 previousRight = -1, count = 0;
                for (std::size_t i = 0; i < printed.size(); ++i) {
                    const auto& l = printed[i];
                    if (l.text.empty()) continue;
                    ++count;
                    if (!shown[i].text.empty()) {
                        EXPECT_EQ(l.text, shown[i].text);
                    }
                    if (!exponent) {
                        EXPECT_EQ(l.text.find('e'), std::string::npos) << l.text;
                    }
                    EXPECT_GE(l.left, 0) << l.text;
                    EXPECT_LE(l.left + l.width, 612) << l.text;
                    EXPECT_LE(previousRight, l.left) << l.text;
                    previousRight = l.left + l.width;
                }
                EXPECT_GE(count, 1);
            }
        }
    }
}

// Over any range, on the window and on the page, the x labels stay on the
// surface and clear of one another, each a number near its mark, ticks
// far enough apart labelled every one.
TEST_F(AxisTest, XLabelsOfAnyRangeStayApartAndOnTheSurface) {
    const double big = std::numeric_limits<double>::max();
    struct Surface {
        Int64 width, height;
        ChartBox box;
    };
    const Surface surfaces[] = {{640, 480, {40, 40, 600, 440}}, {612, 792, {50, 100, 512, 692}}};
    const double maxima[] = {10, 2240, 1e12, 1.6e13, 4e15, 1e20, 3.3e37, 1e300, 1.7e308, big};
    GraphModule& gm = graphModule;
    gm.gChartType(1) = 0;
    for (const Surface& s : surfaces) {
        for (double hi : maxima) {
            for (Int64 n : {1, 3, 5, 7, 8}) {
                SCOPED_TRACE(::testing::Message() << hi << " in " << n << " on " << s.width);
                for (double lo : {0.0, -hi}) {
                    gm.gMinPlotX(1) = lo;
                    gm.gMaxPlotX(1) = hi;
                    gm.gMajorXMarks(1) = n;
                    gm.gMajorYMarks(1) = 0;
                    RecordingGraphics page(s.width, s.height);
                    page.setTextSize(9);
                    gm.drawGraph(page, s.box, 1, 1, 0, win->gFont);
                    const Int64 axisY = s.box.bottom - 20;
                    std::vector<const DrawOp*> labels;
                    for (const DrawOp* t : page.texts())
                        if (t->y == axisY + 14) labels.push_back(t);
                    ASSERT_GE(labels.size(), 2u);
                    const double cell = static_cast<double>(s.box.right - s.box.left - 80) / static_cast<double>(n);
                    if (cell >= 60) {
                        EXPECT_EQ(labels.size(), static_cast<std::size_t>(n + 1));
                    }
                    Int64 previousRight = -1;
                    for (const DrawOp* t : labels) {
                        const Int64 w = static_cast<Int64>(4.5 * static_cast<double>(t->text.size()));
                        EXPECT_GE(t->x, 0) << t->text;
                        EXPECT_LE(t->x + w, s.width) << t->text;
                        EXPECT_LE(previousRight, t->x) << t->text;
                        previousRight = t->x + w;
                        // Its mark: the tick under the label's middle.
                        const long double v = labelNumber(t->text);
                        ASSERT_TRUE(std::isfinite(v)) << t->text;
                        const long double at = (static_cast<long double>(t->x) + w / 2.0L - (s.box.left + 40)) / cell;
                        const long double i = std::round(at);
                        const long double mark = lo + (static_cast<long double>(hi) - lo) * i / n;
                        EXPECT_LE(std::fabs(v - mark), 0.5L + 0.005L * std::fabs(mark)) << t->text;
                    }
                }
            }
        }
    }
}

}  // namespace
