// Implicit lease rate: the rejections in their order, the shown rates of the
// worked leases, agreement with the exact rate found by bisection on the
// payment-by-payment sum, and the leases for which no rate exists.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calculators/planning/buy_or_lease_values.h"

namespace {

using planning::lease::Inputs;

Inputs lease(double price, double immediate, double perYear, double count, double payment, double residual) {
    Inputs in;
    in.price = price;
    in.immediate = immediate;
    in.perYear = perYear;
    in.count = count;
    in.payment = payment;
    in.residual = residual;
    return in;
}

// Worth of the lease's payments at periodic rate R, one payment at a time.
double worth(const Inputs& in, double R) {
    double e = in.residual / std::pow(1 + R, in.count);
    for (int j = 1; j <= static_cast<int>(in.count); ++j) e += in.payment / std::pow(1 + R, j);
    return e;
}

// The exact periodic rate, by bisection; worth falls as the rate rises when
// every payment is positive.
double exactRate(const Inputs& in) {
    const double T = in.price - in.immediate;
    double lo = -0.99, hi = 10;
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        if (worth(in, mid) > T) lo = mid;
        else hi = mid;
    }
    return (lo + hi) / 2;
}

TEST(LeaseCheck, RejectionsInTheirOrder) {
    struct Case {
        Inputs in;
        Int64 box;
        const char* message;
    };
    const char* perYear = "The number of payments per year must be a positive integer.";
    const char* total = "The total number of payments must be a positive integer.";
    const Case cases[] = {
        {lease(0, 0, 0, 0, 0, 0), 1, "The car's price must be a positive number."},
        {lease(-5, -10, 12, 36, 500, 0), 1, "The car's price must be a positive number."},
        {lease(25000, 25000, 0, 0, 500, 0), 2, "The initial lease payment must be smaller than the car's price!"},
        {lease(25000, 1000, 0, 0, 500, 0), 3, perYear},
        {lease(25000, 1000, 12.5, 0, 500, 0), 3, perYear},
        {lease(25000, 1000, -12, 36, 500, 0), 3, perYear},
        {lease(25000, 1000, 12, 0, 500, 0), 4, total},
        {lease(25000, 1000, 12, 36.5, 500, 0), 4, total},
        {lease(25000, -1000, 12, -36, 500, 0), 4, total},
    };
    for (const Case& c : cases) {
        const auto r = planning::lease::implicitRate(c.in);
        EXPECT_EQ(r.check.box, c.box) << c.message;
        EXPECT_EQ(r.check.message, c.message);
    }
}

TEST(LeaseRate, WorkedLeasesShowTheirRates) {
    struct Case {
        Inputs in;
        double shown;  // annual percent, two decimals
    };
    const Case cases[] = {
        {lease(25000, 1000, 12, 36, 500, 12500), 11.56},
        {lease(30000, 2000, 1, 3, 6000, 15000), 6.98},
        {lease(20000, 0, 3, 9, 1500, 10000), 7.41},
        {lease(25000, 0, 12, 36, 0, 30000), 6.09},
        // The root is 5.8971%; the first rate within the tolerance showed
        // 5.89.
        {lease(35000, 3500, 12, 24, 450, 24000), 5.90},
    };
    for (const Case& c : cases) {
        const auto r = planning::lease::implicitRate(c.in);
        ASSERT_EQ(r.check.box, -1) << c.shown;
        EXPECT_NEAR(std::round(r.annual * 100) / 100, c.shown, 1e-9);
        EXPECT_DOUBLE_EQ(r.annual, c.in.perYear * 100 * r.periodic);
        // The root itself, not only a rate within the tolerance.
        EXPECT_NEAR(r.periodic, exactRate(c.in), 1e-13);
    }
}

TEST(LeaseRate, UnusualButSolvableLeases) {
    const Inputs cases[] = {
        lease(25000, 0, 12, 36, 500, 0),             // repaid short: a negative rate
        lease(25000, 24999.99, 12, 36, 500, 12500),  // almost nothing financed: a huge rate
        lease(25000, -5000, 12, 36, 500, 12500),     // a payment back to the lessee
        lease(25000, 1000, 12, 360, 500, 1e6),
        lease(25000, 1000, 12, 36, 10000000, 0),
    };
    for (const Inputs& in : cases) {
        const auto r = planning::lease::implicitRate(in);
        ASSERT_EQ(r.check.box, -1) << in.immediate;
        ASSERT_TRUE(std::isfinite(r.annual));
        EXPECT_GT(r.periodic, -1);
        const double T = in.price - in.immediate;
        EXPECT_LE(std::fabs(worth(in, r.periodic) - T), 1e-4 * T) << in.immediate;
    }
}

