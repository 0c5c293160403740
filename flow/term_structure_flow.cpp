#include "mainwindow/main_window.h"

// What the main button does on each screen of this calculator.
void MainWindow::flowTermStructure() {}
