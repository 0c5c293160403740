// Mean-Variance Analysis under random use: random setup choices and counts,
// random entries (ten-digit, tiny, negative, impossible) in random boxes, and
// every button in random order. Nothing drawn on the screen or the page is
// ever a number that is not finite, no line leaves the window, and no text
// starts, and no box lies, off the page.
#include <gtest/gtest.h>

#include <cctype>
#include <random>

#include "tests/calculators/meanvariance/mean_variance_fixture.h"

namespace {

class MeanVarianceRandom : public MeanVarianceTest {
protected:
    void check(const RecordingGraphics& g, Int64 width, Int64 height, const std::string& where) {
        for (const DrawOp& op : g.ops) {
            if (op.kind == DrawOp::Kind::Text) {
                std::string lower;
                for (char c : op.text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                EXPECT_EQ(lower.find("nan"), std::string::npos) << where << ": " << op.text;
                EXPECT_EQ(lower.find("inf"), std::string::npos) << where << ": " << op.text;
            } else if (op.kind == DrawOp::Kind::Line) {
                for (Int64 x : {op.x, op.x2}) EXPECT_TRUE(0 <= x && x <= width) << where << " x " << x;
                for (Int64 y : {op.y, op.y2}) EXPECT_TRUE(0 <= y && y <= height) << where << " y " << y;
            }
        }
    }
    // A page also keeps every text's start and every box on it.
    void checkPage(const RecordingGraphics& g, Int64 width, Int64 height, const std::string& where) {
        check(g, width, height, where);
        for (const DrawOp& op : g.ops) {
            if (op.kind == DrawOp::Kind::Text && !op.text.empty()) {
                EXPECT_GE(op.x, 0) << where << ": " << op.text;
            } else if (op.kind == DrawOp::Kind::Rect || op.kind == DrawOp::Kind::FillRect) {
                EXPECT_TRUE(op.x >= 0 && op.x + op.x2 <= g.width()) << where << ": a box at x " << op.x;
            }
        }
    }
};

TEST_F(MeanVarianceRandom, AnySequenceOfEntriesAndButtons) {
    const char* counts[] = {"2", "3", "4", "5", "6", "7", "8", "2", "3", "8", "0", "9", "x", ""};
    const char* values[] = {"0",   "1",      "-1",      "9999999", "-9999999", ".000001", "0.5",
                            "-.5", "1.0001", "-0.9999", "20",      "400",      "7.25",    "-.9",
                            "1",   "-1",     "15",      "8",       "12",       "0.3",     ""};
    Int64 results = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        auto pick = [&](Int64 n) { return static_cast<Int64>(rng() % static_cast<unsigned>(n)); };
        resetApplication();
        _EarlyStartup();
        _LateStartup();
        start("MeanVariance");
        for (Int64 b = 0; b <= 5; ++b)
            if (pick(2) == 1) w().choiceButton(b).userClick();
        for (int tries = 0; tries < 4 && w().gWindow == 1; ++tries) {
            w().editBox().setText("");
            type(counts[pick(14)]);
            press();
        }
        if (w().gWindow == 1) continue;
        // Half the runs start from a grid a user could have accepted, so that
        // wide grids too reach the table and print after "Data".
        if (pick(2) == 1)
            for (Int64 k = 1; k <= graphModule.gNumBoxes; ++k)
                enterBox(k, k <= graphModule.gN ? "8" : k <= 2 * graphModule.gN ? "20" : "0.1");
        for (int step = 0; step < 60; ++step) {
            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            switch (pick(7)) {
            case 0:
                // Mend a rejected box, so that runs reach the results.
                if (w().gWindow == 2 && w().gCheck >= 1) {
                    const char* mend[] = {"0.5", "20", "-0.5", "0.1", "30"};
                    enterBox(w().gCheck, mend[pick(5)]);
                }
                break;
            case 1:
            case 2:
                if (w().gWindow == 2) {
                    clickBox(1 + pick(graphModule.gNumBoxes));
                    type(values[pick(21)]);
                }
                break;
            case 3:
                press();
                break;
            case 4:
                if (w().ColorButton(0).visible()) w().ColorButton(0).userPush();
                break;
            default:
                if (w().gPrint == 1) checkPage(print(), w().width(), w().height(), where + " printed");
                break;
            }
            check(paint(), w().width(), w().height(), where);
            if (w().gWindow >= 3) {
                ++results;
                const Int64 n = graphModule.gN;
                for (Int64 r = 1; r <= w().gType + (w().gChoice == 1 ? 2 : 0); ++r)
                    for (Int64 c = 1; c <= n + 2; ++c) ASSERT_TRUE(std::isfinite(w().gResults(r, c))) << where;
            }
        }
    }
    // The runs reach the table and the chart often enough to mean something.
    EXPECT_GT(results, 200);
}

}  // namespace
