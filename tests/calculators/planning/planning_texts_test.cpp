// The words of the Planning calculators: the description texts of their
// first screens and the help texts of their screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/table.h"
#include "calculators/texts.h"
#include "tests/calculators/texts_checks.h"

namespace {

using namespace textchecks;
using namespace calc;

// Each entry names a calculator and one of its screens, then the shape that screen's help text
// must keep, so rewording or rewrapping a help text means updating its entry here.
TEST(PlanningTexts, HelpTextsHaveTheirLinesParagraphsAndLength) {
    expectHelpShapes({
        {{Accumulating, 1}, 3, {}, 218, false}, {{Accumulating, 2}, 4, {}, 418, true},
        {{Spending, 1}, 3, {}, 218, false},     {{Spending, 2}, 4, {}, 418, true},
        {{TaxRates, 1}, 2, {}, 192, false},     {{TaxRates, 2}, 3, {}, 282, false},
        {{College, 1}, 2, {}, 161, false},      {{College, 2}, 5, {}, 463, true},
        {{Retirement, 1}, 3, {}, 178, false},   {{Retirement, 2}, 5, {}, 486, true},
        {{Retirement, 3}, 5, {}, 493, true},    {{BuyLease, 1}, 3, {}, 164, false},
        {{BuyLease, 2}, 5, {}, 446, true},      {{LoanShop, 1}, 3, {}, 223, false},
        {{LoanShop, 2}, 5, {}, 469, true},
    });
}

TEST(PlanningTexts, QuotedSentencesStandAsTheyAre) {
    // Each sentence is matched word for word against the help of the screen named beside it, so
    // rewording any of them fails here even when the meaning stays the same.
    expectQuotes({
        {{Accumulating, 1}, "Select one of these variables by clicking on its radio button.", true},
        {{Accumulating, 2}, "Here (in blue) is the value of the variable you selected, using the values that you entered in the other boxes.", true},
        {{College, 1}, "The program will determine a monthly saving plan that will pay for college.", true},
        {{College, 2}, "Here (in blue) is the estimated future cost of college and two savings plans that will pay for college.", true},
        {{Retirement, 2}, "Click the Graph button for a graph of these values.", false},
        {{Retirement, 3}, "Click the Table button for the numerical values.", false},
    });
}

TEST(PlanningTexts, SharedPiecesAreWordForWord) {
    // Accumulating and Spending show the same help on both screens, and that help must equal
    // solveForHelp and resultsHelp, so changing only one of the four texts breaks these checks.
    EXPECT_EQ(bare({Accumulating, 1}), bare({Spending, 1}));
    EXPECT_EQ(bare({Accumulating, 1}), solveForHelp());
    EXPECT_EQ(bare({Accumulating, 2}), bare({Spending, 2}));
    EXPECT_EQ(bare({Accumulating, 2}), resultsHelp());
    // Federal Income Taxes never asks for "Okay" on its data screen.
    EXPECT_EQ(joined(bare({TaxRates, 1})).find("Okay"), std::string::npos);
    // The Retirement Planner names the button that leads to the other view and "Data".
    EXPECT_NE(joined(bare({Retirement, 2})).find("Data button"), std::string::npos);
    // The table screen (2) and the chart screen (3) must both mention the Data button.
    EXPECT_NE(joined(bare({Retirement, 3})).find("Data button"), std::string::npos);
}

TEST(PlanningTexts, DescriptionsHaveTheirLinesAndParagraphs) {
    expectDescriptionShapes({
        {Accumulating, 5, {}}, {Spending, 5, {}}, {TaxRates, 2, {}}, {College, 2, {}},
        {Retirement, 6, {}},   {BuyLease, 5, {}}, {LoanShop, 3, {}},
    });
    // Accumulating's second description line is checked exactly, with both spaces after the
    // period, so rewrapping the description fails here as well as in the line counts above.
    EXPECT_EQ(description(Accumulating)[1],
              "from monthly saving (beginning today) that earns a specified rate of return.  You might");
}

}  // namespace
