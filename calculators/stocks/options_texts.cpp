// Options: the description text of its first screen and the help texts of its
// screens.
#include "calculators/stocks/stocks_texts.h"

namespace stocks {

// The description is the same whatever Int64 is passed. Its six lines explain both uses of the
// data screen: valuing the call, or finding the implied volatility.
calc::Lines optionsDescription(Int64) {
    return {
        "The Black-Scholes model assumes that investors can continuously maintain a riskless",
        "hedge between stocks and call options.  Because the return on this hedged position",
        "should equal the return on a Treasury bill that matures on the option's expiration",
        "date, the option's value can be derived from the data below.  Alternatively, you can",
        "specify the option's price and determine the implied volatility; that is, the value of",
        "the standard deviation that would justify this price.",
    };
}

// Help texts keyed by screen number, 1 for data and 2 for results, the two gWindow values the
// Options flow uses. The table is a function-local static, built once on the first call and kept
// for the program's life.
const calc::HelpTexts& optionsHelp() {
    static const calc::HelpTexts texts = {
        // Data screen
        {1, {
            "Select either the standard deviation of the stock's return or the price of a call option by",
            "clicking on its radio button.  The program will compute the value of the variable you selected",
            "after you enter values for all of the other variables and click on the Okay button.",
        }},
        // Results screen
        {2, {
            "The figures in blue are the value of the variable you selected and the value of a put option, computed from the",
            "values that you entered in the other boxes.  With the Data button, you can go back, change these values, and see",
            "how these changes affect the answers.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity",
            "analysis, to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
    };
    // A reference to the one static table is returned, so callers share it.
    return texts;
}

}  // namespace stocks
