// Technical Analysis through its buttons, radio buttons and chart clicks:
// the example charts on the intro screen, the five test rounds and the
// closing text worded by the count of answers.
#include <gtest/gtest.h>

#include <string>

#include "calculators/technical/example_charts.h"
#include "calculators/technical/technical.h"
#include "framework/text.h"
#include "tests/screens/calculator_fixture.h"

namespace {

// Fixture for the Technical Analysis flow; every test calls start() first, and the helpers act on
// the live window w() and the shared graphModule.
class TechnicalFlow : public CalculatorTest {
protected:
    // Seeding Rnd with 20 makes the random charts repeat from run to run, and clearing the
    // invalidations after choosing means lastRepaint reports only repaints made by later steps.
    void start() {
        seedRnd(20);
        choose("Technical");
        tp.platform.invalidations.clear();
    }
    // Button index maps to example type index + 1: button 0 loads gType 1 and button 2 loads gType
    // 3, as the tests below check.
    void example(Int64 index) { w().ColorButton(index).userPush(); }
    // Reason codes run 1..6 but choiceButton indexes run 0..5, so code 6, the reason that is not
    // counted, clicks button 5.
    void reason(Int64 code) { w().choiceButton(code - 1).userClick(); }
    // Clicks the middle of chart 1 or 2.
    void pickChart(Int64 k) {
        // With the boxes set at Begin (x 40..276, chart 1 y 20..157), the click lands at (158, 88)
        // for chart 1 and at (158, 236) for chart 2, both well inside.
        w().Event_MouseDown((graphModule.gGraphLeft(k) + graphModule.gGraphRight(k)) / 2,
                            (graphModule.gGraphTop(k) + graphModule.gGraphBottom(k)) / 2);
    }
    // Okay shows only once a chart and a reason are both picked; the ASSERT stops the test there
    // if it did not, so press() always answers a round.
    void answer(Int64 chart, Int64 code) {
        pickChart(chart);
        reason(code);
        ASSERT_TRUE(w().OkayButton().visible());
        press();
    }
    // Graph y points hold the closes at 1..100, the lows at 101..200 and the highs at 201..300, in
    // dollars.
    static double y(Int64 i, Int64 graph = 1) { return graphModule.gYToGraph(i, graph); }
};

// Graph 1 holds example chart `type`, in dollars.
void expectExample(Int64 type) {
    // Example charts hold cents, so each price is divided by 100 before it is compared with the
    // graph.
    const auto& chart = technical::exampleChart(type);
    for (Int64 d = 1; d <= 100; ++d) {
        const auto& p = chart[static_cast<std::size_t>(d - 1)];
        ASSERT_EQ(graphModule.gXToGraph(d, 1), static_cast<double>(d));
        ASSERT_EQ(graphModule.gYToGraph(d, 1), static_cast<double>(p.close) / 100);
        ASSERT_EQ(graphModule.gYToGraph(100 + d, 1), static_cast<double>(p.low) / 100);
        ASSERT_EQ(graphModule.gYToGraph(200 + d, 1), static_cast<double>(p.high) / 100);
    }
}

TEST_F(TechnicalFlow, OpensOnTheOpeningExample) {
    start();
    EXPECT_EQ(w().gType, 0);
    EXPECT_EQ(graphModule.gXToGraph(1, 1), 1);
    // Day 1 of the opening example: close 44.00 at point 1, low 42.75 at point 101, high 44.00 at
    // point 201.
    EXPECT_EQ(y(1), 44.00);
    EXPECT_EQ(y(101), 42.75);
    EXPECT_EQ(y(201), 44.00);
    EXPECT_EQ(graphModule.gXToGraph(100, 1), 100);
    EXPECT_EQ(y(100), 50.00);
    EXPECT_EQ(y(200), 49.00);
    EXPECT_EQ(y(300), 50.00);
    expectExample(0);
    EXPECT_EQ(w().gPrint, 0);
}

TEST_F(TechnicalFlow, ExampleButtonsLoadTheirChartsIntoGraph1Only) {
    start();
    example(0);  // "Bull"
    EXPECT_EQ(w().gType, 1);
    expectExample(1);
    // Loading an example repaints the whole 640 by 480 window.
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));

    // Everything but graph 1's points 1..100 (x) and 1..300 (y) stays.
    for (Int64 i : {0, 101, 200, 300, 301, 1000}) graphModule.gXToGraph(i, 1) = -7;
    for (Int64 i : {0, 301, 1000}) graphModule.gYToGraph(i, 1) = -7;
    for (Int64 i : {1, 150, 300}) graphModule.gYToGraph(i, 2) = -8;
    example(2);  // "Support"
    EXPECT_EQ(w().gType, 3);
    expectExample(3);
    for (Int64 i : {0, 101, 200, 300, 301, 1000}) EXPECT_EQ(graphModule.gXToGraph(i, 1), -7) << i;
    for (Int64 i : {0, 301, 1000}) EXPECT_EQ(graphModule.gYToGraph(i, 1), -7) << i;
    for (Int64 i : {1, 150, 300}) EXPECT_EQ(graphModule.gYToGraph(i, 2), -8) << i;
    // Loading an example also sets graph 1's y scale to 40..60 and its chart type to 5.
    EXPECT_EQ(graphModule.gMinPlotY(1), 40);
    EXPECT_EQ(graphModule.gMaxPlotY(1), 60);
    EXPECT_EQ(graphModule.gChartType(1), 5);

    // Pushing "Bear" a second time gives the same prices, so repeated pushes draw the same example
    // chart.
    for (Int64 i = 1; i <= 2; ++i) {
        example(1);  // "Bear", twice: the same chart
        EXPECT_EQ(w().gType, 2);
        expectExample(2);
    }
    example(3);  // "Resist"
    expectExample(4);
    EXPECT_EQ(y(100), 50.00);
    // Example buttons never leave the intro screen (gWindow 1).
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gPrint, 0);
}

