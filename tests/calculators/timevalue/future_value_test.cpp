// Present/Future Value results: values checked against discounting each flow
// by hand with the textbook formula, and the two rejections in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calculators/timevalue/timevalue.h"
#include "app/app.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

struct CashFlow {
    double time;
    double amount;
};

class FutureValueResults : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        w = &shared::MainWindow();
        graphModule.gN = 10;
        graphModule.gNumBoxes = 22;
        for (Int64 k = 1; k <= 22; ++k) w->gBoxVal(k) = 0;
    }
    void TearDown() override { resetApplication(); }

    // Fills the columns from the left, then the rate and date boxes.
    void enter(const std::vector<CashFlow>& flows, double rate, double date) {
        const Int64 n = graphModule.gN;
        for (std::size_t j = 0; j < flows.size(); ++j) {
            w->gBoxVal(static_cast<Int64>(j) + 1) = flows[j].time;
            w->gBoxVal(n + static_cast<Int64>(j) + 1) = flows[j].amount;
        }
        w->gBoxVal(2 * n + 1) = rate;
        w->gBoxVal(2 * n + 2) = date;
    }

    static double cents(double v) { return std::round(v * 100) / 100; }

    ScopedTestPlatform tp;
    MainWindow* w = nullptr;
};

TEST_F(FutureValueResults, WorkedExamplesToTheCent) {
    struct Case {
        std::vector<CashFlow> flows;
        double rate, date, pv, fv;
    };
    const Case cases[] = {
        // One dollar now, valued 50 years out at 10%.
        {{{0, 1}}, 10, 50, 1.00, 117.39},
        // 100 now, valued five years ago.
        {{{0, 100}}, 10, -5, 100.00, 62.09},
        // A flow two years past is compounded forward to today.
        {{{-2, 100}}, 10, 0, 121.00, 121.00},
    };
    for (const Case& c : cases) {
        enter(c.flows, c.rate, c.date);
        FVresults(*w);
        EXPECT_EQ(w->gCheck, -1);
        EXPECT_DOUBLE_EQ(cents(w->gPV), c.pv);
        EXPECT_DOUBLE_EQ(cents(w->gFV), c.fv);
    }
}

TEST_F(FutureValueResults, AgreesWithDiscountingEachFlow) {
    const std::vector<CashFlow> flows = {{1, -1000}, {2.5, 300}, {0, 50}, {-1.25, 200}, {7, 900}, {7, -20}};
    const double rate = 6.5, date = 3.75;
    enter(flows, rate, date);
    FVresults(*w);
    ASSERT_EQ(w->gCheck, -1);
    double pv = 0;
    for (const CashFlow& f : flows) pv += f.amount / std::pow(1.065, f.time);
    EXPECT_NEAR(w->gPV, pv, 1e-9);
    EXPECT_NEAR(w->gFV, pv * std::pow(1.065, date), 1e-9);
    EXPECT_DOUBLE_EQ(w->gR, rate);
    EXPECT_DOUBLE_EQ(w->gX, date);
    for (std::size_t j = 0; j < flows.size(); ++j) {
        EXPECT_DOUBLE_EQ(w->gAlph(static_cast<Int64>(j) + 1), flows[j].time);
        EXPECT_DOUBLE_EQ(w->gBet(static_cast<Int64>(j) + 1), flows[j].amount);
    }
}

TEST_F(FutureValueResults, ZeroRateSumsTheAmountsAtEveryDate) {
    enter({{1, 10}, {5, 20}, {-3, 30}}, 0, 12);
    FVresults(*w);
    EXPECT_DOUBLE_EQ(w->gPV, 60);
    EXPECT_DOUBLE_EQ(w->gFV, 60);
}

TEST_F(FutureValueResults, EmptyTimeCountsAsNowAndEmptyAmountAsNothing) {
    // Column 3 holds only an amount (time 0); column 5 only a time.
    w->gBoxVal(10 + 3) = 100;
    w->gBoxVal(5) = 4;
    w->gBoxVal(21) = 8;
    FVresults(*w);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_DOUBLE_EQ(w->gPV, 100);
}

TEST_F(FutureValueResults, EmptyColumnWithAnExtremeTimeAddsNothing) {
    // 11^400 overflows; the empty amount beside that time must not turn the
    // present value into an undefined number.
    enter({{0, 100}, {-400, 0}}, 1000, 0);
    FVresults(*w);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_DOUBLE_EQ(w->gPV, 100);
}

