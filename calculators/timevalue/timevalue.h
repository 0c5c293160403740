#pragma once
// Routines of the time-value calculators that the calculator table names
// besides their MainWindow members (results, paint and main-button flow).
#include "charts/graph_module.h"
#include "framework/checked.h"

class MainWindow;

namespace timevalue {

// First screens of the two cash-flow grids.
void futureValueFirstScreen(MainWindow& w);
void irrFirstScreen(MainWindow& w);

// "Data" from a results or table screen back to the data screen.
void annuitiesData(MainWindow& w, Int64 index);
void amortizedData(MainWindow& w, Int64 index);
void bondsData(MainWindow& w, Int64 index);

// Implicit Return's chart draws the price as a line.
ChartOverlay irrOverlay(const MainWindow& w);

}  // namespace timevalue
