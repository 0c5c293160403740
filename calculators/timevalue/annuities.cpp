#include "mainwindow/main_window.h"

// Annuities.
void MainWindow::annuityResults() {}
void MainWindow::paintAnnuities(Graphics&) {}
