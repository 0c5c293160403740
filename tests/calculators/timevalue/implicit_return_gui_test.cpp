// Implicit Return in the real window: the rate sentence, the present-value
// curve in blue and the price line in red, and the way back to the data; a
// sentence of ten long rates wrapped clear of the chart; the curves of cash
// flows far past ten digits, on screen and on the printed page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/graph_module.h"
#include "tests/calculators/timevalue/timevalue_gui.h"
#include "tests/support/measured_paint.h"
#include "tests/support/printed_page.h"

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

// Three flows of 1e15 (or 1e300) at times 1, 2 and 3 for 2.5 times as much
// (9.70%): the blue curve passes the pixel of every whole percent from 0%
// to 29% at its present value, on a y axis from 0 to 3 times the scale, in
// the window and on the printed page; none is drawn at 30%.
TEST(ImplicitReturnGui, LargeCashFlowsDrawTheirCurveOnScreenAndPaper) {
    struct Plot {
        const char* what;
        int x0, y0, width, height;
    };
    const Plot plots[] = {{"window", 80, 420, 480, 360}, {"page", 90, 360, 410, 240}};
    for (const char* exponent : {"e15", "e300"}) {
        SCOPED_TRACE(exponent);
        const double scale = std::stod(std::string("1") + exponent);
        auto& h = gui::Harness::start();
        ASSERT_TRUE(h.triggerMenu("IRR"));
        MainWindow& w = h.window();
        const std::string one = std::string("1") + exponent, price = std::string("2.5") + exponent;
        enterBoxes(h, {{1, "1"}, {2, "2"}, {3, "3"}, {21, one.c_str()}, {22, one.c_str()}, {23, one.c_str()},
                       {41, price.c_str()}});
        ASSERT_TRUE(h.pressOkay());
        ASSERT_EQ(w.gWindow, 2);
        ASSERT_EQ(w.gK, 1);
        EXPECT_EQ(w.gNum, 30);

        QImage page;
        EXPECT_EQ(printed::textFaults(w, page), "");
        const QImage window = h.grab();
        keep(window, (std::string("implicit_return_1") + exponent + ".png").c_str());
        keep(page, (std::string("implicit_return_1") + exponent + "_page.png").c_str());
        for (const Plot& p : plots) {
            SCOPED_TRACE(p.what);
            const QImage& img = std::string(p.what) == "window" ? window : page;
            for (int x = 0; x <= 30; ++x) {
                double pv = 0;
                for (int t = 1; t <= 3; ++t) pv += scale / std::pow(1 + 0.01 * x, t);
                const int px = p.x0 + static_cast<int>(std::lround(x * p.width / 30.0));
                const int py = p.y0 - static_cast<int>(std::lround(pv / (3 * scale) * p.height));
                EXPECT_EQ(countIn(img, px - 1, py - 2, px + 1, py + 2, isBlue) > 0, x < 30) << x << "%";
            }
            // The price line at 2.5 of the 3 units.
            const int yPrice = p.y0 - p.height * 5 / 6;
            EXPECT_GT(countIn(img, p.x0, yPrice - 1, p.x0 + p.width, yPrice + 1, isRed), p.width * 3 / 4);
        }
        EXPECT_TRUE(h.errors.empty());
    }
}

