// Multi-stage dividend-discount model against the value and duration worked
// out by discounting each dividend one by one, the required return by
// bisection on that sum, the stage sums against their closed forms, and the
// checks in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "calculators/stocks/multi_stage_model.h"

namespace {

using stocks::MultiStageInput;
using stocks::MultiStageResult;

// A plan of dividends: finite stages (length in periods, annual growth in
// percent), then a final growth rate for ever.
struct Plan {
    double dividend;
    std::vector<std::pair<int, double>> stages;
    double finalGrowth;
    int perYear;
};

struct Brute {
    double value;
    double duration;  // years
};

// Dividend of period t: the next dividend D in the first paying period, then
// growing at the rate of the stage that period falls in. Summed one by one
// through the stages and a thousand periods of the final stage; what is left
// of the final stage is a geometric series, added in closed form.
Brute bySum(const Plan& p, double annualReturn) {
    const double r = 0.01 * annualReturn / p.perYear;
    std::vector<double> rates;
    for (auto [n, g] : p.stages)
        for (int i = 0; i < n; ++i) rates.push_back(0.01 * g / p.perYear);
    const double qF = 0.01 * p.finalGrowth / p.perYear;
    const long last = static_cast<long>(rates.size()) + 1000;
    double div = p.dividend, disc = 1 / (1 + r), pv = 0, weighted = 0, term = 0;
    for (long t = 1; t <= last; ++t) {
        if (t > 1) div *= 1 + (t - 1 < static_cast<long>(rates.size()) ? rates[t - 1] : qF);
        term = div * disc;
        pv += term;
        weighted += t * term;
        disc /= 1 + r;
    }
    const double rho = (1 + qF) / (1 + r);
    pv += term * rho / (1 - rho);
    weighted += term * (last * rho / (1 - rho) + rho / ((1 - rho) * (1 - rho)));
    return {pv, weighted / pv / p.perYear};
}

MultiStageInput input(const Plan& p, Int64 solve, double given) {
    MultiStageInput in;
    in.growthRates = static_cast<Int64>(p.stages.size()) + 1;
    in.perYear = p.perYear;
    in.solve = solve;
    in.box[1] = p.dividend;
    for (std::size_t k = 0; k < p.stages.size(); ++k) {
        in.box[2 * k + 2] = p.stages[k].first;
        in.box[2 * k + 3] = p.stages[k].second;
    }
    in.box[in.growthRates == 5 ? 10 : 2 * p.stages.size() + 3] = p.finalGrowth;
    in.box[solve == stocks::kSolveValue ? 11 : 12] = given;
    return in;
}

MultiStageResult solve(const MultiStageInput& in) {
    MultiStageResult out;
    const Verdict c = stocks::multiStage(in, out);
    EXPECT_TRUE(c.accepted()) << c.message;
    return out;
}

TEST(StageSums, AgreeWithGeometricClosedForms) {
    const double g = 0.03, r = 0.07;
    const double q = (1 + g) / (1 + r);
    for (Int64 n : {1, 5, 40, 1200}) {
        const double sum = q * (1 - std::pow(q, n)) / (1 - q);
        EXPECT_NEAR(stocks::stockSum(g, r, n), sum, 1e-12 * sum);
        // Sum of (a + i) q^i = a * sum + q (1 - (n+1) q^n + n q^(n+1)) / (1 - q)^2.
        const double a = 7;
        const double weighted = a * sum + q * (1 - (n + 1) * std::pow(q, n) + n * std::pow(q, n + 1)) / std::pow(1 - q, 2);
        EXPECT_NEAR(stocks::derivativeSum(g, r, 7, n), weighted, 1e-11 * weighted);
    }
    EXPECT_EQ(stocks::stockSum(g, r, 0), 0);
    EXPECT_EQ(stocks::derivativeSum(g, r, 3, -2), 0);
}

TEST(MultiStage, ValueAndDurationAgreeWithEachDividendDiscounted) {
    struct Case {
        Plan plan;
        double required, value, duration;  // the last two as shown, 2 decimals
    };
    const Case cases[] = {
        {{2, {}, 5, 1}, 10, 40.00, 22.00},
        {{0.5, {}, 4, 4}, 10, 33.33, 17.08},
        {{1, {{5, 20}, {5, 10}}, 5, 1}, 12, 26.85, 17.87},
        {{0.5, {{8, 12}}, 4, 4}, 10, 37.95, 17.21},
        {{0.25, {{12, 15}, {12, 12}, {12, 9}, {12, 6}}, 3, 12}, 9.25, 62.55, 16.48},
        {{1, {{0, 20}, {5, 10}}, 5, 1}, 12, 16.77, 16.37},
        {{1, {{2, 20}}, 5, 1}, 12, 16.20, -1},
    };
    for (const Case& c : cases) {
        const MultiStageResult res = solve(input(c.plan, stocks::kSolveValue, c.required));
        const Brute b = bySum(c.plan, c.required);
        EXPECT_NEAR(res.price, b.value, 1e-9 * b.value);
        EXPECT_NEAR(res.duration, b.duration, 1e-9 * b.duration);
        EXPECT_NEAR(res.price, c.value, 0.005);
        if (c.duration > 0) {
            EXPECT_NEAR(res.duration, c.duration, 0.005);
        }
        EXPECT_EQ(res.required, c.required);
    }
}

TEST(MultiStage, StageLengthsTruncateTowardZero) {
    const Plan two{1, {{2, 20}}, 5, 1};
    MultiStageInput in = input(two, stocks::kSolveValue, 12);
    const double withTwo = solve(in).price;
    in.box[2] = 2.9;
    EXPECT_EQ(solve(in).price, withTwo);
    in.box[2] = -0.5;  // truncates to 0: accepted, the stage is skipped
    const Plan none{1, {}, 5, 1};
    EXPECT_NEAR(solve(in).price, bySum(none, 12).value, 1e-9);
}

// Required return that makes the value equal P, by bisection on the
// dividend-by-dividend value above the final growth rate.
double returnByBisection(const Plan& p, double P) {
    double lo = p.finalGrowth + 1e-9, hi = 1000;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (bySum(p, mid).value > P ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

TEST(MultiStage, RequiredReturnOfAPrice) {
    // One rate, price 40 at 10% already: the start value is the answer.
    const MultiStageResult one = solve(input({2, {}, 5, 1}, stocks::kSolveRequiredReturn, 40));
    EXPECT_NEAR(one.required, 10, 1e-12);
    EXPECT_NEAR(one.duration, 22, 1e-9);

    struct Case {
        Plan plan;
        double price;
    };
    const Case cases[] = {
        {{1, {{5, 20}, {5, 10}}, 5, 1}, 40},
        {{0.25, {{12, 15}, {12, 12}, {12, 9}, {12, 6}}, 3, 12}, 50},
        {{0.5, {{8, 12}}, 4, 4}, 90},
    };
    for (const Case& c : cases) {
        const MultiStageResult res = solve(input(c.plan, stocks::kSolveRequiredReturn, c.price));
        const double r = returnByBisection(c.plan, c.price);
        // The root of V(r) = P, not only a return within 0.0001 P of it.
        EXPECT_NEAR(res.required, r, 1e-9 * r);
        EXPECT_NEAR(bySum(c.plan, res.required).value, c.price, 1e-11 * c.price);
        EXPECT_NEAR(res.duration, bySum(c.plan, res.required).value * bySum(c.plan, res.required).duration / c.price,
                    1e-9);
        EXPECT_EQ(res.price, c.price);
    }
}

// The required return shown is the root of V(r) = P, and the duration is
// worked out at it: Newton's first return within 0.0001 P is carried on to
// the root. Roots and durations by mpmath at 30 digits from the model's sums
// in closed form, checked here again against bisection on the value summed
// dividend by dividend. Each figure as the tolerance showed it and as the
// root shows it.
TEST(MultiStage, RequiredReturnIsTheRoot) {
    struct Case {
        Plan plan;
        double price;
        double root, duration;  // mpmath
        const char *tolerated, *shown;  // required return, then duration
    };
    const Case cases[] = {
        // The worked example: 9.87669 before, the root 9.87674.
        {{1, {{5, 20}, {5, 10}}, 5, 1}, 40, 9.87674152677230, 24.5332398674932, "9.88 24.53", "9.88 24.53"},
        {{0.59, {{33, 24.0}, {17, 15.1}}, -0.3, 4}, 102.2, 12.5650539041998, 13.4774026083367, "12.56 13.48",
         "12.57 13.48"},
        {{1.96, {{11, -14.5}, {8, -18.3}, {14, 6.3}}, 5.82, 2}, 16.13, 13.6450047592333, 7.17346034914686,
         "13.64 7.17", "13.65 7.17"},
        {{2.69, {{11, 31.77}, {15, -18.95}, {7, 5.0}}, 1.0, 1}, 113.31, 10.6956949940251, 10.3960070124527,
         "10.69 10.40", "10.70 10.40"},
        // The return showed right, the duration at it did not.
        {{4.44, {{76, 24.85}, {2, -19.14}}, 1.9, 12}, 34438.21, 2.50659973336908, 167.987730806709, "2.51 168.01",
         "2.51 167.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const MultiStageResult res = solve(input(c.plan, stocks::kSolveRequiredReturn, c.price));
        EXPECT_NEAR(res.required, c.root, 1e-10 * c.root);
        EXPECT_NEAR(res.required, returnByBisection(c.plan, c.price), 1e-9 * c.root);
        EXPECT_NEAR(res.duration, c.duration, 1e-9 * c.duration);
        char shown[64];
        std::snprintf(shown, sizeof shown, "%.2f %.2f", res.required, res.duration);
        EXPECT_STREQ(shown, c.shown);
    }
}

// Early stages that shrink the dividends steeply send a plain Newton step
// below the final growth rate, where no finite value exists: from there it
// settled on -81.77% for the first case and stalled just above -100% for the
// second. The answers lie above the final rate: the roots, by mpmath at 40
// digits from the model's sums in closed form (bisection on the value summed
// dividend by dividend over three million periods agreed to 7 digits), and
// the durations at them. Near the final rate the value is steep in the
// return and the duration in turn steep in it: the first return within
// 0.0001 P of the second case, 10.0019280 less 4.9 * 10^-8, had a duration
// of 19,026.64 years.
TEST(MultiStage, RequiredReturnStaysAboveTheFinalGrowthRate) {
    struct Case {
        Plan plan;
        double price, required, duration;
    };
    const Case cases[] = {
        {{0.06, {{40, -4.77}}, 5.25, 4}, 167.65, 5.30412156044894, 1865.25867882868},
        {{4, {{15, -50}}, 10, 1}, 10, 10.0019280366303, 19025.6751286286},
    };
    for (const Case& c : cases) {
        const MultiStageResult res = solve(input(c.plan, stocks::kSolveRequiredReturn, c.price));
        EXPECT_GT(res.required, c.plan.finalGrowth);
        EXPECT_NEAR(res.required, c.required, 1e-12 * c.required);
        EXPECT_NEAR(res.duration, c.duration, 1e-9 * c.duration);
        EXPECT_NEAR(bySum(c.plan, res.required).value, c.price, 1e-6 * c.price);
    }
    EXPECT_NEAR(solve(input(cases[0].plan, stocks::kSolveRequiredReturn, 167.65)).required, 5.30, 0.005);
}

// Above the final growth rate the value falls from infinity to 0 as the
// return rises, so every positive price has one required return there. On
// random plans priced at a return from 0.01 to 30 points above the final
// rate, the return shown is that one: above the final rate, and worth the
// price to far finer than Newton's band. A third of the plans have stages
// of up to 1,200 periods.
TEST(MultiStage, RandomPricesGiveTheReturnAboveTheFinalRate) {
    std::mt19937 rng(20261214);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const int perYear[] = {1, 2, 4, 12};
    for (int k = 0; k < 400; ++k) {
        Plan p{uniform(0.01, 5), {}, uniform(-20, 12), perYear[k % 4]};
        const double longest = k % 3 == 0 ? 1200 : 60;
        for (int s = 0; s < k % 5; ++s) p.stages.push_back({static_cast<int>(uniform(0, longest)), uniform(-60, 40)});
        const double priced = p.finalGrowth + std::exp(uniform(std::log(0.01), std::log(30)));
        const double price = bySum(p, priced).value;
        const MultiStageResult res = solve(input(p, stocks::kSolveRequiredReturn, price));
        ASSERT_GT(res.required, p.finalGrowth) << k;
        EXPECT_NEAR(bySum(p, res.required).value, price, 1e-9 * price) << k;
    }
}

TEST(MultiStage, ChecksInOrder) {
    struct Case {
        Int64 rates, solve;
        std::vector<std::pair<int, double>> boxes;
        Int64 box;
        const char* message;
    };
    const char* negLen = "The length of a stage cannot be negative.";
    const char* tooLong = "Please choose a stage length of at most 1,200 dividend periods.";
    const char* growth = "Please choose a growth rate that is larger than -100%.";
    const Case cases[] = {
        {3, 2, {{1, -1}, {2, -1}, {11, 10}}, 1, "Dividends cannot be negative."},
        {1, 2, {{11, 10}}, 1, "The intrinsic value of a stock that never pays dividends is zero."},
        {5, 2, {{1, 1}, {2, -1}, {4, -1}, {11, 10}}, 2, negLen},
        {5, 2, {{1, 1}, {4, -1}, {11, 10}}, 4, negLen},
        {5, 2, {{1, 1}, {6, -1}, {11, 10}}, 6, negLen},
        {5, 2, {{1, 1}, {8, -1}, {2, 5000}, {11, 10}}, 8, negLen},
        {5, 2, {{1, 1}, {8, 1201}, {11, 10}}, 8, tooLong},
        {2, 2, {{1, 1}, {2, 9999999999.0}, {11, 10}}, 2, tooLong},
        {4, 2, {{1, 1}, {9, -100}, {3, -100}, {11, 10}}, 9, growth},
        {5, 2, {{1, 1}, {10, -100}, {11, 10}}, 10, growth},
        {1, 2, {{1, 1}, {3, -100}, {11, 10}}, 3, growth},
        {5, 2, {{1, 1}, {3, -100}, {7, -200}, {11, 10}}, 3, growth},
        {5, 2, {{1, 1}, {5, -100}, {11, 10}}, 5, growth},
        {5, 2, {{1, 1}, {7, -100}, {11, 10}}, 7, growth},
        {5, 2, {{1, 1}, {9, -100}, {11, 10}}, 9, growth},
        {1, 2, {{1, 1}, {3, 10}, {11, 10}}, 11,
         "The value is infinite if the required return is not larger than the growth rate."},
        {3, 2, {{1, 1}, {7, 10}, {11, 9}}, 11,
         "The value is infinite if the required return is not larger than the final growth rate."},
        {2, 1, {{1, 1}, {11, -500}}, 12, "The stock's price must be a positive number."},
        {2, 1, {{1, 1}, {12, -3}}, 12, "The stock's price must be a positive number."},
    };
    for (const Case& c : cases) {
        MultiStageInput in;
        in.growthRates = c.rates;
        in.solve = c.solve;
        for (auto [b, v] : c.boxes) in.box[b] = v;
        MultiStageResult out;
        const Verdict k = stocks::multiStage(in, out);
        EXPECT_EQ(k.box, c.box) << c.message;
        EXPECT_EQ(k.message, c.message);
    }
    // -99.99 is accepted; a price box is not read while the value is solved.
    MultiStageInput in = input({1, {}, -99.99, 1}, stocks::kSolveValue, 10);
    in.box[12] = -5;
    MultiStageResult out;
    EXPECT_TRUE(stocks::multiStage(in, out).accepted());
}

TEST(MultiStage, AnswersThatWouldNotBeFiniteAreRefused) {
    // Growth of 9,999,999,999% a year for 1,200 years overflows the value.
    MultiStageInput in = input({1, {{1200, 9999999999.0}}, 5, 1}, stocks::kSolveValue, 10);
    MultiStageResult out;
    Verdict c = stocks::multiStage(in, out);
    EXPECT_EQ(c.box, 11);
    // Whatever the inputs, an accepted answer is finite.
    const double extremes[] = {-99.9999999, 0, 0.0000000001, 12, 9999999999.0};
    for (double g : extremes)
        for (double x : {0.0000000001, 9999999999.0})
            for (Int64 solve : {1, 2}) {
                MultiStageInput e = input({x, {{1200, g}, {1200, -g / 2}}, 3, 12}, solve, solve == 2 ? 9.25 : x);
                MultiStageResult r;
                if (stocks::multiStage(e, r).accepted()) {
                    EXPECT_TRUE(std::isfinite(r.price) && std::isfinite(r.required) && std::isfinite(r.duration))
                        << g << " " << x << " " << solve;
                }
            }
}

// Dividends that grow or shrink past the range of numbers on the way to a
// value or a duration that is a number: worked by hand.
TEST(MultiStage, AnswersWhoseSumsLeaveTheRangeOnTheWay) {
    // Two growth rates, annual: D = 10^-300, two years at 10^300 %, then 0%,
    // at a 10% return. With rho = (1 + 10^298) / 1.1 the sum is
    // rho + rho^2 + 10 rho^2, past the largest number, and the value
    // D / (1 + 10^298) times it = (D / 1.1)(1 + 11 rho) ~ 0.0909. The
    // weighted sum is rho + 2 rho^2 + (2 / 0.1 + 1.1 / 0.01) rho^2, so the
    // duration (1 + 132 rho) / (1 + 11 rho) = 12 years.
    {
        const MultiStageResult res = solve(input({1e-300, {{2, 1e300}}, 0, 1}, stocks::kSolveValue, 10));
        const long double rho = (1 + 1e298L) / 1.1L;
        // Through logarithms of numbers near 10^600: 12 digits and more.
        EXPECT_NEAR(res.price, static_cast<double>((1e-300L / 1.1L) * (1 + 11 * rho)), 1e-12 * 0.0909);
        EXPECT_NEAR(res.duration, 12, 1e-10);
    }
    // One growth rate of 10^15 % a year, D = 10, price 10^15: the return
    // lies 10^-14 above the growth rate per year, far within a rounding of
    // it. The return shown is the growth rate, and the duration
    // (1 + r) / (r - g) = (1 + 10^13) / 10^-14 years, within Newton's band.
    {
        const MultiStageResult res = solve(input({10, {}, 1e15, 1}, stocks::kSolveRequiredReturn, 1e15));
        EXPECT_EQ(res.required, 1e15);
        EXPECT_NEAR(res.duration / 1.0000000000001e27, 1, 2e-4);
    }
    struct Refused {
        const char* name;
        Plan plan;
        Int64 solve;
        double given;
        Int64 box;
        const char* message;
    };
    const Refused refused[] = {
        // r = D / P = 10^600 per year.
        {"a return past the largest number", {1e300, {}, 0, 1}, stocks::kSolveRequiredReturn, 1e-300, 12,
         "The required return is too large; please choose a larger price."},
        // r = D / P = 10^-318, so the duration (1 + r) / r = 10^318 years.
        {"a duration past the largest number", {1e-10, {}, 0, 1}, stocks::kSolveRequiredReturn, 1e308, 12,
         "The duration is too long; please choose a smaller price."},
        // r - g = 10^-318 per year: value 10^318.
        {"a value past the largest number", {1, {}, 0, 1}, stocks::kSolveValue, 1e-316, 11,
         "The stock's value is too large; please choose a larger required return."},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.name);
        MultiStageResult out;
        const Verdict v = stocks::multiStage(input(c.plan, c.solve, c.given), out);
        EXPECT_EQ(v.box, c.box);
        EXPECT_EQ(v.message, c.message);
    }
}

// Each figure to the digits shown (2 decimals up to 10^12, else 9 digits),
// against mpmath at 50 digits and more from the doubles the boxes hold (q =
// g / (100 K), r = R / (100 K)): the model's sums term by term or in their
// textbook closed forms at the precision their cancellation needs, and for
// a price the return worth it by bisection on r - q_F (the Illinois method
// on its logarithm for the longest stages).
TEST(MultiStage, FiguresToTheDigitsShown) {
    struct Case {
        const char* name;
        Plan plan;
        Int64 solve;
        double given;
        double required, price, duration;
        const char* shown;  // return, price, duration
    };
    const Case cases[] = {
        // Stages of up to 1,200 periods, and ratios of growth to return at
        // and near 1. The last three showed a wrong cent or digit when the
        // sums were added term by term in doubles (751,690,542,598.51;
        // 13,275,025.89 years; 3.69128896e+13 years): the value lost 10^-13
        // of itself over 1,214 terms, and the duration, steep in the
        // return's small excess over the final rate, lost what the double of
        // the return could not hold of it.
        {"the longest stages at 5% and 10%, then 0%", {1, {{1200, 5}, {1200, 10}}, 0, 1}, stocks::kSolveRequiredReturn, 100,
         7.4667034959047505151, 100, 1427.44296161558763095, "7.47 100.00 1427.44"},
        {"1,200 years at 50%, then 0%", {1, {{1200, 50}}, 0, 1}, stocks::kSolveRequiredReturn, 100, 50.9996590912488659035, 100,
         150.641255059019493542, "51.00 100.00 150.64"},
        {"four stages of 1,200 years near a final rate of -99.995%",
         {1, {{1200, 0.026498}, {1200, 9.560644}, {1200, 0}, {1200, 4.792e-4}}, -99.995, 1}, stocks::kSolveRequiredReturn, 2.28e237,
         -8.6486854501501273974, 2.28e237, 4789.43818914105914838, "-8.65 2.28000000e+237 4789.44"},
        {"four stages of 1,200 months", {0.25, {{1200, 15}, {1200, 12}, {1200, 9}, {1200, 6}}, 3, 12}, stocks::kSolveRequiredReturn, 50,
         20.9945230760779843211, 50, 16.872120454022950653, "20.99 50.00 16.87"},
        {"the same at 9.25%", {0.25, {{1200, 15}, {1200, 12}, {1200, 9}, {1200, 6}}, 3, 12}, stocks::kSolveValue, 9.25, 9.25,
         1982102.34655982727311, 241.599746839364006303, "9.25 1982102.35 241.60"},
        {"a stage growing at the return: ratio 1", {1, {{1200, 10}}, 5, 1}, stocks::kSolveValue, 10, 10, 1110, 611.189189189189189189,
         "10.00 1110.00 611.19"},
        {"a stage growing 10^-7 points below the return", {1, {{1200, 9.9999999}}, 5, 1}, stocks::kSolveValue, 10, 10,
         1109.9993846456854547, 611.189076249198216215, "10.00 1110.00 611.19"},
        {"a value near 10^12 to the cent", {6.16, {{37, 35.62}, {1177, 24.28}}, 6.14, 1}, stocks::kSolveValue, 22.42, 22.42,
         751690542598.577736591, 1154.70246981962125059, "22.42 751690542598.58 1154.70"},
        {"a return 2.4 * 10^-7 points above the final rate", {6.8, {{24, -20.78}, {260, -23.82}, {656, -20.28}}, 6.73, 12},
         stocks::kSolveRequiredReturn, 288.37, 6.73000023880682093749, 288.37, 13275025.8470380543309, "6.73 288.37 13275025.85"},
        {"a return 1.9 * 10^-12 points above the final rate", {8.44, {{153, -5.95}, {867, -7.51}, {6, 11.11}}, 3.85, 4},
         stocks::kSolveRequiredReturn, 1179.52, 3.85000000000193859326, 1179.52, 36921364473263.5429378, "3.85 1179.52 3.69213645e+13"},
        // Sums past the range of numbers on the way, and digits that only
        // the typed percentages keep.
        // Two hundred years shrinking the dividend a hundredfold a year
        // take the product below the numbers; growth brings the value back
        // to 1.1 * 10^10, shown to the cent.
        {"shrinking then growing, value to the cent", {1e-3, {{200, -99}, {200, 13430}}, 5, 1}, stocks::kSolveValue, 10,
         10, 11093528810.512402524, 420.99180327865379216,
         "10.00 11093528810.51 420.99"},
        // 1 + q = 10^-7, kept to 9 digits only by (100 K + g) / (100 K).
        {"growth -99.99999 % for 50 years", {1, {{50, -99.99999}, {50, 1.6e9}}, 5, 1}, stocks::kSolveValue, 10, 10,
         256539747577295.97007, 120.99999993124957433, "10.00 2.56539748e+14 121.00"},
        // r - q_F = 10^-320 a year, below the normal numbers: the duration
        // (past 10^306 years) goes as its square.
        {"a return 10^-318 % above the final rate", {1, {{100, -99.9575}}, 0, 1}, stocks::kSolveValue, 1e-318, 1e-318,
         1.000425180701814541, 1.6230075781527550003e+306, "0.00 1.00 1.62300758e+306"},
        // The return lies 10^-320 a year above a final rate within a
        // rounding of -100%, where 1 + q_F = 1.42 * 10^-16 has no digits in
        // 1 + 0.01 g.
        {"a price worth a return 10^-320 above a final -99.99999999999999 %", {1e-310, {}, -99.99999999999999, 1},
         stocks::kSolveRequiredReturn, 1e10, -99.999999999999985789, 1e10, 1.4210854715202047133e+304,
         "-100.00 10000000000.00 1.42108547e+304"},
        {"the same with a first stage of 5 years at -50 %", {1e-310, {{5, -50}}, -99.99999999999999, 1},
         stocks::kSolveRequiredReturn, 3e8, -99.999999999999985789, 3e8, 2.7819046130155745382e+240,
         "-100.00 300000000.00 2.78190461e+240"},
        // A price below the normal numbers (Newton's first return within
        // 0.0001 P was 18.499236, its duration 7.376379).
        {"a price of 7 * 10^-311", {2e-312, {{20, 12}, {8, 3}}, 3, 4}, stocks::kSolveRequiredReturn, 7e-311,
         18.499627926874011131, 7e-311, 7.3760049293063615067, "18.50 0.00 7.38"},
        // 3 * 10^-20 a year above 7 %: the return itself shows 7.00, the
        // duration (1 + r) / (r - g) = 1.07 / (3 * 10^-20) years.
        {"a price worth a return 3 * 10^-20 above the growth rate", {3, {}, 7, 1}, stocks::kSolveRequiredReturn, 1e20,
         7, 1e20, 35666666666666666668.0, "7.00 1.00000000e+20 3.56666667e+19"},
    };
    auto shown = [](double v) {
        char text[64];
        std::snprintf(text, sizeof text, std::fabs(v) <= 1e12 ? "%.2f" : "%.8e", v);
        return std::string(text);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MultiStageResult res = solve(input(c.plan, c.solve, c.given));
        EXPECT_NEAR(res.required, c.required, 1e-13 * std::fabs(c.required));
        EXPECT_NEAR(res.price, c.price, 1e-14 * c.price);
        EXPECT_NEAR(res.duration, c.duration, 1e-13 * c.duration);
        EXPECT_EQ(shown(res.required) + " " + shown(res.price) + " " + shown(res.duration), c.shown);
    }
}

}  // namespace
