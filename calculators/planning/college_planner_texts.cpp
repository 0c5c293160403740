// College Planner: the description text of its first screen and the help
// texts of its screens.
#include "calculators/planning/planning_texts.h"

namespace planning {

// The Int64 argument is unused, so the description is the same two lines whatever it holds.
calc::Lines collegeDescription(Int64) {
    return {
        "This program calculates how much you need to save each month to pay for four years of",
        "college, based on assumptions about the cost of college and the rate of return on your assets.",
    };
}

// Help is keyed by screen, 1 for data and 2 for results, matching the two screens paintCollege
// draws. It is a function-local static built on the first call, so the returned reference outlives
// each call and is shared by all of them.
const calc::HelpTexts& collegeHelp() {
    static const calc::HelpTexts texts = {
        // Data screen
        {1, {
            "The program will determine a monthly saving plan that will pay for college.  Enter",
            "values for all of the variables in their boxes and then click the Okay button.",
        }},
        // Results screen
        {2, {
            "Here (in blue) is the estimated future cost of college and two savings plans that will pay for college.  These",
            "projections are based on the values you entered in the boxes.  With the Data",
            "button, you can go back, change these values, and see how the changes affect these plans.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
    };
    return texts;
}

}  // namespace planning