// Cash flows and prices near the largest double: the curve is drawn, the
// tick labels are finite numbers, and no text leaves the window or the page
// or runs into another, even where the y range is wider than the largest
// double.
TEST(ImplicitReturnGui, ValuesNearTheLargestDoubleDrawALabelledCurve) {
    struct Case {
        const char* name;
        std::vector<std::pair<Int64, const char*>> boxes;
    };
    const Case cases[] = {
        {"5e307", {{1, "1"}, {2, "2"}, {3, "3"}, {21, "5e307"}, {22, "5e307"}, {23, "5e307"}, {41, "1.25e308"}}},
        {"pm1.79e308", {{1, "1"}, {21, "1.79e308"}, {41, "-1.79e308"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& h = gui::Harness::start();
        ASSERT_TRUE(h.triggerMenu("IRR"));
        MainWindow& w = h.window();
        for (const auto& [k, text] : c.boxes) enterBox(h, k, text);
        ASSERT_TRUE(h.pressOkay());
        ASSERT_EQ(w.gWindow, 2);
        EXPECT_GE(w.gNum, 30);

        QImage page;
        EXPECT_EQ(printed::textFaults(w, page), "");
        const QImage window = h.grab();
        keep(window, (std::string("implicit_return_") + c.name + ".png").c_str());
        keep(page, (std::string("implicit_return_") + c.name + "_page.png").c_str());
        EXPECT_GT(countIn(window, 81, 60, 560, 418, isBlue), 200);
        EXPECT_GT(countIn(page, 91, 120, 500, 358, isBlue), 150);
        // The y axis's tick labels end left of it (at 80 on screen, 90 on
        // paper).
        auto yLabels = [](const std::vector<measured::Text>& texts, double axis) {
            std::vector<std::string> out;
            for (const measured::Text& t : texts)
                if (t.right() < axis) out.push_back(t.s);
            return out;
        };
        for (const auto& labels : {yLabels(measured::paintWindow(w), 80), yLabels(printed::print(w).texts, 90)}) {
            EXPECT_EQ(static_cast<Int64>(labels.size()), graphModule.gMajorYMarks(1) + 1);
            for (const std::string& l : labels) {
                std::size_t used = 0;
                EXPECT_TRUE(std::isfinite(std::stod(l, &used))) << l;
                EXPECT_EQ(used, l.size()) << l;
            }
        }
        EXPECT_TRUE(h.errors.empty());
    }
}

// The widest chart: 1.79e308 a year out, less 1e-10 at two years, for 100
// has its rates a hair above -100% and at 1.79e308%. The axis runs from
// -100% to there; the curve is drawn, every point and tick label is a
// finite number, and no text leaves the window or the page or runs into
// another.
TEST(ImplicitReturnGui, TheWidestChartIsDrawnWithFiniteLabelsInside) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("IRR"));
    MainWindow& w = h.window();
    enterBoxes(h, {{1, "1"}, {21, "1.79e308"}, {2, "2"}, {22, "-1e-10"}, {41, "100"}});
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    ASSERT_EQ(w.gK, 2);
    EXPECT_DOUBLE_EQ(graphModule.gMinPlotX(1), -100);
    EXPECT_GE(graphModule.gMaxPlotX(1), w.gAlph(2));
    EXPECT_GT(w.gAlph(2), 1.78e308);
    EXPECT_LE(w.gNum, 1000);
    for (Int64 i = 1; i <= w.gNum; ++i) {
        EXPECT_TRUE(std::isfinite(graphModule.gXToGraph(i, 1)));
        EXPECT_TRUE(std::isfinite(graphModule.gYToGraph(i, 1)));
    }

    QImage page;
    EXPECT_EQ(printed::textFaults(w, page), "");
    const QImage window = h.grab();
    keep(window, "implicit_return_widest.png");
    keep(page, "implicit_return_widest_page.png");
    EXPECT_GT(countIn(window, 81, 60, 560, 418, isBlue), 100);
    EXPECT_GT(countIn(page, 91, 120, 500, 358, isBlue), 50);

    const std::vector<measured::Text> texts = measured::paintWindow(w);
    const measured::Text* sentence = measured::find(texts, "The 2 implicit (or internal) rates of return: -100.00%; 1.79000000e+308%");
    EXPECT_NE(sentence, nullptr);
    // The tick labels under the x axis (at 420), each a finite number.
    Int64 xLabels = 0;
    for (const measured::Text& t : texts) {
        if (t.y <= 420 || t.y > 440) continue;
        ++xLabels;
        std::size_t used = 0;
        EXPECT_TRUE(std::isfinite(std::stod(t.s, &used))) << t.s;
        EXPECT_EQ(used, t.s.size()) << t.s;
        EXPECT_GE(t.left(), 0) << t.s;
        EXPECT_LE(t.right(), static_cast<double>(w.width())) << t.s;
    }
    EXPECT_GE(xLabels, 2);
    EXPECT_TRUE(h.errors.empty());
}

// Two charts wider than 1,000 percent, on the window and on paper, with no
// text leaving the surface or running into another:
//  - 10000.1 a year out less 1,000 at two years for 1 peaks at 10000.1^2 /
//    4000 = 25,000.5 near -80%: the y axis runs up to 30,000 (in steps of
//    10,000), not to 1,000;
//  - 9989 today less 1.7e308 at 25.4 years for 0 has its rate at
//    9.4971992e13% (e^(ln(1.7e308 / 9989) / 25.4) - 1, mpmath): an x axis
//    in five steps of 5 x 2^42 = 21,990,232,555,520, the labels written in
//    full on the window, and on paper in full too, at fewer ticks.
TEST(ImplicitReturnGui, WideChartsOnTheWindowAndOnPaper) {
    // The tick labels under the x axis, or left of the y axis, of a plot
    // whose corner is at (axisX, axisY): 80, 420 on the window, 90, 360 on
    // paper.
    auto ticks = [](const std::vector<measured::Text>& texts, double axisX, Int64 axisY, bool x) {
        std::vector<std::string> out;
        for (const measured::Text& t : texts)
            if (x ? t.y == axisY + 14 : t.right() < axisX && t.y <= axisY + 4) out.push_back(t.s);
        return out;
    };
    {
        auto& h = gui::Harness::start();
        ASSERT_TRUE(h.triggerMenu("IRR"));
        MainWindow& w = h.window();
        enterBoxes(h, {{1, "1"}, {21, "10000.1"}, {2, "2"}, {22, "-1000"}, {41, "1"}});
        ASSERT_TRUE(h.pressOkay());
        ASSERT_EQ(w.gK, 2);
        QImage page;
        EXPECT_EQ(printed::textFaults(w, page), "");
        const std::vector<std::string> y = {"0", "10,000", "20,000", "30,000"};
        EXPECT_EQ(ticks(measured::paintWindow(w), 80, 420, false), y);
        EXPECT_EQ(ticks(printed::print(w).texts, 90, 360, false), y);
        EXPECT_TRUE(h.errors.empty());
    }
    {
        auto& h = gui::Harness::start();
        ASSERT_TRUE(h.triggerMenu("IRR"));
        MainWindow& w = h.window();
        enterBoxes(h, {{1, "0"}, {21, "9989"}, {2, "25.4"}, {22, "-1.7e308"}, {41, "0"}});
        ASSERT_TRUE(h.pressOkay());
        ASSERT_EQ(w.gK, 1);
        EXPECT_NEAR(w.gAlph(1), 9.4971992068645e13, 1e3);
        QImage page;
        EXPECT_EQ(printed::textFaults(w, page), "");
        keep(h.grab(), "implicit_return_wide_labels.png");
        keep(page, "implicit_return_wide_labels_page.png");
        const std::vector<std::string> onWindow = ticks(measured::paintWindow(w), 80, 420, true);
        EXPECT_EQ(onWindow, (std::vector<std::string>{"0", "21,990,232,555,520", "43,980,465,111,040",
                                                      "65,970,697,666,560", "87,960,930,222,080",
                                                      "109,951,162,777,600"}));
        const std::vector<std::string> onPaper = ticks(printed::print(w).texts, 90, 360, true);
        EXPECT_GE(onPaper.size(), 2u);
        for (const std::string& l : onPaper)
            EXPECT_NE(std::find(onWindow.begin(), onWindow.end(), l), onWindow.end()) << l;
        EXPECT_TRUE(h.errors.empty());
    }
}

}  // namespace
