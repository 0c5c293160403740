// Bonds in the real window: the results with the price in blue and the rate
// field beside its question, then the reinvestment table.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(BondsGui, ResultsAndReinvestmentTableScreenshots) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 15);
    enterBox(h, 1, "2");
    enterBox(h, 2, "20");
    enterBox(h, 3, "50");
    enterBox(h, 4, "1000");
    enterBox(h, 5, "14.25");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    EXPECT_DOUBLE_EQ(w.gPV, 777.05);

    QImage img = h.grab();
    const int y0 = static_cast<int>(w.gY(w.gLast(2))) + 30;
    // The yield line black, the price line blue, its value ending at 610.
    EXPECT_EQ(countIn(img, 30, y0 + 89, 610, y0 + 103, isBlue), 0);
    EXPECT_GT(countIn(img, 30, y0 + 114, 200, y0 + 128, isBlue), 30);
    EXPECT_GT(countIn(img, 550, y0 + 114, 610, y0 + 128, isBlue), 20);
    // The rate field stands beside the second line of the question.
    QWidget* field = h.widget("editBox");
    ASSERT_TRUE(field->isVisible());
    const Int64 l3 = w.gY(w.gLast(3));
    EXPECT_EQ(field->y(), l3 + 15);
    EXPECT_GT(countIn(img, 30, static_cast<int>(l3) + 19, 400, static_cast<int>(l3) + 33, isInk), 50);

    h.editBox()->clear();
    h.typeIntoEditBox("8.25");
    img = h.grab();
    keep(img, "bonds_results.png");
    ASSERT_TRUE(h.pressOkay());  // "Reinvest"
    ASSERT_EQ(w.gWindow, 5);
    EXPECT_EQ(w.gRR, 8.25);
    EXPECT_FALSE(field->isVisible());
    img = h.grab();
    keep(img, "bonds_table.png");
    const int top = static_cast<int>(w.gY(w.gLast(5))) + 50;
    // 20 rows, all in view, no rules, no scroll bar.
    EXPECT_FALSE(h.widget("ResultsScrollBar")->isVisible());
    EXPECT_EQ(countIn(img, 0, top, 639, top, isInk), 0);
    EXPECT_GT(countIn(img, 70, top + 4 + 15 * 19, 570, top + 17 + 15 * 19, isInk), 100);
    EXPECT_EQ(countIn(img, 70, top + 4 + 15 * 20, 570, top + 17 + 15 * 20, isInk), 0);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
