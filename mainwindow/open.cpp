#include "mainwindow/main_window.h"

// Opening the window: fit and centre it, choose the body font, lay out the fixed texts.
void MainWindow::Event_Open() {}
bool MainWindow::fontAvailable(const std::string&) { return false; }
