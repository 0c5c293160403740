// Annuities in the real window: the results with the answers in blue, and
// the paged annuity table with its scroll bar.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(AnnuitiesGui, ResultsAndTableScreenshots) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Annuities"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 13);
    enterBox(h, 1, "1000");
    enterBox(h, 2, "5");
    enterBox(h, 3, "12");
    enterBox(h, 4, "60");
    enterBox(h, 5, "7.25");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    EXPECT_NEAR(w.gPV, 56648.07, 0.005);

    QImage img = h.grab();
    keep(img, "annuities_results.png");
    const int y0 = static_cast<int>(w.gY(w.gLast(2))) + 30;
    // Five echoed inputs in black, then present and future value in blue
    // with their values ending at 610, then the duration in black.
    for (int row = 0; row < 5; ++row) {
        EXPECT_GT(countIn(img, 30, y0 - 11 + 30 * row, 610, y0 + 3 + 30 * row, isInk), 50) << row;
        EXPECT_EQ(countIn(img, 30, y0 - 11 + 30 * row, 610, y0 + 3 + 30 * row, isBlue), 0) << row;
    }
    for (int row = 5; row < 7; ++row) {
        EXPECT_GT(countIn(img, 30, y0 - 11 + 30 * row, 300, y0 + 3 + 30 * row, isBlue), 50) << row;
        EXPECT_GT(countIn(img, 540, y0 - 11 + 30 * row, 610, y0 + 3 + 30 * row, isBlue), 20) << row;
        EXPECT_EQ(countIn(img, 612, y0 - 11 + 30 * row, 639, y0 + 3 + 30 * row, isBlue), 0) << row;
    }
    EXPECT_EQ(countIn(img, 30, y0 + 199, 610, y0 + 213, isBlue), 0);
    // The pointer to the Table button, in blue under the note.
    const int hint = static_cast<int>(w.gY(w.gFirst(3)));
    EXPECT_GT(countIn(img, 30, hint - 11, 610, hint + 3, isBlue), 50);

    ASSERT_TRUE(h.pressOkay());  // "Table"
    ASSERT_EQ(w.gWindow, 5);
    QWidget* bar = h.widget("ResultsScrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    img = h.grab();
    keep(img, "annuities_table.png");
    const int top = static_cast<int>(w.gY(w.gLast(5))) + 50;
    // The two rules across the window frame the band of rows.
    EXPECT_GT(countIn(img, 0, top, 600, top, isInk), 500);
    const int bottom = top + bar->height();
    EXPECT_GT(countIn(img, 0, bottom, 600, bottom, isInk), 500);
    // Rows are drawn in the band: the first at top + 15.
    EXPECT_GT(countIn(img, 60, top + 4, 430, top + 17, isInk), 30);

    // Scrolling repaints from the chosen row.
    w.ResultsScrollBar().userSetValue(w.ResultsScrollBar().maximum());
    h.processEvents();
    const QImage scrolled = h.grab();
    EXPECT_NE(scrolled, img);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
