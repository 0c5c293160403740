// A window's idle work: steps run one at a time until the work says it is
// done; new work replaces the old; a failing step drops its work. The
// testing platform runs it as an idle event loop would.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/testing/recording.h"
#include "framework/window.h"

namespace {

class PlainWindow : public Window {
public:
    void paint(Graphics&) override {}
    bool mouseDown(Int64, Int64) override { return false; }
    bool keyDown(const std::string&) override { return false; }
};

// Work of `steps` steps that notes each one in `log` under `name`.
std::function<bool()> counted(std::vector<std::string>& log, const std::string& name, int steps) {
    return [&log, name, steps, done = 0]() mutable {
        log.push_back(name + std::to_string(++done));
        return done < steps;
    };
}

TEST(IdleWork, StepsRunOneAtATimeUntilTheWorkIsDone) {
    PlainWindow w;
    int told = 0;
    w.onIdleWork = [&told] { ++told; };
    EXPECT_FALSE(w.idleWorkPending());
    EXPECT_FALSE(w.runIdleStep());

    std::vector<std::string> log;
    w.whenIdle(counted(log, "a", 3));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(w.idleWorkPending());
    EXPECT_TRUE(w.runIdleStep());
    EXPECT_TRUE(w.runIdleStep());
    EXPECT_FALSE(w.runIdleStep());
    EXPECT_FALSE(w.idleWorkPending());
    EXPECT_FALSE(w.runIdleStep());
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "a3"}));
}

TEST(IdleWork, NewWorkReplacesThePendingWork) {
    PlainWindow w;
    std::vector<std::string> log;
    w.whenIdle(counted(log, "a", 5));
    w.runIdleStep();
    w.whenIdle(counted(log, "b", 2));
    for (int i = 0; i < 10 && w.runIdleStep(); ++i) {
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2"}));

    // Work that sets new work from within its step hands over to it, even
    // on a step after which it would have gone on.
    log.clear();
    w.whenIdle([&w, &log] {
        log.push_back("c");
        w.whenIdle(counted(log, "d", 2));
        return true;
    });
    EXPECT_TRUE(w.runIdleStep());
    EXPECT_TRUE(w.runIdleStep());
    EXPECT_FALSE(w.runIdleStep());
    EXPECT_EQ(log, (std::vector<std::string>{"c", "d1", "d2"}));
}

// A step that fails would fail again at every idle moment: its work is
// dropped. On the testing platform the failure is reported as the backend
// reports it.
TEST(IdleWork, AFailingStepDropsItsWork) {
    PlainWindow w;
    int steps = 0;
    w.whenIdle([&steps]() -> bool {
        if (++steps == 2) throw std::runtime_error("step 2");
        return true;
    });
    EXPECT_TRUE(w.runIdleStep());
    EXPECT_THROW(w.runIdleStep(), std::runtime_error);
    EXPECT_FALSE(w.idleWorkPending());

    ScopedTestPlatform tp;
    steps = 0;
    w.whenIdle([&steps]() -> bool {
        if (++steps == 2) throw std::runtime_error("step 2");
        return true;
    });
    EXPECT_EQ(tp.platform.runIdleWork(w), 2);
    EXPECT_EQ(tp.platform.errors, (std::vector<std::string>{"step 2"}));
    EXPECT_EQ(steps, 2);
}

TEST(IdleWork, TheTestingPlatformRunsTheWorkToItsEndOrUpToABound) {
    ScopedTestPlatform tp;
    PlainWindow w;
    std::vector<std::string> log;
    w.whenIdle(counted(log, "a", 10));
    EXPECT_EQ(tp.platform.runIdleWork(w, 4), 4);
    EXPECT_TRUE(w.idleWorkPending());
    EXPECT_EQ(tp.platform.runIdleWork(w), 6);
    EXPECT_FALSE(w.idleWorkPending());
    EXPECT_EQ(tp.platform.runIdleWork(w), 0);
    EXPECT_EQ(log.size(), 10u);
    EXPECT_TRUE(tp.platform.errors.empty());
}

}  // namespace
