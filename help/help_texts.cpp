#include "help/help_texts.h"

#include "calculators/table.h"

namespace help {

HelpKey helpKey(Int64 program, Int64 window, Int64 type, double valuationDate) {
    // A negative date is a date too: only 0 is the present value alone.
    if (program == calc::FutureValue) {
        if (type != 2) return {program, kInputsOnly};
        return {program, valuationDate == 0 ? kPresentValueShown : kDatedValueShown};
    }
    if (program == calc::StockPE) return {program, type == 2 ? kResultsShown : kInputsOnly};
    return {program, window};
}

namespace {

// Pieces that several calculators show word for word.
const std::vector<std::string> kSolveFor = {
    "Select one of these variables by clicking on its radio button.  The program",
    "will calculate the value of that variable after you enter values for all",
    "of the other variables in their boxes and then click the Okay button.",
};

const std::vector<std::string> kResults = {
    "Here (in blue) is the value of the variable you selected, using the values that you entered in the other boxes.  With",
    "the Data button, you can go back, change the values in the boxes and then see how these changes",
    "affect the answer.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity",
    "analysis, to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
};

const std::vector<std::string> kStockResults = {
    "Here (in blue) is the value of the variable you selected, calculated from the numerical values that you specified.  With",
    "the Data button, you can change these numerical values and then see how the changes",
    "affect your answer.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity",
    "analysis, to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
};

}  // namespace

const std::vector<HelpEntry>& helpTable() {
    // Source lines are running text: the Help screen flows the lines of a
    // paragraph together and breaks them again to the window's width, so
    // where a line ends here never shows. "\r" opens a paragraph.
    static const std::vector<HelpEntry> table = {
        // Accumulating Wealth, data screen
        {{3, 1}, kSolveFor},
        // Accumulating Wealth, results screen
        {{3, 2}, kResults},
        // Spending Wealth, data screen
        {{4, 1}, kSolveFor},
        // Spending Wealth, results screen
        {{4, 2}, kResults},
        // Federal Income Taxes, data screen
        {{5, 1}, {
            "The program will determine your federal taxes from your filing status and your taxable income, which",
            "is your income net of all adjustments, like mortgage interest and charitable contributions.",
        }},
        // Federal Income Taxes, results screen
        {{5, 2}, {
            "The figures in blue are your taxes, your average tax rate (your taxes divided by your taxable",
            "income), and your marginal tax rate (the tax rate on one more dollar of income).  With the Data",
            "button, you can change your taxable income and filing status, and see how your taxes change.",
        }},
        // College Planner, data screen
        {{6, 1}, {
            "The program will determine a monthly saving plan that will pay for college.  Enter",
            "values for all of the variables in their boxes and then click the Okay button.",
        }},
        // College Planner, results screen
        {{6, 2}, {
            "Here (in blue) is the estimated future cost of college and two savings plans that will pay for college.  These",
            "projections are based on the values you entered in the boxes.  With the Data",
            "button, you can go back, change these values, and see how the changes affect these plans.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Retirement Planner, data screen
        {{7, 1}, {
            "The program will calculate the prospective value of your wealth",
            "over your lifetime, after you enter values for all of the",
            "variables in their boxes and then click the Okay button.",
        }},
        // Retirement Planner, age table
        {{7, 2}, {
            "Based on the assumed values that you entered in the boxes, this table shows your projected annual",
            "income, annual spending, and wealth at each age.  Click the Graph button for a graph of these values.  With",
            "the Data button, you can change the assumed values and see how the changes affect your",
            "wealth.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Retirement Planner, graph
        {{7, 3}, {
            "Based on the assumed values that you entered in the boxes, here is a graph of the projected annual",
            "income, annual spending, and wealth at each age.  Click the Table button for the numerical values.  With",
            "the Data button, you can change the assumed values and see how the changes alter your wealth",
            "over time.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Buy or Lease a Car?, data screen
        {{8, 1}, {
            "The program will calculate the implicit interest rate on",
            "a car lease after you have entered values for all the",
            "variables in their boxes and clicked the Okay button.",
        }},
        // Buy or Lease a Car?, results screen
        {{8, 2}, {
            "Here (in blue) is the implicit interest rate on the lease.  Compare it with the interest rate",
            "on a car loan or with a rate of return you can earn on your savings.  With the Data button,",
            "you can change the assumed values and see how the changes affect the rate.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis, to",
            "see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Loan Shopper, data screen
        {{10, 1}, {
            "The program will calculate the implicit interest rate on a loan, taking into",
            "account the initial fees and any penalty for a prepayment.  After you enter",
            "values for all of the variables in their boxes, click the Okay button.",
        }},
        // Loan Shopper, prepayment table
        {{10, 2}, {
            "Based on the assumed values that you entered in the boxes, this table shows the implicit loan",
            "rate for various assumptions about when you sell the house and pay off the mortgage.  With the",
            "Data button, you can change the assumed values and see how these changes affect the loan rate.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Present/Future Value, inputs only
        {{11, kInputsOnly}, {
            "In the top row of boxes, enter the timing of the cash flow, in years from now: positive numbers for",
            "the future and negative numbers for the past (0 is today, and 0.25 is three months from now).  You",
            "do not need to fill all 10 boxes.  In the second row, under each time, enter the amount of",
            "money at that time: positive for money that you receive and negative for payments that you make.",
            "\rNext, enter the interest rate (in percent) used to discount the cash flow, and the date,",
            "in years from now (positive for the future, negative for the past), at which you want",
            "your cash flow valued; enter 0 for the present value.  Then click the Okay button.",
        }},
        // Present/Future Value, present value shown
        {{11, kPresentValueShown}, {
            "Shown (in blue) is the present value of your specified cash flow.  If you change any of the assumed",
            "values and click the Okay button again, you can see how these changes will affect your answer.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Present/Future Value, value at another date shown
        {{11, kDatedValueShown}, {
            "The present value of your specified cash flow is shown at the bottom of the window, and its",
            "value at the date that you specified is shown (in blue).  If you change any of your assumed",
            "values and click the Okay button again, you can see how the two answers change.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis, to",
            "see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Implicit Return, data screen
        {{12, 1}, {
            "In the first row of each set of boxes, enter the timing of the cash flow, in years from now: positive",
            "numbers for the future and negative numbers for the past (0 means today).  You do not need",
            "to fill all 20 boxes; leave the unused ones empty.  In the second rows, under each time, enter the",
            "amount of money: positive for money that you receive and negative for payments that you make.",
            "\rNext, enter the current price of the cash flow and then click the Okay button.",
        }},
        // Implicit Return, results screen
        {{12, 2}, {
            "In the chart, the blue line shows the present value of the cash flow for a range of required returns, and",
            "the red line shows its current price.  The point where the two lines cross is the implicit (or internal)",
            "rate of return: the required return at which the present value of the cash flow equals its price.  With",
            "the Data button, you can go back, change any of the values, and see how these changes alter the",
            "implicit return.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity",
            "analysis, to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Annuities, data screen
        {{13, 1}, {
            "The program will calculate the present value and the future value of an annuity that pays",
            "either a constant amount each period (example: $1000 a year for 20 years) or an amount that",
            "grows at a constant rate (for example, initially $1000 a year and 5% more each year).  After",
            "you enter values for all of the variables in their boxes, click the Okay button.",
        }},
        // Annuities, results screen
        {{13, 2}, {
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
        // Annuities, annuity table
        {{13, 5}, {
            "The first column shows the payment number: 1 for the first annuity payment, 2 for the second, etc.  The",
            "second column shows the year in which the payment is received, and the third column shows the",
            "cumulative value of these payments, including the interest that they earn once they are reinvested.",
        }},
        // Amortized Loans, data screen
        {{14, 1}, kSolveFor},
        // Amortized Loans, results screen
        {{14, 2}, {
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
        // Amortized Loans, loan table
        {{14, 5}, {
            "The first column shows the payment number: 1 for the first payment, 2 for the second, etc.  The",
            "second column shows the periodic loan payment.  Column 3 is the part of the payment that",
            "pays interest on the unpaid balance, and column 4 the part that repays the principal and so",
            "reduces that balance.  The fifth column shows the unpaid balance left after each payment.",
        }},
        // Bonds, data screen
        {{15, 1}, {
            "Select the bond's yield to maturity or price by clicking on its radio button.  The",
            "program will calculate the value of that variable after you enter values",
            "for all of the other variables in their boxes and then click the Okay button.",
        }},
        // Bonds, results screen
        {{15, 2}, {
            "Here (in blue) is the value of the variable you selected, using the values that you entered in the other boxes.  With",
            "the Data button, you can go back, change the values",
            "in the boxes and then see how these changes affect the answer.  (Unless you are sure",
            "of the values, it is usually a good idea to do a sensitivity analysis, to see if",
            "the answer is reasonably robust or depends critically on certain key assumptions.)",
            "\rThe Reinvest button shows you how the value of the bond and the value of the reinvested",
            "coupons change over time, at the interest rate that you type into the box.",
        }},
        // Bonds, reinvestment table
        {{15, 5}, {
            "The first column shows the coupon number: 1 for the first coupon, 2 for the second, etc.  The second",
            "column shows the cumulative value of the coupons received so far, including the interest that they",
            "earn once they are reinvested, and the third column shows the market value of the bond at the",
            "interest rate that you chose, which declines to its maturation value as the coupons are paid out.",
            "\rThe fourth column shows the total value of the reinvested coupons and the bond (column 2 plus column 3).  The",
            "fifth column is the implicit interest rate R, found by comparing the",
            "total future value to the initial price: ${gName2}*(1 + R)^t = column 4",
        }},
        // Term Structure, data screen
        {{16, 1}, {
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
        // Term Structure, results screen
        {{16, 2}, {
            "Here (in blue) is the implicit future value of an interest rate at which the two zero-coupon",
            "bonds that you specified are equally profitable.  If you believe that the",
            "actual future interest rate will differ from this implicit rate, then you are in effect",
            "betting that one of the two bonds will be more profitable than the other one.",
        }},
        // Stocks (Dividend-Discount), data screen
        {{17, 1}, {
            "To use the model, you need to specify the number of dividends (or other cash payments) per year and the size",
            "of the next dividend.  Then enter one of three combinations of values: the ANNUAL growth rate of dividends",
            "and the ANNUAL required return of shareholders, and the model will find the implied price of the stock; the",
            "current price of the stock and the ANNUAL growth rate of dividends, and it will find the required return;",
            "or the price and the ANNUAL required return, and it will find the growth rate.  Then click the Okay button.",
        }},
        // Stocks (Dividend-Discount), results screen
        {{17, 2}, kStockResults},
        // Stocks (Multi-Stage), setup screen
        {{18, 1}, {
            "The model allows up to 5 stages, in each of which the dividend (or other cash flow) grows at a constant rate.  The",
            "dividends can be paid annually, semi-annually, quarterly",
            "or monthly.  Select the number of stages and the frequency of the dividends with",
            "the radio buttons, and then click the Okay button to go on to the next screen.",
        }},
        // Stocks (Multi-Stage), data screen
        {{18, 2}, {
            "To implement the model, you need to specify these numerical values: the size of next {gName1} dividend",
            "(or other cash payment), the number of {gName2} in each stage and the ANNUAL growth rate",
            "of dividends in each stage.  The final stage lasts for ever.  You decide whether",
            "to give the shareholders' required return and let it find the implied",
            "price, or to give the stock's price and let it find the required return.",
        }},
        // Stocks (Multi-Stage), results screen
        {{18, 3}, kStockResults},
        // Stocks (Price/Earnings), inputs only
        {{19, kInputsOnly}, {
            "The program will calculate the implicit rate of return on a stock (or comparable investment)",
            "after you enter values for all of the variables in their boxes and click on the Okay button.",
        }},
        // Stocks (Price/Earnings), results shown
        {{19, kResultsShown}, {
            "The figures in blue are the price of the stock (or other asset) at the end of the planning horizon",
            "and the implicit rate of return given by the cash flow and that terminal price, that is,",
            "the interest rate at which the present value of the cash flow and the final price equals",
            "the current price, which is scaled to 100.  If you change any of the assumed values in the boxes",
            "and click the Okay button again, you can see how these changes affect the two answers.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Technical Analysis, intro screen
        {{20, 1}, {
            "This program lets you test your ability to spot useful patterns in stock prices.  The",
            "Bull, Bear, Support and Resist buttons show you what a bull, bear, support or resistance",
            "pattern looks like.  When ready, click the Begin button to start the test.",
        }},
        // Technical Analysis, test screen
        {{20, 2}, {
            "Here are two 100-day price charts, scaled so that each price is 50 on day 100.  Predict which",
            "of these two stocks will do better over the next 30 days: click on that stock's chart,",
            "and then click the radio button of the reason that best explains your choice.  Then click the",
            "Okay button, which appears once you have made both choices, to go on to two new stocks.",
        }},
        // Technical Analysis, closing screen
        {{20, 3}, {
            "The prices that you saw were not real: they were randomly generated, to show you that you can find",
            "patterns even in purely random data if you look hard enough.  A professional technical analyst",
            "was once shown price charts that some students had made by flipping coins over and over.  He was",
            "so sure of the patterns that he saw in them that he concluded coin flips must be predictable.",
        }},
        // Mean-Variance Analysis, setup screen
        {{21, 1}, {
            "Type the number of risky assets into the box, and click the yes radio button if there is also a safe asset.  For",
            "the risky assets, you need each asset's mean return, standard",
            "deviation (or variance), and the correlation coefficients (or covariances) among",
            "them.  Select the types of data with the radio buttons and click the Okay button.",
        }},
        // Mean-Variance Analysis, data grid
        {{21, 2}, {
            "After you enter the data needed for mean-variance analysis, click the Okay button.  (Do",
            "not type $ signs, % signs, or commas.)",
        }},
        // Mean-Variance Analysis, portfolio table
        {{21, 3}, {
            "The table gives the means and standard deviations of efficient portfolios of risky assets, and the",
            "combinations of risky assets that form them: the fraction of your wealth in each asset.  The Graph",
            "button gives a graph of the Markowitz frontier of efficient portfolios.  With the Data button, you",
            "can go back, change the values for the assets, and see how these changes affect the efficient portfolios.  (Unless",
            "you are sure of the values, it is usually a good idea to do a sensitivity analysis,",
            "to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
        // Mean-Variance Analysis, frontier chart
        {{21, 4}, {
            "Here is a graph of the Markowitz frontier of efficient portfolios.  Each",
            "portfolio shown on the results screen lies on this frontier.",
        }},
        // Options, data screen
        {{22, 1}, {
            "Select either the standard deviation of the stock's return or the price of a call option by",
            "clicking on its radio button.  The program will compute the value of the variable you selected",
            "after you enter values for all of the other variables and click on the Okay button.",
        }},
        // Options, results screen
        {{22, 2}, {
            "The figures in blue are the value of the variable you selected and the value of a put option, computed from the",
            "values that you entered in the other boxes.  With the Data button, you can go back, change these values, and see",
            "how these changes affect the answers.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity",
            "analysis, to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
        }},
    };
    return table;
}

const std::vector<std::string>* storedHelpLines(HelpKey key) {
    for (const HelpEntry& e : helpTable())
        if (e.key == key) return &e.lines;
    return nullptr;
}

namespace {

// Fills both placeholders in one forward pass, so that an inserted value is
// never read again: a value that looks like a placeholder stays as it is.
std::string filled(const std::string& line, const std::string& name1, const std::string& name2) {
    const std::string slot1 = kName1Slot;
    const std::string slot2 = kName2Slot;
    std::string out;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line.compare(at, slot1.size(), slot1) == 0) {
            out += name1;
            at += slot1.size();
        } else if (line.compare(at, slot2.size(), slot2) == 0) {
            out += name2;
            at += slot2.size();
        } else {
            out += line[at++];
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> helpText(HelpKey key, const std::string& name1, const std::string& name2) {
    const std::vector<std::string>* stored = storedHelpLines(key);
    if (stored == nullptr) return {};
    std::vector<std::string> lines;
    lines.reserve(stored->size());
    for (const std::string& line : *stored) lines.push_back(filled(line, name1, name2));
    return lines;
}

}  // namespace help
