#include "calculators/planning/planning_flow.h"
#include "calculators/planning/spending_wealth.h"

// "Okay" solves for the chosen quantity and shows all five; "Data" leads
// back to the boxes and the solve-for choice.
void planning::flowSpending(MainWindow& w) { twoScreenOkay(w, {spendingResults, assumptionsBlock, 4, false}); }
