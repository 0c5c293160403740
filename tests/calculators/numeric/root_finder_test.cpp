// The root finder on its own: Newton's first accepted iterate, its limits,
// the two ways of meeting the floor, and the bracketed fallback on hard
// functions, all against roots worked out by hand or in closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "calculators/numeric/root_finder.h"

namespace {

using roots::Judgement;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// g(x) = x^2 - 2, with its slope.
roots::Sample squareLessTwo(double x) { return {x * x - 2, 2 * x}; }

roots::Rule within(double tol) {
    return [tol](int, double, double v) { return std::fabs(v) <= tol ? Judgement::Accept : Judgement::Continue; };
}

TEST(Newton, ReturnsTheFirstIterateTheRuleAccepts) {
    // From 1: 3/2, then 17/12 with g = 1/144, the first within 0.01.
    EXPECT_EQ(roots::newton(squareLessTwo, within(0.01), {.start = 1}), 17.0 / 12.0);
    // Run on, the iterates reach sqrt(2) itself.
    const std::optional<double> r = roots::newton(squareLessTwo, within(1e-15), {.start = 1});
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, std::sqrt(2.0), 1e-15);
    // A start the rule accepts is returned as it is.
    EXPECT_EQ(roots::newton(squareLessTwo, within(0.25), {.start = 1.5}), 1.5);
}

TEST(Newton, EndsWithNothingOnItsLimitsAndOnTheRulesWord) {
    // Two points tested, 1 and 3/2: neither within 0.01.
    EXPECT_FALSE(roots::newton(squareLessTwo, within(0.01), {.start = 1, .tests = 2}));
    // The rule gives up at the third point tested.
    int tested = 0;
    auto giveUp = [&](int step, double, double) {
        ++tested;
        return step == 2 ? Judgement::GiveUp : Judgement::Continue;
    };
    EXPECT_FALSE(roots::newton(squareLessTwo, giveUp, {.start = 1}));
    EXPECT_EQ(tested, 3);
    // A flat function: the step divides by a zero slope.
    EXPECT_FALSE(roots::newton([](double) { return roots::Sample{1, 0}; }, within(0.01), {.start = 0}));
    // A value that is not a number, and a start that is not one.
    EXPECT_FALSE(roots::newton([](double) { return roots::Sample{kNaN, 1}; }, within(0.01), {.start = 0}));
    EXPECT_FALSE(roots::newton(squareLessTwo, within(0.01), {.start = kNaN}));
}

TEST(Newton, MeetsTheFloorByHalvingOrByStopping) {
    // g(x) = 1 / (1 + x) - 10, root -0.9. From 1 the first step would land
    // at -37; halving the way to -1 gives 0 instead.
    auto g = [](double x) { return roots::Sample{1 / (1 + x) - 10, -1 / ((1 + x) * (1 + x))}; };
    std::vector<double> seen;
    auto record = [&](int, double x, double v) {
        seen.push_back(x);
        return std::fabs(v) <= 1e-9 ? Judgement::Accept : Judgement::Continue;
    };
    const std::optional<double> r = roots::newton(g, record, {.start = 1, .floor = -1});
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, -0.9, 1e-10);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[1], 0.0);
    // Stopping at the floor ends the search there.
    EXPECT_FALSE(roots::newton(g, within(1e-9), {.start = 1, .floor = -1, .halveAtFloor = false}));
    // A start not above the floor is not tried.
    EXPECT_FALSE(roots::newton(g, within(1e-9), {.start = -1, .floor = -1}));
}

auto band(double tol) {
    return [tol](double v) { return std::fabs(v) <= tol; };
}

// Only an exact 0 at a turning point is a root.
const roots::Touches exact = [](double, double v) { return v == 0; };

TEST(Bisect, FindsTheRootBetweenTwoNeighbouringDoubles) {
    // No double squares to exactly 2: with no band the bracket closes on
    // the two doubles around sqrt(2), and the closer one is the answer.
    const std::optional<double> r =
        roots::bisect([](double x) { return x * x - 2; }, band(0), {.grid = {0, 1, 2}, .near = 1});
    ASSERT_TRUE(r);
    EXPECT_LE(std::fabs(*r - std::sqrt(2.0)), std::nextafter(std::sqrt(2.0), 2.0) - std::sqrt(2.0));
    // A sign change from one double to the next, nothing in between.
    const double edge = 0.1;
    const std::optional<double> step =
        roots::bisect([edge](double x) { return x < edge ? -1.0 : 1.0; }, band(0), {.grid = {0, 1}});
    ASSERT_TRUE(step);
    EXPECT_TRUE(*step == edge || *step == std::nextafter(edge, 0.0)) << *step;
}

