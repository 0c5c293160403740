#pragma once
// Federal Income Taxes on the window: its results routine, its paint
// routine (screen and paper) and its main button.
#include "screens/page.h"

class MainWindow;
class Graphics;

namespace planning {

void taxResults(MainWindow& w);
// The bottom of the data screen (gMaxY), under the filing-status buttons.
Int64 taxesDataBottom(const MainWindow& w, Int64 textSize);
// First screen: the income box and the four filing statuses.
void taxesFirstScreen(MainWindow& w);
void paintTaxes(const MainWindow& w, Graphics& g, const screens::Page& page);
void flowTaxes(MainWindow& w);

}  // namespace planning
