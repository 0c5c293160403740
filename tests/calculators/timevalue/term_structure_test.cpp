// Term Structure results: the forward rate against the textbook formula
// (1 + f)^(t2 - t1) = (1 + r2)^t2 / (1 + r1)^t1, and the checks in order.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/timevalue/timevalue.h"
#include "app/app.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

// Calls TermStructureResults directly on the shared main window with values placed straight into
// the boxes, so the screen and its text parsing are left out; the application is reset in both
// SetUp and TearDown so no state carries over between tests.
class TermStructureResults : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        w = &shared::MainWindow();
    }
    void TearDown() override { resetApplication(); }

    void enter(double t1, double r1, double t2, double r2) {
        w->gBoxVal(1) = t1;
        w->gBoxVal(2) = r1;
        w->gBoxVal(3) = t2;
        w->gBoxVal(4) = r2;
    }

    // Forward rate in percent between the shorter and the longer maturity.
    static double forward(double t1, double r1, double t2, double r2) {
        // Orders the pair so that t1 is the shorter maturity; the formula is the same either way,
        // which is why the swapped example gives the same 6.01.
        if (t1 > t2) {
            std::swap(t1, t2);
            std::swap(r1, r2);
        }
        // Takes the (t2 - t1)-th root of the growth from t1 to t2. Example: 1 year at 4% and 2
        // years at 5% gives 1.1025 / 1.04 = 1.0600962, or 6.01%.
        return 100 * (std::pow(std::pow(1 + r2 / 100, t2) / std::pow(1 + r1 / 100, t1), 1 / (t2 - t1)) - 1);
    }

    ScopedTestPlatform tp;
    MainWindow* w = nullptr;
};

TEST_F(TermStructureResults, ForwardRatesOfTheExamples) {
    struct Case {
        double t1, r1, t2, r2;
        double shown, length, start;
    };
    const Case cases[] = {
        {2, 5, 1, 4, 6.01, 1, 1},
        {1, 4, 2, 5, 6.01, 1, 1},  // the same zeros in the other order
        {0.5, 3, 2.25, 4, 4.29, 1.75, 0.5},
        {1, 4, 3, 4, 4.00, 2, 1},  // equal rates: the forward rate is that rate
        {10, 7.5, 30, 6.25, 5.63, 20, 10},
    };
    for (const Case& c : cases) {
        enter(c.t1, c.r1, c.t2, c.r2);
        ::TermStructureResults(*w);
        // gMean(7) holds the forward rate, gMean(5) the length of the forward zero, gMean(6) its
        // start, and gMean(1) to gMean(4) echo the inputs as they were entered, not reordered.
        ASSERT_EQ(w->gCheck, -1);
        EXPECT_NEAR(w->gMean(7), forward(c.t1, c.r1, c.t2, c.r2), 1e-9);
        // Rounding to hundredths of a percent must give the shown figure; for 10 years at 7.5% and
        // 30 years at 6.25%, that is 5.63 over a 20-year zero starting in year 10.
        EXPECT_DOUBLE_EQ(std::round(w->gMean(7) * 100) / 100, c.shown);
        EXPECT_DOUBLE_EQ(w->gMean(5), c.length);
        EXPECT_DOUBLE_EQ(w->gMean(6), c.start);
        EXPECT_DOUBLE_EQ(w->gMean(1), c.t1);
        EXPECT_DOUBLE_EQ(w->gMean(2), c.r1);
        EXPECT_DOUBLE_EQ(w->gMean(3), c.t2);
        EXPECT_DOUBLE_EQ(w->gMean(4), c.r2);
    }
}

TEST_F(TermStructureResults, ChecksInTheirOrder) {
    const char* zero = "The number of years until maturity cannot be zero.";
    const char* negative = "The number of years until maturity cannot be negative.";
    const char* rate = "Please choose an interest rate that is larger than -100%.";
    const char* equal = "The two bonds must have different maturities.";
    struct Case {
        double t1, r1, t2, r2;
        Int64 box;
        const char* message;
    };
    // The boxes are checked from 1 to 4, maturity and then rate, and equal maturities only after
    // that: {2, 5, 2, -100} fails on the rate in box 4 before equality is considered.
    const Case cases[] = {
        {0, 0, 0, 0, 1, zero},          // all boxes empty
        {0, 5, -3, 4, 1, zero},         // only the first failure counts
        {-1, -200, 2, 4, 1, negative},
        {1, -100, 2, 4, 2, rate},
        {1, -150, 0, 4, 2, rate},
        {1, 5, 0, -100, 3, zero},
        {1, 5, -2, -100, 3, negative},
        {1, 5, 2, -100, 4, rate},
        {2, 5, 2, -100, 4, rate},
        {2, 5, 2, 6, 3, equal},
    };
    for (const Case& c : cases) {
        // A rejection leaves the last accepted answers in place.
        enter(1, 4, 2, 5);
        ::TermStructureResults(*w);
        ASSERT_EQ(w->gCheck, -1);
        const double before = w->gMean(7);
        enter(c.t1, c.r1, c.t2, c.r2);
        ::TermStructureResults(*w);
        // On refusal the forward rate and its length keep the earlier accepted answer, while
        // gMean(3) takes the newly entered second maturity.
        EXPECT_EQ(w->gCheck, c.box) << c.t1 << " " << c.r1 << " " << c.t2 << " " << c.r2;
        EXPECT_EQ(w->gWarning, c.message);
        EXPECT_DOUBLE_EQ(w->gMean(7), before);
        EXPECT_DOUBLE_EQ(w->gMean(5), 1);
        EXPECT_DOUBLE_EQ(w->gMean(3), c.t2);
    }
}

TEST_F(TermStructureResults, ForwardRateBeyondTheRangeOfNumbersIsRefusedOnTheSecondMaturity) {
    enter(1, 4, 2, 5);
    ::TermStructureResults(*w);
    ASSERT_EQ(w->gCheck, -1);
    const double before = w->gMean(7);
    // Maturities 1e-7 apart raise the yearly growth to the power 1e7, which is beyond the doubles;
    // the refusal falls on box 3 with its own message, and the earlier rate stays.
    enter(1, 1, 1.0000001, 99999999);
    ::TermStructureResults(*w);
    EXPECT_EQ(w->gCheck, 3);
    EXPECT_EQ(w->gWarning, "Please choose maturities further apart.");
    EXPECT_DOUBLE_EQ(w->gMean(7), before);
}

TEST_F(TermStructureResults, LongMaturityAtAHighRateIsAnswered) {
    // The 9999-year zero at 9999% of the issue: 10,003.61% (worked to 60
    // digits in the arithmetic's own test), not an overflow.
    enter(1, 5, 9999, 9999);
    ::TermStructureResults(*w);
    ASSERT_EQ(w->gCheck, -1);
    EXPECT_NEAR(w->gMean(7), 10003.6134129, 1e-6);
}

TEST_F(TermStructureResults, RateJustAboveMinusHundredIsAccepted) {
    // With both rates at -99.99%, the forward rate equals that same rate, as it does for any two
    // equal rates.
    enter(1, -99.99, 2, -99.99);
    ::TermStructureResults(*w);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_NEAR(w->gMean(7), -99.99, 1e-6);
}

}  // namespace
