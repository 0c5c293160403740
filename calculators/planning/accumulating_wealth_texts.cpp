// Accumulating Wealth: the description text of its first screen and the help
// texts of its screens.
#include "calculators/planning/planning_texts.h"

namespace planning {

calc::Lines accumulatingDescription(Int64) {
    return {
        "This program analyzes the accumulation of wealth over a specified horizon resulting",
        "from monthly saving (beginning today) that earns a specified rate of return.  You might",
        "use this program to help you decide how much you need to save in order to buy a house,",
        "pay for your children's college education, or build a retirement nest egg.  Please select the",
        "factor you want calculated, and enter numerical values for the other four attributes:",
    };
}

const calc::HelpTexts& accumulatingHelp() {
    static const calc::HelpTexts texts = {
        // Data screen
        {1, calc::solveForHelp()},
        // Results screen
        {2, calc::resultsHelp()},
    };
    return texts;
}

}  // namespace planning
