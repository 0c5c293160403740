// Annuity results: present value, future value and duration against the
// closed forms of a growing annuity, and the rejections in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculators/timevalue/timevalue.h"
#include "app/app.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"
#include "screens/formatting.h"

namespace {

class AnnuityResults : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        w = &shared::MainWindow();
    }
    void TearDown() override { resetApplication(); }

    void enter(double payment, double growth, double perYear, double count, double rate) {
        const double v[5] = {payment, growth, perYear, count, rate};
        for (Int64 k = 1; k <= 5; ++k) {
            w->gBoxVal(k) = v[k - 1];
            w->gBoxEntry(k) = 1;
        }
        annuityResults(*w);
    }

    ScopedTestPlatform tp;
    MainWindow* w = nullptr;
};

// The textbook values: per-period rates from the effective annual ones,
// the geometric sums in closed form, duration as sum(t PV) / sum(PV).
struct Expected {
    double pv, fv, duration;
};

Expected closedForm(double X, double growth, double m, double N, double rate) {
    const double i = std::pow(1 + rate / 100, 1 / m) - 1;
    const double g = std::pow(1 + growth / 100, 1 / m) - 1;
    const double v = (1 + g) / (1 + i);
    double S, D;
    if (std::fabs(v - 1) < 1e-15) {
        S = N;
        D = N * (N + 1) / 2;
    } else {
        S = (1 - std::pow(v, N)) / (1 - v);
        D = (1 - (N + 1) * std::pow(v, N) + N * std::pow(v, N + 1)) / ((1 - v) * (1 - v));
    }
    const double pv = X * S / (1 + i);
    return {pv, pv * std::pow(1 + i, N), D / S / m};
}

TEST_F(AnnuityResults, WorkedExamples) {
    struct Case {
        double X, growth, m, N, rate, pv, fv, duration;
    };
    const Case cases[] = {
        {1000, 5, 12, 60, 7.25, 56648.07, 80384.37, 2.50},
        {100, 0, 1, 3, 10, 248.69, 331.00, 1.94},
        {100, 6, 1, 3, 6, 283.02, 337.08, 2.00},
        {100, 0, 1, 1, 10, 90.91, 100.00, 1.00},
    };
    for (const Case& c : cases) {
        enter(c.X, c.growth, c.m, c.N, c.rate);
        ASSERT_EQ(w->gCheck, -1);
        EXPECT_NEAR(w->gPV, c.pv, 0.005) << c.X << " " << c.N;
        EXPECT_NEAR(w->gFV, c.fv, 0.005) << c.X << " " << c.N;
        EXPECT_NEAR(w->gDuration, c.duration, 0.005) << c.X << " " << c.N;
        EXPECT_EQ(w->gK, static_cast<Int64>(c.m));
        EXPECT_EQ(graphModule.gN, static_cast<Int64>(c.N));
    }
}

TEST_F(AnnuityResults, AgreesWithTheClosedForms) {
    struct Case {
        double X, growth, m, N, rate;
    };
    const Case cases[] = {
        {1000, 5, 12, 60, 7.25}, {250, 3, 4, 40, 9},  {-500, 2, 2, 30, 4},    {100, 12, 1, 25, 5},
        {100, -20, 52, 104, 8},  {1, 0, 1, 1000, 3},  {100, 0, 3, 10, -50},   {75, 4, 12, 12, 4},
    };
    for (const Case& c : cases) {
        enter(c.X, c.growth, c.m, c.N, c.rate);
        ASSERT_EQ(w->gCheck, -1);
        const Expected e = closedForm(c.X, c.growth, c.m, c.N, c.rate);
        EXPECT_NEAR(w->gPV, e.pv, 1e-9 * std::fabs(e.pv)) << c.X << " " << c.growth << " " << c.N;
        EXPECT_NEAR(w->gFV, e.fv, 1e-9 * std::fabs(e.fv)) << c.X << " " << c.growth << " " << c.N;
        EXPECT_NEAR(w->gDuration, e.duration, 1e-9 * e.duration) << c.X << " " << c.growth << " " << c.N;
    }
}

TEST_F(AnnuityResults, EqualRatesAndSinglePayment) {
    // Growth equal to interest: every payment is worth X / (1 + i) today.
    enter(100, 6, 4, 8, 6);
    const double i = std::pow(1.06, 0.25) - 1;
    EXPECT_DOUBLE_EQ(w->gPV, 8 * 100 / (1 + i));
    EXPECT_DOUBLE_EQ(w->gDuration, 9.0 / 8);
    // Zero growth, zero interest: the plain sum.
    enter(50, 0, 12, 24, 0);
    EXPECT_DOUBLE_EQ(w->gPV, 1200);
    EXPECT_DOUBLE_EQ(w->gFV, 1200);
    // One payment: its future value is itself, due after one period.
    enter(100, 3, 4, 1, 10);
    EXPECT_NEAR(w->gFV, 100, 1e-12);
    EXPECT_DOUBLE_EQ(w->gDuration, 0.25);
}

