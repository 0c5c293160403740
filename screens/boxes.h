#pragma once
// Input boxes: the box column's layout, a click that moves the edit field
// to another box, drawing the boxes, and the warning strip.
#include "framework/checked.h"
#include "framework/graphics.h"
#include "framework/window.h"
#include "screens/page.h"

class MainWindow;

namespace screens {

// Lays out boxes 1 to graphModule.gNumBoxes in one column from gMinY down,
// empties them and puts the edit field on box 1.
void setUpBoxes(MainWindow& w);

// A click at (x, y) on a visible box other than the current one commits
// what was typed and moves the edit field onto that box. A refused entry
// keeps the field where it is, with its text and the warning.
void EditBoxes(MainWindow& w, Int64 x, Int64 y);

// The one commit of the edit field into the current box gBoxNumber. Text
// the user edited since the program put it there is read as written: empty
// or the single blank empties the box, any other text enters Val(textCheck)
// of it. Text the program put there leaves the box exactly as it is, places
// the box does not show included. A number past the largest double is
// refused: the box keeps its value, gCheck names it with the warning, the
// field keeps the text, and the result is false.
bool commitField(MainWindow& w);

// Puts the edit field on box k, showing its value (the single blank when it
// is empty), and makes k the current box.
void placeField(MainWindow& w, Int64 k);

// The frame of the box the edit field stands on, as the window draws it;
// where no box is drawn round the field, the field's own rectangle.
Rect fieldFrame(const MainWindow& w);

// Where the boxes stand: their width and left edges (boxes 1 to 50).
struct BoxPlaces {
    Int64 width = 0;
    Arr<Int64, 50> left;
};
// The places the window keeps (gWidth, gBoxLeft).
BoxPlaces boxPlaces(const MainWindow& w);

// Draws the visible boxes and their values. Boxes stand paperShift pixels
// further left on the printed page.
void showBoxes(const MainWindow& w, Graphics& g, const Page& page, Int64 paperShift = 120);
// The same with the boxes at `at`, shift pixels further left.
void showBoxes(const MainWindow& w, Graphics& g, const BoxPlaces& at, Int64 shift);

// Draws gWarning centred across the window at baseline y, in blue at size
// 14, and leaves g black at size 12.
void printWarning(const MainWindow& w, Graphics& g, Int64 y);

}  // namespace screens
