// The end of the program: File > Quit, or closing its only window, ends the
// event loop.
#include <gtest/gtest.h>

#include <QTimer>

#include "tests/support/gui_harness.h"

namespace {

// Runs the event loop after `act`; its exit code, or -1 if it did not end
// within the time limit.
int runLoopAfter(const std::function<void()>& act) {
    QTimer::singleShot(0, act);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    limit.start(10000);
    return QCoreApplication::exec();
}

TEST(QuitGui, QuitEndsTheEventLoop) {
    auto& h = gui::Harness::start();
    QAction* quit = h.host().actionFor("FileQuit");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(runLoopAfter([quit] { quit->trigger(); }), 0);
    EXPECT_TRUE(h.errors.empty());
}

TEST(QuitGui, ClosingTheWindowEndsTheEventLoop) {
    auto& h = gui::Harness::start();
    QWidget* host = &h.host();
    EXPECT_EQ(runLoopAfter([host] { host->close(); }), 0);
}

}  // namespace
