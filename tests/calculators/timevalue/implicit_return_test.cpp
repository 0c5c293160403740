// Implicit Return results: rates checked against bisection on the present
// value computed in the test, the chart state, and the degenerate cash flows
// (a present value equal to the price over a stretch, rates near -100%).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calculators/timevalue/timevalue.h"
#include "app/app.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"
#include "screens/formatting.h"

namespace {

struct CashFlow {
    double time;
    double amount;
};

double pvAt(const std::vector<CashFlow>& flows, double r) {
    double pv = 0;
    for (const CashFlow& f : flows) pv += f.amount / std::pow(1 + r, f.time);
    return pv;
}

// Bisection on PV(r) - price over [a, b], where the sign changes.
double bisect(const std::vector<CashFlow>& flows, double price, double a, double b) {
    double fa = pvAt(flows, a) - price;
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        const double fm = pvAt(flows, m) - price;
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

// A cash flow and price, the rates the sentence shows and their roots
// worked out apart, in percent.
struct RateCase {
    const char* name;
    std::vector<CashFlow> flows;
    double price;
    std::vector<std::string> shown;
    std::vector<double> roots;
};

class ImplicitReturnResults : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        w = &shared::MainWindow();
        graphModule.gN = 20;
        graphModule.gNumBoxes = 41;
        w->gM = 5;
        for (Int64 k = 1; k <= 41; ++k) w->gBoxVal(k) = 0;
    }
    void TearDown() override { resetApplication(); }

    void enter(const std::vector<CashFlow>& flows, double price) {
        for (Int64 k = 1; k <= 41; ++k) w->gBoxVal(k) = 0;
        for (std::size_t j = 0; j < flows.size(); ++j) {
            w->gBoxVal(static_cast<Int64>(j) + 1) = flows[j].time;
            w->gBoxVal(20 + static_cast<Int64>(j) + 1) = flows[j].amount;
        }
        w->gBoxVal(41) = price;
        flows_ = flows;
        price_ = price;
    }

    // The case entered and solved: as many rates as it has roots, each
    // shown as given and within tol(root) of its root. false where the
    // count differs.
    bool expectRates(const RateCase& c, const std::function<double(double)>& tol) {
        enter(c.flows, c.price);
        IRRResults(*w);
        EXPECT_EQ(w->gCheck, -1);
        EXPECT_EQ(w->gK, static_cast<Int64>(c.shown.size()));
        if (w->gCheck != -1 || w->gK != static_cast<Int64>(c.shown.size())) return false;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            const double rate = w->gAlph(static_cast<Int64>(i) + 1);
            EXPECT_EQ(screens::formatNumber(rate, 2), c.shown[i]);
            EXPECT_NEAR(rate, c.roots[i], tol(c.roots[i]));
        }
        return true;
    }

    // Every curve point is the present value at its whole percent.
    void expectCurveIsPresentValue() {
        for (Int64 i = 1; i <= w->gNum; ++i) {
            const double x = graphModule.gXToGraph(i, 1);
            ASSERT_TRUE(std::isfinite(graphModule.gYToGraph(i, 1)));
            EXPECT_NEAR(graphModule.gYToGraph(i, 1), pvAt(flows_, 0.01 * x), 1e-9 * std::fabs(pvAt(flows_, 0.01 * x)) + 1e-12);
        }
    }

    static double twoDecimals(double v) { return std::round(v * 100) / 100; }

    ScopedTestPlatform tp;
    MainWindow* w = nullptr;
    std::vector<CashFlow> flows_;
    double price_ = 0;
};

TEST_F(ImplicitReturnResults, OneRateOfTenPercentWithItsChart) {
    enter({{1, 110}}, 100);
    IRRResults(*w);
    ASSERT_EQ(w->gCheck, -1);
    ASSERT_EQ(w->gK, 1);
    EXPECT_DOUBLE_EQ(twoDecimals(w->gAlph(1)), 10.00);
    EXPECT_NEAR(w->gAlph(1), 100 * bisect(flows_, 100, 0, 1), 1e-12);
    EXPECT_DOUBLE_EQ(w->gPV, 100);

    EXPECT_DOUBLE_EQ(graphModule.gMinPlotX(1), 0);
    EXPECT_DOUBLE_EQ(graphModule.gMaxPlotX(1), 30);
    ASSERT_EQ(w->gNum, 30);
    EXPECT_DOUBLE_EQ(graphModule.gXToGraph(1, 1), 0);
    EXPECT_DOUBLE_EQ(graphModule.gXToGraph(30, 1), 29);
    expectCurveIsPresentValue();
    // Largest value 110 at 0%: steps of 100 up to 200.
    EXPECT_DOUBLE_EQ(graphModule.gMaxPlotY(1), 200);
    EXPECT_DOUBLE_EQ(graphModule.gMinPlotY(1), 0);

    EXPECT_EQ(graphModule.gChartType(1), 2);
    EXPECT_EQ(graphModule.gXAxisLabel(1), "Required Return");
    EXPECT_EQ(graphModule.gYAxisLabel(1), "Present Value");
    EXPECT_EQ(graphModule.gGraphTitle(1), "");
    EXPECT_EQ(graphModule.gXaxis, 40);
    EXPECT_EQ(graphModule.gYaxis, 20);
    EXPECT_EQ(graphModule.gFirstObs, 1);
    EXPECT_EQ(graphModule.gLastObs, 30);
    EXPECT_EQ(graphModule.gXDecimals(1), 0);
    EXPECT_EQ(graphModule.gYDecimals(1), 0);
    EXPECT_EQ(graphModule.gMinorXMarks(1), 0);
    EXPECT_EQ(graphModule.gMinorYMarks(1), 0);
    EXPECT_EQ(graphModule.gMajorXMarks(1), 6);
    EXPECT_EQ(graphModule.gMajorYMarks(1), 2);
}

