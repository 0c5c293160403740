// The window's state before the open handler, its design values and its 19
// controls.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/app.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

TEST(WindowState, StartsEmptyAtItsBounds) {
    MainWindow w;  // allocated, before any construction step
    EXPECT_EQ(w.gProgram, 0);
    EXPECT_EQ(w.gCheck, 0);
    EXPECT_TRUE(w.gFont.empty());
    EXPECT_EQ(w.gMsg(50), "");
    EXPECT_EQ(w.gAboutMsg(14), "");
    EXPECT_EQ(w.gBoxVal(50), 0.0);
    EXPECT_EQ(w.gControlStatus(22), 0);
    EXPECT_EQ(w.gResults(13, 10), 0.0);
    EXPECT_EQ(w.gMatrix(10, 10), 0.0);
    EXPECT_EQ(w.gTable4(3), "");
}

TEST(WindowState, IndexOutsideTheBoundsThrows) {
    MainWindow w;
    EXPECT_THROW(w.gMsg(51), std::out_of_range);
    EXPECT_THROW(w.gAboutMsg(15), std::out_of_range);
    EXPECT_THROW(w.gDurMsg(6), std::out_of_range);
    EXPECT_THROW(w.gFirst(-1), std::out_of_range);
    EXPECT_THROW(w.gControlStatus(23), std::out_of_range);
    EXPECT_THROW(w.gResults(14, 0), std::out_of_range);
    EXPECT_THROW(w.gResults(0, 11), std::out_of_range);
    EXPECT_THROW(w.gMatrix(11, 0), std::out_of_range);
}

TEST(WindowState, DoubleToIntegerConversionIsChecked) {
    EXPECT_EQ(toInt64(2.9), 2);
    EXPECT_EQ(toInt64(-2.9), -2);
    EXPECT_THROW(toInt64(std::nan("")), std::range_error);
    EXPECT_THROW(toInt64(HUGE_VAL), std::range_error);
    EXPECT_THROW(toInt64(1e19), std::range_error);
}

class BuiltWindow : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        _EarlyStartup();
        _LateStartup();
    }
    void TearDown() override { resetApplication(); }
    ScopedTestPlatform tp;
    MainWindow& w() { return shared::MainWindow(); }
};

TEST_F(BuiltWindow, OneWindowWithTheDesignValues) {
    EXPECT_EQ(&w(), &shared::MainWindow());
    EXPECT_EQ(w().width(), 640);
    EXPECT_EQ(w().height(), 480);
    EXPECT_FALSE(w().resizeable);
    EXPECT_EQ(w().backColor, RGB(255, 254, 254));
    EXPECT_EQ(w().minWidth, 200);
    EXPECT_EQ(w().maxHeight, 600);
}

TEST_F(BuiltWindow, NineteenControlsHiddenAndEnabledInTabOrder) {
    struct Expect {
        const char* name;
        Int64 index, left, top, width, height;
    };
    const Expect table[] = {
        {"GroupBox1", 0, 5, 0, 300, 34},    {"GroupBox1", 1, 5, 36, 370, 34},   {"OkayButton", -1, 570, 450, 60, 20},
        {"ResultsScrollBar", -1, 624, 0, 16, 260}, {"editBox", -1, 5, 270, 60, 15},
        {"choiceButton", 0, 310, 9, 15, 15}, {"choiceButton", 1, 331, 9, 15, 15}, {"choiceButton", 2, 350, 9, 15, 15},
        {"choiceButton", 3, 372, 9, 15, 15}, {"choiceButton", 4, 393, 9, 15, 15}, {"choiceButton", 5, 414, 9, 15, 15},
        {"choiceButton", 6, 435, 9, 15, 15}, {"choiceButton", 7, 455, 9, 15, 15}, {"choiceButton", 8, 474, 9, 15, 15},
        {"ColorButton", 0, 65, 450, 60, 20}, {"ColorButton", 1, 150, 450, 60, 20}, {"ColorButton", 2, 230, 450, 60, 20},
        {"ColorButton", 3, 310, 450, 60, 20}, {"GroupBox1", 2, 6, 76, 370, 34},
    };
    const auto& controls = w().controls();
    ASSERT_EQ(controls.size(), std::size(table));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = *controls[i];
        SCOPED_TRACE(std::string(table[i].name) + " " + std::to_string(table[i].index));
        EXPECT_EQ(c.name(), table[i].name);
        EXPECT_EQ(c.index(), table[i].index);
        EXPECT_EQ(c.tabIndex(), static_cast<Int64>(i));
        EXPECT_EQ(c.left(), table[i].left);
        EXPECT_EQ(c.top(), table[i].top);
        EXPECT_EQ(c.width(), table[i].width);
        EXPECT_EQ(c.height(), table[i].height);
        EXPECT_FALSE(c.visible());
        EXPECT_TRUE(c.enabled());
    }
}

TEST_F(BuiltWindow, ControlDesignProperties) {
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_TRUE(w().OkayButton().isDefault());
    EXPECT_EQ(w().ColorButton(0).caption(), "Yellow");
    EXPECT_EQ(w().ColorButton(3).caption(), "Red");
    EXPECT_FALSE(w().ColorButton(0).isDefault());
    EXPECT_EQ(w().editBox().limitText(), 2);
    EXPECT_EQ(w().editBox().textFont(), "Geneva");
    const ScrollBar& sb = w().ResultsScrollBar();
    EXPECT_EQ(sb.minimum(), 1);
    EXPECT_EQ(sb.maximum(), 12);
    EXPECT_EQ(sb.value(), 1);
    EXPECT_FALSE(w().choiceButton(8).value());
    EXPECT_TRUE(w().choiceButton(0).caption().empty());
    EXPECT_THROW(w().choiceButton(9), std::out_of_range);
    EXPECT_THROW(w().GroupBox1(3), std::out_of_range);
}

TEST_F(BuiltWindow, UserTypingIsLimitedButProgramTextIsKeptWhole) {
    TextField& eb = w().editBox();
    eb.userSetText("12345");
    EXPECT_EQ(eb.text(), "12");
    eb.setText("123456789012");
    EXPECT_EQ(eb.text(), "123456789012");
}

TEST_F(BuiltWindow, LockedEdgesFollowTheWindowSize) {
    w().setHeight(390);
    w().setWidth(600);
    EXPECT_EQ(w().OkayButton().top(), 360);
    EXPECT_EQ(w().OkayButton().left(), 530);
    EXPECT_EQ(w().ColorButton(2).top(), 360);
    EXPECT_EQ(w().ColorButton(2).left(), 230);  // locked at the bottom only
    EXPECT_EQ(w().editBox().top(), 270);
}

TEST_F(BuiltWindow, ClosingAndReopeningGivesFreshState) {
    w().gProgram = 15;
    w().gBoxVal(3) = 7;
    shared::closeMainWindow();
    EXPECT_FALSE(shared::mainWindowOpen());
    MainWindow& again = shared::MainWindow();
    EXPECT_EQ(again.gBoxVal(3), 0.0);
    EXPECT_NE(again.gProgram, 15);
}

TEST_F(BuiltWindow, RadioClickSelectsWithinItsGroupOnly) {
    w().choiceButton(0).setGroup(1);
    w().choiceButton(1).setGroup(1);
    w().choiceButton(2).setGroup(2);
    w().choiceButton(0).setValue(true);
    w().choiceButton(2).setValue(true);
    w().choiceButton(1).userClick();
    EXPECT_FALSE(w().choiceButton(0).value());
    EXPECT_TRUE(w().choiceButton(1).value());
    EXPECT_TRUE(w().choiceButton(2).value());
}

}  // namespace