// A level stream's duration, growth at the interest rate, is (N + 1) / (2m)
// years whatever the payment; growth below the rate puts it strictly below
// that middle, growth above strictly above. Where the middle is the edge
// between two figures, the figure is the exact value's (half away from
// zero) or the one on the side the rates put it, though the sums land a
// unit either side of the middle as the payment changes. Durations from
// mpmath (80 digits, the sums in closed form).
TEST_F(AnnuityResults, DurationsOnTheEdgeBetweenTwoFigures) {
    const struct {
        double payment, growth, perYear, count, rate;
        const char* exact;
        const char* shown;
    } cases[] = {
        {165.59, -34.04, 4, 52, -34.04, "6.625", "6.63"},
        {16559, -34.04, 4, 52, -34.04, "6.625", "6.63"},
        {17998.19, 7.3, 4, 13884, 7.3, "1735.625", "1,735.63"},
        {12340.86, -18.82, 20, 644, -18.82, "16.125", "16.13"},
        {-1050.16, -72.72, 200, 3841, -72.72, "9.605", "9.61"},
        {-8.64653e-263, 81.29, 40, 2241, 81.29, "28.025", "28.03"},
        // 0.015 is no double; the one nearest it lies below it.
        {5, 0, 200, 5, 0, "0.015", "0.02"},
        // Rates that differ by less than 1 + g and 1 + i can tell apart.
        {1000, 5, 4, 52, 5.000000000000001, "6.62499999999999988091536", "6.62"},
        {1000, 5.000000000000001, 4, 52, 5, "6.62500000000000011908464", "6.63"},
        {17998.19, 7.3, 4, 13884, 7.3000000001, "1735.624999064317960986547", "1,735.62"},
        {17998.19, 7.3000000001, 4, 13884, 7.3, "1735.625000935682039013453", "1,735.63"},
        // Rates whose durations lie within 2e-16 of an edge, nearer than the
        // doubles' rounding tells: the exact rates decide.
        {1000, 0, 1, 3, -0.7472014969100224, "2.00500000000000000012283", "2.01"},
        {1000, 3, 12, 360, 8.753533707623646, "11.1350000000000000662500", "11.14"},
        {1000, -2, 4, 41, 11.741930103958882, "4.13499999999999993895387", "4.13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exact);
        enter(c.payment, c.growth, c.perYear, c.count, c.rate);
        ASSERT_EQ(w->gCheck, -1) << w->gWarning;
        EXPECT_EQ(screens::formatNumber(w->gDuration, 2), c.shown);
        EXPECT_NEAR(w->gDuration, std::stod(c.exact), 1e-12 * std::stod(c.exact));
    }
}

TEST_F(AnnuityResults, NegativePaymentMirrorsPositive) {
    enter(1000, 5, 12, 60, 7.25);
    const double pv = w->gPV, fv = w->gFV, d = w->gDuration;
    enter(-1000, 5, 12, 60, 7.25);
    EXPECT_DOUBLE_EQ(w->gPV, -pv);
    EXPECT_DOUBLE_EQ(w->gFV, -fv);
    EXPECT_DOUBLE_EQ(w->gDuration, d);
}

TEST_F(AnnuityResults, FrequencyWord) {
    const std::pair<double, const char*> cases[] = {
        {1, "annual "}, {2, "semi-annual "}, {4, "quarterly "}, {12, "monthly "}, {3, ""}, {52, ""}};
    for (const auto& [m, word] : cases) {
        enter(100, 0, m, 10, 5);
        EXPECT_EQ(w->gName1, word) << m;
    }
}

TEST_F(AnnuityResults, RejectionsOnTheirBoxesInOrder) {
    struct Case {
        double X, growth, m, N, rate;
        Int64 box;
        const char* message;
    };
    const char* zero = "The present and future value of zero is zero!";
    const char* growth = "Please choose a growth rate that is larger than -100%.";
    const char* mWhole = "The number of payments per year must be an integer (whole) number.";
    const char* mPositive = "Please choose a positive value for the number of payments per year.";
    const char* nWhole = "The total number of payments must be an integer (whole) number.";
    const char* nPositive = "Please choose a positive value for the total number of payments.";
    const char* nLarge = "The total number of payments must not be larger than 100,000.";
    const char* rate = "Please choose an interest rate that is larger than -100%.";
    const char* mLarge = "Please choose fewer payments per year.";
    const Case cases[] = {
        // Each check alone.
        {0, 5, 12, 60, 7, 1, zero},
        {100, -100, 12, 60, 7, 2, growth},
        {100, 5, 2.5, 60, 7, 3, mWhole},
        {100, 5, 0, 60, 7, 3, mPositive},
        {100, 5, -3, 60, 7, 3, mPositive},
        // Counts a year are 64-bit integers: 2^63 and more have none.
        {100, 5, 9223372036854775808.0, 60, 7, 3, mLarge},
        {100, 5, 1e19, 60, 7, 3, mLarge},
        {100, 5, 1.7e308, 0, -100, 3, mLarge},
        {100, 5, 12, 60.5, 7, 4, nWhole},
        {100, 5, 12, 0, 7, 4, nPositive},
        {100, 5, 12, 100001, 7, 4, nLarge},
        {100, 5, 12, 60, -100, 5, rate},
        // Where several fail, the first in order is reported.
        {0, -100, 0, 0, -100, 1, zero},
        {100, -100, 2.5, 0, -100, 2, growth},
        {100, 5, -2.5, 0, -100, 3, mWhole},
        {100, 5, 12, -2.5, -100, 4, nWhole},
        {100, 5, 12, -3, -100, 4, nPositive},
        {100, 5, 12, 1e8, -100, 4, nLarge},
    };
    for (const Case& c : cases) {
        enter(c.X, c.growth, c.m, c.N, c.rate);
        EXPECT_EQ(w->gCheck, c.box) << c.message;
        EXPECT_EQ(w->gWarning, c.message);
    }
}

// Values beyond the range of numbers are refused on the rate that drives
// them, and the last accepted results stay.
TEST_F(AnnuityResults, ValuesTooLargeToComputeAreRefusedOnTheirRate) {
    struct Case {
        const char* what;
        double payment, growth, perYear, count, rate;
        Int64 box;
        const char* message;
    };
    const char* const growthToday = "Please choose a smaller growth rate or fewer payments.";
    const char* const rateToday = "Please choose a larger interest rate or fewer payments.";
    const char* const rateLater = "Please choose a smaller interest rate or fewer payments.";
    const Case cases[] = {
        // 1.2^99999 today: the infinite present value and "NaN years".
        {"growth 20% at a rate of 0", 1000, 20, 1, 100000, 0, 2, growthToday},
        // 1 / (1e-9)^2000 today.
        {"rate near -100%", 1000, 0, 1, 2000, -99.9999999, 5, rateToday},
        // 1.12^(60000 / 7), about e^971, at the last payment.
        {"60,000 payments at 12%", 0.75, 0, 7, 60000, 12, 5, rateLater},
        // Equal rates: today's value is 100 payments; 1e6^100 later.
        {"equal rates of 99,999,999%", 1, 99999999, 1, 100, 99999999, 5, rateLater},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(1000, 0, 1, 1, 0);
        ASSERT_EQ(w->gCheck, -1);
        enter(c.payment, c.growth, c.perYear, c.count, c.rate);
        EXPECT_EQ(w->gCheck, c.box);
        EXPECT_EQ(w->gWarning, c.message);
        EXPECT_DOUBLE_EQ(w->gPV, 1000);
        EXPECT_DOUBLE_EQ(w->gFV, 1000);
        EXPECT_DOUBLE_EQ(w->gDuration, 1);
    }
}

TEST_F(AnnuityResults, LimitsAreAccepted) {
    enter(100, -99.99, 1, 2, 5);
    EXPECT_EQ(w->gCheck, -1);
    // The longest table, at a rate whose future value is still a number
    // (1.005^100000 is about 1e216; 1.05^100000 is not).
    enter(100, 0, 1, 100000, 0.5);
    EXPECT_EQ(w->gCheck, -1);
    // -50% a year is a negative per-period rate.
    enter(100, 0, 1, 2, -50);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_DOUBLE_EQ(w->gPV, 100 / 0.5 + 100 / 0.25);
    // The largest count a year below 2^63.
    enter(100, 0, 9223372036854774784.0, 2, 5);
    EXPECT_EQ(w->gCheck, -1);
    EXPECT_EQ(w->gK, 9223372036854774784);
}

TEST_F(AnnuityResults, RejectionKeepsEarlierResults) {
    enter(100, 0, 12, 24, 5);
    const double pv = w->gPV;
    enter(200, 0, 4, 0, 6);
    EXPECT_EQ(w->gCheck, 4);
    // The boxes are copied, the results stay.
    EXPECT_EQ(w->gX, 200);
    EXPECT_EQ(w->gR, 6);
    EXPECT_EQ(w->gK, 12);
    EXPECT_EQ(graphModule.gN, 24);
    EXPECT_EQ(w->gName1, "monthly ");
    EXPECT_EQ(w->gPV, pv);
}

}  // namespace
