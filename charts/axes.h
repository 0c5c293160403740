#pragma once
// A chart's axes: their lines, marks and labels, and the chart's titles.
#include <optional>
#include <string>

#include "charts/axis_labels.h"
#include "charts/graph_module.h"
#include "framework/checked.h"
#include "framework/graphics.h"

namespace charts {

// What the axes of one graph show, as the caller hands it over.
struct Axes {
    ChartBox box;
    // The plot is inset xMargin from the box's sides and yMargin from its
    // top and bottom; plotWidth by plotHeight pixels.
    Int64 xMargin = 0, yMargin = 0;
    Int64 plotWidth = 0, plotHeight = 0;
    Int64 textHeight = 0;
    AxisMarks x, y;
    const std::string& xTitle;
    const std::string& yTitle;
    const std::string& title;
};

// Draws the axes in the current colour and text style. On paper, `window`
// is where the same chart stands on the window.
void drawAxes(Graphics& g, const Axes& axes, const std::optional<WindowChart>& window);

}  // namespace charts
