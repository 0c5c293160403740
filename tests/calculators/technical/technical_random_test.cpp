// Technical Analysis driven at random on fixed seeds: example buttons, the
// main button (shown or not: a press that slips through must change
// nothing), clicks anywhere, reason buttons, the About screen and back,
// and a fresh start from the menu. After every step the screen is painted
// and checked: no exception, no "nan" or "inf" drawn, no line outside the
// window, and the test's state within its rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <string>

#include "framework/text.h"
#include "tests/screens/calculator_fixture.h"

namespace {

class TechnicalRandom : public CalculatorTest {
protected:
    std::string lower(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    }

    // Empty when the window is sound, else what is wrong.
    std::string check() {
        MainWindow& m = w();
        if (m.gProgram == 1) return "";  // the About screen is checked elsewhere
        RecordingGraphics g(m.width(), m.height());
        m.Event_Paint(g);
        for (const DrawOp* op : g.texts()) {
            const std::string t = lower(op->text);
            if (t.find("nan") != std::string::npos || t.find("inf") != std::string::npos)
                return "drawn: " + op->text;
        }
        for (const DrawOp* op : g.lines())
            if (std::min(op->x, op->x2) < 0 || std::min(op->y, op->y2) < 0 || std::max(op->x, op->x2) >= m.width() ||
                std::max(op->y, op->y2) >= m.height())
                return "line outside the window";
        if (m.gWindow < 1 || m.gWindow > 3) return "screen " + std::to_string(m.gWindow);
        if (m.gMoves < 0 || m.gMoves > m.gNum) return "rounds " + std::to_string(m.gMoves);
        if (graphModule.gN < 0 || graphModule.gN > m.gMoves) return "count " + std::to_string(graphModule.gN);
        const bool okay = m.OkayButton().visible();
        if (m.gWindow == 2 && okay && (m.gChoice < 1 || m.gM < 1)) return "Okay shown before both picks";
        if (m.gWindow == 3 && okay) return "Okay shown on the closing screen";
        if (m.gWindow >= 2)
            for (Int64 k = 1; k <= 2; ++k)
                for (Int64 i = 1; i <= 300; ++i) {
                    const double v = graphModule.gYToGraph(i, k);
                    if (!(v >= 40 && v <= 60)) return "price " + std::to_string(v);
                }
        return "";
    }
};

TEST_F(TechnicalRandom, SeededSteps) {
    // The walk must get through whole games, not only wander the intro.
    int closings = 0, rounds = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 rng(seed);
        seedRnd(seed);
        choose("Technical");
        for (int step = 0; step < 400; ++step) {
            MainWindow& m = w();
            const unsigned action = rng() % 100;
            try {
                if (action < 10) {
                    PushButton& b = m.ColorButton(static_cast<Int64>(rng() % 4));
                    if (b.visible()) b.userPush();
                } else if (action < 30) {
                    if (m.OkayButton().visible()) press();
                } else if (action < 35) {
                    m.OkayButton_Action(m.OkayButton());
                } else if (action < 65) {
                    m.Event_MouseDown(static_cast<Int64>(rng() % 700) - 30, static_cast<Int64>(rng() % 520) - 20);
                } else if (action < 90) {
                    RadioButton& r = m.choiceButton(static_cast<Int64>(rng() % 6));
                    if (r.visible()) r.userClick();
                } else if (action < 95) {
                    choose("AppleAboutQVL");
                    m.Event_KeyDown("x");
                } else if (action < 97) {
                    choose("Technical");
                }
            } catch (const std::exception& e) {
                FAIL() << "seed " << seed << " step " << step << ": " << e.what();
            }
            const std::string fault = check();
            ASSERT_EQ(fault, "") << "seed " << seed << " step " << step << " action " << action;
            if (w().gWindow == 3 && w().gProgram == 20) ++closings;
            if (w().gWindow == 2) ++rounds;
        }
    }
    EXPECT_GT(closings, 0);
    EXPECT_GT(rounds, 100);
}

}  // namespace
