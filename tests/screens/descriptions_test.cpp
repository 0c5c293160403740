// The description texts: the form every calculator's text keeps, and how
// the texts wrap on the first screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/table.h"
#include "tests/screens/calculator_fixture.h"

namespace {

// Every description text the calculator table names: 2 to 12 source lines of
// printable characters, no keyword line, the first line opening the first
// paragraph itself. The rows outside the menus and codes without a row name
// none.
TEST(DescriptionText, EveryCalculatorsTextKeepsTheForm) {
    for (const calc::Row& r : calc::table()) {
        SCOPED_TRACE(r.code);
        if (r.menu == calc::Menu::None) {
            EXPECT_EQ(r.description, nullptr);
            continue;
        }
        if (r.description == nullptr) continue;
        for (Int64 cashFlows : {1, 10, 24}) {
            const std::vector<std::string> text = r.description(cashFlows);
            EXPECT_GE(text.size(), 2u);
            EXPECT_LE(text.size(), 12u);
            ASSERT_FALSE(text.empty());
            EXPECT_NE(text[0].rfind('\r', 0), 0u);
            for (std::size_t i = 0; i < text.size(); ++i) {
                for (const char* keyword : {"LINE", "BLANK", "TABLE1", "TABLE2", "TABLE3", "TABLE4"})
                    EXPECT_NE(text[i], keyword) << "line " << i + 1;
                for (std::size_t j = text[i].rfind('\r', 0) == 0 ? 1 : 0; j < text[i].size(); ++j) {
                    const unsigned char ch = static_cast<unsigned char>(text[i][j]);
                    EXPECT_TRUE(ch >= 32 && ch < 127) << "line " << i + 1 << " char " << j;
                }
            }
        }
    }
    EXPECT_EQ(calc::row(9).description, nullptr);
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