TEST_F(TechnicalFlow, BeginStartsRoundOne) {
    start();
    // Nonzero picks are planted first so the test can show that Begin resets both to 0.
    w().gChoice = 2;  // left over from an earlier calculator
    w().gM = 1;
    press();  // "Begin"
    MainWindow& m = w();
    EXPECT_EQ(m.gWindow, 2);
    EXPECT_EQ(m.gMoves, 1);
    // gN counts answered rounds whose reason is not code 6, as the closing-text cases show; Begin
    // starts it at 0.
    EXPECT_EQ(graphModule.gN, 0);
    EXPECT_EQ(m.gChoice, 0);
    EXPECT_EQ(m.gM, 0);
    for (Int64 i = 0; i <= 3; ++i) EXPECT_FALSE(m.ColorButton(i).visible());
    for (Int64 i = 0; i <= 5; ++i) EXPECT_TRUE(m.choiceButton(i).visible());
    EXPECT_EQ(m.OkayButton().caption(), "Okay");
    EXPECT_FALSE(m.OkayButton().visible());
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
    // Chart boxes: x 40..276, so each plot is 200 pixels wide.
    const Int64 tops[2] = {20, 168}, bottoms[2] = {157, 305};
    for (Int64 k = 1; k <= 2; ++k) {
        EXPECT_EQ(graphModule.gGraphLeft(k), 40);
        EXPECT_EQ(graphModule.gGraphRight(k), 276);
        EXPECT_EQ(graphModule.gGraphTop(k), tops[k - 1]);
        EXPECT_EQ(graphModule.gGraphBottom(k), bottoms[k - 1]);
    }
    // The instructions, wrapped from baseline 40 between x 285 and 620.
    EXPECT_EQ(m.gFirst(2), 1);
    EXPECT_EQ(m.gY(1), 40);
    EXPECT_EQ(m.gLeft(1), 285);
    EXPECT_EQ(m.gRight(1), 620);
    // rfind with position 0 returns 0 only when the block text begins with this sentence.
    EXPECT_EQ(blockText(2).rfind("The prices have been adjusted so that the price is 50 on the 100th day.", 0), 0u);
    // Two random charts ending at 50.00, different from each other and from
    // the example chart.
    for (Int64 k = 1; k <= 2; ++k) {
        EXPECT_EQ(y(100, k), 50.00);
        for (Int64 d = 1; d <= 100; ++d) {
            EXPECT_EQ(graphModule.gXToGraph(d, k), d);
            // Lows at or above 40 and highs at or below 60: the generator's 40.00..60.00 band,
            // shown in dollars.
            EXPECT_GE(y(100 + d, k), 40.0);
            EXPECT_LE(y(200 + d, k), 60.0);
        }
    }
    // Both charts come one after the other from the same seeded sequence, so their closes must
    // differ on some day.
    bool differ = false;
    for (Int64 d = 1; d <= 100; ++d) differ = differ || y(d, 1) != y(d, 2);
    EXPECT_TRUE(differ);
    EXPECT_EQ(m.gPrint, 0);
}

