#include "mainwindow/main_window.h"

// Message lines: word wrapping and drawing.
void MainWindow::description(Int64) {}
void MainWindow::textFixer(Int64, Int64, Int64) {}
void MainWindow::textPrinter(Graphics&, const std::string&, Int64, Int64, Int64, Int64) {}
