#pragma once
// The window's own routines beside its events: the About screen's paint,
// the saved-controls record (writing it, hiding the controls, restoring
// them), and the font lookup of the opening. The Help menu's commands in
// app/ call them.
#include <string>

#include "framework/graphics.h"

class MainWindow;

namespace mainwindow {

// Draws the About screen: the title, the underlined download address and
// the wrapped About lines.
void paintAbout(const MainWindow& w, Graphics& g);

// Writes the saved-controls record (gControlStatus, gControlMsg,
// gControlTitle): which controls show, which group boxes are enabled, the
// main button's place, width and caption, and the title.
// app::recordControls runs it on the one window.
void recordControls(MainWindow& w);

// Hides every control and disables the group boxes.
void closeControls(MainWindow& w);

// Leaves the About or Help screen: back to gPrevProgram with the controls,
// the main button and the title that the saved-controls record holds.
void restoreWindow(MainWindow& w);

// Before a paged table's page is shown: the marks of its rows
// (WindowState::RowMarks), which the idle moments build, built here up to
// the page's first row where the user came quicker, so that the paint
// costs only the rows it shows.
void markRowsAbovePage(MainWindow& w);
// The marks built now, by the idle work, up to row `row` at least (or as far
// as they go).
void markRowsTo(MainWindow& w, Int64 row);

// Whether a font of that name (in any case) is installed.
bool fontAvailable(const std::string& name);

}  // namespace mainwindow
