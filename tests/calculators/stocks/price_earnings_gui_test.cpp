// Stocks (Price/Earnings) in the real window: the results under the boxes,
// the end price and the return in blue.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(PriceEarningsGui, ResultsScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("StockPE"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 19);
    const char* inputs[6] = {"10", "3", "5", "5", "20", "20"};
    for (Int64 k = 1; k <= 6; ++k) enterBox(h, k, inputs[k - 1]);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gType, 2) << w.gWarning;
    EXPECT_NEAR(w.gR, 8.00, 0.005);

    const QImage img = h.grab();
    keep(img, "stocks_pe_results.png");
    const int l = static_cast<int>(w.gY(w.gLast(1)));
    EXPECT_GT(countIn(img, 20, l + 203, 610, l + 218, isInk), 50);
    EXPECT_EQ(countIn(img, 20, l + 203, 610, l + 218, isBlue), 0);
    EXPECT_GT(countIn(img, 20, l + 233, 610, l + 248, isBlue), 50);
    EXPECT_GT(countIn(img, 560, l + 263, 610, l + 278, isBlue), 20);
    EXPECT_EQ(countIn(img, 612, l + 203, 639, l + 278, isBlue), 0);
    // The boxes stay editable with the field shown.
    EXPECT_TRUE(w.editBox().visible());
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