TEST_F(ImplicitReturnResults, ConstantPresentValueAbovePriceHasNoRate) {
    enter({{0, 100}}, 50);
    IRRResults(*w);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_EQ(w->gK, 0);
    EXPECT_DOUBLE_EQ(graphModule.gMinPlotX(1), 0);
    EXPECT_DOUBLE_EQ(graphModule.gMaxPlotX(1), 50);
    EXPECT_EQ(w->gNum, 50);
    EXPECT_DOUBLE_EQ(graphModule.gMinPlotY(1), 0);
    EXPECT_DOUBLE_EQ(graphModule.gMaxPlotY(1), 100);
}

TEST_F(ImplicitReturnResults, NegativeRateWidensTheAxisDownward) {
    enter({{1, 85}}, 100);
    IRRResults(*w);
    ASSERT_EQ(w->gK, 1);
    EXPECT_DOUBLE_EQ(twoDecimals(w->gAlph(1)), -15.00);
    EXPECT_NEAR(w->gAlph(1), 100 * bisect(flows_, 100, -0.5, 0), 1e-12);
    EXPECT_DOUBLE_EQ(graphModule.gMinPlotX(1), -20);
    EXPECT_EQ(w->gNum, 50);
    EXPECT_DOUBLE_EQ(graphModule.gXToGraph(1, 1), -20);
    expectCurveIsPresentValue();
}

// Each rate listed once, as its root, and only where the value meets the
// price: the count and the text the sentence shows (two decimals), and
// each stored rate against its root, worked out apart (in x = 1 / (1 + r)
// the value is a polynomial; its roots from the quadratic formula, or
// checked with exact rationals, to 20 digits with mpmath).
TEST_F(ImplicitReturnResults, EachRateOnceAndOnlyRoots) {
    const RateCase cases[] = {
        // 100 x^2 - 230 x + 132 = 0: x = 1 / 1.1 and 1 / 1.2.
        {"two textbook rates", {{1, 230}, {2, -132}}, 100, {"10.00", "20.00"}, {10, 20}},
        // 123.2 x^2 - 222 x + 100 = 0: x = 1 / 1.1 and 1 / 1.12. Between
        // them the value stays within 0.0081 of the price, inside 0.0001 x
        // the price, and turns away from it at 11%: no rate there.
        {"two rates with the value near the price between them", {{1, 222}, {2, -123.2}}, 100,
         {"10.00", "12.00"}, {10, 12}},
        // 200 x - 100 x^2 - 100 = -100 (x - 1)^2: the value touches the
        // price at 0% and stays below it on both sides.
        {"a double root", {{1, 200}, {2, -100}}, 100, {"0.00"}, {0}},
        // 136.752 (x - 1/1.1)(x - 1/1.11)(x - 1/1.12), whose coefficients
        // (exact rationals) are these amounts and the price: between the
        // roots the value strays no more than 3e-5 from the price.
        {"three close rates", {{1, 333}, {2, -369.62}, {3, 136.752}}, 100, {"10.00", "11.00", "12.00"}, {10, 11, 12}},
        // 141 x^2 - 238 x + 100 = 0: x = (238 -+ sqrt(244)) / 282. The value
        // at the scan's midpoints 11.25% and 26.75% is already within
        // 0.0001 x the price of it.
        {"two rates near the scan's midpoints", {{1, 238}, {2, -141}}, 100, {"11.19", "26.81"},
         {11.189750324093345606, 26.810249675906654394}},
        // 99.998 today and 0.0022 x: the value less the price is
        // 0.0022 x - 0.002, within 0.01 of 0 at every rate above -81.67%,
        // and 0 only at x = 1 / 1.1.
        {"a flat stretch near the price", {{0, 99.998}, {1, 0.0022}}, 100, {"10.00"}, {10}},
        // 400 x - 400 x^2 peaks at x = 1/2 (100%) at exactly 100: a double
        // root at a price of 100, none above it however near, and two
        // rates below it, 1 / x - 1 for x = (1 -+ sqrt(1 - price / 100)) / 2.
        {"a peak at the price", {{1, 400}, {2, -400}}, 100, {"100.00"}, {100}},
        {"a peak 0.005 below the price", {{1, 400}, {2, -400}}, 100.005, {}, {}},
        {"a peak a hair below the price", {{1, 400}, {2, -400}}, 100.0000001, {}, {}},
        {"a peak 0.005 above the price", {{1, 400}, {2, -400}}, 99.995, {"98.60", "101.42"},
         {98.595716223438076855, 101.42428477661192565}},
        {"a peak a hair above the price", {{1, 400}, {2, -400}}, 99.9999999, {"99.99", "100.01"},
         {99.993675644673338886, 100.00632475532666151}},
        // 453.36 x - 304.27 x^2 peaks at 453.36^2 / (4 x 304.27) = 168.8757.
        {"a peak 0.0043 below the price", {{1, 453.36}, {2, -304.27}}, 168.88, {}, {}},
        // 20 x - 100 x^2 peaks at x = 1/10 (900%) at 1: a double root there.
        {"a double root at 900%", {{1, 20}, {2, -100}}, 1, {"900.00"}, {900}},
        {"a peak at 900% a hair below the price", {{1, 20}, {2, -100}}, 1.0000001, {}, {}},
        // 400 x - x^2 peaks at x = 200 (-99.5%) at 40,000.
        {"a double root at -99.5%", {{1, 400}, {2, -1}}, 40000, {"-99.50"}, {-99.5}},
        {"a peak at -99.5% a hair below the price", {{1, 400}, {2, -1}}, 40000.001, {}, {}},
        // Two rates near 0%, 6.98e-96% and 7.84e-19% (mpmath), which the
        // sentence shows alike: "0.00%" once.
        {"two rates near 0%",
         {{8, 1e-8}, {-99, 12}, {-3e20, -8644}, {23.7, 81234}, {17.2, 58280.62}, {16, 1000}, {4, 29}, {22, -1270},
          {0, 7934}, {1e100, -1.7e308}, {7, -2380}, {14, -12.4}, {12.4, -86}, {19, 3289}, {15, 365}, {27, 541.66}},
         58068, {"0.00"}, {6.9840962368158207056e-96}},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The typed amounts are decimals, not doubles: about 1e-9
        // percentage points of root moves with their rounding.
        expectRates(c, [](double) { return 1e-7; });
    }
}

