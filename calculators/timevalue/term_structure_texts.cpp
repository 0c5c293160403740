// Term Structure: the description text of its first screen and the help texts
// of its screens.
#include "calculators/timevalue/timevalue_texts.h"

namespace timevalue {

// The count of cash flows goes unused: the data screen always asks for two bonds in four boxes, so
// the description is the same for every count.
calc::Lines termStructureDescription(Int64) {
    // The 6% of the example is rounded: with annual compounding, 1.05² / 1.04 − 1 = 1.1025 / 1.04
    // − 1 ≈ 6.01%.
    return {
        "This program calculates an implicit forward rate embedded in the term structure of interest",
        "rates.  For example, if the current interest rate on a 1-year zero-coupon bond is 4% and the",
        "current interest rate on a 2-year zero is 5%, then the implicit 1-year rate one year from now",
        "is 6%, in that one will do equally well investing in the current 1-year and 2-year zeros if the",
        "1-year rate one year from now turns out to be 6%.",
        "\rEnter the current maturity and interest rate on any two zeros and the program will",
        "calculate the implied forward rate.",
    };
}

const calc::HelpTexts& termStructureHelp() {
    // Built once, on the first call, and returned by reference afterwards; keys 1 and 2 are the
    // gWindow values of the data and results screens that paintTermStructure draws. The 7% case
    // checks out: 1.04 × 1.07 = 1.1128, more than 1.05² = 1.1025.
    static const calc::HelpTexts texts = {
        // Data screen
        {1, {
            "The program calculates the implicit future value of an interest rate at which the two",
            "zero-coupon bonds that you specify turn out to be equally profitable investments.  If",
            "you believe that the actual future rate will differ from this implicit rate, then",
            "you also believe that one of the two bonds will be more profitable than the other.",
            "\rFor example, with a 4% 1-year rate and a 5% 2-year rate, the implicit 1-year rate one year from now is 6%.  If",
            "that rate turns out to be 7%, then investing for one year at 4% and",
            "for a second year at 7% is more profitable than investing for two years at the 5% 2-year",
            "rate.  If it turns out to be lower than 6%, the 2-year zero is the more profitable one.",
            "\rAfter you enter the maturity and interest rate of the two bonds in their boxes, click the Okay button.",
        }},
        // Results screen
        {2, {
            "Here (in blue) is the implicit future value of an interest rate at which the two zero-coupon",
            "bonds that you specified are equally profitable.  If you believe that the",
            "actual future interest rate will differ from this implicit rate, then you are in effect",
            "betting that one of the two bonds will be more profitable than the other one.",
        }},
    };
    return texts;
}

}  // namespace timevalue
