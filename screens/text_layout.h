#pragma once
// Message lines: laying a block out (wrapping it into lines with their x
// and baselines) and drawing one line.
#include <string>

#include "framework/checked.h"
#include "framework/graphics.h"

class MainWindow;

namespace screens {

// Makes gMsg(1..n) message block gWindow, between x 20 and Width - 20,
// left-aligned, and wraps it with textFixer(32, 20, 40).
void description(MainWindow& w, Int64 n);

// Wraps message block gWindow in place: words flow into lines narrower
// than their source line's right x - left x, a paragraph mark opens a line
// at indentX, baselines start at firstY and go down by linePitch. On the
// About screen the lines go to the About arrays (block 1) or to the
// duration note (block 2) instead.
void textFixer(MainWindow& w, Int64 firstY, Int64 linePitch, Int64 indentX);

// The right edge of what can be seen on g: the window's or the page's,
// whichever is narrower.
Int64 visibleRight(const MainWindow& w, const Graphics& g);

// Draws s at baseline y in g's font, size and colour: justify 0 from left,
// 1 centred between left and right, 2 ending at right. "BLANK" draws
// nothing.
void textPrinter(const MainWindow& w, Graphics& g, const std::string& s, Int64 left, Int64 right, Int64 y,
                 Int64 justify);

// textPrinter for a text with a column of its own, lo to hi: one wider
// than its column is drawn at the largest size, down to smallest, that
// keeps it there.
void columnPrinter(const MainWindow& w, Graphics& g, const std::string& s, Int64 left, Int64 right, Int64 y,
                   Int64 justify, Int64 lo, Int64 hi, Int64 smallest = 9);

// A result line whose label echoes inputs ("Implied forward rate on a 2-year
// zero 1 year from now:"): the label at x and the value right-aligned between
// x 30 and right, both at baseline y (no value when it is empty). A label
// that reaches the value is drawn at the largest size down to 9 that ends
// before it; one too long even then is wrapped at size 9 into lines 12
// apart, the first at y.
void labelAndValue(const MainWindow& w, Graphics& g, const std::string& label, Int64 x, const std::string& value,
                   Int64 right, Int64 y);

}  // namespace screens