// Every rate above -100%, far outside the -99% to 500% the scan covers,
// each checked against its closed form: 1 / (1 + r) = price / amount for
// one flow a year out, 1 + r = 6 for 36 at two years for 1, and for 101 x -
// 99 x^2 = 10, x = 10/11 and 1/9. The chart spans the rates found: one
// point a whole percent up to 1,000 percent wide, and past that an even
// step that keeps the points within the 1,000 the arrays hold.
TEST_F(ImplicitReturnResults, EveryRateAboveMinusHundredPercent) {
    const RateCase cases[] = {
        {"a tenfold return", {{1, 10}}, 1, {"900.00"}, {100 * (10.0 / 1 - 1)}},
        {"just past the scan", {{1, 601}}, 100, {"501.00"}, {100 * (601.0 / 100 - 1)}},
        {"a near-total loss", {{1, 0.99}}, 100, {"-99.01"}, {100 * (0.99 / 100 - 1)}},
        {"the scan's edge", {{2, 36}}, 1, {"500.00"}, {500}},
        {"one rate inside the scan and one past it", {{1, 101}, {2, -99}}, 10, {"10.00", "800.00"},
         {100 * (11.0 / 10 - 1), 100 * (9.0 / 1 - 1)}},
        {"near 1e302%", {{1, 1e300}}, 1, {"1.00000000e+302"}, {100 * (1e300 / 1 - 1)}},
        // 1 + r = 1e-20: the rate is a hair above -100%.
        {"a hair above -100%", {{1, 1}}, 1e20, {"-100.00"}, {100 * (1e-20 - 1)}},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!expectRates(c, [](double root) { return 1e-12 * std::max(1.0, std::fabs(root)); })) continue;
        for (Int64 k = 1; k <= w->gK; ++k) {
            EXPECT_GE(w->gAlph(k), graphModule.gMinPlotX(1));
            EXPECT_LE(w->gAlph(k), graphModule.gMaxPlotX(1));
        }
        ASSERT_GT(w->gNum, 1);
        EXPECT_LE(w->gNum, 1000);
        const double first = graphModule.gXToGraph(1, 1);
        const double step = graphModule.gXToGraph(2, 1) - first;
        EXPECT_EQ(step == 1, c.roots.back() < 1000);
        if (step > 1) {
            EXPECT_GE(w->gNum, 500);
        }
        for (Int64 i = 1; i <= w->gNum; ++i) {
            const double x = first + step * static_cast<double>(i - 1);
            EXPECT_NEAR(graphModule.gXToGraph(i, 1), x, 1e-12 * std::fabs(x));
            EXPECT_TRUE(std::isfinite(graphModule.gYToGraph(i, 1)));
        }
        EXPECT_TRUE(std::isfinite(graphModule.gMinPlotY(1)) && std::isfinite(graphModule.gMaxPlotY(1)));
    }
    // 500% exactly, listed once though it ends the scan's last step.
    enter({{2, 36}}, 1);
    IRRResults(*w);
    ASSERT_EQ(w->gK, 1);
    EXPECT_EQ(w->gAlph(1), 500);
}

