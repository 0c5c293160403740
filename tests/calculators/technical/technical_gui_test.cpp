// Technical Analysis in the real window: the intro screen with its example
// chart and buttons, a test round played with the mouse and Return, and
// screenshots of both screens.
#include <gtest/gtest.h>

#include "charts/graph_module.h"
#include "framework/text.h"
#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

TEST(TechnicalGui, IntroScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Technical"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 20);
    const QImage img = h.grab();
    keep(img, "technical_intro.png");
    // The opening example's bars in blue inside the plot area (x 188..452,
    // y 170..395), the intro text in black above the chart box.
    EXPECT_GT(countIn(img, 188, 170, 452, 395, isBlue), 300);
    EXPECT_GT(countIn(img, 10, 5, 630, 140, isInk), 1000);
    EXPECT_EQ(countIn(img, 10, 5, 630, 140, isBlue), 0);
    // Axis labels: "Day" under the plot.
    EXPECT_GT(countIn(img, 170, 395, 470, 430, isInk), 20);

    // "Support" shows its chart: the screen changes where the bars stand.
    auto* support = h.widget("ColorButton", 2);
    ASSERT_NE(support, nullptr);
    ASSERT_TRUE(support->isVisible());
    h.clickAt(support->x() + 10, support->y() + 10);
    EXPECT_EQ(w.gType, 3);
    const QImage after = h.grab();
    keep(after, "technical_support.png");
    EXPECT_NE(img.copy(188, 170, 265, 226), after.copy(188, 170, 265, 226));
    EXPECT_TRUE(h.errors.empty());
}

TEST(TechnicalGui, TestRoundScreenshotAndReturn) {
    auto& h = gui::Harness::start();
    seedRnd(3);
    ASSERT_TRUE(h.triggerMenu("Technical"));
    MainWindow& w = h.window();
    ASSERT_TRUE(h.pressOkay());  // "Begin"
    ASSERT_EQ(w.gWindow, 2);
    ASSERT_EQ(w.gMoves, 1);
    EXPECT_FALSE(h.widget("OkayButton")->isVisible());

    // Return cannot press the hidden button.
    h.pressReturn();
    EXPECT_EQ(w.gMoves, 1);

    // Lower chart, then a reason: "Okay" appears and the chart is framed.
    h.clickAt(150, 240);
    EXPECT_EQ(w.gChoice, 2);
    auto* reason = h.widget("choiceButton", 1);
    ASSERT_TRUE(reason->isVisible());
    h.clickAt(reason->x() + 7, reason->y() + 7);
    EXPECT_EQ(w.gM, 2);
    EXPECT_TRUE(h.widget("OkayButton")->isVisible());

    const QImage img = h.grab();
    keep(img, "technical_test.png");
    // Both charts' bars in their plots (x 58..258).
    EXPECT_GT(countIn(img, 58, 40, 258, 137, isBlue), 150);
    EXPECT_GT(countIn(img, 58, 188, 258, 285, isBlue), 150);
    // The frame's left side at x 28 around the lower chart, none at the
    // upper one.
    EXPECT_GT(countIn(img, 27, 170, 29, 310, isBlue), 100);
    EXPECT_EQ(countIn(img, 27, 22, 29, 150, isBlue), 0);
    // Instructions right of the charts, the reason labels at x 335.
    EXPECT_GT(countIn(img, 285, 25, 620, 120, isInk), 500);
    EXPECT_GT(countIn(img, 335, 130, 600, 270, isInk), 500);

    // Return now answers the round.
    h.pressReturn();
    EXPECT_EQ(w.gMoves, 2);
    EXPECT_EQ(graphModule.gN, 1);
    EXPECT_FALSE(h.widget("OkayButton")->isVisible());
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
