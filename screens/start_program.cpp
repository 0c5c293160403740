#include "mainwindow/main_window.h"

// The first screen of every calculator.
void MainWindow::startProgram() {}
