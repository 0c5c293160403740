#include "calculators/planning/income_taxes.h"
#include "calculators/planning/planning_flow.h"

// "Okay" computes the tax for the status chosen; "Data" leads back to the
// income and the four filing statuses.
void planning::flowTaxes(MainWindow& w) { twoScreenOkay(w, {taxResults, assumptionsBlock, 3, false}); }
