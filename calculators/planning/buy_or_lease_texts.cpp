// Buy or Lease a Car?: the description text of its first screen and the help
// texts of its screens.
#include "calculators/planning/planning_texts.h"

namespace planning {

// The Int64 argument is unused, so every call returns the same five lines, built anew each time.
calc::Lines buyLeaseDescription(Int64) {
    return {
        "This program calculates the implicit interest rate on a car lease, assuming that you pay",
        "for insurance, repairs, maintenance, and other operating expenses, whether you buy or lease.",
        "We also assume that whatever options you have for keeping or disposing of the car at the end",
        "of the lease would also be available if you bought the car.  (If, however, you can sell the car",
        "at a higher price if it is leased, then reduce the final residual payment by this price difference.)",
    };
}

// The help is keyed by screen number: 1 for the data screen and 2 for the results screen. The
// table is a function-local static, built once on the first call. The returned reference therefore
// stays valid after the call, and later calls share the same table.
const calc::HelpTexts& buyLeaseHelp() {
    static const calc::HelpTexts texts = {
        // Data screen
        {1, {
            "The program will calculate the implicit interest rate on",
            "a car lease after you have entered values for all the",
            "variables in their boxes and clicked the Okay button.",
        }},
        // Results screen
        {2, {
            "Here (in blue) is the implicit interest rate on the lease.  Compare it with the interest rate",
            "on a car loan or with a rate of return you can earn on your savings.  With the Data button,",
            "you can change the assumed values and see how the changes affect the rate.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis, to",
            "see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
    };
    return texts;
}

}  // namespace planning
