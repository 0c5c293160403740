// The window's state before the open handler, its design values and its 19
// controls; comparing whole states, as the test of paint does.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>

#include "app/app.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"
#include "tests/support/window_state.h"

namespace {

// A bare window with no startup holds zeros and empty strings up to each array's top index (gMsg
// 50, gAboutMsg 14, gControlStatus 22, gResults 13 by 10, gMatrix 10 by 10).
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

// One past a top index, or below zero, throws std::out_of_range, and the two-dimensional arrays
// check each index separately.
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

// toInt64 truncates toward zero (2.9 gives 2, -2.9 gives -2) and throws std::range_error for NaN,
// infinity, and values beyond Int64 such as 1e19.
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

// The accessor hands back the same object on each call; the remaining checks are the design
// values: 640 by 480, fixed size, minimum width 200, maximum height 600.
TEST_F(BuiltWindow, OneWindowWithTheDesignValues) {
    EXPECT_EQ(&w(), &shared::MainWindow());
    EXPECT_EQ(w().width(), 640);
    EXPECT_EQ(w().height(), 480);
    EXPECT_FALSE(w().resizeable);
    EXPECT_EQ(w().backColor, RGB(255, 254, 254));
    EXPECT_EQ(w().minWidth, 200);
    EXPECT_EQ(w().maxHeight, 600);
}

// The control list is in tab order, so position i must equal each control's tab index; controls
// outside an array carry index -1, and GroupBox1 2 comes last despite its index; all 19 start
// hidden and enabled.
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
    // The size is asserted first so the loop cannot read past the end of the table.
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

// Beyond the design captions and settings, asking for radio button 9 or group box 3, one past each
// array, throws.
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

// The limit of 2 applies only to typing: userSetText keeps "12" of "12345", while setText from
// code keeps all twelve characters.
TEST_F(BuiltWindow, UserTypingIsLimitedButProgramTextIsKeptWhole) {
    TextField& eb = w().editBox();
    eb.userSetText("12345");
    EXPECT_EQ(eb.text(), "12");
    eb.setText("123456789012");
    EXPECT_EQ(eb.text(), "123456789012");
}

// The Okay button is locked to the bottom and right: at 600 by 390 its top moves from 450 to 360
// and its left from 570 to 530; ColorButton 2 moves only down, and the edit box keeps its top of
// 270.
TEST_F(BuiltWindow, LockedEdgesFollowTheWindowSize) {
    w().setHeight(390);
    w().setWidth(600);
    EXPECT_EQ(w().OkayButton().top(), 360);
    EXPECT_EQ(w().OkayButton().left(), 530);
    EXPECT_EQ(w().ColorButton(2).top(), 360);
    EXPECT_EQ(w().ColorButton(2).left(), 230);  // locked at the bottom only
    EXPECT_EQ(w().editBox().top(), 270);
}

// After the shared window is closed, the accessor builds a new one, so values set before closing
// are gone.
TEST_F(BuiltWindow, ClosingAndReopeningGivesFreshState) {
    w().gProgram = 15;
    w().gBoxVal(3) = 7;
    shared::closeMainWindow();
    EXPECT_FALSE(shared::mainWindowOpen());
    MainWindow& again = shared::MainWindow();
    EXPECT_EQ(again.gBoxVal(3), 0.0);
    EXPECT_NE(again.gProgram, 15);
}

// A user click clears only the radio buttons in the clicked one's group; button 2, in group 2,
// stays selected.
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

// ---- Comparing whole states (tests/support/window_state.h)

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Changes a field of any type the records hold; an array at its last
// element, so a comparison that stops short misses it.
void alter(Int64& v) { v += 1; }
void alter(double& v) { v += 1; }
void alter(std::string& v) { v += "x"; }
template <class T, Int64 Hi>
void alter(Arr<T, Hi>& a) {
    alter(a(Hi));
}
template <class T, Int64 Hi1, Int64 Hi2>
void alter(Arr2<T, Hi1, Hi2>& a) {
    alter(a(Hi1, Hi2));
}
// Row marks change by gaining one input, so the vector length differs.
void alter(WindowState::RowMarks& m) { m.inputs.push_back(0); }

// graphModule is global; each comparison test starts and ends with a fresh one so chart changes do
// not reach other tests.
class StateComparison : public ::testing::Test {
protected:
    void SetUp() override { graphModule = GraphModule{}; }
    void TearDown() override { graphModule = GraphModule{}; }
};

// Every field of both records, found through the named lists that the
// build checks are complete: changing it alone makes the states differ,
// and the message names it and nothing else.
TEST_F(StateComparison, ChangingAnyOneFieldOfTheRecordsIsSeenAndNamed) {
    // std::apply unpacks the tuple of field descriptors and a fold runs check on each; every check
    // builds a fresh window and chart module, alters one member through its pointer-to-member, and
    // expects the states to differ under prefix plus that field's name alone.
    auto eachField = [](const auto& fields, auto&& record, const char* prefix) {
        std::apply(
            [&](const auto&... f) {
                auto check = [&](const auto& field) {
                    MainWindow w;
                    graphModule = GraphModule{};
                    const windowstate::State before = windowstate::of(w);
                    alter(record(w).*field.member);
                    const windowstate::State after = windowstate::of(w);
                    EXPECT_FALSE(windowstate::same(before, after)) << field.name;
                    EXPECT_EQ(windowstate::changed(before, after), prefix + std::string(field.name));
                };
                (check(f), ...);
            },
            fields);
    };
    // Window fields are reached on the window and named bare; chart fields are reached on the
    // global graphModule and named with "graphModule.".
    eachField(windowstate::kWindowFields, [](MainWindow& w) -> WindowState& { return w; }, "");
    eachField(windowstate::kChartFields, [](MainWindow&) -> GraphModule& { return graphModule; }, "graphModule.");
}

// The table's row marks are one field of the record; a change in any of
// their parts, how far they have got included, is a change of that field.
TEST_F(StateComparison, EveryPartOfTheRowMarksCounts) {
    // Each change touches a different part of the marks: the inputs, the states, or the row count
    // raised by 64.
    const std::function<void(WindowState::RowMarks&)> changes[] = {
        [](WindowState::RowMarks& m) { m.inputs.push_back(1); },
        [](WindowState::RowMarks& m) { m.states.push_back(1); },
        [](WindowState::RowMarks& m) { m.rows += 64; },
    };
    for (const auto& change : changes) {
        MainWindow w;
        const windowstate::State before = windowstate::of(w);
        change(w.gRowMarks);
        EXPECT_EQ(windowstate::changed(before, windowstate::of(w)), "gRowMarks");
    }
}

// Doubles compare bit for bit: a NaN is the same as itself wherever it is
// kept, and 0.0 is not -0.0.
TEST_F(StateComparison, DoublesCompareBitForBit) {
    struct Case {
        const char* where;
        std::function<void(MainWindow&, double)> set;
    };
    const Case cases[] = {
        {"register gFV", [](MainWindow& w, double v) { w.gFV = v; }},
        {"register gDuration", [](MainWindow& w, double v) { w.gDuration = v; }},
        {"box value", [](MainWindow& w, double v) { w.gBoxVal(50) = v; }},
        {"results table", [](MainWindow& w, double v) { w.gResults(13, 10) = v; }},
        {"row mark input", [](MainWindow& w, double v) { w.gRowMarks.inputs = {1, v}; }},
        {"row mark state", [](MainWindow& w, double v) { w.gRowMarks.states = {v}; }},
        {"chart point", [](MainWindow&, double v) { graphModule.gYToGraph(1000, 2) = v; }},
        {"chart register", [](MainWindow&, double v) { graphModule.gTobinSD = v; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        MainWindow w;
        c.set(w, kNaN);
        // A state holding NaN must match itself, which == on doubles would not give.
        EXPECT_TRUE(windowstate::same(windowstate::of(w), windowstate::of(w)));
        c.set(w, 0.0);
        const windowstate::State zero = windowstate::of(w);
        c.set(w, -0.0);
        // 0.0 == -0.0 is true for doubles, yet the states must differ, so the comparison looks at
        // the bits.
        EXPECT_FALSE(windowstate::same(zero, windowstate::of(w)));
        c.set(w, kNaN);
        EXPECT_FALSE(windowstate::same(zero, windowstate::of(w)));
        // The chart cases write to the global module, so it is reset before the next case.
        graphModule = GraphModule{};
    }
}

// The window and its controls as the user sees them.
TEST_F(BuiltWindow, ComparingStatesSeesEachControlAsTheUserSeesIt) {
    struct Case {
        const char* change;
        std::function<void(MainWindow&)> make;
        const char* named;
    };
    const Case cases[] = {
        {"shown", [](MainWindow& m) { m.OkayButton().setVisible(true); }, "control OkayButton -1"},
        {"moved", [](MainWindow& m) { m.ColorButton(3).setLeft(1); }, "control ColorButton 3"},
        {"resized", [](MainWindow& m) { m.ResultsScrollBar().setHeight(1); }, "control ResultsScrollBar -1"},
        {"disabled", [](MainWindow& m) { m.GroupBox1(2).setEnabled(false); }, "control GroupBox1 2"},
        {"captioned", [](MainWindow& m) { m.OkayButton().setCaption("Data"); }, "control OkayButton -1"},
        {"radio caption", [](MainWindow& m) { m.choiceButton(8).setCaption("x"); }, "control choiceButton 8"},
        {"radio selected", [](MainWindow& m) { m.choiceButton(4).setValue(true); }, "control choiceButton 4"},
        {"scrolled", [](MainWindow& m) { m.ResultsScrollBar().setValue(5); }, "control ResultsScrollBar -1"},
        {"typed", [](MainWindow& m) { m.editBox().userSetText("7"); }, "control editBox -1"},
        {"titled", [](MainWindow& m) { m.setTitle("Bonds"); }, "the window's title, place or size"},
    };
    // The window is not rebuilt between cases, so changes pile up; each case compares with the
    // state just before it, so only its own control is named, and a second snapshot of the
    // unchanged window must match.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const windowstate::State before = windowstate::of(w());
        c.make(w());
        const windowstate::State after = windowstate::of(w());
        EXPECT_FALSE(windowstate::same(before, after));
        EXPECT_EQ(windowstate::changed(before, after), c.named);
        EXPECT_TRUE(windowstate::same(after, windowstate::of(w())));
    }
}

}  // namespace
