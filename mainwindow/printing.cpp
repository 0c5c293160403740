#include "app/app.h"
#include "mainwindow/main_window.h"

// Printing the current screen on one page.
bool app::_Print_Action() { return false; }
