#include "charts/graph_module.h"

// Plotting, axes and tick labels.
void GraphModule::drawGraph(Graphics&, Int64, Int64, Int64) {}
void GraphModule::DrawAxis(Graphics&, Int64, Int64, Int64) {}
std::string GraphModule::axisValue(double, Int64) { return ""; }
