#pragma once
// A stock or option calculator started from its menu item, typed into and
// pressed as the user would, then painted on the recording surface or
// printed through File > "Print".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calculators/timevalue/timevalue_paint_fixture.h"

class StocksTest : public TimeValuePaintTest {
protected:
    // Types each text into its box (1, 2, ...), skipping null entries.
    void enterAll(std::initializer_list<const char*> texts) {
        Int64 k = 1;
        for (const char* t : texts) {
            if (t) enterBox(k, t);
            ++k;
        }
    }
    // After a press that must be rejected: the box, the message, the field on
    // that box and only the warning strip from stripTop repainted.
    void expectRejected(Int64 box, const std::string& message, Int64 stripTop) {
        EXPECT_EQ(w().gCheck, box) << message;
        EXPECT_EQ(w().gWarning, message);
        EXPECT_EQ(w().gBoxNumber, box);
        EXPECT_TRUE(w().editBox().visible());
        EXPECT_EQ(w().editBox().left(), w().gBoxLeft(box) + 2);
        EXPECT_EQ(lastRepaint(), (Rect{0, stripTop, w().width(), 25})) << message;
    }
    // Centred between left and right at baseline y.
    static void expectCentred(const RecordingGraphics& g, const std::string& s, Int64 left, Int64 right, Int64 y,
                              Color c = kBlack) {
        const DrawOp& op = text(g, s);
        EXPECT_EQ(op.x, std::lround(static_cast<double>(left + right - textWidth(s, op.size)) / 2)) << s;
        EXPECT_EQ(op.y, y) << s;
        EXPECT_EQ(op.color, c) << s;
    }
    // Every text drawn ends black: the colour of the last operation.
    static void expectEndsBlack(RecordingGraphics& g) { EXPECT_EQ(g.foreColor(), kBlack); }
    // The duration line at 235 and the five note lines under it.
    void expectDuration(const RecordingGraphics& g, const std::string& years) {
        expectAt(g, "Duration of this stock:  " + years + " years", 30, 235);
        for (Int64 j = w().gDurFirst; j <= w().gDurLast; ++j) {
            const DrawOp& op = text(g, w().gDurMsg(j));
            EXPECT_EQ(op.x, 30);
            EXPECT_EQ(op.y, 235 + 15 * j);
        }
    }
};
