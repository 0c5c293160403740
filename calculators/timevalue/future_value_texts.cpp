// Present/Future Value: the description text of its first screen and the help
// texts of its screens.
#include "calculators/timevalue/timevalue_texts.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"

namespace timevalue {

// Str writes cashFlows into the second line. futureValueFirstScreen passes writeDescription its
// column count n, clamped to between 1 and 24, so the text follows the window's width. The worked
// example's $117.39 is 1.1^50 rounded to cents.
calc::Lines futureValueDescription(Int64 cashFlows) {
    return {
        "This program calculates the present (or future) value of a cash flow consisting",
        "of up to " + Str(cashFlows) + " payments or receipts made at different times.  (Use the Annuities",
        "or Loan program for a constant cash flow, the Bond program for a constant cash flow",
        "plus a final lump-sum payment, or the Stock program for a growing cash flow).",
        "\rEnter the timing and size of the cash flow in the table; for example, if you",
        "want the future value of $1 (or $1 million) invested today for 50 years at a 10% interest rate,",
        "enter 0 and1 in the table and enter 10 and 50 in the bottom two boxes (the answer is $117.39).",
    };
}

// The three keys follow what paintFutureValue draws: boxes alone, the present value in blue, or
// the present value plus a dated value in blue. futureValueHelpScreen picks among them.
const calc::HelpTexts& futureValueHelp() {
    static const calc::HelpTexts texts = {
        // Inputs only
        {kInputsOnly, {
            "In the top row of boxes, enter the timing of the cash flow, in years from now: positive numbers for",
            "the future and negative numbers for the past (0 is today, and 0.25 is three months from now).  You",
            "do not need to fill all 10 boxes.  In the second row, under each time, enter the amount of",
            "money at that time: positive for money that you receive and negative for payments that you make.",
            "\rNext, enter the interest rate (in percent) used to discount the cash flow, and the date,",
            "in years from now (positive for the future, negative for the past), at which you want",
            "your cash flow valued; enter 0 for the present value.  Then click the Okay button.",
        }},
        // Present value shown
        {kPresentValueShown, {
            "Shown (in blue) is the present value of your specified cash flow.  If you change any of the assumed",
            "values and click the Okay button again, you can see how these changes will affect your answer.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Value at another date shown
        {kDatedValueShown, {
            "The present value of your specified cash flow is shown at the bottom of the window, and its",
            "value at the date that you specified is shown (in blue).  If you change any of your assumed",
            "values and click the Okay button again, you can see how the two answers change.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis, to",
            "see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
    };
    return texts;
}

// Answers are on screen only after an accepted press (flowFutureValue sets gType to 2) and with no
// warning up (gCheck < 0). This is the same test paintFutureValue makes before drawing them.
// Otherwise only the inputs' help applies.
Int64 futureValueHelpScreen(const MainWindow& w) {
    // For example, gType 2, gCheck -1 and gX -5 give kDatedValueShown, matching the blue line
    // "Value of this cash flow 5 years ago".
    if (w.gType != 2 || w.gCheck >= 0) return kInputsOnly;
    // A negative date is a date too: only 0 is the present value alone.
    return w.gX == 0 ? kPresentValueShown : kDatedValueShown;
}

}  // namespace timevalue
