// The program's window as the user gets it: title, size, background, fixed
// size, and the Qt widgets that stand for its controls.
#include <gtest/gtest.h>

#include <QLayout>

#include "framework/qt/gui_harness.h"

namespace {

TEST(WindowGui, StartsWithTheTitledWindowOfTheDesignSize) {
    auto& h = gui::Harness::start();
    EXPECT_TRUE(h.host().isVisible());
    EXPECT_EQ(h.host().windowTitle().toStdString(), "Quorvel's Financial Package");
    EXPECT_EQ(h.content().size(), QSize(640, 480));
    EXPECT_GT(h.host().paintCount(), 0);

    const QImage img = h.grab();
    ASSERT_EQ(img.size(), QSize(640, 480));
    // A corner the About screen leaves empty shows the window's background.
    EXPECT_EQ(img.pixelColor(2, 477), QColor(255, 254, 254));
}

TEST(WindowGui, UserCannotResizeTheWindow) {
    auto& h = gui::Harness::start();
    QWidget& host = h.host();
    EXPECT_EQ(host.minimumSize(), host.maximumSize());
    EXPECT_FALSE(host.windowFlags() & Qt::WindowMaximizeButtonHint);
    host.resize(host.width() + 50, host.height() + 50);
    h.processEvents();
    EXPECT_EQ(h.content().size(), QSize(640, 480));
}

}  // namespace
