// The five example charts: every listed row, every property all five share,
// and the pattern each one is there to show (extremes, channel lines, turning
// points with their counter-moves, support and resistance visits). Prices are
// compared in whole cents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "calculators/technical/example_charts.h"

namespace {

using technical::DayPrices;
using technical::exampleChart;
using Days = std::vector<Int64>;

Int64 cents(double dollars) { return std::llround(dollars * 100); }

const DayPrices& day(Int64 chart, Int64 d) { return exampleChart(chart)[static_cast<std::size_t>(d - 1)]; }

enum Field { High, Low, Close };

Int64 value(Int64 chart, Int64 d, Field f) {
    const DayPrices& p = day(chart, d);
    return f == High ? p.high : f == Low ? p.low : p.close;
}

// The days from `first` to `last` on which field f equals v.
Days daysAt(Int64 chart, Field f, double v, Int64 first = 1, Int64 last = 100) {
    Days out;
    for (Int64 d = first; d <= last; ++d)
        if (value(chart, d, f) == cents(v)) out.push_back(d);
    return out;
}

// Over days first..last, the lowest (or highest) value of field f is v and
// it stands exactly on `days`.
void extremeIs(Int64 chart, Field f, bool lowest, Int64 first, Int64 last, double v, const Days& days) {
    Int64 best = value(chart, first, f);
    for (Int64 d = first; d <= last; ++d)
        best = lowest ? std::min(best, value(chart, d, f)) : std::max(best, value(chart, d, f));
    EXPECT_EQ(best, cents(v)) << "chart " << chart << ", days " << first << ".." << last;
    EXPECT_EQ(daysAt(chart, f, v, first, last), days) << "chart " << chart << ", days " << first << ".." << last;
}

TEST(ExampleCharts, ListedRows) {
    struct Row {
        Int64 chart, d;
        double high, low, close;
    };
    const Row rows[] = {
        {0, 1, 44.00, 42.75, 44.00},   {0, 25, 45.00, 44.50, 45.00},  {0, 50, 46.50, 46.00, 46.25},
        {0, 75, 48.25, 48.00, 48.25},  {0, 100, 50.00, 49.00, 50.00}, {1, 1, 42.50, 41.75, 42.00},
        {1, 25, 42.00, 41.50, 41.50},  {1, 50, 45.00, 44.00, 44.75},  {1, 75, 49.75, 48.50, 48.50},
        {1, 100, 50.50, 50.00, 50.00}, {2, 1, 56.75, 55.25, 55.50},   {2, 25, 59.25, 59.00, 59.25},
        {2, 50, 58.25, 57.25, 57.75},  {2, 75, 54.50, 53.25, 53.75},  {2, 100, 50.00, 49.50, 50.00},
        {3, 1, 51.25, 50.75, 51.00},   {3, 25, 52.25, 51.25, 51.50},  {3, 50, 52.75, 52.00, 52.00},
        {3, 75, 52.75, 51.00, 51.00},  {3, 100, 50.25, 49.50, 50.00}, {4, 1, 47.00, 46.25, 46.75},
        {4, 25, 47.25, 46.50, 47.25},  {4, 50, 49.00, 48.50, 48.75},  {4, 75, 47.25, 45.75, 46.50},
        {4, 100, 50.00, 49.25, 50.00},
    };
    for (const Row& r : rows) {
        const DayPrices& p = day(r.chart, r.d);
        EXPECT_EQ(p.high, cents(r.high)) << "chart " << r.chart << " day " << r.d;
        EXPECT_EQ(p.low, cents(r.low)) << "chart " << r.chart << " day " << r.d;
        EXPECT_EQ(p.close, cents(r.close)) << "chart " << r.chart << " day " << r.d;
    }
}

TEST(ExampleCharts, PriceTableHoldsHighsThenLowsThenCloses) {
    for (Int64 c = 0; c < technical::kExampleCount; ++c) {
        const auto table = technical::examplePriceTable(c);
        EXPECT_EQ(table[0], 0);
        for (Int64 d = 1; d <= 100; ++d) {
            EXPECT_EQ(table[static_cast<std::size_t>(d)], day(c, d).high);
            EXPECT_EQ(table[static_cast<std::size_t>(100 + d)], day(c, d).low);
            EXPECT_EQ(table[static_cast<std::size_t>(200 + d)], day(c, d).close);
        }
    }
    // The opening example's first day as the table lists it.
    const auto t0 = technical::examplePriceTable(0);
    EXPECT_EQ(t0[1], 4400);
    EXPECT_EQ(t0[101], 4275);
    EXPECT_EQ(t0[201], 4400);
}

TEST(ExampleCharts, OnlyFiveCharts) {
    EXPECT_THROW(exampleChart(-1), std::out_of_range);
    EXPECT_THROW(exampleChart(5), std::out_of_range);
}

// Properties every example chart has.
class EveryChart : public ::testing::TestWithParam<Int64> {};

TEST_P(EveryChart, PricesAreQuartersBetween41And60) {
    const Int64 c = GetParam();
    for (Int64 d = 1; d <= 100; ++d)
        for (Field f : {High, Low, Close}) {
            const Int64 v = value(c, d, f);
            EXPECT_EQ(v % 25, 0) << "day " << d;
            EXPECT_GE(v, 4100) << "day " << d;
            EXPECT_LE(v, 6000) << "day " << d;
        }
}

TEST_P(EveryChart, DailyRanges) {
    const Int64 c = GetParam();
    const Int64 cap[] = {150, 150, 175, 175, 200};
    std::vector<Int64> ranges;
    Int64 middling = 0, at200 = 0;
    for (Int64 d = 1; d <= 100; ++d) {
        const DayPrices& p = day(c, d);
        EXPECT_LE(p.low, p.close) << "day " << d;
        EXPECT_LE(p.close, p.high) << "day " << d;
        const Int64 r = p.high - p.low;
        EXPECT_GE(r, 25) << "day " << d;
        EXPECT_LE(r, cap[c]) << "day " << d;
        ranges.push_back(r);
        if (r >= 50 && r <= 100) ++middling;
        if (r == 200) ++at200;
    }
    // 0.50 to 1.00 on about four days in five; 0.75 at the median.
    EXPECT_GE(middling, 75);
    EXPECT_LE(middling, 85);
    std::sort(ranges.begin(), ranges.end());
    EXPECT_EQ(ranges[49], 75);
    EXPECT_EQ(ranges[50], 75);
    // The widest range the chart allows is used; 2.00 only once, in "Resist".
    EXPECT_EQ(ranges.back(), cap[c]);
    EXPECT_EQ(at200, c == 4 ? 1 : 0);
}

TEST_P(EveryChart, CloseAtTheHighOrLowOnAboutHalfTheDays) {
    const Int64 c = GetParam();
    Int64 n = 0;
    for (Int64 d = 1; d <= 100; ++d) {
        const DayPrices& p = day(c, d);
        if (p.close == p.high || p.close == p.low) ++n;
    }
    EXPECT_GE(n, 45);
    EXPECT_LE(n, 55);
}

TEST_P(EveryChart, DayToDayMoves) {
    const Int64 c = GetParam();
    for (Int64 d = 2; d <= 100; ++d) {
        const DayPrices& p = day(c, d);
        const DayPrices& q = day(c, d - 1);
        EXPECT_LE(std::llabs(p.close - q.close), 175) << "day " << d;
        // Each range overlaps or touches the day before's, but for the one
        // gap of the opening example: day 66's low 0.25 above day 65's high.
        if (c == 0 && d == 66) {
            EXPECT_EQ(q.high, 4675);
            EXPECT_EQ(p.low, 4700);
            continue;
        }
        EXPECT_LE(p.low, q.high) << "day " << d;
        EXPECT_GE(p.high, q.low) << "day " << d;
    }
}

TEST_P(EveryChart, ClosesAt50OnDay100) { EXPECT_EQ(day(GetParam(), 100).close, 5000); }

INSTANTIATE_TEST_SUITE_P(Charts, EveryChart, ::testing::Range<Int64>(0, 5));

// The opening example: an upward trend inside a channel.
TEST(OpeningExample, Extremes) {
    EXPECT_EQ(day(0, 1).close, 4400);
    extremeIs(0, Low, true, 1, 100, 42.50, {9});
    extremeIs(0, Close, true, 1, 100, 43.00, {10});
    extremeIs(0, High, false, 1, 100, 50.00, {82, 100});
}

// Lower line through day 9's low and day 90's low, upper line through day
// 17's high and day 82's high, in cents, compared without rounding: a low L
// on day d lies on or above the lower line when 81 (L - 4250) >= 525 (d - 9).
TEST(OpeningExample, Channel) {
    EXPECT_EQ(day(0, 9).low, 4250);
    EXPECT_EQ(day(0, 90).low, 4775);
    EXPECT_EQ(day(0, 17).high, 4600);
    EXPECT_EQ(day(0, 82).high, 5000);
    Days nearLower, nearUpper;
    for (Int64 d = 1; d <= 100; ++d) {
        const Int64 aboveLower81 = 81 * (day(0, d).low - 4250) - 525 * (d - 9);  // 81 x distance
        const Int64 belowUpper65 = 400 * (d - 17) - 65 * (day(0, d).high - 4600);  // 65 x distance
        EXPECT_GE(aboveLower81, 0) << "low below the lower line on day " << d;
        EXPECT_GE(belowUpper65, 0) << "high above the upper line on day " << d;
        if (aboveLower81 <= 81 * 20) nearLower.push_back(d);
        if (belowUpper65 <= 65 * 20) nearUpper.push_back(d);
    }
    EXPECT_EQ(nearLower, (Days{9, 10, 23, 64, 65, 73, 74, 89, 90, 91}));
    EXPECT_EQ(nearUpper, (Days{14, 15, 16, 17, 59, 82}));

    // Both lines rise by a little over 0.06 a day; about 3.00 apart at day 1
    // and about 2.70 apart at day 100.
    const double lowerSlope = (47.75 - 42.50) / 81, upperSlope = (50.00 - 46.00) / 65;
    EXPECT_GT(lowerSlope, 0.06);
    EXPECT_LT(lowerSlope, 0.07);
    EXPECT_GT(upperSlope, 0.06);
    EXPECT_LT(upperSlope, 0.07);
    auto gap = [&](double d) { return (46.00 + (d - 17) * upperSlope) - (42.50 + (d - 9) * lowerSlope); };
    EXPECT_NEAR(gap(1), 3.00, 0.05);
    EXPECT_NEAR(gap(100), 2.70, 0.05);
}

// A turning point: a peak on the highs or a valley on the lows, reached on
// one or more days.
struct Turn {
    bool peak;
    double price;
    Days days;
};

// Checks a chart's run of turning points: each one is the strict extreme of
// its stretch (from the day after the turning point before to the day before
// the one after) but for its own days, consecutive ones lie at least
// `minSwing` cents apart, and every counter-move stays at or below
// `maxCounter` cents, except the pairs of days in `allowed`. The chart is cut
// into legs at the last day of each turning point: a leg that ends on a peak
// rises, and there a counter-move is a high followed by a lower low; a leg
// that ends on a valley falls, and there it is a low followed by a higher
// high. The leg after the last turning point goes the other way.
void turnsHold(Int64 c, const std::vector<Turn>& turns, Int64 minSwing, Int64 maxCounter,
               const std::set<std::pair<Int64, Int64>>& allowed, std::set<std::pair<Int64, Int64>>& seenAllowed) {
    for (std::size_t k = 0; k < turns.size(); ++k) {
        const Turn& t = turns[k];
        const Int64 from = k == 0 ? 1 : turns[k - 1].days.back();
        const Int64 to = k + 1 == turns.size() ? 100 : turns[k + 1].days.front();
        extremeIs(c, t.peak ? High : Low, !t.peak, from, to, t.price, t.days);
        if (k > 0) {
            EXPECT_GE(std::llabs(cents(t.price) - cents(turns[k - 1].price)), minSwing);
        }
    }
    Int64 start = 1;
    for (std::size_t k = 0; k <= turns.size(); ++k) {
        const Int64 end = k < turns.size() ? turns[k].days.back() : 100;
        const bool rising = k < turns.size() ? turns[k].peak : !turns.back().peak;
        for (Int64 i = start; i <= end; ++i)
            for (Int64 j = i + 1; j <= end; ++j) {
                const Int64 move = rising ? day(c, i).high - day(c, j).low : day(c, j).high - day(c, i).low;
                if (allowed.count({i, j})) {
                    seenAllowed.insert({i, j});
                    continue;
                }
                EXPECT_LE(move, maxCounter) << "chart " << c << ", days " << i << " and " << j;
            }
        start = end;
    }
}

TEST(BullExample, ExtremesAndTurningPoints) {
    EXPECT_EQ(day(1, 1).close, 4200);
    extremeIs(1, Low, true, 1, 100, 41.00, {23});
    extremeIs(1, High, false, 1, 100, 51.50, {93, 94, 97});
    extremeIs(1, Close, false, 1, 100, 51.25, {94, 96});
    const std::vector<Turn> turns = {
        {false, 41.50, {5}},  {true, 45.00, {11}},        {false, 41.00, {23}}, {true, 46.25, {43}},
        {false, 42.75, {47, 48}}, {true, 49.75, {75}},    {false, 45.50, {83}}, {true, 51.50, {93, 94, 97}},
    };
    // The two largest counter-moves, 2.00 each; every other one stays below.
    const std::set<std::pair<Int64, Int64>> largest = {{50, 52}, {65, 72}, {65, 73}, {66, 72}, {66, 73}};
    std::set<std::pair<Int64, Int64>> seen;
    turnsHold(1, turns, 250, 175, largest, seen);
    EXPECT_EQ(seen, largest);
    EXPECT_EQ(day(1, 50).high, 4500);
    EXPECT_EQ(day(1, 52).low, 4300);
    EXPECT_EQ(daysAt(1, High, 49.25, 48, 72), (Days{65, 66}));
    EXPECT_EQ(daysAt(1, Low, 47.25, 65, 75), (Days{72, 73}));
    // After the last peak the prices ease to a low of 49.75 on day 99.
    extremeIs(1, Low, true, 97, 100, 49.75, {99});
    EXPECT_EQ(day(1, 100).close, 5000);
}

TEST(BearExample, ExtremesAndTurningPoints) {
    EXPECT_EQ(day(2, 1).close, 5550);
    extremeIs(2, High, false, 1, 100, 60.00, {19, 20, 23, 26});
    extremeIs(2, Close, false, 1, 100, 59.75, {19, 20});
    extremeIs(2, Low, true, 1, 100, 49.00, {97, 98, 99});
    extremeIs(2, Close, true, 1, 100, 49.00, {98});
    const std::vector<Turn> turns = {
        {false, 55.00, {6}},  {true, 60.00, {19, 20, 23, 26}}, {false, 56.50, {37}}, {true, 58.75, {40, 41}},
        {false, 52.00, {69}}, {true, 54.50, {75, 76}},         {false, 50.50, {83}}, {true, 53.75, {87, 88}},
        {false, 49.00, {97, 98, 99}},
    };
    std::set<std::pair<Int64, Int64>> seen;
    turnsHold(2, turns, 200, 175, {}, seen);
    EXPECT_EQ(day(2, 100).close, 5000);
}

TEST(SupportExample, LowsComeBackTo50) {
    EXPECT_EQ(day(3, 1).close, 5100);
    EXPECT_EQ(daysAt(3, Low, 50.00), (Days{4, 5, 17, 33, 34, 61, 62}));
    EXPECT_EQ(daysAt(3, Low, 49.75), (Days{11, 12, 18, 63, 99}));
    extremeIs(3, Low, true, 1, 100, 49.50, {100});
    Days below50;
    for (Int64 d = 1; d <= 100; ++d)
        if (day(3, d).low < 5000) below50.push_back(d);
    EXPECT_EQ(below50.size(), 6u);
    extremeIs(3, Close, true, 1, 100, 50.00, {4, 11, 17, 33, 100});
}

TEST(SupportExample, RalliesBetweenTheVisits) {
    extremeIs(3, High, false, 1, 100, 53.75, {48});
    extremeIs(3, Close, false, 1, 100, 53.25, {40, 53});
    extremeIs(3, High, false, 5, 11, 52.50, {8});
    extremeIs(3, High, false, 12, 17, 51.50, {13, 14});
    extremeIs(3, High, false, 18, 33, 52.25, {24, 25});
    extremeIs(3, High, false, 34, 61, 53.75, {48});
    extremeIs(3, High, false, 63, 99, 52.75, {75});
}

TEST(ResistExample, HighsComeBackTo50) {
    EXPECT_EQ(day(4, 1).close, 4675);
    extremeIs(4, High, false, 1, 100, 50.00, {31, 32, 33, 59, 60, 65, 66, 81, 83, 100});
    extremeIs(4, Close, false, 1, 100, 50.00, {65, 100});
    EXPECT_EQ(day(4, 65).high, 5000);
    extremeIs(4, Low, true, 1, 100, 45.75, {75});
    extremeIs(4, Close, true, 1, 100, 46.25, {74});
}

TEST(ResistExample, FallsBetweenTheVisits) {
    // Before the first visit: up from lows of 46.25 to a high of 49.75 on
    // day 15, back to lows of 46.50 on days 24 and 25.
    extremeIs(4, Low, true, 1, 15, 46.25, {1, 2, 3});
    extremeIs(4, High, false, 1, 24, 49.75, {15});
    extremeIs(4, Low, true, 15, 30, 46.50, {24, 25});
    // Between the visits.
    extremeIs(4, Low, true, 34, 58, 47.00, {40});
    extremeIs(4, Low, true, 61, 64, 47.50, {63});
    extremeIs(4, Low, true, 67, 80, 45.75, {75});
    extremeIs(4, Low, true, 84, 99, 46.75, {92});
}

}  // namespace
