// First screens in the real Qt window under the offscreen platform: what the
// user sees after choosing a calculator, and typing and clicking into boxes
// with real key presses and mouse clicks.
#include <gtest/gtest.h>

#include <QImage>
#include <QRadioButton>
#include <string>

#include "charts/graph_module.h"
#include "tests/support/gui_harness.h"

namespace {

bool isDark(QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; }
bool isWhite(QRgb p) { return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255; }

int darkIn(const QImage& img, Int64 x0, Int64 y0, Int64 x1, Int64 y1) {
    int n = 0;
    for (Int64 y = y0; y <= y1; ++y)
        for (Int64 x = x0; x <= x1; ++x)
            if (isDark(img.pixel(static_cast<int>(x), static_cast<int>(y)))) ++n;
    return n;
}

QRgb at(const QImage& img, Int64 x, Int64 y) { return img.pixel(static_cast<int>(x), static_cast<int>(y)); }

void clickBox(gui::Harness& h, Int64 k) {
    MainWindow& w = h.window();
    h.clickAt(static_cast<int>(w.gBoxLeft(k) + w.gWidth / 2), static_cast<int>(w.gBoxTop(k) + w.gHeight / 2));
}

TEST(FirstScreenGui, BondsOpensOnItsDataScreen) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    MainWindow& w = h.window();
    EXPECT_EQ(w.gProgram, 15);
    EXPECT_EQ(h.host().windowTitle().toStdString(), "Bonds");
    QImage img = h.grab();

    // The description text above the boxes.
    EXPECT_GT(darkIn(img, 20, 15, 620, w.gY(w.gLast(1)) + 3), 500);
    // Boxes 2 to 5: black frame, white inside; box 6, the price, is hidden.
    for (Int64 k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(isDark(at(img, w.gBoxLeft(k), w.gBoxTop(k) + 9)));
        EXPECT_TRUE(isDark(at(img, w.gBoxLeft(k) + 35, w.gBoxTop(k))));
        EXPECT_TRUE(isWhite(at(img, w.gBoxLeft(k) + 35, w.gBoxTop(k) + 9)));
    }
    EXPECT_EQ(darkIn(img, w.gBoxLeft(6), w.gBoxTop(6), w.gBoxLeft(6) + w.gWidth, w.gBoxTop(6) + w.gHeight), 0);

    // The field on box 1, with the focus; the price radio button on.
    QWidget* field = h.widget("editBox");
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->geometry(), QRect(542, static_cast<int>(w.gMinY + 2), 67, 15));
    auto* price = qobject_cast<QRadioButton*>(h.widget("choiceButton", 1));
    auto* yield = qobject_cast<QRadioButton*>(h.widget("choiceButton", 0));
    ASSERT_TRUE(price && yield);
    EXPECT_TRUE(price->isVisible() && price->isChecked());
    EXPECT_TRUE(yield->isVisible() && !yield->isChecked());
    EXPECT_EQ(price->pos(), QPoint(30, static_cast<int>(w.gMinY + 150)));
    EXPECT_FALSE(h.widget("ColorButton", 0)->isVisible());
    EXPECT_FALSE(h.widget("ResultsScrollBar")->isVisible());

    // Typed text goes into box 1 when box 2 is clicked, and box 1 shows it.
    // (Right of the field's text cursor.)
    EXPECT_EQ(darkIn(img, w.gBoxLeft(1) + 10, w.gBoxTop(1) + 2, w.gBoxLeft(1) + 67, w.gBoxTop(1) + 16), 0);
    h.typeIntoEditBox("1000");
    clickBox(h, 2);
    EXPECT_EQ(w.gBoxEntry(1), 1);
    EXPECT_EQ(w.gBoxVal(1), 1000);
    EXPECT_EQ(w.gBoxNumber, 2);
    EXPECT_EQ(field->geometry().topLeft(), QPoint(542, static_cast<int>(w.gBoxTop(2) + 2)));
    img = h.grab();
    EXPECT_GT(darkIn(img, w.gBoxLeft(1) + 10, w.gBoxTop(1) + 2, w.gBoxLeft(1) + 67, w.gBoxTop(1) + 16), 20);

    // A value longer than the eight characters the user may type is shown
    // whole and committed whole.
    w.gBoxVal(3) = 123456789.25;
    w.gBoxEntry(3) = 1;
    clickBox(h, 3);
    EXPECT_EQ(h.editBox()->text().toStdString(), "123456789.25");
    clickBox(h, 4);
    EXPECT_EQ(w.gBoxVal(3), 123456789.25);

    // Choosing the yield shows box 6 and hides box 5.
    h.clickAt(yield->x() + 7, yield->y() + 7);
    EXPECT_EQ(w.gChoice, 1);
    img = h.grab();
    EXPECT_TRUE(isDark(at(img, w.gBoxLeft(6), w.gBoxTop(6) + 9)));
    EXPECT_FALSE(isDark(at(img, w.gBoxLeft(5), w.gBoxTop(5) + 9)));
    EXPECT_TRUE(h.errors.empty());
}

TEST(FirstScreenGui, PresentValueGridCalculatesFromTypedEntries) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("FutureValue"));
    MainWindow& w = h.window();
    EXPECT_EQ(h.host().windowTitle().toStdString(), "Present Value");
    ASSERT_EQ(graphModule.gNumBoxes, 22);
    QImage img = h.grab();
    // Twenty-two frames: two rows of ten and the rate and date boxes. Their
    // right sides: box 2's left one lies under the focus ring round box 1.
    for (Int64 k = 2; k <= 22; ++k)
        EXPECT_TRUE(isDark(at(img, w.gBoxLeft(k) + w.gWidth - 1, w.gBoxTop(k) + 9))) << k;
    EXPECT_EQ(h.widget("editBox")->geometry(), QRect(132, static_cast<int>(w.gMinY + 2), 42, 15));

    // Five characters at most on this grid.
    h.typeIntoEditBox("123456");
    EXPECT_EQ(w.editBox().text(), "12345");
    for (int i = 0; i < 5; ++i) h.pressKey(Qt::Key_Backspace);
    EXPECT_EQ(w.editBox().text(), "");
    // $1 today at 10% for 50 years, as the screen's own example says. An
    // empty box gives the field a single blank, selected, so typing replaces
    // it.
    h.typeIntoEditBox("0");
    clickBox(h, 11);
    h.typeIntoEditBox("1");
    clickBox(h, 21);
    h.typeIntoEditBox("10");
    clickBox(h, 22);
    h.typeIntoEditBox("50");
    EXPECT_EQ(w.editBox().text(), "50");
    const int below = darkIn(h.grab(), 20, w.gMaxY + 15, 620, w.gMaxY + 55);
    ASSERT_TRUE(h.pressOkay());
    EXPECT_EQ(w.gCheck, -1);
    EXPECT_EQ(w.gType, 2);
    EXPECT_NEAR(w.gFV, 117.390853, 1e-5);  // 1.1^50
    EXPECT_EQ(w.gBoxVal(22), 50);
    EXPECT_TRUE(h.editBox()->isVisible());
    // The answers appear under the grid.
    EXPECT_GT(darkIn(h.grab(), 20, w.gMaxY + 15, 620, w.gMaxY + 55), below + 100);
    h.host().enableMenus();
    EXPECT_TRUE(h.host().actionFor("Print")->isEnabled());
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
