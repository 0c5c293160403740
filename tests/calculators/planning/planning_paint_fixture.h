#pragma once
// A planning calculator started from its menu item on the recording surface:
// the solve-for choice clicked and the boxes typed as the user would, then
// the window painted or printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calculators/timevalue/timevalue_paint_fixture.h"

class PlanningTest : public TimeValuePaintTest {
protected:
    // Clicks radio button j.
    void pick(Int64 j) { w().choiceButton(j).userClick(); }
    // Types the values into boxes 1..n in order, skipping the hidden
    // (solved) box and the null entries, and presses "Okay".
    void enterAndPress(const std::vector<const char*>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Int64 k = static_cast<Int64>(i) + 1;
            if (values[i] == nullptr || w().gBoxVisible(k) == 0) continue;
            enterBox(k, values[i]);
        }
        press();
    }
    // Solves for box choice + 1 from the boxes in their order.
    void solve(Int64 choice, const std::vector<const char*>& values) {
        pick(choice);
        enterAndPress(values);
    }
    // A rate solved from the typed boxes of a five-box plan: its line on the
    // results screen (the line of box choice + 1, 25 pixels apart from
    // L + 50) shows `line` in blue, and its box holds the root.
    struct SolvedRate {
        Int64 choice;
        std::vector<const char*> boxes;
        double root;
        const char* line;
    };
    void expectSolvedRates(const std::vector<SolvedRate>& cases) {
        for (const SolvedRate& c : cases) {
            SetUp();
            solve(c.choice, c.boxes);
            ASSERT_EQ(w().gCheck, -1) << w().gWarning;
            const Int64 L = w().gY(w().gLast(2));
            expectRightAt(paint(), c.line, 610, L + 50 + 25 * c.choice, kBlue);
            EXPECT_NEAR(w().gBoxVal(c.choice + 1), c.root, 1e-8) << c.line;
        }
    }
    // The value right-aligned on baseline y: the last text drawn there.
    static const DrawOp* valueAt(const RecordingGraphics& g, Int64 y) {
        const DrawOp* found = nullptr;
        for (const DrawOp* op : g.texts())
            if (op->y == y) found = op;
        return found;
    }
};
