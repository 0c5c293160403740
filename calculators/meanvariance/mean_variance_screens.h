#pragma once
// Screen routines of Mean-Variance Analysis that the calculator table names.
#include "screens/page.h"
#include "charts/graph_module.h"
#include "framework/checked.h"

class Graphics;
class MainWindow;

namespace meanvariance {

// Setup screen: checks the number of risky assets typed into editBox and
// lays out the data grid.
void meanVarResults(MainWindow& w);
// Data grid: checks the boxes, then computes the frontier, the optimal
// portfolio, the portfolio table and the chart settings.
void meanVarCalculation(MainWindow& w);
// Draws the setup screen, the data grid, the portfolio table or the chart;
// also the printed page.
void paintMeanVariance(const MainWindow& w, Graphics& g, const screens::Page& page);
// The main button on each of the four screens.
void flowMeanVariance(MainWindow& w);

// Number of risky assets typed into the field, and three pairs of choices.
void meanVarianceFirstScreen(MainWindow& w);
void meanVarianceChoice(MainWindow& w, Int64 index);
// "Data": back to the data screen.
void meanVarianceData(MainWindow& w, Int64 index);
// The capital-market line, drawn when there is a safe asset (gChoice 1).
ChartOverlay meanVarianceOverlay(const MainWindow& w);

}  // namespace meanvariance
