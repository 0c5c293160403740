#pragma once
// Federal Income Taxes on the window: its results routine, its paint
// routine (screen and paper) and its main button.
class MainWindow;
class Graphics;

namespace planning {

void taxResults(MainWindow& w);
void paintTaxes(MainWindow& w, Graphics& g);
void flowTaxes(MainWindow& w);

}  // namespace planning
