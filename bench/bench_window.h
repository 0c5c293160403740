#pragma once
// A fresh window on the test platform (no display) for the life of one
// benchmark.
#include <initializer_list>

#include "app/app.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

class BenchWindow {
public:
    BenchWindow() {
        resetApplication();
        w = &shared::MainWindow();
    }
    ~BenchWindow() { resetApplication(); }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;
    MainWindow* w = nullptr;

private:
    ScopedTestPlatform tp_;
};

// Enters the values in boxes 1, 2, ... as if typed.
inline void setBoxes(MainWindow& w, std::initializer_list<double> values) {
    Int64 k = 1;
    for (double v : values) {
        w.gBoxVal(k) = v;
        w.gBoxEntry(k) = 1;
        ++k;
    }
}
