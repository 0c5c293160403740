// An exception that escapes a handler is reported once and the program goes
// on; without the test hook the report is one fixed message box.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "tests/support/gui_harness.h"

namespace {

// The handlers' exceptions land in h.errors in the order they escaped; the button's action fails
// twice because both pressOkay and pressReturn reach it.
TEST(ErrorGui, AFailingHandlerIsReportedAndTheProgramGoesOn) {
    auto& h = gui::Harness::start();
    App().addMenuHandler("Bonds", []() -> bool { throw std::runtime_error("menu failed"); });
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    ASSERT_EQ(h.errors, (std::vector<std::string>{"menu failed"}));

    PushButton& ok = h.window().OkayButton();
    // The action is run through presses of this button, so the button is made visible first.
    ok.setVisible(true);
    ok.action = [](PushButton&) { throw std::out_of_range("button failed"); };
    ASSERT_TRUE(h.pressOkay());
    h.pressReturn();
    EXPECT_EQ(h.errors, (std::vector<std::string>{"menu failed", "button failed", "button failed"}));

    // Still running: another command works and the window still paints.
    const int paints = h.host().paintCount();
    // A later menu command and a repaint must still work, and errors must stay at three, so
    // neither adds a report.
    ASSERT_TRUE(h.triggerMenu("Options"));
    h.window().invalidate();
    h.processEvents();
    EXPECT_GT(h.host().paintCount(), paints);
    EXPECT_EQ(h.errors.size(), 3u);
}

TEST(ErrorGui, TheReportIsOneFixedMessage) {
    auto& h = gui::Harness::start();
    // With no test reporter the platform shows its own message box.
    h.platform().errorReporter = nullptr;
    std::string shownText;
    int boxes = 0;
    // The box is modal: read and close it from inside its own event loop.
    QTimer closer;
    // Each timeout runs inside the modal box's event loop while triggerMenu is blocked; it records
    // the box and accepts it so the call can return.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            shownText = box->text().toStdString();
            box->accept();
        }
    });
    closer.start(10);
    App().addMenuHandler("Bonds", []() -> bool { throw std::runtime_error("some detail"); });
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    closer.stop();
    EXPECT_EQ(boxes, 1);
    // Only the fixed text is shown, never the exception's "some detail".
    EXPECT_EQ(shownText, QtPlatform::kErrorReportText);
}

// A window whose every paint fails.
class FailingWindow : public Window {
public:
    int paints = 0;
    void paint(Graphics&) override {
        ++paints;
        throw std::runtime_error("paint failed");
    }
    bool mouseDown(Int64, Int64) override { return false; }
    bool keyDown(const std::string&) override { return false; }
};

TEST(ErrorGui, AFailingPaintIsReportedAfterThePaint) {
    auto& h = gui::Harness::start();
    h.platform().errorReporter = nullptr;
    int boxes = 0;
    // This stays false only if no box ever appeared while the host was painting.
    bool shownWhilePainting = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            shownWhilePainting = shownWhilePainting || hostIsPainting();
            box->accept();
        }
    });
    closer.start(10);

    FailingWindow failing;
    failing.setWidth(120);
    failing.setHeight(80);
    // Registering the window lets the platform paint it; 300 ms of events give repeated failing
    // paints and their reports time to happen.
    h.platform().windowCreated(failing);
    QElapsedTimer spent;
    spent.start();
    while (spent.elapsed() < 300) h.processEvents();
    // The window is unregistered before it goes out of scope.
    h.platform().windowDestroyed(failing);
    h.processEvents();
    closer.stop();

    EXPECT_GE(failing.paints, 1);
    EXPECT_GE(boxes, 1);
    EXPECT_FALSE(shownWhilePainting);
    // No report box is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
