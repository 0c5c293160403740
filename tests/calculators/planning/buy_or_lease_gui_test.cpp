// Buy or Lease a Car? in the real window: the results with the rate in blue.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(BuyLeaseGui, ResultsScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("BuyLease"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 8);
    const char* v[6] = {"25000", "1000", "12", "36", "500", "12500"};
    for (Int64 k = 1; k <= 6; ++k) enterBox(h, k, v[k - 1]);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    EXPECT_NEAR(w.gR, 11.56, 0.005);

    const QImage img = h.grab();
    keep(img, "buy_or_lease_results.png");
    const int y0 = static_cast<int>(w.gY(w.gLast(2))) + 30;
    // Six echoed lines in black, then the rate in blue with its value
    // ending at 610.
    for (int row = 0; row < 6; ++row) {
        EXPECT_GT(countIn(img, 30, y0 - 11 + 25 * row, 610, y0 + 3 + 25 * row, isInk), 40) << row;
        EXPECT_EQ(countIn(img, 30, y0 - 11 + 25 * row, 610, y0 + 3 + 25 * row, isBlue), 0) << row;
    }
    EXPECT_GT(countIn(img, 30, y0 + 139, 300, y0 + 153, isBlue), 50);
    EXPECT_GT(countIn(img, 540, y0 + 139, 610, y0 + 153, isBlue), 20);
    EXPECT_EQ(countIn(img, 612, y0 + 139, 639, y0 + 153, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
