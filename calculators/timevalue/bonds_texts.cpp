// Bonds: the description text of its first screen and the help texts of its
// screens.
#include "calculators/timevalue/timevalue_texts.h"

namespace timevalue {

// Returns the four lines of the Bonds data screen's description. The Int64 argument is unnamed and
// unused, so the text is the same whatever is passed. futureValueDescription, by contrast, writes
// its count into the text.
calc::Lines bondsDescription(Int64) {
    return {
        "This program calculates either the price or the yield to maturity of",
        "bonds (and other assets that have a constant cash flow plus a single",
        "lump-sum payment at maturity).  Please select the price or yield, whichever",
        "is to be calculated, and enter numerical values for the other five attributes:",
    };
}

// The help texts are keyed by the screen numbers that flowBonds moves gWindow through: 1 for data,
// 2 for results, 5 for the reinvestment table. No screen 3 or 4 has text. The ${gName2} in screen
// 5's last line names the field that flowBonds fills with the bond's price, formatted to two
// decimals, just before it opens that table.
const calc::HelpTexts& bondsHelp() {
    static const calc::HelpTexts texts = {
        // Data screen
        {1, {
            "Select the bond's yield to maturity or price by clicking on its radio button.  The",
            "program will calculate the value of that variable after you enter values",
            "for all of the other variables in their boxes and then click the Okay button.",
        }},
        // Results screen
        {2, {
            "Here (in blue) is the value of the variable you selected, using the values that you entered in the other boxes.  With",
            "the Data button, you can go back, change the values",
            "in the boxes and then see how these changes affect the answer.  (Unless you are sure",
            "of the values, it is usually a good idea to do a sensitivity analysis, to see if",
            "the answer is reasonably robust or depends critically on certain key assumptions.)",
            "\rThe Reinvest button shows you how the value of the bond and the value of the reinvested",
            "coupons change over time, at the interest rate that you type into the box.",
        }},
        // Reinvestment table
        {5, {
            "The first column shows the coupon number: 1 for the first coupon, 2 for the second, etc.  The second",
            "column shows the cumulative value of the coupons received so far, including the interest that they",
            "earn once they are reinvested, and the third column shows the market value of the bond at the",
            "interest rate that you chose, which declines to its maturation value as the coupons are paid out.",
            "\rThe fourth column shows the total value of the reinvested coupons and the bond (column 2 plus column 3).  The",
            "fifth column is the implicit interest rate R, found by comparing the",
            "total future value to the initial price: ${gName2}*(1 + R)^t = column 4",
        }},
    };
    // The table is a function-local static, built on the first call and kept for the rest of the
    // run, so callers may hold the returned reference.
    return texts;
}

}  // namespace timevalue
