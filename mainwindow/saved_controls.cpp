#include "app/app.h"
#include "mainwindow/main_window.h"

// The saved-controls record around the About and Help screens.
void app::recordControls() {}
void MainWindow::closeControls() {}
void MainWindow::restoreWindow() {}
