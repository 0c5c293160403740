#pragma once
// Keeps the box layout that clicks and editBox rely on while a printed page
// draws the grid elsewhere; it comes back whatever happens meanwhile.
#include "mainwindow/main_window.h"

class BoxLayoutGuard {
public:
    explicit BoxLayoutGuard(MainWindow& w) : w_(w), width_(w.gWidth), left_(w.gBoxLeft) {}
    ~BoxLayoutGuard() {
        w_.gWidth = width_;
        w_.gBoxLeft = left_;
    }
    BoxLayoutGuard(const BoxLayoutGuard&) = delete;
    BoxLayoutGuard& operator=(const BoxLayoutGuard&) = delete;

private:
    MainWindow& w_;
    Int64 width_;
    Arr<Int64, 50> left_;
};