TEST_F(FutureValueResults, RejectionsInOrderKeepEarlierAnswers) {
    struct Case {
        std::vector<CashFlow> flows;
        double rate;
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {{{1, 0}, {2, 0}}, 10, 11, "Please choose at least one nonzero value for the cash flow."},
        {{{1, 0}}, -100, 11, "Please choose at least one nonzero value for the cash flow."},
        {{{1, 100}}, -100, 21, "Please choose a required return that is larger than -100%."},
        {{{1, 100}}, -250, 21, "Please choose a required return that is larger than -100%."},
    };
    for (const Case& c : cases) {
        SetUp();
        enter({{0, 5}}, 0, 0);
        FVresults(*w);
        ASSERT_EQ(w->gCheck, -1);
        enter(c.flows, c.rate, 3);
        FVresults(*w);
        EXPECT_EQ(w->gCheck, c.box);
        EXPECT_EQ(w->gWarning, c.message);
        // Answers stay those of the accepted press; the inputs are copied.
        EXPECT_DOUBLE_EQ(w->gPV, 5);
        EXPECT_DOUBLE_EQ(w->gFV, 5);
        EXPECT_DOUBLE_EQ(w->gR, c.rate);
        EXPECT_DOUBLE_EQ(w->gX, 3);
    }
}

// Answers beyond the range of numbers are refused on the box that makes
// them so; the answers of the last accepted press stay.
TEST_F(FutureValueResults, ValueTooLargeToComputeIsRefusedOnItsBox) {
    struct Case {
        const char* what;
        std::vector<CashFlow> flows;
        double rate, date;
        Int64 box;
        const char* message;
    };
    const char* const today = "Please choose a time closer to the present.";
    const char* const atDate = "Please choose a date closer to the cash flows.";
    const Case cases[] = {
        // 1000 x 1.1^10000 in year 10000: beyond 1.8e308.
        {"date 10000 at 10%", {{0, 1000}}, 10, 10000, 22, atDate},
        // 1000 x 1.5^2000 today, for a flow 2000 years ago; the flow of the
        // third column is the larger one.
        {"time -2000 at 50%", {{-2000, 1000}, {1, 5}, {-2100, 1}}, 50, -2000, 3, today},
        // Near -100% a flow 200 years ahead is worth 1e-10^-200 today.
        {"time 200 near -100%", {{200, 1}}, -99.99999999, 0, 1, today},
        // One flow +infinity today and one -infinity: no sum at all.
        {"infinities of both signs", {{-3000, 1}, {-3000, -2}}, 50, 0, 2, today},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        enter({{0, 5}}, 0, 0);
        FVresults(*w);
        ASSERT_EQ(w->gCheck, -1);
        enter(c.flows, c.rate, c.date);
        FVresults(*w);
        EXPECT_EQ(w->gCheck, c.box);
        EXPECT_EQ(w->gWarning, c.message);
        EXPECT_DOUBLE_EQ(w->gPV, 5);
        EXPECT_DOUBLE_EQ(w->gFV, 5);
    }
}

TEST_F(FutureValueResults, FarFlowValuedNearItsOwnTimeIsAnswered) {
    // 1000 in year 10000 at 10%: worth less than the smallest number today
    // ($0.00), and 1000 x 1.1 = 1100 in year 10001.
    enter({{10000, 1000}}, 10, 10001);
    FVresults(*w);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_EQ(w->gPV, 0);
    EXPECT_NEAR(w->gFV, 1100, 1e-9);
}

TEST_F(FutureValueResults, RateJustAboveMinusHundredIsAccepted) {
    enter({{1, 1}}, -99.99, 0);
    FVresults(*w);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_NEAR(w->gPV, 1 / 0.0001, 1e-6);
}

TEST_F(FutureValueResults, NarrowGridSumsOnlyItsColumns) {
    // Nine columns: box 10 is the first amount, 19 the rate, 20 the date.
    graphModule.gN = 9;
    graphModule.gNumBoxes = 20;
    for (Int64 k = 10; k <= 18; ++k) w->gBoxVal(k) = 10;
    w->gBoxVal(19) = 5;
    w->gBoxVal(20) = 0;
    FVresults(*w);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_DOUBLE_EQ(w->gPV, 90);
    // An empty amount row is reported on box 10 with nine columns.
    for (Int64 k = 10; k <= 18; ++k) w->gBoxVal(k) = 0;
    FVresults(*w);
    EXPECT_EQ(w->gCheck, 10);
}

}  // namespace
