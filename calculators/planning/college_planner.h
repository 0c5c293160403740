#pragma once
// College Planner on the window: its results routine, its paint routine
// (screen and paper) and its main button.
class MainWindow;
class Graphics;

namespace planning {

void collegeResults(MainWindow& w);
void paintCollege(MainWindow& w, Graphics& g);
void flowCollege(MainWindow& w);

}  // namespace planning
