#include "mainwindow/main_window.h"

// Input boxes: layout, click commit, drawing, and the warning strip.
void MainWindow::setUpBoxes() {}
void MainWindow::EditBoxes(Int64, Int64) {}
void MainWindow::showBoxes(Graphics&) {}
void MainWindow::printWarning(Graphics&, Int64) {}
