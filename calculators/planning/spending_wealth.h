#pragma once
// Spending Wealth on the window: its results routine, its paint routine
// (screen and paper) and its main button.
class MainWindow;
class Graphics;

namespace planning {

void spendingResults(MainWindow& w);
void paintSpending(MainWindow& w, Graphics& g);
void flowSpending(MainWindow& w);

}  // namespace planning
