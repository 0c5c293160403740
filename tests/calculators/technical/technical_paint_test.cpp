// The three Technical Analysis screens as the paint handler draws them on the
// recording surface (each character 6 pixels wide at size 12).
#include <gtest/gtest.h>

#include <string>

#include "framework/text.h"
#include "tests/screens/calculator_fixture.h"

namespace {

class TechnicalPaint : public CalculatorTest {
protected:
    void start() {
        seedRnd(5);
        choose("Technical");
    }
    RecordingGraphics paint() {
        RecordingGraphics g(w().width(), w().height());
        w().Event_Paint(g);
        return g;
    }
    // Vertical blue lines (the day bars) drawn between x0 and x1.
    static Int64 bars(const RecordingGraphics& g, Int64 x0, Int64 x1) {
        Int64 n = 0;
        for (const DrawOp* op : g.lines())
            if (op->color == kBlue && op->x == op->x2 && op->y != op->y2 && x0 <= op->x && op->x <= x1) ++n;
        return n;
    }
    static std::vector<const DrawOp*> rects(const RecordingGraphics& g) {
        std::vector<const DrawOp*> out;
        for (const DrawOp& op : g.ops)
            if (op.kind == DrawOp::Kind::Rect) out.push_back(&op);
        return out;
    }
    static std::string allText(const RecordingGraphics& g) {
        std::string s;
        for (const DrawOp* op : g.texts()) s += op->text;
        return s;
    }
    static void allInside(const RecordingGraphics& g) {
        for (const DrawOp& op : g.ops) {
            if (op.kind != DrawOp::Kind::Line) continue;
            EXPECT_GE(std::min(op.x, op.x2), 0);
            EXPECT_GE(std::min(op.y, op.y2), 0);
            EXPECT_LT(std::max(op.x, op.x2), g.width());
            EXPECT_LT(std::max(op.y, op.y2), g.height());
        }
    }
};

TEST_F(TechnicalPaint, IntroScreen) {
    start();
    RecordingGraphics g = paint();
    const auto texts = g.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0]->text.rfind("Technical analysts look for stock price patterns", 0), 0u);
    EXPECT_EQ(texts[0]->x, 20);
    EXPECT_EQ(texts[0]->y, 20);
    // Wrapped lines 20 apart; the question opens its paragraph at x 40.
    const MainWindow& m = w();
    EXPECT_EQ(m.gFirst(1), 1);
    Int64 indented = 0;
    for (Int64 i = 2; i <= m.gLast(1); ++i) {
        EXPECT_EQ(m.gY(i), m.gY(i - 1) + 20);
        if (m.gLeft(i) == 40) {
            ++indented;
            EXPECT_EQ(m.gMsg(i).rfind("Do you think", 0), 0u);
        }
    }
    EXPECT_EQ(indented, 1);
    // The text ends above the chart box (top 150).
    EXPECT_LT(m.gY(m.gLast(1)), 150);
    EXPECT_NE(allText(g).find("trending upward within a definite channel"), std::string::npos);
    // The opening example: 100 day bars inside the plot area x 188..452.
    EXPECT_EQ(bars(g, 188, 452), 100);
    EXPECT_TRUE(rects(g).empty());
    allInside(g);

    // Painting again draws the same.
    RecordingGraphics again = paint();
    ASSERT_EQ(again.ops.size(), g.ops.size());
    for (std::size_t i = 0; i < g.ops.size(); ++i) {
        EXPECT_EQ(again.ops[i].text, g.ops[i].text);
        EXPECT_EQ(again.ops[i].x, g.ops[i].x);
        EXPECT_EQ(again.ops[i].y, g.ops[i].y);
    }
}

TEST_F(TechnicalPaint, IntroTextFollowsTheExample) {
    start();
    const char* words[4] = {"bullish trend", "bearish trend", "support level at 50", "resistance level at 50"};
    for (Int64 i = 0; i <= 3; ++i) {
        w().ColorButton(i).userPush();
        const std::string text = allText(paint());
        EXPECT_NE(text.find(words[i]), std::string::npos) << i;
        EXPECT_EQ(text.find("definite channel"), std::string::npos) << i;
    }
}

TEST_F(TechnicalPaint, TestScreen) {
    start();
    press();
    RecordingGraphics g = paint();
    const char* labels[6] = {"continuation of trend",           "reversal of previous trend", "hit or pierced support level",
                             "hit or pierced resistance level", "other pattern",              "no idea"};
    for (Int64 i = 0; i < 6; ++i) {
        const DrawOp* op = g.findText(labels[i]);
        ASSERT_NE(op, nullptr) << labels[i];
        EXPECT_EQ(op->x, 335);
        EXPECT_EQ(op->y, 142 + 25 * i);
    }
    const DrawOp* first = g.findText("The prices have been adjusted so that the price is ");
    const auto texts = g.texts();
    EXPECT_EQ(texts[0]->x, 285);
    EXPECT_EQ(texts[0]->y, 40);
    (void)first;
    // Two charts of 100 days each in plots 200 pixels wide (x 58..258).
    EXPECT_EQ(bars(g, 58, 258), 200);
    // No chart picked yet: no selection box.
    EXPECT_TRUE(rects(g).empty());
    allInside(g);

    // A click on the lower chart frames it; then one on the upper chart.
    w().Event_MouseDown(150, 200);
    RecordingGraphics lower = paint();
    ASSERT_EQ(rects(lower).size(), 1u);
    const DrawOp* r = rects(lower)[0];
    EXPECT_EQ((Rect{r->x, r->y, r->x2, r->y2}), (Rect{28, 166, 246, 150}));
    EXPECT_EQ(r->color, kBlue);
    w().Event_MouseDown(150, 100);
    RecordingGraphics upper = paint();
    ASSERT_EQ(rects(upper).size(), 1u);
    r = rects(upper)[0];
    EXPECT_EQ((Rect{r->x, r->y, r->x2, r->y2}), (Rect{28, 18, 246, 150}));
}

TEST_F(TechnicalPaint, ClosingScreenShowsTheTextAlone) {
    start();
    press();
    for (int round = 0; round < 5; ++round) {
        w().Event_MouseDown(150, 100);
        w().choiceButton(0).userClick();
        press();
    }
    ASSERT_EQ(w().gWindow, 3);
    w().gChoice = 1;
    RecordingGraphics g = paint();
    EXPECT_TRUE(g.lines().empty());
    EXPECT_TRUE(rects(g).empty());
    EXPECT_EQ(g.findText("no idea"), nullptr);
    const auto texts = g.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0]->x, 30);
    EXPECT_EQ(texts[0]->y, 32);
    EXPECT_NE(allText(g).find("did every time"), std::string::npos);
}

TEST_F(TechnicalPaint, ChartsStayInsideASmallWindow) {
    // A window shrunk to a small display: where a chart box does not fit,
    // the chart is left out rather than drawn past the edge.
    for (auto [width, height] : {std::pair<Int64, Int64>{640, 190}, {300, 250}, {200, 100}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        w().setWidth(width);
        w().setHeight(height);
        start();
        allInside(paint());
        press();
        allInside(paint());
    }
}

}  // namespace
