#include "mainwindow/main_window.h"

// Present/Future Value.
void MainWindow::FVresults() {}
void MainWindow::paintFutureValue(Graphics&) {}
