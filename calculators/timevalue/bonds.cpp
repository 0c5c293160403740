#include "mainwindow/main_window.h"

// Bonds.
void MainWindow::bondResults() {}
void MainWindow::paintBonds(Graphics&) {}
