#pragma once
// Mean-Variance Analysis on the window: its two results routines, its paint
// routine and what its main button does.
#include "framework/graphics.h"

class MainWindow;

namespace meanvariance {

// Setup screen: checks the number of risky assets typed into editBox and
// lays out the data grid.
void meanVarResults(MainWindow& w);
// Data grid: checks the boxes, then computes the frontier, the optimal
// portfolio, the portfolio table and the chart settings.
void meanVarCalculation(MainWindow& w);
// Draws the setup screen, the data grid, the portfolio table or the chart.
void paintMeanVariance(MainWindow& w, Graphics& g);
// The main button on each of the four screens.
void flowMeanVariance(MainWindow& w);

}  // namespace meanvariance
