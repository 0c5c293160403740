// Options in the window: the checks on their boxes in order, the results rows
// of the worked examples with the put by simple-interest parity, the solved
// box left alone, and the printed page.
#include <gtest/gtest.h>

#include <string>

#include "tests/calculators/stocks/stocks_fixture.h"

namespace {

// Runs Options on the StocksTest fixture, either valuing the call from a typed deviation or
// solving the deviation from a typed call price (solveVolatility). Cases type all boxes with
// enterAll and press, then read the refusal on window 1 or the results rows on window 2. Results
// rows sit 30 pixels apart from y0, which is 45 below block 2's last line. Labels are at x 30 and
// values right-aligned at 610 on screen, or 490 when printed. Looping tests call SetUp again so
// each case starts fresh.
class Options : public StocksTest {
protected:
    // Tests call this again per case, returning to the data screen in valuing mode.
    void SetUp() override {
        StocksTest::SetUp();
        start("Options");
    }
    // Radio 0 hides box 5 and shows box 6 for the option's price.
    void solveVolatility() { w().choiceButton(0).userClick(); }
};

TEST_F(Options, DataScreenLabels) {
    RecordingGraphics g = paint();
    const Int64 L = w().gY(w().gLast(1));
    // gMinY sits 20 below the last line of block 1.
    EXPECT_EQ(w().gMinY, L + 20);
    expectAt(g, "Market price of underlying stock (if $20 3/4, enter 20.75):", 30, L + 30);
    expectAt(g, "Exercise price of the call option (if $20, enter 20):", 30, L + 60);
    expectAt(g, "Number of days until option expires (for example, 47):", 30, L + 90);
    expectAt(g, "Annual interest rate on Treasury bill (if 7.25%, enter 7.25):", 30, L + 120);
    // The last two labels are indented to 60 and spaced 32 pixels down, not 30.
    expectAt(g, "Std. deviation of the stock's annual return (if 20.5%, enter 20.5):", 60, L + 152);
    expectAt(g, "Price of call option (if $5.75, enter 5.75):", 60, L + 182);
    // In valuing mode, box 6 is hidden, so only five boxes are drawn.
    EXPECT_EQ(rects(g).size(), 5u);
}

TEST_F(Options, ChecksOnTheirBoxesInOrder) {
    struct Case {
        bool implied;
        const char *S, *X, *n, *r, *s, *p;
        Int64 box;
        const char* message;
    };
    // Each case leaves at nullptr the box its mode hides: box 6 when valuing, box 5 when solving.
    // In the first case, box 1 is flagged though box 3 holds 0, so box 1 is checked ahead of it. A
    // price of 0.5 lies below S − X = 20.75 − 20 = 0.75.
    const Case cases[] = {
        {false, "", "20", "0", "5", "20", nullptr, 1, "The stock's price must be a positive number."},
        {false, "20", "0", "47", "5", "20", nullptr, 2, "Please choose a positive value for the option's exercise price."},
        {false, "20", "20", "0.9", "5", "20", nullptr, 3,
         "Please choose a positive value for the number of days until the option expires."},
        {false, "20", "20", "40000", "5", "20", nullptr, 3,
         "Please choose at most 36,500 days until the option expires."},
        {false, "20", "20", "47", "-100", "20", nullptr, 4, "Please choose an interest rate that is larger than -100%."},
        {false, "20", "20", "47", "5", "", nullptr, 5, "Please choose a positive value for the standard deviation."},
        {true, "20", "20", "47", "5", nullptr, "", 6, "Please choose a positive value for the price of the option."},
        {true, "20", "20", "47", "5", nullptr, "21", 6, "The price of a call option must be less than the stock's price."},
        {true, "20.75", "20", "47", "7.25", nullptr, "0.5", 6,
         "Please choose a larger price of the call option."},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.implied) solveVolatility();
        enterAll({c.S, c.X, c.n, c.r, c.s, c.p});
        tp.platform.invalidations.clear();
        press();
        const Int64 L = w().gY(w().gLast(1));
        // The refusal is expected 205 below block 1's last line, and the painted warning 15 lower.
        expectRejected(c.box, c.message, L + 205);
        EXPECT_EQ(w().gWindow, 1);
        RecordingGraphics g = paint();
        expectWarning(g, L + 220);
    }
}

