// The words of the stock and option calculators: the description texts of
// their first screens and the help texts of their screens, with the choice
// between Stocks (Price/Earnings)'s texts and the dividend frequency
// inserted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/stocks/stocks_texts.h"
#include "calculators/table.h"
#include "calculators/texts.h"
#include "tests/calculators/texts_checks.h"

namespace {

using namespace textchecks;
using namespace calc;
using stocks::kInputsOnly;
using stocks::kResultsShown;

TEST(StocksTexts, HelpTextsHaveTheirLinesParagraphsAndLength) {
    // Each entry gives a help screen, its line count, its paragraph break positions (empty here),
    // its total length and the trailing flags as they stand.
    expectHelpShapes({
        {{Stocks, 1}, 5, {}, 537, false},
        {{Stocks, 2}, 4, {}, 410, true},
        {{StocksMulti, 1}, 4, {}, 331, false},
        {{StocksMulti, 2}, 5, {}, 399, false, true},
        {{StocksMulti, 3}, 4, {}, 410, true},
        {{StockPE, kInputsOnly}, 2, {}, 185, false},
        {{StockPE, kResultsShown}, 7, {}, 646, true},
        {{Options, 1}, 3, {}, 270, false},
        {{Options, 2}, 4, {}, 448, true},
    });
}

TEST(StocksTexts, SharedPiecesAndCapitals) {
    // Stocks' results screen and StocksMulti's third screen show the same help, which is the
    // shared stockResultsHelp text.
    EXPECT_EQ(bare({Stocks, 2}), bare({StocksMulti, 3}));
    EXPECT_EQ(bare({Stocks, 2}), stockResultsHelp());
    // "ANNUAL" is capitalised in these texts and must stay in that exact spelling for the search
    // to find it.
    EXPECT_NE(joined(bare({Stocks, 1})).find("ANNUAL growth rate"), std::string::npos);
    EXPECT_NE(joined(bare({Stocks, 1})).find("ANNUAL required return"), std::string::npos);
    EXPECT_NE(joined(bare({StocksMulti, 2})).find("ANNUAL growth rate"), std::string::npos);
}

TEST(StocksTexts, PriceEarningsHelpFollowsWhetherResultsAreShown) {
    // The StockPE help screen chosen depends on whether results are shown, not on a fixed screen
    // number.
    expectHelpScreens(StockPE, {{2, 0.0, kResultsShown}, {1, 0.0, kInputsOnly}, {4, 9.0, kInputsOnly}});
}

TEST(StocksTexts, DividendFrequencyIsInserted) {
    struct Case {
        const char* word;
        const char* noun;
    };
    const Case cases[] = {{"annual", "years"}, {"semi-annual", "half-years"}, {"quarterly", "quarters"}, {"monthly", "months"}};
    for (const Case& c : cases) {
        const std::vector<std::string> lines = help::helpText({StocksMulti, 2}, c.word, c.noun);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], std::string("To implement the model, you need to specify these numerical values: the size of next ") +
                                c.word + " dividend");
        EXPECT_EQ(lines[1], std::string("(or other cash payment), the number of ") + c.noun +
                                " in each stage and the ANNUAL growth rate");
    }
    // A value that looks like a placeholder is inserted as it stands.
    const std::string slot = help::kName2Slot;
    // A slot-like value is inserted literally, without being substituted again.
    const std::vector<std::string> lines = help::helpText({StocksMulti, 2}, slot, "quarters");
    EXPECT_NE(lines[0].find("next " + slot + " dividend"), std::string::npos);
}

TEST(StocksTexts, DescriptionsHaveTheirLinesAndParagraphs) {
    // Each calculator's description has a fixed line count and paragraph breaks; Stocks, for
    // example, has 10 lines with breaks at 4 and 6.
    expectDescriptionShapes({{Stocks, 10, {4, 6}}, {StocksMulti, 12, {8}}, {StockPE, 4, {}}, {Options, 6, {}}});
    const auto stocksMulti = description(StocksMulti);
    EXPECT_EQ(stocksMulti[9].substr(stocksMulti[9].size() - 6), " durin");
    EXPECT_EQ(stocksMulti[10].substr(0, 8), "various ");
    EXPECT_EQ(description(Options)[5], "the standard deviation that would justify this price.");
}

}  // namespace
