#pragma once
// Program-wide chart state of graphs 1 and 2, plus three counters that all
// calculators share. One copy lives for the whole run; nothing resets it.
// It knows no window: the caller passes the font and the overlay.
#include <optional>
#include <string>
#include <vector>

#include "framework/checked.h"
#include "framework/graphics.h"

// What a chart draws over its points besides the axes; the calculator on
// screen supplies it, with any words it writes.
struct ChartOverlay {
    enum class Kind {
        None,
        SeriesNames,  // `names` at the ends of the graph's series
        PriceLine,    // a horizontal line at `level`
        MarketLine,   // the capital-market line from the riskless return `level`
    };
    // A graph holding several series keeps series k (from 0) at points
    // 1 + k * kSeriesStride onward, each as long as the first.
    static constexpr Int64 kSeriesStride = 300;

    Kind kind = Kind::None;
    double level = 0;
    // One name per series, in the order the series are stored.
    std::vector<std::string> names = {};
};

// Where a chart stands: its box's edges in pixels.
struct ChartBox {
    Int64 left = 0, top = 0, right = 0, bottom = 0;
};

// Where a chart drawn on paper stands on the window: its box there and the
// window's width. The page writes the x tick labels in the forms the window
// gives them.
struct WindowChart {
    ChartBox box;
    Int64 width = 0;
};

struct GraphModule {
    // Per-graph settings, indexed by graph number 1 or 2.
    Arr<Int64, 2> gChartType;  // 0 dots, 2 line, 5 high-low-close
    Arr<double, 2> gMinPlotX, gMaxPlotX, gMinPlotY, gMaxPlotY;
    Arr<Int64, 2> gMajorXMarks, gMajorYMarks;
    Arr<Int64, 2> gMinorXMarks, gMinorYMarks;
    Arr<Int64, 2> gXDecimals, gYDecimals;
    Arr<std::string, 2> gXAxisLabel, gYAxisLabel, gGraphTitle;
    Arr<Int64, 2> gGraphLeft, gGraphTop, gGraphRight, gGraphBottom;
    Arr<Int64, 3> gGraphTextHeight;

    // Points: (point index, graph number).
    Arr2<double, 1000, 2> gXToGraph, gYToGraph;

    // Shared by both graphs.
    Int64 gXaxis = 0, gYaxis = 0;
    Int64 gFirstObs = 0, gLastObs = 0;
    double gTobinMean = 0, gTobinSD = 0;

    // Counters shared by all calculators.
    Int64 gN = 0;
    Int64 gNumBoxes = 0;
    Int64 gRightMargin = 0;

    // Axis scaling of one axis (1 x, 0 y) of graph: the count of major
    // intervals and the top of the last one; the minimum is the caller's.
    void setMajorMarks(double min, double max, double step, Int64 axis, Int64 graph);

    // Draws points first..last of graph, its axes and the overlay; all its
    // text is in font, the caller's body font.
    // The first form draws in the box the caller gives, the second in the
    // box kept in gGraphLeft .. gGraphBottom. On paper, `window` is where
    // the same chart stands on the window.
    void drawGraph(Graphics& g, const ChartBox& box, Int64 graph, Int64 first, Int64 last, const std::string& font,
                   const ChartOverlay& overlay = {}, const std::optional<WindowChart>& window = std::nullopt) const;
    void drawGraph(Graphics& g, Int64 graph, Int64 first, Int64 last, const std::string& font,
                   const ChartOverlay& overlay = {}) const;
    void DrawAxis(Graphics& g, const ChartBox& box, Int64 graph, Int64 plotHeight, Int64 plotWidth,
                  const std::string& font, const std::optional<WindowChart>& window = std::nullopt) const;
    void DrawAxis(Graphics& g, Int64 graph, Int64 plotHeight, Int64 plotWidth, const std::string& font) const;
    // The box kept for graph.
    ChartBox box(Int64 graph) const;
    std::string axisValue(double value, Int64 decimals) const;

    // The tick labels of graph's x axis, one for each major tick from the
    // left: text (empty for none), left end and width in pixels, the value;
    // in the forms `window` gives them where it is given.
    struct XLabel {
        std::string text;
        Int64 left = 0;
        Int64 width = 0;
        double value = 0;
    };
    std::vector<XLabel> xLabels(Graphics& g, Int64 graph, Int64 axisX, Int64 plotWidth,
                                const std::optional<WindowChart>& window = std::nullopt) const;
};

extern GraphModule graphModule;
