#include "mainwindow/main_window.h"

// Implicit Return.
void MainWindow::IRRResults() {}
void MainWindow::paintIRR(Graphics&) {}
