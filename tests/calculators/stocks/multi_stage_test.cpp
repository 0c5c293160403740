// Stocks (Multi-Stage) in the window: the setup screen's labels, the data
// screen built for each number of growth rates, the checks on their boxes in
// order, the results screen of the worked example, the solved value written
// back into its box, and the printed page.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/calculators/stocks/stocks_fixture.h"

namespace {

// Drives the multi-stage stock calculator through its window on the StocksTest fixture. SetUp
// starts "StocksMulti" on its setup screen, and setUp picks the number of growth rates and the
// frequency, then presses Okay to reach window 2. Tests type into boxes and press again. A refusal
// keeps window 2 with a warning; an accepted press gives window 3, which the tests paint or print.
// Tests that loop over cases call SetUp again, so each case starts from a fresh calculator.
class MultiStage : public StocksTest {
protected:
    // Tests call this again for each case, so every case begins on a newly started setup screen.
    void SetUp() override {
        StocksTest::SetUp();
        start("StocksMulti");
    }
    // Picks the number of growth rates (1 to 5) and the frequency radio
    // (5 annual .. 8 monthly), then "Okay" to the data screen.
    void setUp(Int64 rates, Int64 frequency = 5) {
        // The rate radios count from 0, so three rates clicks button 2.
        w().choiceButton(rates - 1).userClick();
        w().choiceButton(frequency).userClick();
        press();
        // An ASSERT inside a void helper ends only the helper, so the calling test still runs on
        // after a failed screen change.
        ASSERT_EQ(w().gWindow, 2);
    }
    // Boxes are typed in the listed order. The refusal tests show that the box flagged does not
    // follow that typing order.
    void enter(const std::vector<std::pair<Int64, const char*>>& boxes) {
        for (auto [k, t] : boxes) enterBox(k, t);
    }
    // This is the left edge of a 575-pixel block centred in the window. With a width of 640 it is
    // lround(32.5) = 33.
    Int64 x0() { return std::lround(static_cast<double>(w().width() - 575) / 2); }
};

TEST_F(MultiStage, SetupScreenLabelsBesideTheRadios) {
    RecordingGraphics g = paint();
    const GroupBox& stages = w().GroupBox1(0);
    const GroupBox& freq = w().GroupBox1(1);
    const char* counts[5] = {"one", "two", "three", "four", "five"};
    // The five count labels sit 80 pixels apart, so "three" lands at stages.left() + 185.
    for (Int64 i = 0; i < 5; ++i) expectAt(g, counts[i], stages.left() + 25 + 80 * i, stages.top() + 20);
    expectAt(g, "annually", freq.left() + 25, freq.top() + 20);
    expectAt(g, "semi-annually", freq.left() + 110, freq.top() + 20);
    expectAt(g, "quarterly", freq.left() + 235, freq.top() + 20);
    expectAt(g, "monthly", freq.left() + 330, freq.top() + 20);
    // The question uses the absolute x 30 and sits 10 pixels above the group box, not inside it.
    expectAt(g, "How many dividend growth rates do you want to use?", 30, stages.top() - 10);
    // The setup screen draws no entry boxes at all.
    EXPECT_TRUE(rects(g).empty());
}

TEST_F(MultiStage, DataScreenShowsTheBoxesOfTheChosenStages) {
    // The list is indexed by the number of rates, so entry 0 is never read. Box 11 shows for every
    // count. Box 12 shows for none, since gM is 2 here.
    const std::vector<Int64> shown[6] = {{},
                                         {1, 3, 11},
                                         {1, 2, 3, 5, 11},
                                         {1, 2, 3, 4, 5, 7, 11},
                                         {1, 2, 3, 4, 5, 6, 7, 9, 11},
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
    for (Int64 rates = 1; rates <= 5; ++rates) {
        // Restarting puts each count on a fresh setup screen, because setUp can only be used from
        // there.
        SetUp();
        setUp(rates);
        // The loop runs to 12, so the check also covers boxes that stay hidden.
        for (Int64 k = 1; k <= 12; ++k) {
            const bool visible = std::find(shown[rates].begin(), shown[rates].end(), k) != shown[rates].end();
            EXPECT_EQ(w().gBoxVisible(k), visible ? 1 : 0) << rates << " rates, box " << k;
        }
        EXPECT_EQ(w().gM, 2);
        RecordingGraphics g = paint();
        // Each visible box is drawn as exactly one rectangle.
        EXPECT_EQ(rects(g).size(), shown[rates].size());
    }
    // Box places: the stage columns 70 pixels apart, box 10 alone below.
    EXPECT_EQ(w().gBoxLeft(1), x0() + 410);
    EXPECT_EQ(w().gBoxTop(1), 60);
    EXPECT_EQ(w().gBoxLeft(8), x0() + 440);
    EXPECT_EQ(w().gBoxTop(8), 128);
    EXPECT_EQ(w().gBoxLeft(10), x0() + 510);
    EXPECT_EQ(w().gBoxTop(10), 168);
    EXPECT_EQ(w().gBoxLeft(12), x0() + 420);
    EXPECT_EQ(w().gBoxTop(12), 241);
}

TEST_F(MultiStage, DataScreenLabelsNameTheFrequency) {
    setUp(3, 7);
    RecordingGraphics g = paint();
    // L is the y that gY gives for gLast(2). It is pinned to 41, so the labels below land at 71,
    // 131 and so on.
    const Int64 L = w().gY(w().gLast(2));
    EXPECT_EQ(L, 41);
    // The dividend and stage-length labels name the chosen frequency, while the growth-rate label
    // stays annual.
    expectAt(g, "The size of the next quarterly dividend (if $0.25, enter 0.25):", 30, L + 30);
    expectAt(g, "Number of quarters in this", 30, L + 90);
    expectAt(g, "stage (if 5 quarters, enter 5):", 30, L + 105);
    expectAt(g, "Annual growth rate of dividends in", 30, L + 130);
    expectAt(g, "this stage (if 8.50%, enter 8.50):", 30, L + 145);
    // The heading spans the three 65-pixel columns, which have 5-pixel gaps: 260–325, 330–395,
    // 400–465.
    expectCentred(g, "stages of growth", 260, 465, L + 65);
    expectCentred(g, "first", 260, 325, L + 80);
    expectCentred(g, "second", 330, 395, L + 80);
    expectCentred(g, "final", 400, 465, L + 80);
    expectCentred(g, "infinite", 400, 465, L + 100);
    // The required-return and price labels use x0 and absolute y values, not L.
    expectAt(g, "Shareholders' annual required return (if 9.25%, enter 9.25):", x0() + 30, 228);
    expectAt(g, "Price of stock (if $56.75, enter 56.75):", x0() + 30, 253);

    // The second half restarts with one rate at the default annual frequency.
    SetUp();
    setUp(1);
    RecordingGraphics h = paint();
    // With one rate there is no stages heading, and the single column widens to 260–355.
    EXPECT_EQ(h.findText("stages of growth"), nullptr);
    expectAt(h, "Number of years in this stage:", 30, L + 100);
    expectCentred(h, "infinite", 260, 355, L + 100);
}

TEST_F(MultiStage, ChecksOnTheirBoxesInOrder) {
    struct Case {
        Int64 rates;
        bool price;  // solve for the required return from a typed price
        std::vector<std::pair<Int64, const char*>> boxes;
        Int64 box;
        const char* message;
    };
    const char* negative = "The length of a stage cannot be negative.";
    const char* growth = "Please choose a growth rate that is larger than -100%.";
    // In the third case, box 2 is flagged though box 4 was typed first. In the sixth case, box 9
    // is flagged though box 3 holds the same -100.
    const Case cases[] = {
        {3, false, {{1, "-1"}, {2, "-1"}, {11, "10"}}, 1, "Dividends cannot be negative."},
        {1, false, {{11, "10"}}, 1, "The intrinsic value of a stock that never pays dividends is zero."},
        {5, false, {{1, "1"}, {4, "-1"}, {2, "-2"}, {11, "10"}}, 2, negative},
        {5, false, {{1, "1"}, {8, "-1"}, {11, "10"}}, 8, negative},
        {5, false, {{1, "1"}, {6, "1201"}, {11, "10"}}, 6, "Please choose a stage length of at most 1,200 dividend periods."},
        {4, false, {{1, "1"}, {3, "-100"}, {9, "-100"}, {11, "10"}}, 9, growth},
        {4, false, {{1, "1"}, {7, "-100"}, {11, "10"}}, 7, growth},
        {1, false, {{1, "1"}, {3, "5"}, {11, "5"}}, 11,
         "The value is infinite if the required return is not larger than the growth rate."},
        {2, false, {{1, "1"}, {5, "5"}, {11, "4"}}, 11,
         "The value is infinite if the required return is not larger than the final growth rate."},
        {2, true, {{1, "1"}, {5, "5"}}, 12, "The stock's price must be a positive number."},
    };
    for (const Case& c : cases) {
        SetUp();
        setUp(c.rates);
        // Clicking radio 0 switches to solving for the return, which sets gM to 1, hides box 11
        // and shows box 12.
        if (c.price) w().choiceButton(0).userClick();
        enter(c.boxes);
        // Clearing this first leaves only what the press records.
        tp.platform.invalidations.clear();
        press();
        // The refusal is checked at L + 250, with L taken from gY(gLast(2)). The painted warning
        // is checked 20 lower, at L + 270.
        expectRejected(c.box, c.message, w().gY(w().gLast(2)) + 250);
        EXPECT_EQ(w().gWindow, 2);
        RecordingGraphics g = paint();
        expectWarning(g, w().gY(w().gLast(2)) + 270);
    }
}

// The worked figures: dividends are 1, 1.2, … 2.07 in years 1–5, then grow 10% to 3.34 in year 10.
// From there 3.51 / 0.07 = 50.09 for ever. At 12% these parts are worth 5.15 + 5.58 + 16.13 =
// 26.85.
TEST_F(MultiStage, ThreeStageResultsScreen) {
    setUp(3);
    enter({{1, "1"}, {2, "5"}, {3, "20"}, {4, "5"}, {5, "10"}, {7, "5"}, {11, "12"}});
    press();
    ASSERT_EQ(w().gWindow, 3);
    RecordingGraphics g = paint();
    expectAt(g, "Here are the results for your 3-stage model of stock prices:", 30, 25);
    expectAt(g, "The size of the next annual dividend:  $1.00", 30, 55);
    expectAt(g, "Number of years in this stage:", 30, 120);
    expectAt(g, "annual growth rate of dividends:", 30, 140);
    expectCentred(g, "stages of growth", 260, 465, 84);
    expectCentred(g, "first", 260, 325, 100);
    expectCentred(g, "second", 330, 395, 100);
    expectCentred(g, "final", 400, 465, 100);
    expectCentred(g, "5", 260, 325, 120);
    expectCentred(g, "20.00%", 260, 325, 140);
    expectCentred(g, "10.00%", 330, 395, 140);
    expectCentred(g, "infinite", 400, 465, 120);
    expectCentred(g, "5.00%", 400, 465, 140);
    expectAt(g, "Shareholders' annual required return:  12.00%", 30, 175);
    // Only the solved figure is drawn in blue; the typed return above it stays black.
    expectAt(g, "Price of this stock:  $26.85", 30, 205, kBlue);
    expectDuration(g, "17.87");
    expectEndsBlack(g);
    // The value is written into the price box.
    EXPECT_EQ(w().gBoxEntry(12), 1);
    // The solved price is stored in box 12 and marked as an entry, so the data screen shows it.
    EXPECT_DOUBLE_EQ(w().gBoxVal(12), w().gPV);
}

TEST_F(MultiStage, RequiredReturnFromAPriceInBlue) {
    setUp(3);
    w().choiceButton(0).userClick();
    // In mode 1, box 11 is hidden and box 12 takes the typed price.
    EXPECT_EQ(w().gM, 1);
    EXPECT_EQ(w().gBoxVisible(11), 0);
    EXPECT_EQ(w().gBoxVisible(12), 1);
    enter({{1, "1"}, {2, "5"}, {3, "20"}, {4, "5"}, {5, "10"}, {7, "5"}, {12, "40"}});
    press();
    ASSERT_EQ(w().gWindow, 3);
    RecordingGraphics g = paint();
    // Here the return is the solved figure, so it is the blue line and the price is drawn in plain
    // colour.
    expectAt(g, "Shareholders' annual required return:  9.88%", 30, 175, kBlue);
    expectAt(g, "Price of this stock:  $40.00", 30, 205);
    EXPECT_EQ(w().gBoxEntry(11), 1);
    // The solved return is written into box 11, the mirror of the price case.
    EXPECT_DOUBLE_EQ(w().gBoxVal(11), w().gR);
}

TEST_F(MultiStage, RequiredReturnAboveTheFinalGrowthRate) {
    // Quarterly, 40 quarters at -4.77%, then 5.25% for ever, next dividend
    // 0.06, price 167.65: the return lies just above 5.25% (5.30412%, from
    // the dividends summed one by one), not at the -81.77% below it where
    // the formula has a root of its own; the duration is long to match.
    setUp(2, 7);
    // Radio 0 solves for the return from the typed price in box 12.
    w().choiceButton(0).userClick();
    enter({{1, "0.06"}, {2, "40"}, {3, "-4.77"}, {5, "5.25"}, {12, "167.65"}});
    press();
    // Printing gWarning shows why the press was refused if the screen does not change.
    ASSERT_EQ(w().gWindow, 3) << w().gWarning;
    expectAt(paint(), "Shareholders' annual required return:  5.30%", 30, 175, kBlue);
    EXPECT_NEAR(w().gDuration, 1865.26, 0.5);
}

TEST_F(MultiStage, StageWithoutALengthShowsItsTitleOnly) {
    setUp(3);
    // A length of 0 in box 2 leaves the first stage with no periods.
    enter({{1, "1"}, {2, "0"}, {3, "20"}, {4, "0.5"}, {5, "10"}, {7, "5"}, {11, "12"}});
    press();
    ASSERT_EQ(w().gWindow, 3);
    RecordingGraphics g = paint();
    expectCentred(g, "first", 260, 325, 100);
    // The empty stage shows its title but not its growth rate.
    EXPECT_EQ(g.findText("20.00%"), nullptr);
    // 0.5 passes the drawing test but counts as no period.
    expectCentred(g, "1", 330, 395, 120);
    expectCentred(g, "10.00%", 330, 395, 140);
}

TEST_F(MultiStage, OneGrowthRateTable) {
    setUp(1, 7);
    enter({{1, "0.50"}, {3, "4"}, {11, "10"}});
    press();
    ASSERT_EQ(w().gWindow, 3);
    RecordingGraphics g = paint();
    // With one rate the table uses a narrower layout: the heading spans 245–335 and the column
    // 265–315.
    expectCentred(g, "entire lifetime", 245, 335, 100);
    expectCentred(g, "infinite", 265, 315, 120);
    expectCentred(g, "4.00%", 265, 315, 140);
    // 33.33 equals 0.50 / (10%/4 − 4%/4) = 0.50 / 0.015.
    expectAt(g, "Price of this stock:  $33.33", 30, 205, kBlue);
    expectDuration(g, "17.08");
}

TEST_F(MultiStage, PrintedResultsKeepTheirPlaces) {
    setUp(3);
    enter({{1, "1"}, {2, "5"}, {3, "20"}, {4, "5"}, {5, "10"}, {7, "5"}, {11, "12"}});
    press();
    // print() hands back the recorder for the printed page, which is read like a painted one.
    RecordingGraphics& g = print();
    const DrawOp& price = text(g, "Price of this stock:  $26.85");
    EXPECT_EQ(price.x, 30);
    EXPECT_EQ(price.y, 205);
    // Printed text is size 9 and keeps its screen place and colour.
    EXPECT_EQ(price.size, 9);
    EXPECT_EQ(price.color, kBlue);
    expectAt(g, "Duration of this stock:  17.87 years", 30, 235);
}

TEST_F(MultiStage, PrintedDataScreenKeepsTheBoxesClearOfTheirLabels) {
    setUp(2);
    enter({{1, "1"}, {2, "2"}, {3, "20"}, {5, "5"}, {11, "12"}});
    press();
    // The second press is the results screen's "Data" button, which leads back to window 2 for
    // printing.
    press();
    ASSERT_EQ(w().gWindow, 2);
    RecordingGraphics& g = print();
    const Int64 L = w().gY(w().gLast(2));
    // The labels keep their places.
    expectAt(g, "The size of the next annual dividend (if $0.25, enter 0.25):", 30, L + 30);
    expectAt(g, "this stage (if 8.50%, enter 8.50):", 30, L + 145);
    expectAt(g, "Shareholders' annual required return (if 9.25%, enter 9.25):", x0() + 30, 228);
    // The boxes move left together, less than the usual 120: the growth
    // rate's labels (34 characters, 153 pixels at size 9) end at 183, and
    // the first stage column stops 10 pixels after them.
    const auto boxes = rects(g);
    ASSERT_EQ(boxes.size(), 5u);
    // The shift is the distance that brings box 2's screen left edge, x0 + 230, to 193. If the
    // window were 640 wide, x0 would be 33 and the shift 70.
    const Int64 shift = x0() + 230 - (30 + 153 + 10);
    ASSERT_LT(shift, 120);
    // Box 1 moves by the same shift as box 2, so the columns keep their spacing.
    EXPECT_EQ(boxes[0]->x, x0() + 410 - shift);
    EXPECT_EQ(boxes[1]->x, 30 + 153 + 10);
    // Each value stays in its box, clear of the labels.
    const DrawOp& growth = text(g, "20");
    EXPECT_GE(growth.x, 30 + 153 + 10);
    // The typed value's baseline sits 3 pixels above the box's bottom edge.
    EXPECT_EQ(growth.y, w().gBoxTop(3) + w().gHeight - 3);
}

}  // namespace
