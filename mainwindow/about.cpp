#include "app/app.h"
#include "mainwindow/main_window.h"

// The About screen.
void MainWindow::paintAbout(Graphics&) {}
bool app::_AppleAboutQVL_Action() { return false; }