TEST(LeaseRate, TenBillionPaymentsEndQuickly) {
    const auto r = planning::lease::implicitRate(lease(9999999999, 0, 9999999999, 9999999999, 2, 0));
    ASSERT_EQ(r.check.box, -1);
    EXPECT_TRUE(std::isfinite(r.annual));
    // Twice the amount financed, paid over ten billion periods: a tiny rate.
    EXPECT_GT(r.periodic, 0);
    EXPECT_LT(r.periodic, 1e-6);
}

// Worth at periodic rate R in long double, whose range holds every sum of
// the payments of a lease of doubles and every tiny amount at full
// precision.
long double worthLong(const Inputs& in, long double R) {
    const long double v = 1 / (1 + R), n = in.count;
    const long double annuity = R == 0 ? n : (1 - std::pow(v, n)) / R;
    return in.payment * annuity + in.residual * std::pow(v, n);
}

TEST(LeaseRate, AmountsPastTheLargestDoubleOrBelowTheSmallestNormalOne) {
    const double largest = std::numeric_limits<double>::max();
    const Inputs cases[] = {
        lease(1e308, -1e308, 12, 36, 1e307, 1e308),        // financed: 2e308
        lease(1.7e308, 0, 12, 36, 1e307, 1.7e308),          // the payments sum to 5.3e308
        lease(largest, -largest, 1, 3, largest, largest),
        lease(1e308, 0, 12, 36, 1e308, 1e308),
        lease(2.5e-320, 1e-321, 12, 36, 5e-322, 1.25e-320),  // the worked lease in units of 2e-324
        lease(1e-310, 0, 12, 36, 1e-312, 2e-311),
    };
    for (const Inputs& in : cases) {
        SCOPED_TRACE(in.price);
        const auto r = planning::lease::implicitRate(in);
        ASSERT_EQ(r.check.box, -1) << r.check.message;
        EXPECT_GT(r.periodic, -1);
        EXPECT_EQ(r.annual, in.perYear * 100 * r.periodic);
        const long double T = static_cast<long double>(in.price) - in.immediate;
        EXPECT_LE(std::fabs(worthLong(in, r.periodic) - T), 1.0001e-4L * T);
    }
}

// Rates of more than 2^64 a period, past the shared grid of rates: payments
// of 500 on 1e-300 financed, about 5e302 a period; payments of 1e30 on
// 25,000, about 4e25.
TEST(LeaseRate, RatesPastTheSharedGridAreFound) {
    const Inputs cases[] = {
        lease(1e-300, 0, 12, 36, 500, 12500),
        lease(25000, 0, 12, 36, 1e30, 0),
        lease(1, 0, 1, 1, 1e300, 0),
    };
    for (const Inputs& in : cases) {
        SCOPED_TRACE(in.payment);
        const auto r = planning::lease::implicitRate(in);
        ASSERT_EQ(r.check.box, -1) << r.check.message;
        EXPECT_GT(r.periodic, 18446744073709551616.0);  // 2^64
        const long double T = static_cast<long double>(in.price) - in.immediate;
        EXPECT_LE(std::fabs(worthLong(in, r.periodic) - T), 1.0001e-4L * T);
    }
}

