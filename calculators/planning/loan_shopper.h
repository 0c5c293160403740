#pragma once
// The window routines of "Loan Shopper": results, paint and the main
// button's steps.
#include "screens/page.h"

class MainWindow;
class Graphics;

namespace planning {

// Reads the six boxes, validates and builds the prepayment table in graph 1
// of the chart state (no chart is drawn from it).
void loanShopResults(MainWindow& w);
// Data screen (1) and the prepayment table (2); on screen and on paper.
void paintLoanShop(const MainWindow& w, Graphics& g, const screens::Page& page);
// Main button: "Okay" on the data screen, "Data" on the results screen.
void flowLoanShop(MainWindow& w);

}  // namespace planning
