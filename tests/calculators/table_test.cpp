// The calculator table: which screen codes are calculators.
#include <gtest/gtest.h>

#include <set>

#include "calculators/table.h"

namespace {

TEST(CalculatorTable, OnlyTheCodesOfTheNineteenCalculatorsAreCalculators) {
    struct Case {
        Int64 code;
        bool calculator;
    };
    const Case cases[] = {
        {calc::None, false}, {calc::About, false}, {calc::Help, false},
        {9, false},   // no screen has it
        {23, false},  // past the last calculator
        {-1, false},  {calc::Accumulating, true}, {calc::BuyLease, true},
        {calc::LoanShop, true}, {calc::Technical, true}, {calc::Options, true},
    };
    for (const Case& c : cases) EXPECT_EQ(calc::isCalculator(c.code), c.calculator) << c.code;

    // Over the whole table: exactly the nineteen screens of the Planning and
    // Valuation menus.
    std::set<Int64> found;
    for (const calc::Row& r : calc::table())
        if (calc::isCalculator(r.code)) found.insert(r.code);
    const std::set<Int64> expected = {3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    EXPECT_EQ(found, expected);
}

}  // namespace
