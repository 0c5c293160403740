// GraphModule's drawing members: each reads the graph's settings out of the
// chart state and hands them to plot.h, axes.h, axis_labels.h and overlay.h.
#include <optional>
#include <vector>

#include "charts/axes.h"
#include "charts/axis_labels.h"
#include "charts/graph_module.h"
#include "charts/overlay.h"
#include "charts/plot.h"

namespace {

// The x axis's range, major and minor tick counts and decimals for graph, in charts::AxisMarks
// field order; the maximum is whatever gMaxPlotX holds, such as a top stored by setMajorMarks.
charts::AxisMarks xMarks(const GraphModule& gm, Int64 graph) {
    return {gm.gMinPlotX(graph), gm.gMaxPlotX(graph), gm.gMajorXMarks(graph), gm.gMinorXMarks(graph),
            gm.gXDecimals(graph)};
}

// The same five settings, read from the y-axis arrays; DrawAxis passes both sets to drawAxes,
// while xLabels uses only the x set.
charts::AxisMarks yMarks(const GraphModule& gm, Int64 graph) {
    return {gm.gMinPlotY(graph), gm.gMaxPlotY(graph), gm.gMajorYMarks(graph), gm.gMinorYMarks(graph),
            gm.gYDecimals(graph)};
}

}  // namespace

// Reads the four edges from the per-graph arrays, so it returns whatever was last stored for that
// graph.
ChartBox GraphModule::box(Int64 graph) const {
    return {gGraphLeft(graph), gGraphTop(graph), gGraphRight(graph), gGraphBottom(graph)};
}

void GraphModule::drawGraph(Graphics& g, Int64 graph, Int64 first, Int64 last, const std::string& font,
                            const ChartOverlay& overlay) const {
    // Draws in the kept box and passes no window, so the x labels take their plain screen forms.
    drawGraph(g, box(graph), graph, first, last, font, overlay);
}

void GraphModule::drawGraph(Graphics& g, const ChartBox& box, Int64 graph, Int64 first, Int64 last,
                            const std::string& font, const ChartOverlay& overlay,
                            const std::optional<WindowChart>& window) const {
    g.setForeColor(kBlue);

    charts::PlotArea plot;
    // The plot is the box less 2 * gXaxis across and 2 * gYaxis down; a box from 10 to 410 with
    // gXaxis 40 gives 410 - 80 - 10 = 320 pixels.
    plot.width = box.right - 2 * gXaxis - box.left;
    plot.height = box.bottom - 2 * gYaxis - box.top;
    plot.minX = gMinPlotX(graph), plot.maxX = gMaxPlotX(graph);
    plot.minY = gMinPlotY(graph), plot.maxY = gMaxPlotY(graph);
    // The origin stands gXaxis right of the box's left edge and gYaxis above its bottom; PlotScale
    // subtracts y offsets from y0, so larger values rise.
    plot.scale.x0 = box.left + gXaxis;
    plot.scale.y0 = box.bottom - gYaxis;
    // A zero or non-finite span leaves a scale of no pixels per unit, so points sit on the axis.
    plot.scale.x = charts::AxisScale(plot.width, plot.minX, plot.maxX);
    plot.scale.y = charts::AxisScale(plot.height, plot.minY, plot.maxY);
    // drawPoints and drawOverlay read the same graph column of the point tables.
    const charts::GraphPoints points{gXToGraph, gYToGraph, graph};
    charts::drawPoints(g, plot, points, gChartType(graph), first, last);

    // Drawn after the points, the black axes lie over any point on them.
    g.setForeColor(kBlack);
    DrawAxis(g, box, graph, plot.height, plot.width, font, window);

    // The capital-market line belongs to graph 1, the frontier, alone.
    if (overlay.kind == ChartOverlay::Kind::MarketLine && graph != 1) return;
    // The overlay comes last; its lines set red themselves, and names keep the colour left after
    // the axes.
    charts::drawOverlay(g, overlay,
                        {.plot = plot,
                         .points = points,
                         .last = last,
                         .lastObs = gLastObs,
                         .boxTop = box.top,
                         .portfolioMean = gTobinMean,
                         .portfolioSD = gTobinSD});
}

std::vector<GraphModule::XLabel> GraphModule::xLabels(Graphics& g, Int64 graph, Int64 axisX, Int64 plotWidth,
                                                      const std::optional<WindowChart>& window) const {
    // The marks are built by the same xMarks DrawAxis uses, so these labels match the drawn axis.
    return charts::layOutXLabels(g, xMarks(*this, graph), axisX, plotWidth, gXaxis, window);
}

void GraphModule::DrawAxis(Graphics& g, Int64 graph, Int64 plotHeight, Int64 plotWidth,
                           const std::string& font) const {
    // Uses the kept box and no window.
    DrawAxis(g, box(graph), graph, plotHeight, plotWidth, font);
}

void GraphModule::DrawAxis(Graphics& g, const ChartBox& box, Int64 graph, Int64 plotHeight, Int64 plotWidth,
                           const std::string& font, const std::optional<WindowChart>& window) const {
    const Int64 textHeight = gGraphTextHeight(graph);
    // Size and font are set on g before drawAxes writes any text.
    g.setTextSize(textHeight);
    g.setTextFont(font);
    const charts::Axes axes{.box = box,
                            .xMargin = gXaxis,
                            .yMargin = gYaxis,
                            .plotWidth = plotWidth,
                            .plotHeight = plotHeight,
                            .textHeight = textHeight,
                            .x = xMarks(*this, graph),
                            .y = yMarks(*this, graph),
                            .xTitle = gXAxisLabel(graph),
                            .yTitle = gYAxisLabel(graph),
                            .title = gGraphTitle(graph)};
    charts::drawAxes(g, axes, window);
}

// Forwards to charts::axisText and reads no chart state.
std::string GraphModule::axisValue(double value, Int64 decimals) const { return charts::axisText(value, decimals); }
