#pragma once
// Screen routines of Technical Analysis that the calculator table names.
#include "framework/checked.h"

class MainWindow;

namespace technical {

// The intro screen: four example-chart buttons and an empty chart.
void technicalFirstScreen(MainWindow& w);
// A reason for the chart picked on a test screen.
void technicalChoice(MainWindow& w, Int64 index);
// A click inside a chart box picks that chart in the test rounds.
void technicalMouseDown(MainWindow& w, Int64 x, Int64 y);

}  // namespace technical
