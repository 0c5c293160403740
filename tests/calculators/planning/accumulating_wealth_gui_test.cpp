// Accumulating Wealth in the real window: the rate of return solved from
// the worked plan, its line in blue and the four others black.
#include <gtest/gtest.h>

#include <QTest>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(AccumulatingWealthGui, ResultsScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Accumulating"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 3);
    QWidget* radio = h.widget("choiceButton", 3);
    ASSERT_NE(radio, nullptr);
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, radio->height() / 2));
    h.processEvents();
    ASSERT_EQ(w.gChoice, 3);
    const QImage data = h.grab();
    keep(data, "accumulating_wealth_data.png");
    // The labels stand right of the radio buttons, left of the boxes.
    EXPECT_GT(countIn(data, 100, static_cast<int>(w.gMinY), 500, static_cast<int>(w.gMinY + 140), isInk), 500);

    enterBox(h, 1, "10");
    enterBox(h, 2, "100");
    enterBox(h, 3, "5");
    enterBox(h, 5, "21529.41");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2) << w.gWarning;
    EXPECT_NEAR(w.gR, 7.00, 0.005);

    const QImage img = h.grab();
    keep(img, "accumulating_wealth.png");
    const int l = static_cast<int>(w.gY(w.gLast(2)));
    for (int row = 0; row < 5; ++row) {
        const int y = l + 50 + 25 * row;
        if (row == 3) {
            EXPECT_GT(countIn(img, 30, y - 12, 610, y + 3, isBlue), 100);
            EXPECT_GT(countIn(img, 570, y - 12, 610, y + 3, isBlue), 20);
        } else {
            EXPECT_GT(countIn(img, 30, y - 12, 610, y + 3, isInk), 50) << row;
            EXPECT_EQ(countIn(img, 30, y - 12, 610, y + 3, isBlue), 0) << row;
        }
    }
    EXPECT_EQ(countIn(img, 612, l + 30, 639, l + 210, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
