#include "mainwindow/main_window.h"

// The main button and the commit and rejection of typed entries.
void MainWindow::OkayButton_Action(PushButton&) {}
void MainWindow::getValue() {}
void MainWindow::badEntry() {}
void MainWindow::doAgain() {}
bool MainWindow::validationStep(void (MainWindow::*)(), bool) { return false; }
void MainWindow::rejectionStep(Int64) {}
void MainWindow::tableScrollSetUp(Int64, Int64) {}