// A chart wider than 1,000 percent steps over whole stretches of rates, and
// a peak or a trough there would fall between its points: every turning
// point is plotted at its own rate, so the present value between two
// neighbouring points lies between theirs (sampled in the test), and the y
// axis spans it. 10000.1 x - 1000 x^2 in x = 1 / (1 + r) (for 1, rates of
// -90% and 999,900%) peaks at x = 10000.1 / 2000, at 10000.1^2 / 4000 =
// 25,000.5; the same flows negated, for -1, dip to -25,000.5. 30,000 y -
// 10,500,000 y^2 + 1e9 y^3 (y = x / 1000) for 20 turns at y = 2 and 5
// (49,900% and 19,900%), 26 and 12.5, between its rates of 16,155.02%,
// 29,409.98% and 104,135.00% (the cubic's roots, mpmath). The y axis holds
// a price or a value however small beside its step: x - 100,000 x^2 for
// 1e-320 falls to -99,999 (a step of 10,000, doubled to 20,000 for at most
// 8 marks) and reaches above 0.
TEST_F(ImplicitReturnResults, WideChartsPlotEveryTurningPointOnAxesThatHoldIt) {
    struct Turn {
        double ratePercent, value;
    };
    struct Case {
        RateCase rates;
        std::vector<Turn> turns;
        double bottom, top;  // the y axis
    };
    const double peakRate = 100 * (2000 / 10000.1 - 1), peak = 10000.1 * 10000.1 / 4000;
    const Case cases[] = {
        {{"a peak near -80%", {{1, 10000.1}, {2, -1000}}, 1, {"-90.00", "999,900.00"}, {-90, 999900}},
         {{peakRate, peak}}, 0, 30000},
        {{"a trough near -80%", {{1, -10000.1}, {2, 1000}}, -1, {"-90.00", "999,900.00"}, {-90, 999900}},
         {{peakRate, -peak}}, -30000, 0},
        {{"two turns between three rates", {{1, 3e4}, {2, -1.05e7}, {3, 1e9}}, 20,
          {"16,155.02", "29,409.98", "104,135.00"},
          {16155.02226824750124, 29409.97612365498978, 104135.0016080975090}},
         {{19900, 12.5}, {49900, 26}}, 0, 1e9},
        // x - 100,000 x^2 for 1e-320 meets it at x = 1e-5 (9,999,900%; at
        // x = 1e-320 too, past the largest rate), and falls to -99,999 at
        // 0%: the axis reaches above 0 to hold the price.
        {{"a price a hair above 0 over a fall to -99,999", {{1, 1}, {2, -1e5}}, 1e-320, {"9,999,900.00"}, {9999900}},
         {},
         -100000,
         20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rates.name);
        if (!expectRates(c.rates, [](double root) { return 1e-9 * std::fabs(root); })) continue;
        ASSERT_LE(w->gNum, 1000);
        // Each turn once, at its rate, with its value.
        for (const Turn& t : c.turns) {
            Int64 at = 0;
            for (Int64 i = 1; i <= w->gNum; ++i)
                if (std::fabs(graphModule.gXToGraph(i, 1) - t.ratePercent) < 1e-6 * std::fabs(t.ratePercent)) {
                    EXPECT_EQ(at, 0) << t.ratePercent;
                    at = i;
                }
            EXPECT_GT(at, 0) << t.ratePercent;
            if (at > 0) {
                EXPECT_NEAR(graphModule.gYToGraph(at, 1), t.value, 1e-9 * std::fabs(t.value));
            }
        }
        // Between two neighbouring points the value stays within theirs.
        for (Int64 i = 1; i < w->gNum; ++i) {
            const double x0 = graphModule.gXToGraph(i, 1), x1 = graphModule.gXToGraph(i + 1, 1);
            const double y0 = graphModule.gYToGraph(i, 1), y1 = graphModule.gYToGraph(i + 1, 1);
            ASSERT_LT(x0, x1);
            EXPECT_NEAR(y0, pvAt(flows_, 0.01 * x0), 1e-9 * std::fabs(y0) + 1e-12);
            const double slack = 1e-9 * std::max(std::fabs(y0), std::fabs(y1)) + 1e-12;
            for (int k = 1; k < 16; ++k) {
                const double v = pvAt(flows_, 0.01 * (x0 + (x1 - x0) * k / 16));
                EXPECT_GE(v, std::min(y0, y1) - slack) << x0 << " .. " << x1;
                EXPECT_LE(v, std::max(y0, y1) + slack) << x0 << " .. " << x1;
            }
        }
        EXPECT_DOUBLE_EQ(graphModule.gMinPlotY(1), c.bottom);
        EXPECT_DOUBLE_EQ(graphModule.gMaxPlotY(1), c.top);
    }
}

