// Amortized Loans: the description text of its first screen and the help
// texts of its screens.
#include "calculators/timevalue/timevalue_texts.h"

namespace timevalue {

// The screen number is ignored. No line starts with "\r", so the four lines flow together into one
// paragraph.
calc::Lines amortizedDescription(Int64) {
    return {
        "This program calculates the periodic payments and other attributes",
        "of conventional amortized loans (and other constant cash flows).  These",
        "loans have five attributes.  Please select the attribute you want",
        "calculated, and enter numerical values for the other four attributes:",
    };
}

// The texts are built once, on the first call, and the reference returned stays valid afterwards.
// The data screen reuses the shared solve-for paragraph. In the results help, the two lines that
// start with "\r" make it three paragraphs: the answer, the Table button, and the comparison with
// Annuities. Screens 1, 2 and 5 are the ones paintAmortized draws.
const calc::HelpTexts& amortizedHelp() {
    static const calc::HelpTexts texts = {
        // Data screen
        {1, calc::solveForHelp()},
        // Results screen
        {2, {
            "Here (in blue) is the value of the variable you selected, using the values you entered in the other boxes.  With",
            "the Data button, you can go back, change the values in the boxes and then see how these changes",
            "affect the answer.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity",
            "analysis, to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
            "\rThe Table button shows you exactly how the periodic loan payments pay the interest that is due on",
            "the outstanding balance of the loan and gradually reduce that balance to 0, payment by payment.",
            "\r(Annuities gives slightly different answers, because it takes an annual effective",
            "interest rate, while this program, Amortized Loans, takes an annual",
            "percentage rate (APR) that is compounded each period, for example, monthly;",
            "the annual effective rate of such an APR is greater than the APR itself.)",
        }},
        // Loan table
        {5, {
            "The first column shows the payment number: 1 for the first payment, 2 for the second, etc.  The",
            "second column shows the periodic loan payment.  Column 3 is the part of the payment that",
            "pays interest on the unpaid balance, and column 4 the part that repays the principal and so",
            "reduces that balance.  The fifth column shows the unpaid balance left after each payment.",
        }},
    };
    return texts;
}

}  // namespace timevalue
