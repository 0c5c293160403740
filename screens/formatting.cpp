#include "mainwindow/main_window.h"

// Number formatting and entry cleaning.
std::string MainWindow::formatNumber(double, Int64) { return ""; }
std::string MainWindow::formatBox(double) { return ""; }
std::string MainWindow::textCheck(const std::string& s) { return s; }
double MainWindow::rateFixer(double, double) { return 0; }
