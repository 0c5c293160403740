// Loan Shopper in the real window: the prepayment table, black, without a
// scroll bar.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(LoanShopGui, TableScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("LoanShop"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 10);
    const char* v[6] = {"100000", "7.75", "30", "12", "4500", "5000"};
    for (Int64 k = 1; k <= 6; ++k) enterBox(h, k, v[k - 1]);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);

    const QImage img = h.grab();
    keep(img, "loan_shopper_table.png");
    const int L = static_cast<int>(w.gY(w.gLast(2)));
    QWidget* bar = h.widget("ResultsScrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    // Thirteen rows of four cells, 15 px apart, inside the columns.
    for (int row = 0; row < 13; ++row)
        EXPECT_GT(countIn(img, 20, L + 60 - 11 + 15 * row, 20 + 489, L + 60 + 2 + 15 * row, isInk), 60) << row;
    // Nothing under the last row but the button, and no blue anywhere.
    EXPECT_EQ(countIn(img, 20, L + 60 + 15 * 13 - 11, 639, 440, isInk), 0);
    EXPECT_EQ(countIn(img, 0, 0, 639, 440, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
