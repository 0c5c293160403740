// Random charts: the generator's rules on many seeded charts, and scripted
// walks whose prices are worked out by hand (the shift, the range check on
// the shifted prices, its inclusive ends, the redraw, the bound on redraws).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "calculators/technical/random_chart.h"
#include "framework/text.h"

namespace {

using technical::DayPrices;
using technical::RandomChart;
using technical::randomChart;

const DayPrices& day(const RandomChart& c, Int64 d) { return c.days[static_cast<std::size_t>(d - 1)]; }

// A source that replays ticks: +1 up a quarter, 0 unchanged, -1 down,
// then `rest` for ever; it counts the numbers drawn.
struct Script {
    std::vector<int> ticks;
    int rest = 0;
    std::size_t drawn = 0;
    double operator()() {
        const int t = drawn < ticks.size() ? ticks[drawn] : rest;
        ++drawn;
        return t > 0 ? 0.1 : t == 0 ? 0.5 : 0.9;
    }
};

std::vector<int> run(int n, int t) { return std::vector<int>(static_cast<std::size_t>(n), t); }
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

RandomChart draw(Script& s) {
    return randomChart([&s] { return s(); });
}

// The rules every accepted chart keeps.
void checkRules(const RandomChart& c) {
    ASSERT_FALSE(c.clamped);
    EXPECT_EQ(day(c, 100).close, 5000);
    Int64 open = 5000 - c.shift;
    for (Int64 d = 1; d <= 100; ++d) {
        const DayPrices& p = day(c, d);
        for (Int64 v : {p.high, p.low, p.close}) {
            EXPECT_EQ(v % 25, 0);
            EXPECT_GE(v, 4000);
            EXPECT_LE(v, 6000);
        }
        EXPECT_LE(p.low, p.close);
        EXPECT_LE(p.close, p.high);
        // The day opens at the previous close (day 1 at 50.00 - shift).
        EXPECT_LE(p.low, open);
        EXPECT_GE(p.high, open);
        EXPECT_LE(p.high - p.low, 250);
        EXPECT_LE(std::llabs(p.close - open), 250);
        open = p.close;
    }
}

TEST(RandomChart, SeededChartsKeepTheRules) {
    for (unsigned long seed : {1ul, 7ul, 2026ul}) {
        seedRnd(seed);
        Int64 attempts = 0;
        for (int n = 0; n < 300; ++n) {
            const RandomChart c = randomChart(Rnd);
            checkRules(c);
            attempts += c.attempts;
        }
        // About three walks in four fit; far fewer than the bound are needed.
        EXPECT_LT(attempts, 600);
    }
}

TEST(RandomChart, SameSeedSameChart) {
    seedRnd(42);
    const RandomChart a = randomChart(Rnd);
    seedRnd(42);
    const RandomChart b = randomChart(Rnd);
    for (Int64 d = 1; d <= 100; ++d) {
        EXPECT_EQ(day(a, d).high, day(b, d).high);
        EXPECT_EQ(day(a, d).low, day(b, d).low);
        EXPECT_EQ(day(a, d).close, day(b, d).close);
    }
    // The sequence runs on: the next chart differs.
    const RandomChart c = randomChart(Rnd);
    bool differs = false;
    for (Int64 d = 1; d <= 100; ++d) differs = differs || day(c, d).close != day(a, d).close;
    EXPECT_TRUE(differs);
}

TEST(RandomChart, TickMovesByThirds) {
    // u below 1/3 moves up, up to 2/3 leaves the price, above moves down.
    for (auto [u, close] : {std::pair{0.0, 5250.0}, {0.3333, 5250.0}, {0.34, 5000.0}, {0.6666, 5000.0}, {0.67, 4750.0}}) {
        int n = 0;
        const RandomChart c = randomChart([&] { return n++ < 10 ? u : 0.5; });
        // Ten ticks on day 1 and none after: the walk ends at `close`.
        EXPECT_EQ(c.shift, static_cast<Int64>(close) - 5000) << u;
        EXPECT_EQ(c.attempts, 1);
    }
}

TEST(RandomChart, AlternatingDays) {
    // Odd days one quarter up, even days one down: 50.25 and 50.00 closes.
    std::vector<int> t;
    for (int d = 1; d <= 100; ++d) t = t + (d % 2 ? std::vector<int>{1} : std::vector<int>{-1}) + run(9, 0);
    Script s{t};
    const RandomChart c = draw(s);
    EXPECT_EQ(s.drawn, 1000u);
    EXPECT_EQ(c.shift, 0);
    for (Int64 d = 1; d <= 100; ++d) {
        EXPECT_EQ(day(c, d).high, 5025);
        EXPECT_EQ(day(c, d).low, 5000);
        EXPECT_EQ(day(c, d).close, d % 2 ? 5025 : 5000);
    }
}

TEST(RandomChart, ShiftMovesEveryPriceAlike) {
    // Day 1 rises ten quarters to 52.50, then nothing moves: the shift is
    // 2.50, so day 1 opens at 47.50 and every later day stands at 50.00.
    Script s{run(10, 1), 0};
    const RandomChart c = draw(s);
    EXPECT_EQ(c.shift, 250);
    EXPECT_EQ(day(c, 1).low, 4750);
    EXPECT_EQ(day(c, 1).high, 5000);
    EXPECT_EQ(day(c, 1).close, 5000);
    for (Int64 d = 2; d <= 100; ++d) {
        EXPECT_EQ(day(c, d).low, 5000);
        EXPECT_EQ(day(c, d).high, 5000);
    }
}

TEST(RandomChart, RangeEndsAreIncluded) {
    struct Case {
        std::vector<int> ticks;
        Int64 attempts;
    };
    const Case cases[] = {
        {run(40, 1) + run(40, -1), 1},   // peak 60.00, back to 50.00: kept
        {run(41, 1) + run(41, -1), 2},   // peak 60.25: drawn again
        {run(40, -1) + run(40, 1), 1},   // trough 40.00: kept
        {run(41, -1) + run(41, 1), 2},   // trough 39.75: drawn again
        // Inside the range before the shift, outside after it: the walk
        // peaks at 57.50 and ends at 42.50, so the shift lifts the peak to
        // 65.00.
        {run(30, 1) + run(60, -1), 2},
    };
    for (const Case& k : cases) {
        Script s{k.ticks + run(1000 - static_cast<int>(k.ticks.size()), 0), 0};
        const RandomChart c = draw(s);
        EXPECT_EQ(c.attempts, k.attempts);
        EXPECT_EQ(s.drawn, static_cast<std::size_t>(1000 * k.attempts));
        checkRules(c);
        // A redrawn chart is the flat second walk: nothing of the first stays.
        if (k.attempts == 2)
            for (Int64 d = 1; d <= 100; ++d) {
                EXPECT_EQ(day(c, d).high, 5000);
                EXPECT_EQ(day(c, d).low, 5000);
            }
    }
}

TEST(RandomChart, BrokenSourceEndsWithAChartInRange) {
    // One quarter up each day for ever: closes 50.25 .. 75.00, shift 25.00,
    // so every walk runs from 25.00 to 50.00 and never fits. After the last
    // attempt the prices are clamped to 40.00..60.00.
    std::vector<int> t;
    for (int d = 1; d <= 100; ++d) t = t + std::vector<int>{1} + run(9, 0);
    std::vector<int> all;
    for (int a = 0; a < 100; ++a) all = all + t;
    Script s{all, 0};
    const RandomChart c = draw(s);
    EXPECT_TRUE(c.clamped);
    EXPECT_EQ(c.attempts, technical::kMaxAttempts);
    EXPECT_EQ(s.drawn, 100000u);
    for (Int64 d = 1; d <= 100; ++d) {
        const Int64 close = 2500 + 25 * d;
        EXPECT_EQ(day(c, d).close, std::max<Int64>(close, 4000));
        EXPECT_EQ(day(c, d).high, std::max<Int64>(close, 4000));
        EXPECT_EQ(day(c, d).low, std::max<Int64>(close - 25, 4000));
    }
    EXPECT_EQ(day(c, 100).close, 5000);

    // Numbers outside [0, 1), even NaN, still give moves, and the bound holds.
    for (double u : {1.0, 7.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
        const RandomChart b = randomChart([u] { return u; });
        EXPECT_TRUE(b.clamped);
        EXPECT_EQ(day(b, 100).close, 5000);
        for (Int64 d = 1; d <= 100; ++d) {
            EXPECT_GE(day(b, d).low, 4000);
            EXPECT_LE(day(b, d).high, 6000);
        }
    }
}

}  // namespace
