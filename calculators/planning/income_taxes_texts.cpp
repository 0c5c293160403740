// Federal Income Taxes: the description text of its first screen and the help
// texts of its screens.
#include "calculators/planning/planning_texts.h"

namespace planning {

calc::Lines taxesDescription(Int64) {
    return {
        "This program calculates your federal income taxes, average tax rate, and marginal",
        "tax rate using the 2021 tax schedule.",
    };
}

const calc::HelpTexts& taxesHelp() {
    static const calc::HelpTexts texts = {
        // Data screen
        {1, {
            "The program will determine your federal taxes from your filing status and your taxable income, which",
            "is your income net of all adjustments, like mortgage interest and charitable contributions.",
        }},
        // Results screen
        {2, {
            "The figures in blue are your taxes, your average tax rate (your taxes divided by your taxable",
            "income), and your marginal tax rate (the tax rate on one more dollar of income).  With the Data",
            "button, you can change your taxable income and filing status, and see how your taxes change.",
        }},
    };
    return texts;
}

}  // namespace planning