// A few payments against a residual that outweighs them: the value climbs
// to a top past 2^64 a period and falls again, and a price a hair below the
// top is met at two rates within one step of the rates searched there (a
// factor of 2^(1/16)), either side of the top. The rate shown is the lower
// root, to within the value's own rounding at such rates (about 1e-13 of
// it); the roots and tops were worked out with mpmath (100 digits). A price
// a little above the top has no rate.
TEST(LeaseRate, TwoRatesInOneStepPastTheSharedGrid) {
    struct Case {
        Inputs in;
        double lowRoot;  // periodic
        double top;      // the value's highest, in the price's units
    };
    const Case cases[] = {
        {lease(4.5e-15, 0, 12, 6, 3.16e18, -3.6e181), 5.755305809682643696e32, 4.5035242e-15},
        {lease(9.208231235825012e-24, 0, 12, 6, 3275240.5454693176, -1.2426478905003425e+153), 2.9086192504446241e+29,
         9.2174e-24},
        {lease(2.61089662906535e+21, 0, 12, 3, 1.5406938894627606e+73, -7.946558579793696e+175),
         3.9018014044122417e+51, 2.6111577e21},
        {lease(4.7359428770733036e-30, 0, 12, 10, 113.9223078335564, -1.1891081183292791e+283),
         2.1551373390857231e+31, 4.7364165e-30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.in.price);
        const auto r = planning::lease::implicitRate(k.in);
        ASSERT_EQ(r.check.box, -1) << r.check.message;
        EXPECT_NEAR(r.periodic, k.lowRoot, 1e-12 * k.lowRoot);
        Inputs above = k.in;
        above.price = k.top * 1.001;
        EXPECT_EQ(planning::lease::implicitRate(above).check.message,
                  "No interest rate fits these lease payments; please change them.");
    }
}

TEST(LeaseRate, ARateTooLargeToShowIsNamed) {
    // A dollar financed by payments of 1e308: at a periodic rate of
    // 1/1200 of the largest double the payments are still worth hundreds,
    // so the annual percentage lies past it.
    const Inputs in = lease(1, 0, 12, 36, 1e308, 0);
    EXPECT_GT(worthLong(in, std::numeric_limits<double>::max() / 1200.0L), 100);
    const auto r = planning::lease::implicitRate(in);
    EXPECT_EQ(r.check.box, 5);
    EXPECT_EQ(r.check.message, "The implicit rate is too large to show; please change the payments.");
}

// Two payments of a cent against a residual of -1e308: the value tops out
// at 1 + r = 2e310 a period, past the largest double, at 2.5e-313 (c^2 / 4
// |m|). A price of 2e-313 is met twice there, at 1.38e310 and 3.62e310 a
// period (the roots of c y - |m| y^2 = price in y = 1 / (1 + r)): a rate
// that exists but cannot be shown. One of 3e-313 is met nowhere.
TEST(LeaseRate, ATopPastTheLargestRate) {
    const auto twice = planning::lease::implicitRate(lease(2e-313, 0, 12, 2, 0.01, -1e308));
    EXPECT_EQ(twice.check.message, "The implicit rate is too large to show; please change the payments.");
    const auto never = planning::lease::implicitRate(lease(3e-313, 0, 12, 2, 0.01, -1e308));
    EXPECT_EQ(never.check.message, "No interest rate fits these lease payments; please change them.");
}

// Leases whose rates the doubles' range or their logarithms' digits put
// out of a plain search's reach: each shows its rate to the digits shown,
// or says why it cannot, never a rate that is not the answer.
TEST(LeaseRate, EdgesOfTheDoublesShowTheRateOrSayWhyNot) {
    // 5.508e12 payments of -9.846489e-31 and a residual of 5.06215e-29 on
    // 8.3399e272 financed: the parts are worth e^(1.07e11) times the amount
    // and cancel to it where the residual and the payments over the rate
    // nearly meet. 60-digit bisection on (1 + r)^-n (f - x / r) + x / r = T:
    // -47,666,685.676915540%.
    const auto big = planning::lease::implicitRate(
        lease(7.46245e+273, 6.62846e+273, 24505782, 5.508e12, -9.846489e-31, 5.06215e-29));
    ASSERT_EQ(big.check.box, -1) << big.check.message;
    EXPECT_NEAR(big.annual, -47666685.676915540, 0.005);

    const struct {
        Inputs in;
        const char* message;
    } refused[] = {
        // 1e10 paid a period on for 1e-300 financed: a rate of 1e310 a
        // period, past the largest double.
        {lease(1e-300, 0, 1, 1, 1e10, 0), "The implicit rate is too large to show; please change the payments."},
        // 1 paid a period on for 1e300 financed: 1 + r = 1e-300, nearer
        // -100% than any double above it.
        {lease(1e300, 0, 1, 1, 1, 0), "The implicit rate is too close to -100% to show."},
        // At most 8.5e-173 is ever worth the payments of 2.55e-161 against
        // a residual of -1.96e207, short of the 2.3e-128 financed: no rate.
        {lease(2.3007614407430037e-128, 8.4774079798567576e-216, 4, 33, 2.5512280884933084e-161,
               -1.9585865544041244e+207),
         "No interest rate fits these lease payments; please change them."},
    };
    for (const auto& c : refused) {
        const auto r = planning::lease::implicitRate(c.in);
        EXPECT_EQ(r.check.box, 5) << c.message;
        EXPECT_EQ(r.check.message, c.message);
    }
}