TEST_F(TechnicalFlow, OkayAppearsOnceBothAreChosenInEitherOrder) {
    start();
    press();
    // Reason first: the chart click shows the button.
    reason(2);
    EXPECT_FALSE(w().OkayButton().visible());
    pickChart(2);
    // gChoice is 1 for the upper chart and 2 for the lower one.
    EXPECT_EQ(w().gChoice, 2);
    EXPECT_TRUE(w().OkayButton().visible());
    // A change of mind before "Okay": only the reason at the press counts.
    pickChart(1);
    reason(6);
    // Only the last chart and reason picked before the press are kept.
    EXPECT_EQ(w().gChoice, 1);
    EXPECT_EQ(w().gM, 6);
    press();
    EXPECT_EQ(w().gMoves, 2);
    EXPECT_EQ(graphModule.gN, 0);  // "no idea" is not counted
    // A press clears all six reason buttons for the next round.
    for (Int64 i = 0; i <= 5; ++i) EXPECT_FALSE(w().choiceButton(i).value()) << i;
    EXPECT_FALSE(w().OkayButton().visible());

    // Chart first: the reason click shows it.
    pickChart(1);
    EXPECT_FALSE(w().OkayButton().visible());
    reason(5);
    EXPECT_TRUE(w().OkayButton().visible());
    press();
    EXPECT_EQ(w().gMoves, 3);
    EXPECT_EQ(graphModule.gN, 1);
}

TEST_F(TechnicalFlow, ClicksOnTheEdgesOrBetweenTheChartsPickNothing) {
    start();
    press();
    // Points on the box edges (x 40 and 276, y 20, 157 and 305) and in the gap at y 160 all miss,
    // so a pick needs a point strictly inside a box; (41, 21) is the nearest such point.
    for (auto [x, y] : {std::pair<Int64, Int64>{40, 80}, {276, 80}, {150, 20}, {150, 157}, {150, 160}, {150, 305}}) {
        w().Event_MouseDown(x, y);
        EXPECT_EQ(w().gChoice, 0) << x << "," << y;
    }
    w().Event_MouseDown(41, 21);
    EXPECT_EQ(w().gChoice, 1);
}

TEST_F(TechnicalFlow, NoPressCountsBeforeAChartAndAReasonArePicked) {
    start();
    press();
    // Day 50's close on chart 1 is checked after each press to show the charts were not redrawn.
    const double close50 = y(50, 1);
    // Whatever reaches the handler with a pick missing changes nothing.
    for (int step = 0; step < 3; ++step) {
        // Step 0 has neither pick, step 1 has a reason only, and step 2 has a chart with gM forced
        // back to 0, so each press lacks one pick.
        if (step == 1) reason(3);
        if (step == 2) {
            w().gM = 0;
            pickChart(1);
        }
        // The action is called directly, not through press(), so it reaches the handler even while
        // the button is hidden.
        w().OkayButton_Action(w().OkayButton());
        EXPECT_EQ(w().gMoves, 1);
        EXPECT_EQ(graphModule.gN, 0);
        EXPECT_EQ(y(50, 1), close50);
        EXPECT_EQ(w().gWindow, 2);
    }
}

