// Spending Wealth: the description text of its first screen and the help
// texts of its screens.
#include "calculators/planning/planning_texts.h"

namespace planning {

calc::Lines spendingDescription(Int64) {
    return {
        "This program analyzes the use of current wealth that earns a specified rate of return",
        "to finance spending over a specified horizon.  You might use this program to determine",
        "how to spend an inheritance or how much wealth you need to accumulate in order to live",
        "comfortably after retirement.  Please select the factor you want calculated, and enter",
        "numerical values for the other four attributes:",
    };
}

const calc::HelpTexts& spendingHelp() {
    static const calc::HelpTexts texts = {
        // Data screen
        {1, calc::solveForHelp()},
        // Results screen
        {2, calc::resultsHelp()},
    };
    return texts;
}

}  // namespace planning