// At a price of 0 a value that turns short of it is no rate, however near:
// 200 x - 100 x^2 less 100.005 (or 100.0000001) today turns at x = 1 (0%),
// that far below 0. Less 100 today it touches 0 there: a double root. A
// crossing needs no turn: 100 x - 110 x^2 = 0 at x = 1 / 1.1.
TEST_F(ImplicitReturnResults, AtAZeroPriceATurnShortOfItIsNoRate) {
    struct Case {
        std::vector<CashFlow> flows;
        std::vector<double> rates;
    };
    const Case cases[] = {
        {{{0, -100.005}, {1, 200}, {2, -100}}, {}},
        {{{0, -100.0000001}, {1, 200}, {2, -100}}, {}},
        {{{0, -100}, {1, 200}, {2, -100}}, {0}},
        {{{1, 100}, {2, -110}}, {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "today " << c.flows[0].amount);
        enter(c.flows, 0);
        IRRResults(*w);
        ASSERT_EQ(w->gK, static_cast<Int64>(c.rates.size()));
        for (std::size_t i = 0; i < c.rates.size(); ++i)
            EXPECT_NEAR(w->gAlph(static_cast<Int64>(i) + 1), c.rates[i], 1e-9);
    }
}

TEST_F(ImplicitReturnResults, AgreesWithBisectionOnAnIrregularCashFlow) {
    // A bond-like flow with fractional times, bought at a discount.
    const std::vector<CashFlow> flows = {{0.5, 35}, {1, 35}, {1.5, 35}, {2, 35}, {2.5, 1035}};
    enter(flows, 950);
    IRRResults(*w);
    ASSERT_EQ(w->gK, 1);
    const double exact = 100 * bisect(flows, 950, 0, 0.5);
    EXPECT_NEAR(w->gAlph(1), exact, 1e-12);
}

TEST_F(ImplicitReturnResults, TwelveRatesAreCountedAndTheFirstTenStored) {
    // Cash flows at times 0..12 whose present value, a polynomial in
    // v = 1/(1+r), vanishes at twelve chosen rates.
    std::vector<double> roots;
    for (int i = 0; i < 12; ++i) roots.push_back(0.0123 + 0.3 * i);
    std::vector<double> coef = {1};  // coefficients of v^0, v^1, ...
    for (double r : roots) {
        const double v = 1 / (1 + r);
        std::vector<double> next(coef.size() + 1, 0);
        for (std::size_t k = 0; k < coef.size(); ++k) {
            next[k + 1] += coef[k];
            next[k] -= v * coef[k];
        }
        coef = next;
    }
    std::vector<CashFlow> flows;
    for (std::size_t t = 0; t < coef.size(); ++t) flows.push_back({static_cast<double>(t), 1e6 * coef[t]});
    enter(flows, 0);
    IRRResults(*w);
    ASSERT_EQ(w->gK, 12);
    // The coefficients, rounded to doubles, move these close-packed roots
    // by up to about 3e-5 percentage points.
    for (Int64 i = 1; i <= 10; ++i) EXPECT_NEAR(w->gAlph(i), 100 * roots[static_cast<std::size_t>(i - 1)], 1e-4);
    // The x axis covers the stored rates only: the tenth is about 271%.
    EXPECT_GE(graphModule.gMaxPlotX(1), 280);
    EXPECT_LE(w->gNum, 1000);
}

TEST_F(ImplicitReturnResults, RejectionLeavesEarlierResultsAlone) {
    enter({{1, 110}}, 100);
    IRRResults(*w);
    ASSERT_EQ(w->gK, 1);
    const double maxY = graphModule.gMaxPlotY(1);
    // Times and a price, but every amount 0.
    enter({{1, 0}, {2, 0}}, 75);
    w->gBoxVal(3) = 4;
    IRRResults(*w);
    EXPECT_EQ(w->gCheck, 21);
    EXPECT_EQ(w->gWarning, "Please choose at least one nonzero value for the cash flow.");
    EXPECT_DOUBLE_EQ(w->gPV, 75);
    EXPECT_EQ(w->gK, 1);
    EXPECT_EQ(w->gNum, 30);
    EXPECT_DOUBLE_EQ(graphModule.gMaxPlotY(1), maxY);
}

TEST_F(ImplicitReturnResults, PresentValueEqualToThePriceEverywhereHasNoUniqueRate) {
    struct Case {
        std::vector<CashFlow> flows;
        double price;
    };
    const Case cases[] = {
        {{{0, 100}}, 100},                       // a single flow now, at its own price
        {{{0, 60}, {0, 40}}, 100},               // flows now that sum to the price
        {{{2, 100}, {2, -100}}, 0},              // flows at one time that cancel
        {{{1, 0.1}, {1, 0.2}, {1, -0.3}}, 0},    // cancel only up to rounding
    };
    for (const Case& c : cases) {
        enter(c.flows, c.price);
        IRRResults(*w);
        EXPECT_EQ(w->gCheck, -1);
        EXPECT_EQ(w->gK, -1);
        // The chart still gets a usable range and a bounded curve.
        EXPECT_DOUBLE_EQ(graphModule.gMinPlotX(1), 0);
        EXPECT_EQ(w->gNum, 50);
        EXPECT_GT(graphModule.gMaxPlotY(1), graphModule.gMinPlotY(1));
        EXPECT_LE(graphModule.gMinPlotY(1), c.price);
        EXPECT_GE(graphModule.gMaxPlotY(1), c.price);
    }
}

TEST_F(ImplicitReturnResults, ZeroCurveAtZeroPriceGetsANonEmptyRange) {
    enter({{3, 7}, {3, -7}}, 0);
    IRRResults(*w);
    EXPECT_DOUBLE_EQ(graphModule.gMinPlotY(1), 0);
    EXPECT_DOUBLE_EQ(graphModule.gMaxPlotY(1), 1);
}

TEST_F(ImplicitReturnResults, YStepOfAHugeRangeIsItsLeadingPowerOfTen) {
    // 1 a year out for a price far above it: one rate, a hair above -100%
    // (1 + r is 1 / the price), y from 0 up to the price. The step is 10 to
    // the (digits of the range - 1).
    struct Case {
        double price, top;
        Int64 intervals;
    };
    const Case cases[] = {
        {999999999999999.0, 1e15, 5},  // 15 digits: step 1e14; 10 steps, so 5 of 2e14
        {1e15, 1e15, 1},               // 16 digits: step 1e15
        {3e16, 3e16, 3},               // 17 digits: step 1e16
        // Just below a power of ten, whose logarithm rounds up to it: 16
        // and 17 digits, steps of 1e15 and 1e16, 10 steps so 5 of twice.
        {9999999999999998.0, 1e16, 5},
        {99999999999999984.0, 1e17, 5},
    };
    for (const Case& c : cases) {
        enter({{1, 1}}, c.price);
        IRRResults(*w);
        ASSERT_EQ(w->gK, 1) << c.price;
        EXPECT_EQ(screens::formatNumber(w->gAlph(1), 2), "-100.00") << c.price;
        EXPECT_NEAR(w->gAlph(1), 100 * (1 / c.price - 1), 1e-13) << c.price;
        EXPECT_DOUBLE_EQ(graphModule.gMinPlotY(1), 0) << c.price;
        EXPECT_DOUBLE_EQ(graphModule.gMaxPlotY(1), c.top) << c.price;
        EXPECT_EQ(graphModule.gMajorYMarks(1), c.intervals) << c.price;
    }
}

TEST_F(ImplicitReturnResults, RateBelowMinusNinetyKeepsTheCurveFinite) {
    // 5 a year from now for 100 today: -95%.
    enter({{1, 5}}, 100);
    IRRResults(*w);
    ASSERT_EQ(w->gK, 1);
    EXPECT_DOUBLE_EQ(twoDecimals(w->gAlph(1)), -95.00);
    EXPECT_DOUBLE_EQ(graphModule.gMinPlotX(1), -100);
    // -100% itself is left out: the curve starts at -99%.
    ASSERT_GT(w->gNum, 0);
    EXPECT_DOUBLE_EQ(graphModule.gXToGraph(1, 1), -99);
    EXPECT_EQ(w->gNum, 129);
    expectCurveIsPresentValue();
    EXPECT_DOUBLE_EQ(graphModule.gMaxPlotY(1), 500);
    EXPECT_TRUE(std::isfinite(graphModule.gMinPlotY(1)));
}

// Cash flows far larger than ten digits keep their whole curve, one point
// for every whole percent of the x range, and a y range in steps of the
// leading power of ten of the largest value: the chart of 1, 1 and 1 at
// times 1, 2 and 3 for 2.5 (9.70%), or of 5 a year out for 100 (-95%),
// at a larger scale. Past about 10^303 every finite value is plotted.
TEST_F(ImplicitReturnResults, LargeCashFlowsKeepTheirWholeCurve) {
    struct Case {
        double scale;
        std::vector<CashFlow> flows;  // amounts in units of scale
        double price;                 // likewise
        double rate;                  // in percent, to two decimals
        double c, d;                  // the curve's x range
        double xEnd;                  // the x axis's end, raised to whole marks
        double top;                   // the y range's top, in units of scale
        Int64 yIntervals;
    };
    const Case cases[] = {
        {1e15, {{1, 1}, {2, 1}, {3, 1}}, 2.5, 9.70, 0, 30, 30, 3, 3},
        {1e100, {{1, 1}, {2, 1}, {3, 1}}, 2.5, 9.70, 0, 30, 30, 3, 3},
        {1e300, {{1, 1}, {2, 1}, {3, 1}}, 2.5, 9.70, 0, 30, 30, 3, 3},
        // The value at 0% is 1.5e308: a whole step of 1e308 past it is not
        // a number, so the axis ends at that value, in two steps.
        {5e307, {{1, 1}, {2, 1}, {3, 1}}, 2.5, 9.70, 0, 30, 30, 3, 2},
        // -100% has no value; from -99% (500 times the scale) on, all.
        {1e15, {{1, 5}}, 100, -95.00, -100, 30, 40, 500, 5},
        {1e300, {{1, 5}}, 100, -95.00, -100, 30, 40, 500, 5},
    };
    for (const Case& k : cases) {
        std::vector<CashFlow> flows = k.flows;
        for (CashFlow& f : flows) f.amount *= k.scale;
        const double price = k.price * k.scale;
        SCOPED_TRACE(testing::Message() << "scale " << k.scale << ", price " << price);
        enter(flows, price);
        IRRResults(*w);
        ASSERT_EQ(w->gCheck, -1);
        ASSERT_EQ(w->gK, 1);
        EXPECT_DOUBLE_EQ(twoDecimals(w->gAlph(1)), k.rate);
        EXPECT_NEAR(w->gAlph(1), 100 * bisect(flows, price, -0.98, 0.5), 1e-12);
        EXPECT_DOUBLE_EQ(graphModule.gMinPlotX(1), k.c);
        EXPECT_DOUBLE_EQ(graphModule.gMaxPlotX(1), k.xEnd);
        const double first = k.c == -100 ? -99 : k.c;
        ASSERT_EQ(w->gNum, static_cast<Int64>(k.d - first));
        for (Int64 i = 1; i <= w->gNum; ++i) EXPECT_DOUBLE_EQ(graphModule.gXToGraph(i, 1), first + static_cast<double>(i - 1));
        expectCurveIsPresentValue();
        EXPECT_DOUBLE_EQ(graphModule.gMinPlotY(1), 0);
        EXPECT_DOUBLE_EQ(graphModule.gMaxPlotY(1), k.top * k.scale);
        EXPECT_EQ(graphModule.gMajorYMarks(1), k.yIntervals);
        EXPECT_EQ(graphModule.gLastObs, w->gNum);
    }
}

// 1.79e308 at one and two years less as much at three, for 1.5e308: the
// present value's partial sums pass the largest double where the value
// does not (1.79e308 at 0%). Both rates (bisected at 40 digits), and a
// curve of every whole percent from -30% to 49%, up to 1.79e308.
TEST_F(ImplicitReturnResults, SumsPastTheLargestDoubleOnTheWayKeepTheCurve) {
    enter({{1, 1.79e308}, {2, 1.79e308}, {3, -1.79e308}}, 1.5e308);
    IRRResults(*w);
    ASSERT_EQ(w->gK, 2);
    EXPECT_DOUBLE_EQ(twoDecimals(w->gAlph(1)), -21.09);
    EXPECT_DOUBLE_EQ(twoDecimals(w->gAlph(2)), 44.84);
    EXPECT_DOUBLE_EQ(graphModule.gMinPlotX(1), -30);
    ASSERT_EQ(w->gNum, 80);
    for (Int64 i = 1; i <= w->gNum; ++i) {
        const double x = graphModule.gXToGraph(i, 1);
        EXPECT_DOUBLE_EQ(x, -31 + static_cast<double>(i));
        // In long double, where the sums stay finite.
        const long double v = 1 / (1 + 0.01L * x);
        EXPECT_NEAR(graphModule.gYToGraph(i, 1), static_cast<double>(1.79e308L * (v + v * v - v * v * v)), 1e293);
    }
    EXPECT_DOUBLE_EQ(graphModule.gMinPlotY(1), 0);
    EXPECT_DOUBLE_EQ(graphModule.gMaxPlotY(1), 1.79e308);
    EXPECT_EQ(graphModule.gMajorYMarks(1), 2);
}

// Amounts and prices of up to ten digits keep the chart they always had:
// present values past 10^15 are left out, those up to it stay, however
// small the flow.
TEST_F(ImplicitReturnResults, TenDigitFlowsKeepTheirPlotLimit) {
    struct Case {
        CashFlow flow;
        double price;
        double firstX;  // the first whole percent plotted
        double top;
    };
    const Case cases[] = {
        // 1 at 8 years for 9,999,999,999 (-94.38%): 1e16 at -99% is left
        // out, 50^8 = 3.90625e13 at -98% is the largest plotted.
        {{8, 1}, 9999999999, -98, 4e13},
        // 0.001 at 8 years for 1,000,000 (-92.50%): 1e13 at -99% stays.
        {{8, 0.001}, 1000000, -99, 1e13},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.price);
        enter({k.flow}, k.price);
        IRRResults(*w);
        ASSERT_EQ(w->gK, 1);
        EXPECT_LT(w->gAlph(1), -90);
        EXPECT_DOUBLE_EQ(graphModule.gMinPlotX(1), -100);
        // Points up to 29%; marks of 20 take the axis to 40.
        EXPECT_DOUBLE_EQ(graphModule.gMaxPlotX(1), 40);
        ASSERT_EQ(w->gNum, static_cast<Int64>(30 - k.firstX));
        EXPECT_DOUBLE_EQ(graphModule.gXToGraph(1, 1), k.firstX);
        expectCurveIsPresentValue();
        EXPECT_DOUBLE_EQ(graphModule.gMaxPlotY(1), k.top);
    }
}

