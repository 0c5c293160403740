// Stocks (Multi-Stage): the description text of its first screen and the help
// texts of its screens.
#include "calculators/stocks/stocks_texts.h"

namespace stocks {

// The description is the same whatever Int64 is passed. Each string is one line of the first
// screen's text, and the eighth begins with a carriage return before its parenthetical note.
calc::Lines multiStageDescription(Int64) {
    return {
        "A multi-stage dividend-growth model for valuing stocks assumes that the firm's",
        "dividend grows at a constant rate during each specified stage in the firm's life.  For",
        "example, a three-stage model assumes that dividends grow at one rate during the initial",
        "stage (which begins today), at a second rate during the second stage, and at a third rate",
        "during the final stage.  The constant-dividend-growth model assumes a single growth rate",
        "that persists indefinitely.  This model can be used for other assets, such as real estate, with",
        "a cash flow that increases or decreases at a specified percentage rate over time.",
        "\r(If the company doesn't pay a dividend, you can assume a date for the first dividend, say",
        "10 years from now, and use the dividend-discount model to determine the value F of the stock on that",
        "date, based on assumptions about the size of the initial dividend and its subsequent growth rates durin",
        "various stages. You can then use the present value program to convert the stock's future value F into a",
        "present value; i.e., the amount you would pay today for a stock that will be worth F 10 years from now.)",
    };
}

// Help texts keyed by screen number: 1 is the setup screen, 2 the data screen and 3 the results
// screen, whose lines come from calc::stockResultsHelp. The table is a function-local static, so
// it is built once, on the first call, and lives for the rest of the program. The {gName1} and
// {gName2} placeholders are stored as written, since this function substitutes nothing.
const calc::HelpTexts& multiStageHelp() {
    static const calc::HelpTexts texts = {
        // Setup screen
        {1, {
            "The model allows up to 5 stages, in each of which the dividend (or other cash flow) grows at a constant rate.  The",
            "dividends can be paid annually, semi-annually, quarterly",
            "or monthly.  Select the number of stages and the frequency of the dividends with",
            "the radio buttons, and then click the Okay button to go on to the next screen.",
        }},
        // Data screen
        {2, {
            "To implement the model, you need to specify these numerical values: the size of next {gName1} dividend",
            "(or other cash payment), the number of {gName2} in each stage and the ANNUAL growth rate",
            "of dividends in each stage.  The final stage lasts for ever.  You decide whether",
            "to give the shareholders' required return and let it find the implied",
            "price, or to give the stock's price and let it find the required return.",
        }},
        // Results screen
        {3, calc::stockResultsHelp()},
    };
    // A reference to the one static table is returned, so every caller reads the same texts.
    return texts;
}

}  // namespace stocks