TEST_F(Options, CallValueResults) {
    enterAll({"20.75", "20", "47", "7.25", "20.5"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    RecordingGraphics g = paint();
    const Int64 y0 = w().gY(w().gLast(2)) + 45;
    expectAt(g, w().gMsg(w().gFirst(2)), 30, 32);
    const char* labels[8] = {"Market price of underlying stock:",
                             "Exercise price of the call option:",
                             "Number of days until option expires:",
                             "Annual interest rate on Treasury bill:",
                             "Std. deviation of the stock's annual return:",
                             "Initial hedge ratio (shares of stock/options sold short):",
                             "Value of European call option, if no dividend before expiration date:",
                             "Value of European put option with $20.00 exercise price"};
    // The put follows from parity. Discounting 20 over 47 days at 7.25% gives about 19.81, so
    // 1.176 − 20.75 + 19.81 ≈ 0.24.
    const char* values[8] = {"$20.75", "$20.00", "47", "7.25%", "20.50%", "0.747", "$1.18", "$0.24"};
    for (Int64 i = 0; i < 8; ++i) {
        // Rows 6 and 7, the call and the put, are the computed figures and are drawn in blue.
        const Color c = i >= 6 ? kBlue : kBlack;
        expectAt(g, labels[i], 30, y0 + 30 * i, c);
        expectRightAt(g, values[i], 610, y0 + 30 * i, c);
    }
    expectEndsBlack(g);
    EXPECT_TRUE(rects(g).empty());
}

TEST_F(Options, ImpliedVolatilityResults) {
    solveVolatility();
    enterAll({"20.75", "20", "47", "7.25", nullptr, "1.17634"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    // The root of the price, 20.49987% (the walk alone stopped on
    // 20.484375%, shown 20.48%), and the hedge ratio at it.
    EXPECT_NEAR(w().gSD(1), 20.4998694654193, 1e-9);
    RecordingGraphics g = paint();
    const Int64 y0 = w().gY(w().gLast(2)) + 45;
    // The solved deviation takes the blue on its own row, while the call price the user typed
    // stays black.
    expectRightAt(g, "20.50%", 610, y0 + 120, kBlue);
    expectRightAt(g, "0.747", 610, y0 + 150);
    expectRightAt(g, "$1.18", 610, y0 + 180);
    expectAt(g, "Value of European put option with $20.00 exercise price", 30, y0 + 210, kBlue);

    // Between S - X and the discounted floor: volatility 0, and the put of
    // the typed price is negative, shown as $0.00.
    SetUp();
    solveVolatility();
    enterAll({"20.75", "20", "47", "7.25", nullptr, "0.9"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    RecordingGraphics h = paint();
    expectRightAt(h, "0.00%", 610, y0 + 120, kBlue);
    expectRightAt(h, "1.000", 610, y0 + 150);
    expectRightAt(h, "$0.90", 610, y0 + 180);
    // With the floor at zero volatility, parity gives 0.9 − 20.75 + 19.81 ≈ −0.04, which is drawn
    // as $0.00.
    expectRightAt(h, "$0.00", 610, y0 + 210, kBlue);
}

// A call quoted at its intrinsic value at a rate of 0: S - X in doubles
// lands a unit either side of the typed price, which is still the floor:
// volatility 0 and hedge ratio 1 (once refused, once shown as 5.50%).
TEST_F(Options, PriceTypedAsStockLessExerciseAtRateZero) {
    struct Case {
        const char *S, *X, *n, *p, *call;
    };
    // 131.3 − 95 = 36.3 and 222.82 − 188 = 34.82, each typed exactly as the price.
    for (const Case& c : {Case{"131.3", "95", "747", "36.3", "$36.30"}, Case{"222.82", "188", "54", "34.82", "$34.82"}}) {
        SetUp();
        solveVolatility();
        enterAll({c.S, c.X, c.n, "0", nullptr, c.p});
        press();
        ASSERT_EQ(w().gWindow, 2) << c.S << ": " << w().gWarning;
        RecordingGraphics g = paint();
        const Int64 y0 = w().gY(w().gLast(2)) + 45;
        // The rate's row shows 0.00% too: each value looked up on its row.
        auto valueOn = [&](Int64 y) {
            std::string value;
            for (const DrawOp& op : g.ops)
                if (op.kind == DrawOp::Kind::Text && op.y == y) value = op.text;
            return value;
        };
        EXPECT_EQ(valueOn(y0 + 120), "0.00%");
        EXPECT_EQ(valueOn(y0 + 150), "1.000");
        EXPECT_EQ(valueOn(y0 + 180), c.call);
    }
}

TEST_F(Options, SolvedBoxKeepsWhatWasTyped) {
    solveVolatility();
    enterBox(6, "7");
    // Switching back to valuing before typing the rest leaves 7 in box 6 untouched by the solve.
    w().choiceButton(1).userClick();
    enterAll({"50", "50", "365", "5", "20"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    // On these inputs, 20% values the call at 5.22529; box 6's 7 takes no part.
    EXPECT_NEAR(w().gFV, 5.22529, 5e-6);
    press();
    EXPECT_EQ(w().gBoxVal(6), 7);
    EXPECT_EQ(w().gBoxVisible(6), 0);
    EXPECT_TRUE(w().choiceButton(1).value());
}

TEST_F(Options, ThousandDaysWithoutSeparator) {
    enterAll({"50", "50", "1000", "5", "20"});
    press();
    RecordingGraphics g = paint();
    // Row y0 + 60 holds the days, and 1000 is shown with no thousands comma.
    expectRightAt(g, "1000", 610, w().gY(w().gLast(2)) + 45 + 60);
}

TEST_F(Options, PrintedResults) {
    enterAll({"20.75", "20", "47", "7.25", "20.5"});
    press();
    RecordingGraphics& g = print();
    const Int64 y0 = w().gY(w().gLast(2)) + 45;
    // On paper the values end at 490 instead of 610, and the put keeps its blue.
    expectRightAt(g, "$0.24", 490, y0 + 210, kBlue);
    expectAt(g, "Market price of underlying stock:", 30, y0);
    EXPECT_EQ(text(g, "$0.24").size, 9);
}

TEST_F(Options, PrintedDataScreenMovesOnlyTheBoxes) {
    enterAll({"20.75", "20", "47", "7.25", "20.5"});
    press();
    press();
    ASSERT_EQ(w().gWindow, 1);
    RecordingGraphics& g = print();
    const Int64 L = w().gY(w().gLast(1));
    expectAt(g, "Market price of underlying stock (if $20 3/4, enter 20.75):", 30, L + 30);
    expectAt(g, "Std. deviation of the stock's annual return (if 20.5%, enter 20.5):", 60, L + 152);
    const auto boxes = rects(g);
    ASSERT_EQ(boxes.size(), 5u);
    // All five boxes print at the same x, 420, while the labels keep their screen places.
    for (const DrawOp* b : boxes) EXPECT_EQ(b->x, 640 - 30 - 70 - 120);
}

}  // namespace
