#include "mainwindow/main_window.h"

// Term Structure.
void MainWindow::TermStructureResults() {}
void MainWindow::paintTermStructure(Graphics&) {}
