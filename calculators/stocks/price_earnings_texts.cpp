// Stocks (Price/Earnings): the description text of its first screen and the
// help texts of its screens.
#include "calculators/stocks/stocks_texts.h"
#include "mainwindow/main_window.h"

namespace stocks {

// The cash-flow count argument is unnamed and ignored, so the description is the same four lines
// for any value the caller passes.
calc::Lines priceEarningsDescription(Int64) {
    return {
        "This program calculates the implicit rate of return from stocks (or any other asset) based",
        "on the current dividend yield (or other cash flow) and the current ratio of the price to",
        "earnings (or to dividends, revenue, or another benchmark), and assumptions about the future",
        "growth rates of dividends and the benchmark and the future ratio of price to this benchmark.",
    };
}

const calc::HelpTexts& priceEarningsHelp() {
    // Built once, on the first call, as a function-local static, so the reference returned stays
    // valid for the life of the program; its two entries are keyed by kInputsOnly and
    // kResultsShown from stocks_texts.h.
    static const calc::HelpTexts texts = {
        // Inputs only
        {kInputsOnly, {
            "The program will calculate the implicit rate of return on a stock (or comparable investment)",
            "after you enter values for all of the variables in their boxes and click on the Okay button.",
        }},
        // Results shown
        {kResultsShown, {
            "The figures in blue are the price of the stock (or other asset) at the end of the planning horizon",
            "and the implicit rate of return given by the cash flow and that terminal price, that is,",
            "the interest rate at which the present value of the cash flow and the final price equals",
            "the current price, which is scaled to 100.  If you change any of the assumed values in the boxes",
            "and click the Okay button again, you can see how these changes affect the two answers.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
    };
    return texts;
}

// The results text needs both gType 2 and a negative gCheck; gType 2 with gCheck zero or above,
// and every other gType, fall back to the inputs-only text. stockPEFirstScreen sets gType to 1, so
// a fresh screen starts on the inputs-only help.
Int64 priceEarningsHelpScreen(const MainWindow& w) { return w.gType == 2 && w.gCheck < 0 ? kResultsShown : kInputsOnly; }

}  // namespace stocks
