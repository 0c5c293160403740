/*
 * Picks the introductory text of a calculator screen by its screen code and returns it as a list
 * of source lines. Each line is one piece of prose, not one line on screen: a leading carriage
 * return (kParagraph) opens a new paragraph, and any other line flows on into the paragraph before
 * it. Only the FutureValue and IRR texts depend on the second argument, which puts the number of
 * cash flows into the sentence. A code with no case here gets an empty list.
 */
#include "screens/descriptions.h"

#include "calculators/table.h"
#include "framework/text.h"

namespace screens {

// A fresh vector is built on each call from string literals. cashFlows is read only by the
// FutureValue and IRR cases, where Str(cashFlows) is joined into the middle of a sentence. With
// cashFlows = 10, for example, that line reads "of up to " followed by Str(10) and the rest of the
// literal. The other cases ignore it.
std::vector<std::string> descriptionText(Int64 program, Int64 cashFlows) {
    // A carriage return as the first character starts a new paragraph; the
    // other source lines flow on into the paragraph before them.
    const std::string kParagraph = Chr(13);
    // Each case returns at once, so there is no fall-through between cases. Any code not listed,
    // including the screens that are not calculators, reaches the default.
    switch (program) {
    // Accumulating and Spending both end by asking for a choice and "the other four attributes",
    // so this text must change along with the calculator's choice buttons and boxes.
    case calc::Accumulating:
        return {
            "This program analyzes the accumulation of wealth over a specified horizon resulting",
            "from monthly saving (beginning today) that earns a specified rate of return.  You might",
            "use this program to help you decide how much you need to save in order to buy a house,",
            "pay for your children's college education, or build a retirement nest egg.  Please select the",
            "factor you want calculated, and enter numerical values for the other four attributes:",
        };
    // Same pattern as Accumulating: a solve-for choice plus four entered values, and the closing
    // colon leads into the boxes below the text.
    case calc::Spending:
        return {
            "This program analyzes the use of current wealth that earns a specified rate of return",
            "to finance spending over a specified horizon.  You might use this program to determine",
            "how to spend an inheritance or how much wealth you need to accumulate in order to live",
            "comfortably after retirement.  Please select the factor you want calculated, and enter",
            "numerical values for the other four attributes:",
        };
    // The text names the year of the tax schedule it uses, so it must change whenever the
    // calculator's brackets change.
    case calc::TaxRates:
        return {
            "This program calculates your federal income taxes, average tax rate, and marginal",
            "tax rate using the 2021 tax schedule.",
        };
    // A single paragraph. It states the four-year assumption, which the college calculator's
    // results have to match.
    case calc::College:
        return {
            "This program calculates how much you need to save each month to pay for four years of",
            "college, based on assumptions about the cost of college and the rate of return on your assets.",
        };
    // The worked advice uses real rates, nominal minus inflation: 7% return with 3% inflation
    // gives 4 to enter, and a salary growth equal to inflation gives 0.
    case calc::Retirement:
        return {
            "This program projects your lifetime wealth, based on assumptions about your current",
            "wealth, lifetime income and spending, age, and rate of return on your assets.  If you want the",
            "results to be in terms of today's dollars, enter the growth rates and rates of return as real",
            "values: nominal rates minus the rate of inflation. For example, if you expect the rate of increase",
            "in your after-tax salary and spending to equal the rate of inflation, enter 0 in these boxes.  If you",
            "expect the rate of inflation to be 3% and to earn a 7% rate of return, enter 4 in that box.",
        };
    // A single paragraph. Its assumptions (operating costs paid either way, the same end-of-lease
    // options) frame the implicit rate that the calculator reports.
    case calc::BuyLease:
        return {
            "This program calculates the implicit interest rate on a car lease, assuming that you pay",
            "for insurance, repairs, maintenance, and other operating expenses, whether you buy or lease.",
            "We also assume that whatever options you have for keeping or disposing of the car at the end",
            "of the lease would also be available if you bought the car.  (If, however, you can sell the car",
            "at a higher price if it is leased, then reduce the final residual payment by this price difference.)",
        };
    // A single paragraph describing the loan rate, fees and prepayment timing that the
    // loan-shopping screen asks for.
    case calc::LoanShop:
        return {
            "This program calculates the implicit loan rate (on a mortgage, for example) based on information",
            "about the loan rate, fees, and prepayment penalties, using different possible assumptions about",
            "the timing of the prepayment of the loan before it matures.",
        };
    // Two paragraphs, with kParagraph on the fifth line. The worked example agrees with annual
    // compounding: 1 × 1.1^50 ≈ 117.39. The example has to change if the calculator's compounding
    // or rounding changes.
    case calc::FutureValue:
        return {
            "This program calculates the present (or future) value of a cash flow consisting",
            "of up to " + Str(cashFlows) + " payments or receipts made at different times.  (Use the Annuities",
            "or Loan program for a constant cash flow, the Bond program for a constant cash flow",
            "plus a final lump-sum payment, or the Stock program for a growing cash flow).",
            kParagraph + "Enter the timing and size of the cash flow in the table; for example, if you",
            "want the future value of $1 (or $1 million) invested today for 50 years at a 10% interest rate,",
            "enter 0 and1 in the table and enter 10 and 50 in the bottom two boxes (the answer is $117.39).",
        };
    // Splices the cash-flow count in the same way as FutureValue. The text stays one paragraph
    // because none of its lines begins with kParagraph.
    case calc::IRR:
        return {
            "This program calculates the implicit (or internal) rate of return such that the present value",
            "of a cash flow consisting of up to " + Str(cashFlows) + " payments or receipts is equal to the current price.  ",
            "(Use the Annuities or Loan program for a constant cash flow, the Bond program for a constant",
            "cash flow plus a final lump-sum payment, or the Stock program for a growing cash flow).",
        };
    // One paragraph. Its example contrasts a constant $1,000 a year with $1,000 growing 5% a year,
    // both starting one period from today.
    case calc::Annuities:
        return {
            "This program calculates the present value and future value of an annuity that pays",
            "either a constant amount each period or an amount that grows at a constant rate,",
            "beginning at the end of the current period; for example, beginning one year from today",
            "either $1,000 a year or $1,000 the first year and 5% more each year thereafter.  (The",
            " Amortized Loan program can be used to analyze some other features of constant annuities.)",
        };
    // Says five attributes, one chosen and four entered, so it must change together with the
    // calculator's choice buttons and boxes.
    case calc::AmortizedLoans:
        return {
            "This program calculates the periodic payments and other attributes",
            "of conventional amortized loans (and other constant cash flows).  These",
            "loans have five attributes.  Please select the attribute you want",
            "calculated, and enter numerical values for the other four attributes:",
        };
    // Asks for five entered values beside the chosen price or yield, which means six attributes in
    // all. It must stay in step with the bond screen's boxes.
    case calc::Bonds:
        return {
            "This program calculates either the price or the yield to maturity of",
            "bonds (and other assets that have a constant cash flow plus a single",
            "lump-sum payment at maturity).  Please select the price or yield, whichever",
            "is to be calculated, and enter numerical values for the other five attributes:",
        };
    // The example's forward rate follows from the two zeros: 1.05² / 1.04 − 1 = 1.1025 / 1.04 − 1
    // ≈ 0.060, which is the 6% the text states. The second paragraph, opened by kParagraph, asks
    // for two maturities and rates.
    case calc::TermStructure:
        return {
            "This program calculates an implicit forward rate embedded in the term structure of interest",
            "rates.  For example, if the current interest rate on a 1-year zero-coupon bond is 4% and the",
            "current interest rate on a 2-year zero is 5%, then the implicit 1-year rate one year from now",
            "is 6%, in that one will do equally well investing in the current 1-year and 2-year zeros if the",
            "1-year rate one year from now turns out to be 6%.",
            kParagraph + "Enter the current maturity and interest rate on any two zeros and the program will",
            "calculate the implied forward rate.",
        };
    // Three paragraphs, because kParagraph opens both the fourth and the sixth source lines. The
    // last paragraph points the user to the present value program for a stock that does not yet
    // pay dividends.
    case calc::Stocks:
        return {
            "The constant-dividend-growth model for valuing stocks assumes that the firm's dividend",
            "grows at a constant rate indefinitely.  This model can be used for other assets, such as real",
            "estate, with a cash flow that increases or decreases at a specified percentage rate over time.",
            kParagraph + "By choosing the growth rate, required return, or stock price, you can use the model to",
            "determine the value of this variable that is consistent with the other parameter values.",
            kParagraph + "(If the company doesn't pay dividends, you can assume a date for the first dividend,",
            "say 10 years from now, and use the dividend-discount model to determine the value F of the stock",
            "on that date, based on assumptions about the size of the initial dividend and its subsequent growth",
            "rate. You can then use the present value program to convert the stock's future value F into a present",
            "value; i.e., the amount you would pay today for a stock that will be worth F 10 years from now.)",
        };
    // Two paragraphs: the description of the model, then, from the eighth line, the note on a
    // stock that pays no dividend.
    case calc::StocksMulti:
        return {
            "A multi-stage dividend-growth model for valuing stocks assumes that the firm's",
            "dividend grows at a constant rate during each specified stage in the firm's life.  For",
            "example, a three-stage model assumes that dividends grow at one rate during the initial",
            "stage (which begins today), at a second rate during the second stage, and at a third rate",
            "during the final stage.  The constant-dividend-growth model assumes a single growth rate",
            "that persists indefinitely.  This model can be used for other assets, such as real estate, with",
            "a cash flow that increases or decreases at a specified percentage rate over time.",
            kParagraph + "(If the company doesn't pay a dividend, you can assume a date for the first dividend, say",
            "10 years from now, and use the dividend-discount model to determine the value F of the stock on that",
            "date, based on assumptions about the size of the initial dividend and its subsequent growth rates durin",
            "various stages. You can then use the present value program to convert the stock's future value F into a",
            "present value; i.e., the amount you would pay today for a stock that will be worth F 10 years from now.)",
        };
    // One paragraph naming the inputs of the P/E screen: dividend yield, price ratio, growth rates
    // and future ratio.
    case calc::StockPE:
        return {
            "This program calculates the implicit rate of return from stocks (or any other asset) based",
            "on the current dividend yield (or other cash flow) and the current ratio of the price to",
            "earnings (or to dividends, revenue, or another benchmark), and assumptions about the future",
            "growth rates of dividends and the benchmark and the future ratio of price to this benchmark.",
        };
    // One paragraph. The inputs it names (means, standard deviations, correlations) are the kind
    // of data the calculator registers hold for this screen.
    case calc::MeanVariance:
        return {
            "This program finds portfolios that are mean-variance efficient",
            "(maximizing the portfolio expected return, for a specified portfolio",
            "variance), using data on the individual asset returns' means, standard",
            "deviations (or variances), and correlation coefficients (or covariances).",
        };
    // One paragraph, which also describes the reverse use: entering a price to get the implied
    // volatility.
    case calc::Options:
        return {
            "The Black-Scholes model assumes that investors can continuously maintain a riskless",
            "hedge between stocks and call options.  Because the return on this hedged position",
            "should equal the return on a Treasury bill that matures on the option's expiration",
            "date, the option's value can be derived from the data below.  Alternatively, you can",
            "specify the option's price and determine the implied volatility; that is, the value of",
            "the standard deviation that would justify this price.",
        };
    // An empty list means no description lines at all, so a new calculator code that gets no case
    // here shows no introductory text.
    default:
        return {};
    }
}

}  // namespace screens
