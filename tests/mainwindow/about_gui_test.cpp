// The About screen in the real Qt window under the offscreen platform: the
// wrap with the real measuring font, the pixels of the title and underline,
// the disabled menu items, the address click and the way back.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <string>

#include "tests/support/gui_harness.h"

namespace {

// The exact string the About screen must show on message line eight and hand to the opener when
// the address is clicked.
const std::string kAddress = "https://www.example.com/quorvel/";

// Matches one exact color with no tolerance, so antialiased edge pixels blended with the
// background are not counted; the counts below rest on solid pixels only.
bool isAboutBlue(QRgb p) { return qRed(p) == 23 && qGreen(p) == 33 && qBlue(p) == 204; }
// Every channel must be below half intensity, which takes in black text and its darker antialiased
// pixels but never the title color, whose blue channel is 204.
bool isDark(QRgb p) { return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128; }

// Both corners are inclusive: 0..639 by 0..12 covers 640 × 13 = 8320 pixels, and the caller must
// keep the rectangle inside the image.
int countIn(const QImage& img, int x0, int y0, int x1, int y1, bool (*pred)(QRgb)) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (pred(img.pixel(x, y))) ++n;
    return n;
}

// The layout at start-up uses the real font, so these checks pin where the wrap actually puts the
// address: on message 8, between blank messages, with a clickable span well inside the 640-wide
// window.
TEST(AboutGui, AddressLandsOnLineEightWithTheRealFont) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    EXPECT_EQ(w.gAboutLast, 12);
    EXPECT_EQ(w.gAboutMsg(1), "Version 1.0 ");
    EXPECT_EQ(w.gAboutMsg(2), " ");
    EXPECT_EQ(w.gAboutMsg(5), " ");
    EXPECT_EQ(w.gAboutMsg(8), " " + kAddress + " ");
    EXPECT_EQ(w.gAboutMsg(9), " ");
    EXPECT_EQ(w.gURLbottom, 220);
    EXPECT_GT(w.gURLleft, 100);
    EXPECT_LT(w.gURLright, 540);
    EXPECT_GT(w.gURLright - w.gURLleft, 100);
    EXPECT_LE(w.gDurLast, 5);
    EXPECT_TRUE(h.errors.empty());
}

TEST(AboutGui, ScreenshotShowsTheBlueTitleAndUnderline) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    QImage img = h.grab();
    ASSERT_EQ(img.width(), 640);
    ASSERT_EQ(img.height(), 480);

    // The title: size-36 glyphs in the band above its baseline at 50.
    EXPECT_GT(countIn(img, 10, 15, 629, 50, isAboutBlue), 200);
    // Rows 0 to 12 must hold no title color at all, which fixes the top of the size-36 title below
    // row 12.
    EXPECT_EQ(countIn(img, 0, 0, 639, 12, isAboutBlue), 0);

    // The underline: a blue row under the address, end to end.
    const int y = static_cast<int>(w.gURLbottom + 3);
    const int left = static_cast<int>(w.gURLleft), right = static_cast<int>(w.gURLright);
    // The underline lies three pixels below gURLbottom; sampling just inside both ends and the
    // middle shows it spans the address, and the sample five pixels past the right end shows it
    // stops there.
    EXPECT_TRUE(isAboutBlue(img.pixel(left + 1, y)));
    EXPECT_TRUE(isAboutBlue(img.pixel((left + right) / 2, y)));
    EXPECT_TRUE(isAboutBlue(img.pixel(right - 1, y)));
    EXPECT_FALSE(isAboutBlue(img.pixel(right + 5, y)));

    // The address itself is drawn in black just above the underline.
    EXPECT_GT(countIn(img, left, y - 14, right, y - 3, isDark), 50);
}

TEST(AboutGui, PrintAndHelpAreDisabledAtStartUp) {
    auto& h = gui::Harness::start();
    h.host().enableMenus();
    EXPECT_FALSE(h.host().actionFor("Print")->isEnabled());
    EXPECT_FALSE(h.host().actionFor("WindowHelp")->isEnabled());
    // With the item disabled, the harness must report that triggering Print did nothing.
    EXPECT_FALSE(h.triggerMenu("Print"));
}

TEST(AboutGui, ClickOnTheAddressOpensItAndOtherClicksStay) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    // Four pixels above the underline, midway along the address, is inside the clickable span.
    h.clickAt(static_cast<int>((w.gURLleft + w.gURLright) / 2), static_cast<int>(w.gURLbottom - 4));
    ASSERT_EQ(h.urls.size(), 1u);
    EXPECT_EQ(h.urls[0], kAddress);
    // At start-up a click off the address and a key press leave the About screen up and open
    // nothing more.
    h.clickAt(50, 400);
    h.pressKey(Qt::Key_A, "a");
    EXPECT_EQ(w.gProgram, 1);
    EXPECT_EQ(h.urls.size(), 1u);
}

TEST(AboutGui, FromBondsAndBackByAClick) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 15);
    const std::string title = w.title();
    const std::string caption = w.OkayButton().caption();
    // This typed text must survive the trip through About, where the field is hidden.
    h.typeIntoEditBox("20");

    ASSERT_TRUE(h.triggerMenu("AppleAboutQVL"));
    EXPECT_EQ(w.gProgram, 1);
    EXPECT_EQ(h.host().windowTitle().toStdString(), "About Quorvel's Financial Package");
    EXPECT_FALSE(h.widget("OkayButton")->isVisible());
    EXPECT_FALSE(h.editBox()->isVisible());
    EXPECT_GT(countIn(h.grab(), 10, 15, 629, 50, isAboutBlue), 200);

    // Here, with About opened over Bonds, a click away from the address returns to Bonds with its
    // title, caption and field as they were.
    h.clickAt(50, 400);
    EXPECT_EQ(w.gProgram, 15);
    EXPECT_EQ(h.host().windowTitle().toStdString(), title);
    EXPECT_TRUE(h.widget("OkayButton")->isVisible());
    EXPECT_EQ(w.OkayButton().caption(), caption);
    ASSERT_TRUE(h.editBox()->isVisible());
    EXPECT_EQ(h.editBox()->text().toStdString(), "20");
    EXPECT_TRUE(h.errors.empty());
}

TEST(AboutGui, FromBondsAndBackByAKey) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    MainWindow& w = h.window();
    // The field's text is checked again after the key press brings Bonds back.
    h.typeIntoEditBox("7");
    ASSERT_TRUE(h.triggerMenu("AppleAboutQVL"));
    ASSERT_EQ(w.gProgram, 1);
    // The key goes to the window, not into the hidden field.
    h.pressKey(Qt::Key_X, "x");
    EXPECT_EQ(w.gProgram, 15);
    EXPECT_EQ(h.host().windowTitle().toStdString(), "Bonds");
    ASSERT_TRUE(h.editBox()->isVisible());
    EXPECT_EQ(h.editBox()->text().toStdString(), "7");
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
