#include "calculators/planning/accumulating_wealth.h"
#include "calculators/planning/planning_flow.h"

// "Okay" solves for the chosen quantity and shows all five; "Data" leads
// back to the boxes and the solve-for choice.
void planning::flowAccumulating(MainWindow& w) {
    // The five radio buttons, one per input box.
    twoScreenOkay(w, {accumulatingResults, assumptionsBlock, 4, false});
}
