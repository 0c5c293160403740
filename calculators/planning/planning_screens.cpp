/*
 * Screen routines for two Planning calculators: the tax filing status kept in gChoice, Retirement
 * Planner's way back to its data screen, and its chart's series names.
 */
#include "calculators/planning/planning_screens.h"

#include "flow/okay_button.h"
#include "mainwindow/main_window.h"

namespace planning {

void taxRatesChoice(MainWindow& w, Int64 index) { w.gChoice = index; }

void retirementData(MainWindow& w, Int64) {
    flow::doAgain(w);
    w.invalidate();
    w.ResultsScrollBar().setVisible(false);
    w.ColorButton(0).setVisible(false);
}

ChartOverlay retirementOverlay(const MainWindow&) {
    return {.kind = ChartOverlay::Kind::SeriesNames, .names = {"income", "spending", "wealth"}};
}

}  // namespace planning
