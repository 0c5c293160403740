#pragma once
// Spending Wealth on the window: its results routine, its paint routine
// (screen and paper) and its main button.
#include "screens/page.h"

class MainWindow;
class Graphics;

namespace planning {

void spendingResults(MainWindow& w);
void paintSpending(const MainWindow& w, Graphics& g, const screens::Page& page);
void flowSpending(MainWindow& w);

}  // namespace planning
