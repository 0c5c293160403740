#include "mainwindow/main_window.h"

// Amortized Loans.
void MainWindow::loanResults() {}
void MainWindow::paintAmortized(Graphics&) {}
