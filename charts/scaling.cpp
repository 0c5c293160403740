#include "mainwindow/main_window.h"

// Axis scaling.
void MainWindow::setMajorMarks(double, double, double, Int64, Int64) {}
