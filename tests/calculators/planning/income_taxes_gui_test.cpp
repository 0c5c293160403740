// Federal Income Taxes in the real window: the status labels painted beside
// their radio buttons, then the tax lines in blue.
#include <gtest/gtest.h>

#include <QTest>

#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using namespace tvgui;

// Each of the four status radio buttons must have more than 30 ink pixels in a 90 by 15 area
// starting 20 pixels right of its left edge. This shows that its label is painted beside it.
TEST(IncomeTaxesGui, DataAndResultsScreenshots) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("TaxRates"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 5);
    const QImage data = h.grab();
    keep(data, "income_taxes_data.png");
    for (Int64 i = 0; i <= 3; ++i) {
        const int x = static_cast<int>(w.choiceButton(i).left() + 20);
        const int top = static_cast<int>(w.choiceButton(i).top());
        EXPECT_GT(countIn(data, x, top, x + 90, top + 15, isInk), 30) << i;
    }

    QWidget* radio = h.widget("choiceButton", 1);
    ASSERT_NE(radio, nullptr);
    // The click lands 5 pixels in from the left, at mid-height, to select the second status.
    // processEvents lets the choice take effect before the income is typed.
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, radio->height() / 2));
    h.processEvents();
    enterBox(h, 1, "45000");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2) << w.gWarning;
    EXPECT_NEAR(w.gFV, 5002.00, 1e-9);

    const QImage img = h.grab();
    keep(img, "income_taxes.png");
    const int l = static_cast<int>(w.gY(w.gLast(2)));
    // Rows 0 and 1 are black echoes of the input, and rows 2 to 4 are the blue tax lines.
    for (int row = 0; row < 5; ++row) {
        const int y = l + 50 + 30 * row;
        const int blue = countIn(img, 30, y - 12, 610, y + 3, isBlue);
        if (row < 2) EXPECT_EQ(blue, 0) << row;
        else EXPECT_GT(blue, 100) << row;
    }
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
