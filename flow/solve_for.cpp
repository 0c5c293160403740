#include "mainwindow/main_window.h"

// The solve-for radio buttons.
void MainWindow::choiceButton_Action(RadioButton&) {}
void MainWindow::chooseVariable(Int64) {}
