// Present/Future Value in the real window: typed entries, the main button,
// and the answers in the screenshot, the future value in blue.
#include <gtest/gtest.h>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(FutureValueGui, WorkedExampleScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("FutureValue"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 11);
    enterBox(h, 1, "0");
    enterBox(h, 11, "1");
    enterBox(h, 21, "10");
    enterBox(h, 22, "50");
    ASSERT_TRUE(h.pressOkay());
    EXPECT_EQ(w.gCheck, -1);
    EXPECT_EQ(w.gType, 2);
    EXPECT_NEAR(w.gFV, 117.39, 0.005);

    const QImage img = h.grab();
    keep(img, "future_value.png");
    ASSERT_EQ(img.width(), 640);
    const int y = static_cast<int>(w.gMaxY);
    // The present-value line is black, the future-value line blue, both
    // with their values ending at the date box's right edge (580).
    EXPECT_GT(countIn(img, 20, y + 18, 580, y + 33, isInk), 100);
    EXPECT_EQ(countIn(img, 20, y + 18, 580, y + 33, isBlue), 0);
    EXPECT_GT(countIn(img, 20, y + 38, 580, y + 53, isBlue), 100);
    EXPECT_GT(countIn(img, 540, y + 38, 580, y + 53, isBlue), 20);
    EXPECT_EQ(countIn(img, 582, y + 18, 639, y + 53, isBlue), 0);
    // The typed amount shows in its box.
    const int left = static_cast<int>(w.gBoxLeft(11)), top = static_cast<int>(w.gBoxTop(11));
    EXPECT_GT(countIn(img, left + 2, top + 2, left + 42, top + 16, isInk), 5);
    EXPECT_TRUE(h.errors.empty());
}

TEST(FutureValueGui, RejectionShowsTheWarning) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("FutureValue"));
    MainWindow& w = h.window();
    enterBox(h, 21, "5");
    ASSERT_TRUE(h.pressOkay());
    EXPECT_EQ(w.gCheck, 11);
    const QImage img = h.grab();
    keep(img, "future_value_warning.png");
    const int y = static_cast<int>(w.gMaxY);
    EXPECT_GT(countIn(img, 0, y + 20, 639, y + 44, isBlue), 100);
    // The field sits on the first amount box.
    EXPECT_EQ(h.editBox()->x(), w.gBoxLeft(11) + 2);
}

}  // namespace
