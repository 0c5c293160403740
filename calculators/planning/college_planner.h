#pragma once
// College Planner on the window: its results routine, its paint routine
// (screen and paper) and its main button.
#include "screens/page.h"

class MainWindow;
class Graphics;

namespace planning {

void collegeResults(MainWindow& w);
void paintCollege(const MainWindow& w, Graphics& g, const screens::Page& page);
void flowCollege(MainWindow& w);

}  // namespace planning
