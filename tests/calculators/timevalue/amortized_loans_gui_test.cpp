// Amortized Loans in the real window: the solved payment in blue, and the
// last page of the loan table ending with its "Total" row.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(AmortizedLoansGui, ResultsAndLoanTableScreenshots) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("AmortizedLoans"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 14);
    enterBox(h, 1, "100000");
    enterBox(h, 2, "12");
    enterBox(h, 3, "12");
    enterBox(h, 4, "360");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    EXPECT_DOUBLE_EQ(w.gX, 1028.61);
    for (Int64 i = 0; i <= 4; ++i) EXPECT_FALSE(h.widget("choiceButton", i)->isVisible()) << i;

    QImage img = h.grab();
    keep(img, "amortized_results.png");
    const int y0 = static_cast<int>(w.gY(w.gLast(2))) + 30;
    // Rows 1 to 4 black; row 5, the payment, blue with its value at 610.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(countIn(img, 30, y0 - 11 + 25 * row, 610, y0 + 3 + 25 * row, isBlue), 0);
    EXPECT_GT(countIn(img, 30, y0 + 89, 300, y0 + 103, isBlue), 50);
    EXPECT_GT(countIn(img, 540, y0 + 89, 610, y0 + 103, isBlue), 20);
    EXPECT_GT(countIn(img, 30, y0 + 114, 610, y0 + 128, isInk), 50);  // duration line
    // Block 4 in blue under block 3.
    const int hint = static_cast<int>(w.gY(w.gFirst(4)));
    EXPECT_GT(countIn(img, 30, hint - 11, 610, hint + 3, isBlue), 50);

    ASSERT_TRUE(h.pressOkay());  // "Table"
    ASSERT_EQ(w.gWindow, 5);
    QWidget* bar = h.widget("ResultsScrollBar");
    ASSERT_TRUE(bar->isVisible());
    w.ResultsScrollBar().userSetValue(w.ResultsScrollBar().maximum());
    h.processEvents();
    img = h.grab();
    keep(img, "amortized_table_end.png");
    const int top = static_cast<int>(w.gY(w.gLast(5))) + 50;
    const int last = top + 15 * static_cast<int>(w.gNumLines);
    // The "Total" row fills the first four columns and leaves the balance
    // column empty.
    EXPECT_GT(countIn(img, 70, last - 11, 570, last + 3, isInk), 100);
    EXPECT_EQ(countIn(img, 470, last - 11, 570, last + 3, isInk), 0);
    EXPECT_GT(countIn(img, 470, last - 26, 570, last - 12, isInk), 10);
    EXPECT_GT(countIn(img, 0, top, 600, top, isInk), 500);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
