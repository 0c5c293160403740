#pragma once
// Accumulating Wealth on the window: its results routine, its paint routine
// (screen and paper) and its main button.
class MainWindow;
class Graphics;

namespace planning {

void accumulatingResults(MainWindow& w);
void paintAccumulating(MainWindow& w, Graphics& g);
void flowAccumulating(MainWindow& w);

}  // namespace planning
