// Stocks (Dividend-Discount): the description text of its first screen and
// the help texts of its screens.
#include "calculators/stocks/stocks_texts.h"

namespace stocks {

// The Int64 argument is unused, so every call returns the same lines.
calc::Lines dividendDiscountDescription(Int64) {
    return {
        "The constant-dividend-growth model for valuing stocks assumes that the firm's dividend",
        "grows at a constant rate indefinitely.  This model can be used for other assets, such as real",
        "estate, with a cash flow that increases or decreases at a specified percentage rate over time.",
        "\rBy choosing the growth rate, required return, or stock price, you can use the model to",
        "determine the value of this variable that is consistent with the other parameter values.",
        "\r(If the company doesn't pay dividends, you can assume a date for the first dividend,",
        "say 10 years from now, and use the dividend-discount model to determine the value F of the stock",
        "on that date, based on assumptions about the size of the initial dividend and its subsequent growth",
        "rate. You can then use the present value program to convert the stock's future value F into a present",
        "value; i.e., the amount you would pay today for a stock that will be worth F 10 years from now.)",
    };
}

// The table is a function-local static, built on the first call and kept for the rest of the run,
// so the reference handed out never dangles. Screen 1, the data screen, gets its own help; screen
// 2, the results screen, shares stockResultsHelp with the other stock calculators.
const calc::HelpTexts& dividendDiscountHelp() {
    static const calc::HelpTexts texts = {
        // Data screen
        {1, {
            "To use the model, you need to specify the number of dividends (or other cash payments) per year and the size",
            "of the next dividend.  Then enter one of three combinations of values: the ANNUAL growth rate of dividends",
            "and the ANNUAL required return of shareholders, and the model will find the implied price of the stock; the",
            "current price of the stock and the ANNUAL growth rate of dividends, and it will find the required return;",
            "or the price and the ANNUAL required return, and it will find the growth rate.  Then click the Okay button.",
        }},
        // Results screen
        {2, calc::stockResultsHelp()},
    };
    // The same table is returned on every call, so callers should hold the reference rather than
    // copy it.
    return texts;
}

}  // namespace stocks
