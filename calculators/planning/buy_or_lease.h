#pragma once
// The window routines of "Buy or Lease a Car?": results, paint and the main
// button's steps.
#include "screens/page.h"

class MainWindow;
class Graphics;

namespace planning {

// Reads the six boxes, validates and finds the lease's implicit rate.
void buyLeaseResults(MainWindow& w);
// Data screen (1) and results screen (2); on screen and on paper.
void paintBuyLease(const MainWindow& w, Graphics& g, const screens::Page& page);
// Main button: "Okay" on the data screen, "Data" on the results screen.
void flowBuyLease(MainWindow& w);

}  // namespace planning
