// Stocks (Dividend-Discount) in the real window: the solved price in blue on
// the results screen, the duration and its note in black.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(DividendDiscountGui, ResultsScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Stocks"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 17);
    const QImage data = h.grab();
    keep(data, "stocks_dividend_data.png");
    // The five labels of the box column stand in ink beside the boxes.
    const int top = static_cast<int>(w.gMinY);
    for (int k = 0; k < 5; ++k) EXPECT_GT(countIn(data, 30, top + 30 * k, 400, top + 15 + 30 * k, isInk), 50) << k;

    enterBox(h, 1, "4");
    enterBox(h, 2, "0.50");
    enterBox(h, 3, "4");
    enterBox(h, 4, "10");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    EXPECT_NEAR(w.gPV, 33.333333, 1e-6);

    const QImage img = h.grab();
    keep(img, "stocks_dividend_results.png");
    const int l = static_cast<int>(w.gY(w.gLast(2)));
    // Four black rows, then the price in blue with its value ending at 610.
    for (int row = 0; row < 4; ++row) {
        const int y = l + 30 + 25 * row;
        EXPECT_GT(countIn(img, 30, y - 12, 610, y + 3, isInk), 50) << row;
        EXPECT_EQ(countIn(img, 30, y - 12, 610, y + 3, isBlue), 0) << row;
    }
    EXPECT_GT(countIn(img, 30, l + 118, 610, l + 133, isBlue), 50);
    EXPECT_GT(countIn(img, 560, l + 118, 610, l + 133, isBlue), 20);
    EXPECT_EQ(countIn(img, 612, l + 118, 639, l + 133, isBlue), 0);
    // The duration line and the note in ink below it.
    EXPECT_GT(countIn(img, 30, 223, 400, 238, isInk), 50);
    EXPECT_GT(countIn(img, 30, 238, 610, 330, isInk), 300);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