// Halving the count of doubles: from a bracket of the whole range of the
// doubles to the two around the edge in at most 64 halvings, the signs of
// either end of the range and of the neighbours of 0 included (a halving of
// the width would take over a thousand).
TEST(Bisect, HalvingInTheDoublesReachesAnyEdgeIn64Steps) {
    for (const double edge : {1e-300, -7.5, 3e300, -DBL_TRUE_MIN, DBL_TRUE_MIN, 0.0, -1.7e308}) {
        SCOPED_TRACE(edge);
        int values = 0;
        const std::optional<double> r = roots::bisect(
            [edge, &values](double x) {
                ++values;
                return x < edge ? -1.0 : 1.0;
            },
            band(0), {.grid = {-DBL_MAX, DBL_MAX}, .near = -DBL_MAX, .firstInBand = false, .inDoubles = true});
        ASSERT_TRUE(r);
        EXPECT_TRUE(*r == edge || *r == std::nextafter(edge, -HUGE_VAL)) << *r;
        EXPECT_LE(values, 64 + 4);
    }
}

TEST(Bisect, StopsAtTheFirstPointInTheBandOrGoesOnToTheRoot) {
    // x - 0.3 on [0, 1]: 0.5 misses by 0.2, 0.25 by 0.05, within 0.1.
    auto g = [](double x) { return x - 0.3; };
    EXPECT_EQ(roots::bisect(g, band(0.1), {.grid = {0, 1}}), 0.25);
    const std::optional<double> root = roots::bisect(g, band(0.1), {.grid = {0, 1}, .firstInBand = false});
    ASSERT_TRUE(root);
    EXPECT_NEAR(*root, 0.3, 1e-16);
    // Stopping at a width leaves the root within it.
    const std::optional<double> coarse =
        roots::bisect(g, band(0), {.grid = {0, 1}, .firstInBand = false, .width = 1e-3});
    ASSERT_TRUE(coarse);
    EXPECT_NEAR(*coarse, 0.3, 1e-3);
}

TEST(Bisect, TakesTheRootNearestTheGivenPoint) {
    // (x - 1)(x - 3): one sign change on each side of 2.
    auto g = [](double x) { return (x - 1) * (x - 3); };
    const roots::Bracketing low{.grid = {0, 0.25, 2, 3.75, 4}, .near = 0, .firstInBand = false};
    roots::Bracketing high = low;
    high.near = 3.5;
    EXPECT_NEAR(*roots::bisect(g, band(0), low), 1, 1e-15);
    EXPECT_NEAR(*roots::bisect(g, band(0), high), 3, 1e-15);
    // A grid point that is itself a root.
    EXPECT_EQ(roots::bisect(g, band(0), {.grid = {0, 1, 2}, .near = 0}), 1.0);
}

// The grid is searched outward from the given point and stops early; the
// candidate it takes is the one a scan of the whole grid finds nearest, the
// lowest of those as near. Polynomials with random roots on random grids,
// some points not a number, against that whole scan written out here.
TEST(Bisect, TakesTheCandidateAScanOfTheWholeGridFindsNearest) {
    std::mt19937 rng(11);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<double> rootsAt(1 + trial % 5);
        for (double& r : rootsAt) r = uniform(-3, 3);
        std::vector<double> grid(2 + trial % 40);
        for (double& x : grid) x = uniform(-4, 4);
        std::sort(grid.begin(), grid.end());
        grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
        std::vector<double> holes;
        for (double x : grid)
            if (uniform(0, 1) < 0.1) holes.push_back(x);
        auto g = [&](double x) {
            if (std::find(holes.begin(), holes.end(), x) != holes.end()) return kNaN;
            double p = 1;
            for (double r : rootsAt) p *= x - r;
            return p;
        };
        const double near = uniform(-5, 5);

        // The whole scan: every sign change between neighbouring points that
        // are numbers, at its distance from `near`; the first of the nearest.
        bool found = false;
        double best = 0, lo = 0, hi = 0;
        for (std::size_t k = 1; k < grid.size(); ++k) {
            const double a = g(grid[k - 1]), b = g(grid[k]);
            if (std::isnan(a) || std::isnan(b) || (a < 0) == (b < 0)) continue;
            const double dist = near < grid[k - 1] ? grid[k - 1] - near : (near > grid[k] ? near - grid[k] : 0);
            if (!found || dist < best) found = true, best = dist, lo = grid[k - 1], hi = grid[k];
        }
        const std::optional<double> r = roots::bisect(g, band(0), {.grid = grid, .near = near, .firstInBand = false});
        ASSERT_EQ(r.has_value(), found) << trial;
        if (!found) continue;
        EXPECT_GE(*r, lo) << trial;
        EXPECT_LE(*r, hi) << trial;
    }
}

TEST(Bisect, ANaNTellsNothing) {
    // The only sign change is across a point where g is not a number, as
    // across a pole: no root.
    auto pole = [](double x) { return x == 1 ? kNaN : 1 / (x - 1); };
    EXPECT_FALSE(roots::bisect(pole, band(1e-9), {.grid = {0, 1, 2}}));
    // A NaN elsewhere does not hide a real sign change.
    auto line = [](double x) { return x == 1 ? kNaN : x - 2.5; };
    EXPECT_NEAR(*roots::bisect(line, band(0), {.grid = {0, 1, 2, 3}, .firstInBand = false}), 2.5, 1e-15);
    // A NaN met inside the bracket ends the search.
    auto hole = [](double x) { return x > 0.2 && x < 0.8 ? kNaN : x - 0.5; };
    EXPECT_FALSE(roots::bisect(hole, band(1e-9), {.grid = {0, 1}}));
}

