// Mean-Variance Analysis: the description text of its first screen and the
// help texts of its screens.
#include "calculators/meanvariance/mean_variance_texts.h"

namespace meanvariance {

// The Int64 argument is unnamed and never read, so every call returns the same four lines whatever
// value is passed.
calc::Lines meanVarianceDescription(Int64) {
    // A new Lines value is built on each call, unlike the help table below, which is built only
    // once.
    return {
        "This program finds portfolios that are mean-variance efficient",
        "(maximizing the portfolio expected return, for a specified portfolio",
        "variance), using data on the individual asset returns' means, standard",
        "deviations (or variances), and correlation coefficients (or covariances).",
    };
}

// Help is keyed by screen number: 1 is the setup screen, 2 the data grid, 3 the portfolio table
// and 4 the frontier chart.
const calc::HelpTexts& meanVarianceHelp() {
    // As a function-local static, the table is built on the first call and lives until the program
    // ends. C++11 makes that first initialization thread-safe.
    static const calc::HelpTexts texts = {
        // Setup screen
        {1, {
            "Type the number of risky assets into the box, and click the yes radio button if there is also a safe asset.  For",
            "the risky assets, you need each asset's mean return, standard",
            "deviation (or variance), and the correlation coefficients (or covariances) among",
            "them.  Select the types of data with the radio buttons and click the Okay button.",
        }},
        // Data grid
        {2, {
            "After you enter the data needed for mean-variance analysis, click the Okay button.  (Do",
            "not type $ signs, % signs, or commas.)",
        }},
        // Portfolio table
        {3, {
            "The table gives the means and standard deviations of efficient portfolios of risky assets, and the",
            "combinations of risky assets that form them: the fraction of your wealth in each asset.  The Graph",
            "button gives a graph of the Markowitz frontier of efficient portfolios.  With the Data button, you",
            "can go back, change the values for the assets, and see how these changes affect the efficient portfolios.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Frontier chart
        {4, {
            "Here is a graph of the Markowitz frontier of efficient portfolios.  Each",
            "portfolio shown on the results screen lies on this frontier.",
        }},
    };
    // Returning a const reference hands every caller the same table, which stays valid after the
    // call returns.
    return texts;
}

}  // namespace meanvariance
