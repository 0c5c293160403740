#pragma once
// Accumulating Wealth on the window: its results routine, its paint routine
// (screen and paper) and its main button.
#include "screens/page.h"

class MainWindow;
class Graphics;

namespace planning {

void accumulatingResults(MainWindow& w);
void paintAccumulating(const MainWindow& w, Graphics& g, const screens::Page& page);
void flowAccumulating(MainWindow& w);

}  // namespace planning
