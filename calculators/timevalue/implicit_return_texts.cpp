// Implicit Return: the description text of its first screen and the help
// texts of its screens.
#include "calculators/timevalue/timevalue_texts.h"
#include "framework/text.h"

namespace timevalue {

// Builds the first screen's four-line description; only the second line changes, taking the number
// of cash flows the screen offers.
calc::Lines irrDescription(Int64 cashFlows) {
    // Str(cashFlows) is spliced into the second line, so with cashFlows of 16 it reads "of a cash
    // flow consisting of up to 16 payments or receipts is equal to the current price."
    return {
        "This program calculates the implicit (or internal) rate of return such that the present value",
        "of a cash flow consisting of up to " + Str(cashFlows) + " payments or receipts is equal to the current price.  ",
        "(Use the Annuities or Loan program for a constant cash flow, the Bond program for a constant",
        "cash flow plus a final lump-sum payment, or the Stock program for a growing cash flow).",
    };
}

// Returns the help texts keyed by screen number: 1 for the data screen, 2 for the results screen
// with its chart.
const calc::HelpTexts& irrHelp() {
    // A function-local static is built once, on the first call; every later call returns that same
    // object.
    static const calc::HelpTexts texts = {
        // Data screen
        {1, {
            "In the first row of each set of boxes, enter the timing of the cash flow, in years from now: positive",
            "numbers for the future and negative numbers for the past (0 means today).  You do not need",
            "to fill all 20 boxes; leave the unused ones empty.  In the second rows, under each time, enter the",
            "amount of money: positive for money that you receive and negative for payments that you make.",
            "\rNext, enter the current price of the cash flow and then click the Okay button.",
        }},
        // Results screen
        {2, {
            "In the chart, the blue line shows the present value of the cash flow for a range of required returns, and",
            "the red line shows its current price.  The point where the two lines cross is the implicit (or internal)",
            "rate of return: the required return at which the present value of the cash flow equals its price.  With",
            "the Data button, you can go back, change any of the values, and see how these changes alter the",
            "implicit return.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity",
            "analysis, to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
    };
    // The static outlives every call, so callers may keep the returned reference.
    return texts;
}

}  // namespace timevalue