TEST_F(TechnicalFlow, ClosingTextByTheCount) {
    struct Case {
        Int64 reasons[5];
        Int64 count;
        const char* phrase;
    };
    // Codes 1..5 add to the count and 6 does not; the phrase depends on the count: 0, then 1 or 2,
    // then 3 or 4, then 5.
    const Case cases[] = {
        {{6, 6, 6, 6, 6}, 0, "another opportunity to identify patterns if you look closely."},
        {{6, 1, 6, 6, 6}, 1, "just as you sometimes did with these data."},
        {{2, 6, 6, 6, 3}, 2, "just as you sometimes did with these data."},
        {{1, 2, 6, 4, 6}, 3, "just as you usually did with these data."},
        {{5, 5, 5, 5, 6}, 4, "just as you usually did with these data."},
        {{1, 2, 3, 4, 5}, 5, "just as you did every time with these data."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        start();
        press();
        for (Int64 r = 0; r < 5; ++r) {
            EXPECT_EQ(w().gMoves, r + 1);
            EXPECT_EQ(w().gWindow, 2);
            // Rounds alternate between chart 1 and chart 2, so only the reasons decide the count.
            answer(1 + r % 2, c.reasons[r]);
        }
        MainWindow& m = w();
        EXPECT_EQ(m.gWindow, 3);
        EXPECT_EQ(graphModule.gN, c.count);
        EXPECT_EQ(m.gMoves, 5);
        const std::string text = blockText(3);
        EXPECT_EQ(text.rfind("This game is intended to illustrate the important principle that data", 0), 0u);
        EXPECT_NE(text.find(c.phrase), std::string::npos);
        const bool more = text.find("theories should be specified before looking at the data, not after.") != std::string::npos;
        // The paragraph on specifying theories appears only when at least one answer counted.
        EXPECT_EQ(more, c.count > 0);
        // Wrapped from baseline 32 at x 30; paragraphs 2 and 3 open at x 50.
        EXPECT_EQ(m.gFirst(3), 1);
        EXPECT_EQ(m.gY(1), 32);
        EXPECT_EQ(m.gLeft(1), 30);
        Int64 indented = 0;
        for (Int64 i = m.gFirst(3); i <= m.gLast(3); ++i) {
            if (m.gLeft(i) == 50) ++indented;
            if (i > 1) {
                // Each wrapped line sits 20 pixels below the one before it.
                EXPECT_EQ(m.gY(i), m.gY(i - 1) + 20);
            }
        }
        EXPECT_EQ(indented, 2);
        for (Int64 i = 0; i <= 5; ++i) EXPECT_FALSE(m.choiceButton(i).visible());
        EXPECT_FALSE(m.OkayButton().visible());
        EXPECT_EQ(m.gPrint, 0);
    }
}

TEST_F(TechnicalFlow, ClosingScreenIgnoresClicksAndPresses) {
    start();
    press();
    for (int r = 0; r < 5; ++r) answer(1, 1);
    ASSERT_EQ(w().gWindow, 3);
    // The last line index is recorded so the test can show the text was not wrapped again.
    const Int64 last = w().gLast(3);
    tp.platform.invalidations.clear();
    pickChart(1);
    w().OkayButton_Action(w().OkayButton());
    // Neither the chart click nor the Okay action invalidates any part of the closing screen.
    EXPECT_TRUE(tp.platform.invalidations.empty());
    EXPECT_EQ(w().gWindow, 3);
    EXPECT_EQ(graphModule.gN, 5);
    EXPECT_EQ(w().gLast(3), last);
    EXPECT_FALSE(w().OkayButton().visible());

    // Starting again from the menu: the intro with the opening example and
    // a count of 0.
    choose("Technical");
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gMoves, 0);
    EXPECT_EQ(graphModule.gN, 0);
    EXPECT_EQ(w().OkayButton().caption(), "Begin");
    EXPECT_TRUE(w().OkayButton().visible());
    expectExample(0);
}

TEST_F(TechnicalFlow, RandomChartsFillOnlyTheirGraph) {
    start();
    // Sentinels sit on graph 2 and just past graph 1's filled points; techData(1) must leave them
    // all alone.
    for (Int64 i : {1, 100, 250, 300}) graphModule.gYToGraph(i, 2) = -3;
    graphModule.gXToGraph(101, 1) = -4;
    graphModule.gYToGraph(301, 1) = -4;
    technical::techData(1);
    EXPECT_EQ(y(100, 1), 50.00);
    for (Int64 i : {1, 100, 250, 300}) EXPECT_EQ(graphModule.gYToGraph(i, 2), -3);
    EXPECT_EQ(graphModule.gXToGraph(101, 1), -4);
    EXPECT_EQ(graphModule.gYToGraph(301, 1), -4);
}

TEST_F(TechnicalFlow, AboutScreenReturnsToTheSameRoundAndPicks) {
    start();
    press();
    pickChart(2);
    reason(4);
    const double close30 = y(30, 2);
    // The about screen sets gProgram to 1 and hides Okay.
    choose("AppleAboutQVL");
    EXPECT_EQ(w().gProgram, 1);
    EXPECT_FALSE(w().OkayButton().visible());
    // A key press ("x" here) returns to the calculator with the round, both picks and the charts
    // as they were.
    w().Event_KeyDown("x");
    MainWindow& m = w();
    EXPECT_EQ(m.gProgram, 20);
    EXPECT_EQ(m.gWindow, 2);
    EXPECT_EQ(m.gChoice, 2);
    EXPECT_EQ(m.gM, 4);
    EXPECT_EQ(y(30, 2), close30);
    EXPECT_TRUE(m.OkayButton().visible());
    EXPECT_EQ(m.OkayButton().caption(), "Okay");
    for (Int64 i = 0; i <= 5; ++i) EXPECT_TRUE(m.choiceButton(i).visible());
    for (Int64 i = 0; i <= 3; ++i) EXPECT_FALSE(m.ColorButton(i).visible());
    EXPECT_EQ(m.gPrint, 0);
    // The press after returning answers the round with reason 4, which counts, so gN becomes 1.
    press();
    EXPECT_EQ(m.gMoves, 2);
    EXPECT_EQ(graphModule.gN, 1);
}

}  // namespace
