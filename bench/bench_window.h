#pragma once
// A fresh window on the test platform (no display) for the life of one
// benchmark.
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