TEST_F(ImplicitReturnResults, UndefinedPointsNearMinusHundredAreLeftOut) {
    // Flows of both signs far out: near -100% their present values overflow
    // and their difference is undefined.
    enter({{1, 1000}, {400, 1}, {401, -1}}, 900);
    IRRResults(*w);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_LE(w->gNum, 1000);
    for (Int64 i = 1; i <= w->gNum; ++i) {
        EXPECT_TRUE(std::isfinite(graphModule.gYToGraph(i, 1)));
        EXPECT_GT(graphModule.gXToGraph(i, 1), -100);
    }
    EXPECT_TRUE(std::isfinite(graphModule.gMinPlotY(1)));
    EXPECT_TRUE(std::isfinite(graphModule.gMaxPlotY(1)));
    EXPECT_GT(graphModule.gMaxPlotY(1), graphModule.gMinPlotY(1));
}

TEST_F(ImplicitReturnResults, EveryRateShownSatisfiesThePrice) {
    // Every rate shown meets the price to within 0.0001 x it.
    const std::vector<std::vector<CashFlow>> flowSets = {
        {{1, -500}, {2, 1150}, {3, -661}},
        {{0.25, 10}, {9, -30}, {20, 45}},
        {{1, 1e9}, {30, -1}},
    };
    for (const auto& flows : flowSets) {
        enter(flows, 1);
        IRRResults(*w);
        ASSERT_EQ(w->gCheck, -1);
        ASSERT_GE(w->gK, 0);
        for (Int64 i = 1; i <= std::min<Int64>(w->gK, 10); ++i)
            EXPECT_LT(std::fabs(pvAt(flows, w->gAlph(i) / 100) - 1), 0.0001);
        EXPECT_LE(w->gNum, 1000);
        EXPECT_GT(graphModule.gMaxPlotX(1), graphModule.gMinPlotX(1));
    }
}

