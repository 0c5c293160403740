#include "mainwindow/main_window.h"

// Paint dispatch and the window's mouse, key and scroll-bar events.
void MainWindow::Event_Paint(Graphics&) {}
bool MainWindow::Event_MouseDown(Int64, Int64) { return false; }
bool MainWindow::Event_KeyDown(const std::string&) { return false; }
void MainWindow::ResultsScrollBar_ValueChanged(ScrollBar&) {}
