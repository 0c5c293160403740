// Spending Wealth in the real window: the monthly spending of the worked
// plan, its line in blue; a rejected horizon in the warning strip.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(SpendingWealthGui, WarningAndResultsScreenshots) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Spending"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 4);
    enterBox(h, 1, "10.5");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gCheck, 1);
    const QImage warned = h.grab();
    keep(warned, "spending_wealth_warning.png");
    const int strip = static_cast<int>(w.gMaxY + 10);
    EXPECT_GT(countIn(warned, 0, strip, 639, strip + 24, isBlue), 100);

    enterBox(h, 1, "20");
    enterBox(h, 2, "464316.81");
    enterBox(h, 3, "7");
    enterBox(h, 4, "2");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2) << w.gWarning;
    EXPECT_NEAR(w.gX, 3000.00, 0.005);

    const QImage img = h.grab();
    keep(img, "spending_wealth.png");
    const int l = static_cast<int>(w.gY(w.gLast(2)));
    for (int row = 0; row < 4; ++row) {
        const int y = l + 50 + 25 * row;
        EXPECT_EQ(countIn(img, 30, y - 12, 610, y + 3, isBlue), 0) << row;
    }
    const int y = l + 150;
    EXPECT_GT(countIn(img, 30, y - 12, 610, y + 3, isBlue), 100);
    // The warning is gone from the results screen.
    EXPECT_EQ(countIn(img, 0, l + 170, 639, 430, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
