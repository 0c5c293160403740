#pragma once
// A started program with its window on the test platform: menu commands run
// through the application's handler table, as the menu bar would run them.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"

class CalculatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        _EarlyStartup();
        _LateStartup();
        tp.platform.invalidations.clear();
    }
    void TearDown() override { resetApplication(); }

    MainWindow& w() { return shared::MainWindow(); }
    // Chooses a menu item by its Name; every menu handler answers false.
    void choose(const std::string& item) { EXPECT_FALSE(App().invokeMenu(item)) << item; }
    // Types into the edit field as the user would (cut to its limit).
    void type(const std::string& text) { w().editBox().userSetText(text); }
    // Clicks the middle of input box k.
    void clickBox(Int64 k) { screens::EditBoxes(w(), w().gBoxLeft(k) + w().gWidth / 2, w().gBoxTop(k) + w().gHeight / 2); }
    // Types into input box k, clicking it first unless the field is on it.
    void enterBox(Int64 k, const std::string& text) {
        if (w().gBoxNumber != k) clickBox(k);
        type(text);
    }
    // Presses the main button.
    void press() { w().OkayButton().userPush(); }
    // The wrapped lines of message block b, joined without separators.
    std::string blockText(Int64 b) {
        std::string s;
        for (Int64 i = w().gFirst(b); i <= w().gLast(b); ++i) s += w().gMsg(i);
        return s;
    }
    bool focused(const Control& c) { return w().focusedControl() == &c; }
    Rect lastRepaint() {
        return tp.platform.invalidations.empty() ? Rect{-1, -1, -1, -1} : tp.platform.invalidations.back();
    }

    ScopedTestPlatform tp;
};
