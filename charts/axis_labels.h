#pragma once
// The words and figures along a chart's axes: measuring them, writing a
// mark's value, and laying out the x axis's tick labels so that they stay
// apart and on the surface.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "charts/graph_module.h"
#include "framework/checked.h"
#include "framework/graphics.h"

namespace charts {

// Measured text width, truncated to whole pixels.
Int64 textWidth(Graphics& g, const std::string& s);

// The characters of an axis label weighed first, where it is longer: its
// width from below (see layOutXLabels).
inline constexpr std::size_t kWhole = 32;

// The width of a label's first kWhole characters, truncated to whole pixels.
Int64 beginningWidth(Graphics& g, const std::string& s);

// Writes s with its left end at x and its baseline at y; nothing when empty.
void drawText(Graphics& g, const std::string& s, Int64 x, Int64 y);

// One axis as its marks and labels read it: its range, its major and minor
// marks and the decimals of its labels.
struct AxisMarks {
    double min = 0, max = 0;
    Int64 major = 0, minor = 0, decimals = 0;
};

// A mark's value with `decimals` decimals (0 to 8) and thousands separators;
// empty for any other count of decimals.
std::string axisText(double value, Int64 decimals);

// The tick labels of the x axis `axis` on a plot plotWidth wide from axisX,
// one for each major mark from the left (see GraphModule::xLabels). On
// paper, `window` is where the same chart stands on the window, whose plot
// is inset xMargin from its box's sides.
std::vector<GraphModule::XLabel> layOutXLabels(Graphics& g, const AxisMarks& axis, Int64 axisX, Int64 plotWidth,
                                               Int64 xMargin, const std::optional<WindowChart>& window);

}  // namespace charts
