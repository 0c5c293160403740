#pragma once
// Retirement Planner, Buy or Lease a Car? and Loan Shopper started on the
// recording surface: the boxes filled in order, the baseline under a block,
// and the cells of a four-column table row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calculators/timevalue/timevalue_paint_fixture.h"

class LabelledScreenTest : public TimeValuePaintTest {
protected:
    // Types values[k - 1] into box k, for every value given.
    void enterAll(const std::vector<std::string>& values) {
        for (std::size_t k = 1; k <= values.size(); ++k) enterBox(static_cast<Int64>(k), values[k - 1]);
    }
    // Types the values and presses "Okay": the press must be rejected on
    // `box` with `message`, the field back on that box, the strip under the
    // boxes repainted and the message drawn in it, the screen unchanged.
    void expectRejected(const std::vector<std::string>& values, Int64 box, const std::string& message) {
        enterAll(values);
        press();
        ASSERT_EQ(w().gCheck, box);
        EXPECT_EQ(w().gWarning, message);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().gBoxNumber, box);
        EXPECT_EQ(lastRepaint(), (Rect{0, w().gMaxY + 10, w().width(), 25}));
        expectWarning(paint(), w().gMaxY + 30);
    }
    Int64 lastBaseline(Int64 block) { return w().gY(w().gLast(block)); }
    // The cells of the table row at baseline y, found by the right edges
    // x + 99, 229, 359 and 489 of the columns; empty where nothing is drawn.
    static std::vector<std::string> rowAt(const RecordingGraphics& g, Int64 y, Int64 x) {
        std::vector<std::string> r(4);
        const Int64 edges[4] = {99, 229, 359, 489};
        for (const DrawOp* op : g.texts()) {
            if (op->y != y) continue;
            for (int c = 0; c < 4; ++c)
                if (op->x + textWidth(op->text, op->size) == x + edges[c]) r[static_cast<std::size_t>(c)] = op->text;
        }
        return r;
    }
};
