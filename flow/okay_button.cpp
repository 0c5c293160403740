#include "mainwindow/main_window.h"

// The main button and the commit and rejection of typed entries.
void MainWindow::OkayButton_Action(PushButton&) {}
void MainWindow::getValue() {}
void MainWindow::badEntry() {}
void MainWindow::doAgain() {}
