#pragma once
// The Help screen (calculator code 2): it covers the calculator that was
// open, shows the help text for that calculator and screen, and its one
// button, "Okay", brings the same screen back.
class Graphics;
class MainWindow;

// Draws the Help screen for the calculator underneath (gPrevProgram) and its
// screen: the help text, then the warning while one of its inputs stands
// rejected (gCheck >= 0). Wrapped afresh on every paint, so the inserted
// values and the warning are always current; reads the window, writes none
// of its state, and leaves the surface's colour, font and size as it found
// them.
void paintHelp(const MainWindow& w, Graphics& g);