// Lease payments that add up to minus the residual are worth 0 at 0%,
// where the two cancel: 36 monthly payments of 500 and a residual of
// -18,000 are worth at most 5,165.6176 (at 5.0179% a month; mpmath, 50
// digits), so that 20,000 financed has no rate (it showed 0.00%). Below
// that the rates are the lease's: 5,000 financed at 3.7238950701967%
// and 6.6811501743893% a month (mpmath). One payment that the residual
// cancels is worth 0 at every rate.
TEST(LeaseRate, PaymentsThatCancelTheResidualAtZeroPercent) {
    const char* none = "No interest rate fits these lease payments; please change them.";
    const struct {
        Inputs in;
        double low, high;  // the periodic rates; NAN for none
    } cases[] = {
        {lease(20000, 0, 12, 36, 500, -18000), NAN, NAN},
        {lease(6165.62, 1000, 12, 36, 500, -18000), NAN, NAN},
        {lease(3000, 1000, 12, 1, 500, -500), NAN, NAN},
        {lease(5000, 0, 12, 36, 500, -18000), 0.037238950701967175, 0.066811501743893363},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.price);
        const auto r = planning::lease::implicitRate(c.in);
        if (std::isnan(c.low)) {
            EXPECT_EQ(r.check.box, 5);
            EXPECT_EQ(r.check.message, none);
            continue;
        }
        ASSERT_EQ(r.check.box, -1) << r.check.message;
        const double T = c.in.price - c.in.immediate;
        EXPECT_NEAR(worth(c.in, c.low), T, 1e-9 * T);
        EXPECT_NEAR(worth(c.in, c.high), T, 1e-9 * T);
        EXPECT_LT(std::min(std::fabs(r.periodic - c.low), std::fabs(r.periodic - c.high)), 1e-12) << r.periodic;
    }
}

TEST(LeaseCheck, CountsPastTheWholeNumbersOfTheResults) {
    const double largest = std::numeric_limits<double>::max();
    const double firstPast = 9223372036854775808.0;  // 2^63
    for (double many : {firstPast, 1e19, 1e308, largest}) {
        auto r = planning::lease::implicitRate(lease(25000, 1000, many, 36, 500, 12500));
        EXPECT_EQ(r.check.box, 3) << many;
        EXPECT_EQ(r.check.message, "Please choose fewer payments per year.");
        r = planning::lease::implicitRate(lease(25000, 1000, 12, many, 500, 12500));
        EXPECT_EQ(r.check.box, 4) << many;
        EXPECT_EQ(r.check.message, "Please choose fewer lease payments.");
    }
    // The largest count below: payments of a cent on a dollar for ever, a
    // periodic rate of 1%.
    const double lastBelow = std::nextafter(firstPast, 0.0);
    auto r = planning::lease::implicitRate(lease(1, 0, 12, lastBelow, 0.01, 0));
    ASSERT_EQ(r.check.box, -1);
    EXPECT_NEAR(r.periodic, 0.01, 1e-6);
    r = planning::lease::implicitRate(lease(25000, 1000, lastBelow, 36, 500, 12500));
    ASSERT_EQ(r.check.box, -1);
    EXPECT_NEAR(r.periodic, exactRate(lease(25000, 1000, 12, 36, 500, 12500)), 1e-5);
}

TEST(LeaseRate, NoRateGivesAMessageInsteadOfANumber) {
    const Inputs cases[] = {
        lease(25000, 1000, 12, 36, 0, 0),       // nothing paid back at all
        lease(25000, 1000, 12, 36, -500, 0),    // only payments back to the lessee
        lease(25000, 1000, 12, 36, -500, 100),  // their worth stays below zero at every rate
    };
    for (const Inputs& in : cases) {
        const auto r = planning::lease::implicitRate(in);
        EXPECT_EQ(r.check.box, 5) << in.payment << " " << in.residual;
        EXPECT_FALSE(r.check.message.empty());
    }
}

}  // namespace
