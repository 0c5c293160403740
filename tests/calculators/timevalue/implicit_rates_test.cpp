// Implicit rates of dated cash flows, against rates worked out by hand from
// the quadratic formula.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calculators/timevalue/implicit_rates.h"

namespace {

using timevalue::CashFlow;
using timevalue::findImplicitRates;

TEST(ImplicitRates, PresentValueAndSlope) {
    const std::vector<CashFlow> flows = {{110, 1}};
    EXPECT_NEAR(timevalue::presentValue(flows, 0.1), 100, 1e-10);
    // d/dr 110 / (1 + r) = -110 / (1 + r)^2.
    EXPECT_NEAR(timevalue::presentValueSlope(flows, 0.1), -110 / 1.21, 1e-10);
}

TEST(ImplicitRates, OneFlowOneRate) {
    const timevalue::ImplicitRates r = findImplicitRates({{110, 1}}, 100);
    EXPECT_FALSE(r.notUnique);
    ASSERT_EQ(r.ratesPercent.size(), 1u);
    EXPECT_NEAR(r.ratesPercent[0], 10, 1e-3);
}

TEST(ImplicitRates, TwoFlowsSolvedByTheQuadraticFormula) {
    // 60 x + 60 x^2 = 100 with x = 1 / (1 + r).
    const double x = (-1 + std::sqrt(1 + 4 * 100.0 / 60.0)) / 2;
    const double want = 100 * (1 / x - 1);
    const timevalue::ImplicitRates r = findImplicitRates({{60, 1}, {60, 2}}, 100);
    ASSERT_EQ(r.ratesPercent.size(), 1u);
    EXPECT_NEAR(r.ratesPercent[0], want, 1e-3);
}

TEST(ImplicitRates, TwoRatesWhenTheFlowsChangeSignTwice) {
    // 230 / (1 + r) - 132 / (1 + r)^2 = 100: 1 + r is 1.1 or 1.2. The search
    // stops within 0.0001 x the price (0.01) of it; the curve's slope there
    // is about 8 a unit of rate, so the rates are good to about 0.12%.
    const timevalue::ImplicitRates r = findImplicitRates({{230, 1}, {-132, 2}}, 100);
    ASSERT_EQ(r.ratesPercent.size(), 2u);
    EXPECT_NEAR(r.ratesPercent[0], 10, 0.15);
    EXPECT_NEAR(r.ratesPercent[1], 20, 0.15);
    for (double rate : r.ratesPercent)
        EXPECT_NEAR(timevalue::presentValue({{230, 1}, {-132, 2}}, rate / 100), 100, 0.01);
}

TEST(ImplicitRates, NoRateAndNoUniqueRate) {
    // 100 in a year never costs 200 at a rate above -99%... nor below 500%
    // it costs less than 100 / 6.
    EXPECT_TRUE(findImplicitRates({{100, 1}}, 10).ratesPercent.empty());
    // A flow paid today is worth its amount at every rate.
    const timevalue::ImplicitRates flat = findImplicitRates({{100, 0}}, 100);
    EXPECT_TRUE(flat.notUnique);
    EXPECT_TRUE(flat.ratesPercent.empty());
}

}  // namespace