// A price near the largest double, of either sign, or one so far below 0
// that a step of 1 cannot move it, still gets a y range that holds it and
// the curve, with its marks; so does a curve as far above 0 as the price is
// below, a range wider than the largest double. No rate at a price below 0:
// 50 points; above it, one a hair above -100% (1 + r is 1 / the price, past
// the smallest normal double): the points from -99% to 29%.
TEST_F(ImplicitReturnResults, PricesAtTheEndsOfTheDoublesGetAFiniteYRange) {
    struct Case {
        double amount, price;
    };
    for (const Case& c : {Case{1, 1.7976e308}, Case{1, 1.5e308}, Case{1, -1.7976e308}, Case{1e300, -1e300},
                          Case{1.79e308, -1.79e308}}) {
        const double price = c.price;
        enter({{1, c.amount}}, price);
        IRRResults(*w);
        ASSERT_EQ(w->gCheck, -1) << price;
        EXPECT_EQ(w->gK, price > 0 ? 1 : 0) << price;
        if (price > 0) {
            EXPECT_EQ(screens::formatNumber(w->gAlph(1), 2), "-100.00") << price;
        }
        EXPECT_EQ(w->gNum, price > 0 ? 129 : 50) << price;
        const double bottom = graphModule.gMinPlotY(1), top = graphModule.gMaxPlotY(1);
        EXPECT_TRUE(std::isfinite(bottom) && std::isfinite(top)) << price;
        EXPECT_LE(bottom, std::min(price, 0.0)) << price;
        EXPECT_GE(top, std::max(price, 0.0)) << price;
        EXPECT_LT(bottom, top) << price;
        EXPECT_GT(graphModule.gMajorYMarks(1), 0) << price;
        for (Int64 i = 1; i <= w->gNum; ++i) {
            EXPECT_GE(graphModule.gYToGraph(i, 1), bottom);
            EXPECT_LE(graphModule.gYToGraph(i, 1), top);
        }
    }
}

}  // namespace
