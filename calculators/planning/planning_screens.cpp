#include "calculators/planning/planning_screens.h"

#include "mainwindow/main_window.h"

namespace planning {

void taxRatesChoice(MainWindow& w, Int64 index) { w.gChoice = index; }

void retirementData(MainWindow& w, Int64) {
    w.doAgain();
    w.invalidate();
    w.ResultsScrollBar().setVisible(false);
    w.ColorButton(0).setVisible(false);
}

ChartOverlay retirementOverlay(const MainWindow&) {
    return {.kind = ChartOverlay::Kind::SeriesNames, .names = {"income", "spending", "wealth"}};
}

}  // namespace planning