TEST(Bisect, FindsNothingWithoutASignChange) {
    EXPECT_FALSE(roots::bisect([](double x) { return x * x + 1; }, band(1e-9), {.grid = {-2, 0, 2}}));
    // A flat function: nowhere in the band, or everywhere.
    EXPECT_FALSE(roots::bisect([](double) { return 1.0; }, band(1e-9), {.grid = {-2, 0, 2}}));
    EXPECT_EQ(roots::bisect([](double) { return 0.0; }, band(0), {.grid = {-2, 0, 2}, .near = 1.5}), 2.0);
}

// A point within the band carried to the root it stands for: a simple root
// to its last digit, from either side and past the floor's reach of a
// Newton step; of two roots close together, the one on Newton's side.
TEST(CarryToRoot, CarriesAPointInTheBandToItsRoot) {
    auto inverse = [](double x) { return roots::Sample{1 / (1 + x) - 10, -1 / ((1 + x) * (1 + x))}; };
    auto pair = [](double x) { return roots::Sample{(x - 1) * (x - 1.001), 2 * x - 2.001}; };
    const struct {
        std::function<roots::Sample(double)> g;
        double band, from, floor, root;
    } cases[] = {
        {squareLessTwo, 0.01, 1.41, -HUGE_VAL, std::sqrt(2.0)},
        {squareLessTwo, 0.01, 1.4145, -HUGE_VAL, std::sqrt(2.0)},
        // Twice the Newton step from -0.85 lands on -100%, the floor.
        {inverse, 5, -0.85, -1, -0.9},
        // Newton from 1.0004 steps down to 0.9988: its side's root is 1.
        {pair, 1e-3, 1.0004, -HUGE_VAL, 1},
    };
    for (const auto& c : cases) {
        const std::optional<double> r = roots::carryToRoot(c.g, band(c.band), exact, c.from, c.floor);
        ASSERT_TRUE(r) << c.from;
        EXPECT_NEAR(*r, c.root, 2 * std::numeric_limits<double>::epsilon() * std::fabs(c.root)) << c.from;
    }
}

// No change of sign within the band: the turning point where g comes
// nearest 0 is a root only where g meets 0 there, as the caller's rounding
// says (a double root touched); where g only nears 0 there is none. Values
// that are not numbers all round leave only the point itself to judge.
TEST(CarryToRoot, ATurningPointIsARootOnlyWhereItMeetsZero) {
    auto nearMiss = [](double x) { return roots::Sample{(x - 1) * (x - 1) + 1e-9, 2 * (x - 1)}; };
    auto touch = [](double x) { return roots::Sample{(x - 3) * (x - 3), 2 * (x - 3)}; };
    // g's rounding at x: a few units in the last place of its terms.
    const roots::Touches rounding = [](double x, double v) { return std::fabs(v) <= 8 * DBL_EPSILON * x * x; };
    EXPECT_FALSE(roots::carryToRoot(nearMiss, band(1e-6), rounding, 1.0005));
    EXPECT_FALSE(roots::carryToRoot(nearMiss, band(1e-6), rounding, 0.9995));
    // A caller whose band itself is the rounding takes the turning point.
    const roots::Touches anyInBand = [](double, double v) { return std::fabs(v) <= 0.01; };
    EXPECT_NEAR(*roots::carryToRoot(nearMiss, band(1e-6), anyInBand, 1.0005), 1, 1e-15);
    EXPECT_NEAR(*roots::carryToRoot(touch, band(1e-6), rounding, 3.0002), 3, 1e-15);
    auto holed = [](double x) { return roots::Sample{x == 0.5 ? 0.001 : kNaN, 1}; };
    EXPECT_FALSE(roots::carryToRoot(holed, band(0.01), rounding, 0.5));
    EXPECT_EQ(roots::carryToRoot(holed, band(0.01), anyInBand, 0.5), 0.5);
}

TEST(RateGrid, SpansTheRatesInSmallSteps) {
    // Increasing, from just above -100% through 0 to beyond 10^19 a period.
    const std::vector<double>& rates = roots::rateGrid();
    for (std::size_t k = 1; k < rates.size(); ++k) EXPECT_LT(rates[k - 1], rates[k]);
    EXPECT_GT(rates.front(), -1);
    EXPECT_LT(rates.front(), -1 + 1e-15);
    EXPECT_NE(std::find(rates.begin(), rates.end(), 0.0), rates.end());
    EXPECT_GT(rates.back(), 1e19);
    // Neighbours no more than 2^(1/16) apart in 1 + r (to the rounding of
    // r, which is coarse next to -100%): two roots further apart are both
    // seen.
    for (std::size_t k = 1; k < rates.size(); ++k) {
        if (1 + rates[k - 1] < 1e-9) continue;
        EXPECT_LE((1 + rates[k]) / (1 + rates[k - 1]), std::exp2(1.0 / 16) * (1 + 1e-6)) << k;
    }
}

}  // namespace
