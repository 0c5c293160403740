// Rates a hair above -100% through the real window: typed as a user types
// them, each rate solve shows the rate as its percent rounds, -100.00% in
// blue, or says the rate is too close to -100% to show; never that no rate
// exists. The roots, worked with 60-digit bisections on the plans' sums,
// lie above -100% by the factor 10^-k of the annual growth factor.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "tests/calculators/timevalue/timevalue_gui.h"
#include "tests/support/measured_paint.h"

namespace {

using namespace tvgui;

struct Solve {
    const char* menu;
    Int64 radio;  // the solve-for choice
    std::vector<std::pair<Int64, const char*>> boxes;
    const char* warning;  // nullptr: the rate is shown
};

TEST(RatesNearMinusHundredGui, ShownAsTheyRoundOrSaidToBeTooClose) {
    const Solve solves[] = {
        // Accumulating Wealth, rate of return: -99.999999999999999725%
        // (k = 17.56).
        {"Accumulating", 3, {{1, "43"}, {2, "1191.03"}, {3, "15.02"}, {5, "17209.45"}}, nullptr},
        // Accumulating Wealth, growth of saving: a wealth a hair above the
        // first year's deposits at 0% (k = 89.7).
        {"Accumulating", 2, {{1, "1"}, {2, "3000"}, {4, "0"}, {5, "3000.0001"}}, nullptr},
        // Spending Wealth, rate of return: a wealth three trillion times the
        // spending over one year (k = 13.6).
        {"Spending", 2, {{1, "1"}, {2, "3000"}, {4, "0"}, {5, "1e-9"}}, nullptr},
        // Spending Wealth, growth of spending: a wealth a ten-millionth
        // above today's withdrawal (k = 84).
        {"Spending", 3, {{1, "1"}, {2, "1.0000001"}, {3, "0"}, {5, "1"}}, nullptr},
        // Amortized Loans, interest rate: one payment of 1e-8 on 9999999999,
        // 1 + r = 1e-18; a loan table at -100% would not be this loan.
        {"AmortizedLoans",
         1,
         {{1, "9999999999"}, {3, "1"}, {4, "1"}, {5, "0.00000001"}},
         "The interest rate is too close to -100% to show."},
    };
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    for (const Solve& s : solves) {
        SCOPED_TRACE(std::string(s.menu) + " " + std::to_string(s.radio));
        ASSERT_TRUE(h.triggerMenu(s.menu));
        QWidget* radio = h.widget("choiceButton", s.radio);
        ASSERT_NE(radio, nullptr);
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, radio->height() / 2));
        h.processEvents();
        ASSERT_EQ(w.gChoice, s.radio);
        for (const auto& [k, text] : s.boxes) enterBox(h, k, text);
        ASSERT_TRUE(h.pressOkay());
        const std::vector<measured::Text> texts = measured::paintWindow(w);
        if (s.warning) {
            EXPECT_EQ(w.gWindow, 1);
            EXPECT_EQ(w.gWarning, s.warning);
            EXPECT_NE(measured::find(texts, s.warning), nullptr);
            continue;
        }
        ASSERT_EQ(w.gWindow, 2) << w.gWarning;
        const measured::Text* rate = measured::find(texts, "-100.00%");
        ASSERT_NE(rate, nullptr);
        // The solved line is the blue one.
        const QImage img = h.grab();
        EXPECT_GT(countIn(img, static_cast<int>(rate->left()), static_cast<int>(rate->top()),
                          static_cast<int>(rate->right()), static_cast<int>(rate->bottom()), isBlue),
                  20);
    }
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
