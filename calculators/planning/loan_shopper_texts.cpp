// Loan Shopper: the description text of its first screen and the help texts
// of its screens.
#include "calculators/planning/planning_texts.h"

namespace planning {

// The unnamed parameter is ignored, so every call returns the same three lines.
calc::Lines loanShopDescription(Int64) {
    return {
        "This program calculates the implicit loan rate (on a mortgage, for example) based on information",
        "about the loan rate, fees, and prepayment penalties, using different possible assumptions about",
        "the timing of the prepayment of the loan before it matures.",
    };
}

// The table is built once, on the first call. Key 1 holds the data screen's help and key 2 the
// prepayment table's, so a screen number not listed has no entry here.
const calc::HelpTexts& loanShopHelp() {
    static const calc::HelpTexts texts = {
        // Data screen
        {1, {
            "The program will calculate the implicit interest rate on a loan, taking into",
            "account the initial fees and any penalty for a prepayment.  After you enter",
            "values for all of the variables in their boxes, click the Okay button.",
        }},
        // Prepayment table
        {2, {
            "Based on the assumed values that you entered in the boxes, this table shows the implicit loan",
            "rate for various assumptions about when you sell the house and pay off the mortgage.  With the",
            "Data button, you can change the assumed values and see how these changes affect the loan rate.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
    };
    // The object is a function-local static, so the reference stays valid after the return and
    // every caller shares the same texts.
    return texts;
}

}  // namespace planning
