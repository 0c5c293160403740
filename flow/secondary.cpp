#include "mainwindow/main_window.h"

// The secondary push buttons.
void MainWindow::ColorButton_Action(PushButton&) {}
