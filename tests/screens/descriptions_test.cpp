// The description texts: their source lines, paragraphs and built lines,
// and how they wrap on the first screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/descriptions.h"
#include "tests/screens/calculator_fixture.h"

namespace {

const std::string kCR = "\r";

struct TextCase {
    Int64 code;
    std::size_t lines;
    std::vector<std::size_t> paragraphs;  // 1-based source lines opening a paragraph
};

TEST(DescriptionText, LinesAndParagraphsOfEveryCalculator) {
    const TextCase cases[] = {
        {3, 5, {}},  {4, 5, {}},      {5, 2, {}},       {6, 2, {}},     {7, 6, {}},  {8, 5, {}},  {10, 3, {}},
        {11, 7, {5}}, {12, 4, {}},    {13, 5, {}},      {14, 4, {}},    {15, 4, {}}, {16, 7, {6}}, {17, 10, {4, 6}},
        {18, 12, {8}}, {19, 4, {}},   {21, 4, {}},      {22, 6, {}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.code);
        const std::vector<std::string> text = screens::descriptionText(c.code, 10);
        ASSERT_EQ(text.size(), c.lines);
        for (std::size_t i = 0; i < text.size(); ++i) {
            bool opens = false;
            for (std::size_t p : c.paragraphs) opens = opens || p == i + 1;
            EXPECT_EQ(text[i].rfind(kCR, 0) == 0, opens) << "line " << i + 1;
            for (std::size_t j = opens ? 1 : 0; j < text[i].size(); ++j) {
                const unsigned char ch = static_cast<unsigned char>(text[i][j]);
                EXPECT_TRUE(ch >= 32 && ch < 127) << "line " << i + 1 << " char " << j;
            }
        }
    }
    EXPECT_TRUE(screens::descriptionText(20).empty());
    EXPECT_TRUE(screens::descriptionText(9).empty());
}

TEST(DescriptionText, BuiltLinesCarryTheNumberOfCashFlows) {
    EXPECT_EQ(screens::descriptionText(11, 10)[1],
              "of up to 10 payments or receipts made at different times.  (Use the Annuities");
    EXPECT_EQ(screens::descriptionText(11, 9)[1],
              "of up to 9 payments or receipts made at different times.  (Use the Annuities");
    EXPECT_EQ(screens::descriptionText(12, 20)[1],
              "of a cash flow consisting of up to 20 payments or receipts is equal to the current price.  ");
    EXPECT_EQ(screens::descriptionText(12, 16)[1],
              "of a cash flow consisting of up to 16 payments or receipts is equal to the current price.  ");
}

TEST(DescriptionText, OddCharactersAreKept) {
    EXPECT_NE(screens::descriptionText(11, 10)[6].find("enter 0 and1 in the table"), std::string::npos);
    const auto stocksMulti = screens::descriptionText(18);
    EXPECT_EQ(stocksMulti[9].substr(stocksMulti[9].size() - 6), " durin");
    EXPECT_EQ(stocksMulti[10].substr(0, 8), "various ");
    const auto annuities = screens::descriptionText(13);
    EXPECT_EQ(annuities[3].substr(annuities[3].size() - 7), ".  (The");
    EXPECT_EQ(annuities[4].substr(0, 10), " Amortized");
    EXPECT_EQ(screens::descriptionText(3)[1],
              "from monthly saving (beginning today) that earns a specified rate of return.  You might");
    EXPECT_EQ(screens::descriptionText(22)[5], "the standard deviation that would justify this price.");
}

using DescriptionLayoutTest = CalculatorTest;

struct LayoutCase {
    const char* item;
    Int64 at640, at600;  // wrapped lines (see start_program_test.cpp for the metric)
};

TEST_F(DescriptionLayoutTest, TextsWrapIntoTheExpectedLines) {
    const LayoutCase cases[] = {
        {"Accumulating", 5, 5}, {"Spending", 5, 5},  {"TaxRates", 2, 2},      {"College", 2, 3},
        {"Retirement", 6, 7},   {"BuyLease", 5, 6},  {"LoanShop", 3, 3},      {"FutureValue", 7, 7},
        {"IRR", 4, 4},          {"Annuities", 5, 5}, {"AmortizedLoans", 3, 3}, {"Bonds", 3, 4},
        {"TermStructure", 7, 7}, {"Stocks", 10, 12}, {"StockPE", 4, 4},       {"MeanVariance", 3, 4},
        {"Options", 5, 6},
    };
    for (Int64 width : {640, 600}) {
        w().setWidth(width);
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(std::string(c.item) + " at " + std::to_string(width));
            choose(c.item);
            const Int64 expected = width == 640 ? c.at640 : c.at600;
            EXPECT_EQ(w().gFirst(1), 1);
            EXPECT_EQ(w().gLast(1), expected);
            for (Int64 i = 1; i <= expected; ++i) {
                EXPECT_EQ(w().gY(i), 32 + 20 * (i - 1));
                EXPECT_EQ(w().gRight(i), width - 20);
                EXPECT_EQ(w().gJustify(i), 0);
            }
        }
    }
}

TEST_F(DescriptionLayoutTest, ParagraphsStartIndented) {
    choose("Stocks");
    std::vector<Int64> indented;
    for (Int64 i = 1; i <= w().gLast(1); ++i) {
        if (w().gLeft(i) == 40) indented.push_back(i);
        else EXPECT_EQ(w().gLeft(i), 20) << i;
    }
    // Three paragraphs: the second and third start on an indented line.
    EXPECT_EQ(indented.size(), 2u);
    EXPECT_EQ(w().gMsg(indented[0]).substr(0, 12), "By choosing ");
    EXPECT_EQ(w().gMsg(indented[1]).substr(0, 16), "(If the company ");
}

}  // namespace
