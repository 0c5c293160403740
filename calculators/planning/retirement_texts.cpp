// Retirement Planner: the description text of its first screen and the help
// texts of its screens.
#include "calculators/planning/planning_texts.h"

namespace planning {

// Returns the same six lines whatever count it is given; the example in the text gives the
// real-rate rule in numbers, a 7% return less 3% inflation entered as 4.
calc::Lines retirementDescription(Int64) {
    return {
        "This program projects your lifetime wealth, based on assumptions about your current",
        "wealth, lifetime income and spending, age, and rate of return on your assets.  If you want the",
        "results to be in terms of today's dollars, enter the growth rates and rates of return as real",
        "values: nominal rates minus the rate of inflation. For example, if you expect the rate of increase",
        "in your after-tax salary and spending to equal the rate of inflation, enter 0 in these boxes.  If you",
        "expect the rate of inflation to be 3% and to earn a 7% rate of return, enter 4 in that box.",
    };
}

// Help lines keyed by screen number: 1 the data screen, 2 the age table, 3 the graph, the same
// gWindow values that paintRetirement and flowRetirement use; the Graph and Table buttons the
// texts name are the captions flowRetirement sets on screens 2 and 3.
const calc::HelpTexts& retirementHelp() {
    // A function-local static, built on the first call only, so the reference handed back stays
    // valid for the rest of the program and every later call shares the one table.
    static const calc::HelpTexts texts = {
        // Data screen
        {1, {
            "The program will calculate the prospective value of your wealth",
            "over your lifetime, after you enter values for all of the",
            "variables in their boxes and then click the Okay button.",
        }},
        // Age table
        {2, {
            "Based on the assumed values that you entered in the boxes, this table shows your projected annual",
            "income, annual spending, and wealth at each age.  Click the Graph button for a graph of these values.  With",
            "the Data button, you can change the assumed values and see how the changes affect your",
            "wealth.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Graph
        {3, {
            "Based on the assumed values that you entered in the boxes, here is a graph of the projected annual",
            "income, annual spending, and wealth at each age.  Click the Table button for the numerical values.  With",
            "the Data button, you can change the assumed values and see how the changes alter your wealth",
            "over time.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
    };
    return texts;
}

}  // namespace planning
