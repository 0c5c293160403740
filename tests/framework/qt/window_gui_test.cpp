// The program's window as the user gets it: title, size, background, fixed
// size, and the Qt widgets that stand for its controls.
#include <gtest/gtest.h>

#include <QLayout>
#include <QPushButton>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/gui_harness.h"

namespace {

// The program started afresh in the harness's window, before its first
// frame.
void startAfresh(gui::Harness& h) {
    resetApplication();
    h.processEvents();
    _EarlyStartup();
    _LateStartup();
}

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

TEST(WindowGui, MenusAndControlsComeRightAfterTheFirstFrame) {
    // The first frame needs neither the menus nor the controls' widgets (the
    // About screen shows no control): they are built right after it, as the
    // program has them then, and the content does not move.
    auto& h = gui::Harness::start();
    startAfresh(h);
    MainWindow& w = h.window();
    WindowHost& host = h.host();
    EXPECT_EQ(host.paintCount(), 0);
    EXPECT_EQ(host.menuWidget(), nullptr);
    EXPECT_TRUE(host.content()->findChildren<QWidget*>().isEmpty());
    const QPoint contentAt = host.content()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(contentAt, QPoint(static_cast<int>(w.left()), static_cast<int>(w.top())));

    h.processEvents();
    EXPECT_GT(host.paintCount(), 0);
    ASSERT_NE(host.menuWidget(), nullptr);
    EXPECT_EQ(host.content()->findChildren<QPushButton*>().size(), 5);
    for (const auto& c : w.controls()) {
        SCOPED_TRACE(c->name());
        EXPECT_FALSE(host.widgetFor(*c)->isVisible());
    }
    EXPECT_EQ(host.content()->mapToGlobal(QPoint(0, 0)), contentAt);
    EXPECT_EQ(h.content().size(), QSize(640, 480));
    EXPECT_FALSE(host.actionFor("Print")->isEnabled());
    EXPECT_FALSE(host.actionFor("WindowHelp")->isEnabled());
    EXPECT_TRUE(host.actionFor("Bonds")->isEnabled());

    // Reaching for a control or a menu item before the first frame builds
    // them there and then.
    startAfresh(h);
    EXPECT_NE(h.widget("OkayButton"), nullptr);
    EXPECT_EQ(h.host().paintCount(), 0);
    EXPECT_NE(h.host().menuWidget(), nullptr);
    EXPECT_EQ(h.content().mapToGlobal(QPoint(0, 0)), contentAt);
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

TEST(WindowGui, FollowsTheProgramsSizePlaceAndTitle) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    w.setWidth(500);
    w.setHeight(400);
    EXPECT_EQ(h.content().size(), QSize(500, 400));
    // Locked edges keep their distance from the right and bottom.
    EXPECT_EQ(h.widget("OkayButton")->geometry().topLeft(), QPoint(430, 370));

    w.setLeft(33);
    w.setTop(44);
    EXPECT_EQ(h.content().mapToGlobal(QPoint(0, 0)), QPoint(33, 44));

    w.setTitle("Loan Shopper");
    EXPECT_EQ(h.host().windowTitle().toStdString(), "Loan Shopper");
}

TEST(WindowGui, FocusGoesWhereTheProgramPutsIt) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    w.editBox().setVisible(true);
    w.editBox().setFocus();
    h.processEvents();
    EXPECT_EQ(QApplication::focusWidget(), h.widget("editBox"));
    // A hidden control gives it up, so keys reach the window again.
    w.editBox().setVisible(false);
    EXPECT_NE(QApplication::focusWidget(), h.widget("editBox"));
}

// While a clicked button is down the screen under it is painted as it is;
// on release, only after the click's handler, as the screen the handler
// leads to: the release does not repaint the old screen first.
TEST(WindowGui, AClickPaintsTheOldScreenOnlyWhileTheButtonIsDown) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    ASSERT_TRUE(h.triggerMenu("WindowHelp"));
    std::vector<Int64> screens;  // the screen code at each paint
    h.host().onPainted = [&h, &screens] { screens.push_back(h.window().gProgram); };
    ASSERT_TRUE(h.pressOkay());
    h.host().onPainted = nullptr;
    EXPECT_EQ(screens, (std::vector<Int64>{2, 15}));
    EXPECT_FALSE(qobject_cast<QPushButton*>(h.widget("OkayButton"))->isDown());
}

TEST(WindowGui, ARepaintRequestPaintsAgain) {
    auto& h = gui::Harness::start();
    const int before = h.host().paintCount();
    h.window().invalidate(10, 10, 50, 20);
    h.processEvents();
    EXPECT_GT(h.host().paintCount(), before);
}

// Idle work runs on the event loop's idle moments, one step at a time, so
// that what the user does next waits on one step at most; the timer rests
// once the work is done. A failing step is reported and its work dropped.
TEST(WindowGui, IdleWorkRunsAStepAtEachIdleMoment) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    int steps = 0;
    w.whenIdle([&steps] { return ++steps < 5; });
    EXPECT_EQ(steps, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(steps, 1);
    for (int i = 0; i < 20 && w.idleWorkPending(); ++i) QCoreApplication::processEvents();
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(w.idleWorkPending());
    h.processEvents();
    EXPECT_EQ(steps, 5);

    w.whenIdle([&steps]() -> bool {
        ++steps;
        throw std::runtime_error("idle step");
    });
    h.processEvents();
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(h.errors, std::vector<std::string>{"idle step"});
    EXPECT_FALSE(w.idleWorkPending());
}

// The fonts the screens draw in, and the controls' fonts, are loaded in the
// idle moments after the first frame, one at each: never before the first
// frame, which is the start-up's to show, even where the controls were built
// before it; then the first press to draw in one does not wait to load it.
TEST(WindowGui, FontsAreLoadedAfterTheFirstFrameOneAtEachIdleMoment) {
    auto& h = gui::Harness::start();
    startAfresh(h);
    MainWindow& w = h.window();
    WindowHost& host = h.host();
    ASSERT_FALSE(w.textStyles.empty());
    ASSERT_NE(h.widget("OkayButton"), nullptr);
    ASSERT_EQ(host.paintCount(), 0);
    const std::size_t fonts = host.fontsToPrepare();
    EXPECT_GT(fonts, w.textStyles.size());
    std::size_t atFirstFrame = 0;
    const auto painted = host.onPainted;
    host.onPainted = [&] {
        if (host.paintCount() == 1) atFirstFrame = host.fontsToPrepare();
        if (painted) painted();
    };
    std::vector<std::size_t> left{fonts};
    for (int i = 0; i < 100 && (host.paintCount() == 0 || host.fontsToPrepare() > 0); ++i) {
        QCoreApplication::processEvents();
        left.push_back(host.fontsToPrepare());
    }
    host.onPainted = painted;
    EXPECT_EQ(atFirstFrame, fonts);
    EXPECT_EQ(host.fontsToPrepare(), 0u);
    for (std::size_t k = 1; k < left.size(); ++k) EXPECT_LE(left[k - 1] - left[k], 1u) << k;
}

}  // namespace
