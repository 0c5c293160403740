#pragma once
// Screen routines of the Planning calculators that the calculator table
// names besides their box-column first screens.
#include "charts/graph_module.h"
#include "framework/checked.h"

class MainWindow;

namespace planning {

// Federal Income Taxes: the filing status.
void taxRatesChoice(MainWindow& w, Int64 index);
// Retirement Planner: "Data" from the table or the graph screen.
void retirementData(MainWindow& w, Int64 index);
// Retirement Planner's chart names its three series.
ChartOverlay retirementOverlay(const MainWindow& w);

}  // namespace planning
