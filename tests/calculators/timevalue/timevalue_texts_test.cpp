// The words of the time-value calculators: the description texts of their
// first screens (with the number of cash flows built into two of them) and
// the help texts of their screens, with the choice among Present/Future
// Value's texts and the bond's price inserted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/table.h"
#include "calculators/texts.h"
#include "calculators/timevalue/timevalue_texts.h"
#include "mainwindow/main_window.h"
#include "screens/formatting.h"
#include "tests/calculators/texts_checks.h"

namespace {

using namespace textchecks;
using namespace calc;
using timevalue::kDatedValueShown;
using timevalue::kInputsOnly;
using timevalue::kPresentValueShown;

// Each row pairs a calculator with a screen number, or for Future Value one of the three text
// choices, with the line count, paragraph breaks and length that expectHelpShapes checks; only the
// Bonds reinvestment screen passes a sixth field.
TEST(TimeValueTexts, HelpTextsHaveTheirLinesParagraphsAndLength) {
    expectHelpShapes({
        {{FutureValue, kInputsOnly}, 7, {5}, 645, false},
        {{FutureValue, kPresentValueShown}, 4, {}, 380, true},
        {{FutureValue, kDatedValueShown}, 5, {}, 449, true},
        {{IRR, 1}, 5, {5}, 465, false},
        {{IRR, 2}, 6, {}, 613, true},
        {{Annuities, 1}, 4, {}, 355, false},
        {{Annuities, 2}, 10, {5, 7}, 855, true},
        {{Annuities, 5}, 3, {}, 297, false},
        {{AmortizedLoans, 1}, 3, {}, 218, false},
        {{AmortizedLoans, 2}, 10, {5, 7}, 909, true},
        {{AmortizedLoans, 5}, 4, {}, 366, false},
        {{Bonds, 1}, 3, {}, 233, false},
        {{Bonds, 2}, 7, {6}, 582, true},
        {{Bonds, 5}, 7, {5}, 635, false, true},
        {{TermStructure, 1}, 9, {5, 9}, 797, false},
        {{TermStructure, 2}, 4, {}, 332, false},
    });
}

TEST(TimeValueTexts, QuotedSentencesStandAsTheyAre) {
    // Whole sentences and parenthesised fragments such as "(Annuities gives slightly different
    // answers" are listed apart by the last field, which expectQuotes interprets.
    expectQuotes({
        {{FutureValue, kPresentValueShown}, "Shown (in blue) is the present value of your specified cash flow.", true},
        {{Annuities, 2}, "Here (in blue) are the present value and future value of the annuity you selected.", true},
        {{Annuities, 2}, "(Amortized Loans gives slightly different answers", false},
        {{Annuities, 5}, "The first column shows the payment number: 1 for the first annuity payment, 2 for the second, etc.", true},
        {{AmortizedLoans, 2}, "Here (in blue) is the value of the variable you selected, using the values you entered in the other boxes.", true},
        {{AmortizedLoans, 2}, "(Annuities gives slightly different answers", false},
        {{AmortizedLoans, 5}, "The first column shows the payment number: 1 for the first payment, 2 for the second, etc.", true},
        {{Bonds, 1}, "Select the bond's yield to maturity or price by clicking on its radio button.", true},
        {{Bonds, 5}, "The first column shows the coupon number: 1 for the first coupon, 2 for the second, etc.", true},
    });
}

TEST(TimeValueTexts, SharedPiecesAreWordForWord) {
    // The first Amortized Loans screen uses the shared solve-for text with nothing added or
    // removed.
    EXPECT_EQ(bare({AmortizedLoans, 1}), solveForHelp());
    // Bonds swaps the first sentence of the solve-for text and keeps the rest.
    const std::string solveFor = joined(solveForHelp());
    const std::string bonds = joined(bare({Bonds, 1}));
    // The comparison strips each differing opening sentence by its length, so both texts must
    // begin with exactly these sentences for the remainders to line up.
    const std::string firstSolve = "Select one of these variables by clicking on its radio button.";
    const std::string firstBonds = "Select the bond's yield to maturity or price by clicking on its radio button.";
    // Any difference after the first sentence, even one space, makes the suffixes unequal.
    EXPECT_EQ(bonds.substr(firstBonds.size()), solveFor.substr(firstSolve.size()));
    // Its results text opens with the words of the shared results text.
    EXPECT_EQ(joined(firstParagraph(bare({Bonds, 2}))), joined(resultsHelp()));
}

TEST(TimeValueTexts, PresentValueHelpFollowsWhatTheScreenShows) {
    // Each row gives the screen, the date and the expected text choice. Only screen 2 with a date
    // of exactly 0.0 shows the present-value text, so a negative date or 1e-10 takes the dated
    // text. Screens other than 2 take the inputs text at any date.
    expectHelpScreens(FutureValue, {
        {2, 0.0, kPresentValueShown},
        {2, 5.0, kDatedValueShown},
        {2, -3.0, kDatedValueShown},  // a past date is not 0
        {2, 1e-10, kDatedValueShown},
        {1, 0.0, kInputsOnly},
        {1, 5.0, kInputsOnly},  // inputs only, whatever the date
        {0, 5.0, kInputsOnly},
        {3, 0.0, kInputsOnly},
    });
    // The two results texts differ from each other and from the inputs text.
    EXPECT_NE(bare({FutureValue, kPresentValueShown}), bare({FutureValue, kDatedValueShown}));
    // The two inequalities keep the choice test meaningful: if two of the texts were equal, a
    // wrong choice between them could still pass.
    EXPECT_NE(bare({FutureValue, kInputsOnly}), bare({FutureValue, kPresentValueShown}));
}

TEST(TimeValueTexts, BondPriceIsInsertedAsFormatted) {
    MainWindow w;
    // The reinvestment table keeps the price formatted with two decimals.
    const std::vector<std::string> lines = help::helpText({Bonds, 5}, "", screens::formatNumber(1000, 2));
    // The price goes into the last of the seven lines.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6], "total future value to the initial price: $1,000.00*(1 + R)^t = column 4");
    // 1234567.891 formatted with two decimals rounds to 1,234,567.89, and the separators show that
    // the inserted price is used exactly as formatted.
    const std::vector<std::string> big = help::helpText({Bonds, 5}, "", screens::formatNumber(1234567.891, 2));
    EXPECT_EQ(big[6], "total future value to the initial price: $1,234,567.89*(1 + R)^t = column 4");
}

TEST(TimeValueTexts, DescriptionsHaveTheirLinesAndParagraphs) {
    // Each row gives a calculator, its description's line count and the lines where paragraphs
    // break.
    expectDescriptionShapes({
        {FutureValue, 7, {5}}, {IRR, 4, {}}, {Annuities, 5, {}},
        {AmortizedLoans, 4, {}}, {Bonds, 4, {}}, {TermStructure, 7, {6}},
    });
}

TEST(TimeValueTexts, DescriptionsCarryTheNumberOfCashFlows) {
    // The count passed in appears in the second line. Trying both a two-digit and a one-digit
    // count shows that the number is not fixed text and that the rest of the line does not shift.
    EXPECT_EQ(description(FutureValue, 10)[1],
              "of up to 10 payments or receipts made at different times.  (Use the Annuities");
    EXPECT_EQ(description(FutureValue, 9)[1],
              "of up to 9 payments or receipts made at different times.  (Use the Annuities");
    EXPECT_EQ(description(IRR, 20)[1],
              "of a cash flow consisting of up to 20 payments or receipts is equal to the current price.  ");
    EXPECT_EQ(description(IRR, 16)[1],
              "of a cash flow consisting of up to 16 payments or receipts is equal to the current price.  ");
}

TEST(TimeValueTexts, OddCharactersOfTheDescriptionsAreKept) {
    // The missing space in "and1" is part of the expected text.
    EXPECT_NE(description(FutureValue, 10)[6].find("enter 0 and1 in the table"), std::string::npos);
    const auto annuities = description(Annuities);
    EXPECT_EQ(annuities[3].substr(annuities[3].size() - 7), ".  (The");
    EXPECT_EQ(annuities[4].substr(0, 10), " Amortized");
}

}  // namespace
