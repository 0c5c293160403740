// Implicit Return in the real window: the rate sentence, the present-value
// curve in blue and the price line in red, and the way back to the data; a
// sentence of ten long rates wrapped clear of the chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/graph_module.h"
#include "tests/calculators/timevalue/timevalue_gui.h"
#include "tests/support/measured_paint.h"

namespace {

using namespace tvgui;

TEST(ImplicitReturnGui, ResultsScreenshotAndBack) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("IRR"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 12);
    enterBox(h, 1, "1");
    enterBox(h, 21, "110");
    enterBox(h, 41, "100");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    ASSERT_EQ(w.gK, 1);

    const QImage img = h.grab();
    keep(img, "implicit_return.png");
    // The sentence, blue, on baseline 25.
    EXPECT_GT(countIn(img, 10, 12, 600, 28, isBlue), 100);
    // Price 100 on a 0..200 axis over plot rows 60..420: the red line at 240
    // from x 80 to 560.
    EXPECT_GT(countIn(img, 80, 239, 560, 241, isRed), 400);
    // The curve starts at 110 (y 222) on the y axis and falls to the right.
    EXPECT_GT(countIn(img, 80, 218, 90, 226, isBlue), 3);
    EXPECT_GT(countIn(img, 540, 250, 560, 280, isBlue), 3);
    // Axis label under the x axis.
    EXPECT_GT(countIn(img, 200, 425, 440, 470, isInk), 50);
    EXPECT_TRUE(h.errors.empty());

    ASSERT_TRUE(h.pressOkay());  // "Data"
    EXPECT_EQ(w.gWindow, 1);
    const QImage back = h.grab();
    keep(back, "implicit_return_data.png");
    const int left = static_cast<int>(w.gBoxLeft(21)), top = static_cast<int>(w.gBoxTop(21));
    EXPECT_GT(countIn(back, left + 2, top + 2, left + 80, top + 16, isInk), 5);
    EXPECT_EQ(countIn(back, 80, 239, 560, 241, isRed), 0);
}

TEST(ImplicitReturnGui, NoUniqueRateMessage) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("IRR"));
    MainWindow& w = h.window();
    enterBox(h, 21, "100");
    enterBox(h, 41, "100");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    EXPECT_EQ(w.gK, -1);
    const QImage img = h.grab();
    keep(img, "implicit_return_flat.png");
    EXPECT_GT(countIn(img, 10, 12, 600, 28, isBlue), 100);
    EXPECT_TRUE(h.errors.empty());
}

TEST(ImplicitReturnGui, RateNearMinusHundredDrawsAFiniteChart) {
    // 5 a year from now for 100: -95%; the axis starts at -100%, the curve
    // at -99% (a present value of 500).
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("IRR"));
    MainWindow& w = h.window();
    enterBox(h, 1, "1");
    enterBox(h, 21, "5");
    enterBox(h, 41, "100");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    const QImage img = h.grab();
    keep(img, "implicit_return_minus95.png");
    EXPECT_GT(countIn(img, 10, 12, 600, 28, isBlue), 100);
    EXPECT_GT(countIn(img, 80, 60, 560, 420, isBlue), 100);
    EXPECT_GT(countIn(img, 80, 60, 560, 420, isRed), 300);
    EXPECT_TRUE(h.errors.empty());
}

TEST(ImplicitReturnGui, TenLongRatesWrapAboveTheChart) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("IRR"));
    MainWindow& w = h.window();
    enterBoxes(h, {{1, "1"}, {21, "110"}, {41, "100"}});
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    // The rates a cash flow of many sign changes could give.
    w.gK = 14;
    const double rates[10] = {-98.76, 1.5, 37.25, 123.4, 999.99, 12345.67, 234567.8, 3456789.01, 45678901.2,
                              567890123.45};
    for (Int64 i = 1; i <= 10; ++i) w.gAlph(i) = rates[i - 1];
    w.invalidate();
    keep(h.grab(), "implicit_return_wrapped.png");

    const std::vector<measured::Text> texts = measured::paintWindow(w);
    EXPECT_EQ(measured::overlaps(texts), "");
    Int64 lines = 0, last = 0;
    for (const measured::Text& t : texts) {
        if (t.s.find('%') == std::string::npos) continue;
        ++lines;
        last = std::max(last, t.y);
        EXPECT_EQ(t.size, 12) << t.s;
        EXPECT_GE(t.left(), 10.0) << t.s;
        EXPECT_LE(t.right(), 601.0) << t.s;
    }
    EXPECT_GE(lines, 2);
    // The y axis title, the chart's topmost text, stays under the last line.
    const measured::Text* title = measured::find(texts, "Present Value");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(title->top(), static_cast<double>(last) + 1);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
