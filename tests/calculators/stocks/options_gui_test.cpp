// Options in the real window: the results rows, the call value and the put
// in blue.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

// Values an option in the real window and checks the screenshot by pixel counts row by row. The
// first six rows, 30 pixels apart from y0, must hold ink and no blue. The call and put rows must
// be blue, including the right-aligned figures near x 570–610. Nothing blue may spill past x 612.
TEST(OptionsGui, ResultsScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Options"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 22);
    const char* inputs[5] = {"20.75", "20", "47", "7.25", "20.5"};
    for (Int64 k = 1; k <= 5; ++k) enterBox(h, k, inputs[k - 1]);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2) << w.gWarning;
    // gFV is the call value that the blue rows show.
    EXPECT_NEAR(w.gFV, 1.17634, 5e-6);

    const QImage img = h.grab();
    keep(img, "options_results.png");
    const int y0 = static_cast<int>(w.gY(w.gLast(2))) + 45;
    for (int row = 0; row < 6; ++row) {
        EXPECT_GT(countIn(img, 30, y0 + 30 * row - 12, 610, y0 + 30 * row + 3, isInk), 50) << row;
        EXPECT_EQ(countIn(img, 30, y0 + 30 * row - 12, 610, y0 + 30 * row + 3, isBlue), 0) << row;
    }
    for (int row = 6; row < 8; ++row) {
        EXPECT_GT(countIn(img, 30, y0 + 30 * row - 12, 610, y0 + 30 * row + 3, isBlue), 50) << row;
        EXPECT_GT(countIn(img, 570, y0 + 30 * row - 12, 610, y0 + 30 * row + 3, isBlue), 10) << row;
    }
    EXPECT_EQ(countIn(img, 612, y0, 639, y0 + 215, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
