#pragma once
// The window routines of "Retirement Planner": results, paint and the
// main button's steps.
#include "screens/page.h"
#include "framework/checked.h"

class MainWindow;
class Graphics;

namespace planning {

// Reads the ten boxes, validates, projects and fills graph 1 of the chart
// state (three series and their axes), which the age table reads too.
void retirementResults(MainWindow& w);
// Data screen (1), age table (2), chart (3); on screen and on paper.
void paintRetirement(const MainWindow& w, Graphics& g, const screens::Page& page);
// Main button: "Okay" on the data screen, then "Graph" and "Table".
void flowRetirement(MainWindow& w);

}  // namespace planning
