#pragma once
// Screen routines of Mean-Variance Analysis that the calculator table names.
#include "charts/graph_module.h"
#include "framework/checked.h"

class MainWindow;

namespace meanvariance {

// Number of risky assets typed into the field, and three pairs of choices.
void meanVarianceFirstScreen(MainWindow& w);
void meanVarianceChoice(MainWindow& w, Int64 index);
// "Data": back to the data screen.
void meanVarianceData(MainWindow& w, Int64 index);
// The capital-market line, drawn when there is a safe asset (gChoice 1).
ChartOverlay meanVarianceOverlay(const MainWindow& w);

}  // namespace meanvariance
