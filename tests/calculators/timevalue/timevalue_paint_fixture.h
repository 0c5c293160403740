#pragma once
// A started calculator painted on the recording surface: entries are typed
// and the main button pressed as the user would, then the window is painted
// through its paint handler or printed through File > "Print".
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/screens/calculator_fixture.h"

class TimeValuePaintTest : public CalculatorTest {
protected:
    void start(const std::string& item) {
        choose(item);
        tp.platform.invalidations.clear();
    }

    // The window as the paint handler draws it.
    RecordingGraphics paint() {
        RecordingGraphics g(w().width(), w().height());
        w().Event_Paint(g);
        return g;
    }
    // The page that File > "Print" sends.
    RecordingGraphics& print() {
        App()._Print_Action();
        EXPECT_FALSE(tp.platform.printJobs.empty());
        EXPECT_TRUE(tp.platform.printJobs.back()->finished);
        return tp.platform.printJobs.back()->graphics;
    }

    // Width of a text on the recording surface at the given size, truncated.
    static Int64 textWidth(const std::string& s, Int64 size) { return static_cast<Int64>(s.size()) * size / 2; }

    // The drawn text s, which must exist.
    static const DrawOp& text(const RecordingGraphics& g, const std::string& s) {
        const DrawOp* op = g.findText(s);
        if (!op) {
            ADD_FAILURE() << "not drawn: \"" << s << "\"";
            static const DrawOp none{DrawOp::Kind::Text, "", -1, -1, 0, 0, {}, "", 0, false, false, 1};
            return none;
        }
        return *op;
    }
    // Left-aligned at x, baseline y.
    static void expectAt(const RecordingGraphics& g, const std::string& s, Int64 x, Int64 y, Color c = kBlack) {
        const DrawOp& op = text(g, s);
        EXPECT_EQ(op.x, x) << s;
        EXPECT_EQ(op.y, y) << s;
        EXPECT_EQ(op.color, c) << s;
    }
    // Right-aligned at right, baseline y.
    static void expectRightAt(const RecordingGraphics& g, const std::string& s, Int64 right, Int64 y, Color c = kBlack) {
        const DrawOp& op = text(g, s);
        EXPECT_EQ(op.x + textWidth(s, op.size), right) << s;
        EXPECT_EQ(op.y, y) << s;
        EXPECT_EQ(op.color, c) << s;
    }
    // The warning: blue, centred over the window at baseline y, inside the
    // strip that the rejection repainted; size 14, or the largest size down
    // to 9 at which it fits the window (at 9 a line still too wide starts at
    // the left edge).
    void expectWarning(const RecordingGraphics& g, Int64 y) {
        const std::string& msg = w().gWarning;
        const DrawOp& op = text(g, msg);
        EXPECT_EQ(op.y, y);
        EXPECT_EQ(op.color, kBlue);
        Int64 size = 14;
        while (size > 9 && textWidth(msg, size) > w().width()) --size;
        EXPECT_EQ(op.size, size) << msg;
        const Int64 wide = textWidth(msg, size);
        const Int64 x = wide > w().width() ? 0 : std::lround(static_cast<double>(w().width() - wide) / 2);
        EXPECT_EQ(op.x, x) << msg;
        ASSERT_FALSE(tp.platform.invalidations.empty());
        const Rect strip = tp.platform.invalidations.back();
        EXPECT_EQ(strip.x, 0);
        EXPECT_EQ(strip.w, w().width());
        EXPECT_GT(y, strip.y);
        EXPECT_LT(y, strip.y + strip.h);
    }
    static std::vector<const DrawOp*> rects(const RecordingGraphics& g) {
        std::vector<const DrawOp*> out;
        for (const auto& op : g.ops)
            if (op.kind == DrawOp::Kind::Rect) out.push_back(&op);
        return out;
    }
};
