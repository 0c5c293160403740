// Annuities: the description text of its first screen and the help texts of
// its screens.
#include "calculators/timevalue/timevalue_texts.h"

namespace timevalue {

// The screen number is ignored. No line starts with "\r", so the five lines, including the last
// one with its leading space, flow together into a single paragraph.
calc::Lines annuitiesDescription(Int64) {
    return {
        "This program calculates the present value and future value of an annuity that pays",
        "either a constant amount each period or an amount that grows at a constant rate,",
        "beginning at the end of the current period; for example, beginning one year from today",
        "either $1,000 a year or $1,000 the first year and 5% more each year thereafter.  (The",
        " Amortized Loan program can be used to analyze some other features of constant annuities.)",
    };
}

// The data screen has its own help instead of the shared solve-for paragraph, because
// annuityResults reads all five boxes and asks for no choice. In the results help, the lines that
// start with "\r" begin the paragraphs on the Table button and on the comparison with Amortized
// Loans. The table help describes the three columns that paintAnnuities draws: payment number,
// year and future value. The texts are built once and the same reference is returned on every
// call.
const calc::HelpTexts& annuitiesHelp() {
    static const calc::HelpTexts texts = {
        // Data screen
        {1, {
            "The program will calculate the present value and the future value of an annuity that pays",
            "either a constant amount each period (example: $1000 a year for 20 years) or an amount that",
            "grows at a constant rate (for example, initially $1000 a year and 5% more each year).  After",
            "you enter values for all of the variables in their boxes, click the Okay button.",
        }},
        // Results screen
        {2, {
            "Here (in blue) are the present value and future value of the annuity you selected.  With the Data button, you",
            "can go back, change the terms of the annuity, such as the amount or the number of the payments, and see how",
            "the changes affect the answers.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity",
            "analysis, to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
            "\rThe Table button shows you exactly how the cumulative value",
            "of the annuity payments grows over time, payment by payment.",
            "\r(Amortized Loans gives slightly different answers, because Annuities takes",
            "an annual effective interest rate, while Amortized Loans takes an annual",
            "percentage rate (APR) that is compounded each period, for example, monthly;",
            "the annual effective rate of such an APR is larger than the APR itself.)",
        }},
        // Annuity table
        {5, {
            "The first column shows the payment number: 1 for the first annuity payment, 2 for the second, etc.  The",
            "second column shows the year in which the payment is received, and the third column shows the",
            "cumulative value of these payments, including the interest that they earn once they are reinvested.",
        }},
    };
    return texts;
}

}  // namespace timevalue
