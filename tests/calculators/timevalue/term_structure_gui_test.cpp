// Term Structure in the real window: the results rows with the forward rate
// in blue.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(TermStructureGui, ResultsScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("TermStructure"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 16);
    enterBox(h, 1, "2");
    enterBox(h, 2, "5");
    enterBox(h, 3, "1");
    enterBox(h, 4, "4");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    EXPECT_NEAR(w.gMean(7), 6.01, 0.005);

    const QImage img = h.grab();
    keep(img, "term_structure.png");
    const int l = static_cast<int>(w.gY(w.gLast(2)));
    // Four black rows, then the blue forward rate with its value at 610.
    for (int row = 0; row < 4; ++row) {
        EXPECT_GT(countIn(img, 30, l + 38 + 30 * row, 610, l + 53 + 30 * row, isInk), 100) << row;
        EXPECT_EQ(countIn(img, 30, l + 38 + 30 * row, 610, l + 53 + 30 * row, isBlue), 0) << row;
    }
    EXPECT_GT(countIn(img, 30, l + 158, 610, l + 173, isBlue), 100);
    EXPECT_GT(countIn(img, 570, l + 158, 610, l + 173, isBlue), 20);
    EXPECT_EQ(countIn(img, 612, l + 158, 639, l + 173, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
