#pragma once
// What a chart draws over its points besides the axes (ChartOverlay): the
// names at the ends of its series, a price line, the capital-market line.
#include "charts/graph_module.h"
#include "charts/plot.h"
#include "framework/checked.h"
#include "framework/graphics.h"

namespace charts {

// What the overlay reads of the graph beneath it.
struct OverlayGround {
    const PlotArea& plot;
    const GraphPoints& points;
    // The series names go on only with the last series, drawn up to point
    // `last`; the first series ends at point `lastObs`.
    Int64 last = 0, lastObs = 0;
    Int64 boxTop = 0;
    // The portfolio the capital-market line passes through.
    double portfolioMean = 0, portfolioSD = 0;
};

// Draws the overlay: its lines in red, its names in the current colour.
void drawOverlay(Graphics& g, const ChartOverlay& overlay, const OverlayGround& ground);

}  // namespace charts
