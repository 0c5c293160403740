#pragma once
// Figures in the columns of a table: a figure wider than its column is
// drawn at the largest size that keeps it there, so that it never runs
// into the next column; one that fits is drawn as textPrinter draws it.
#include <string>

#include "framework/checked.h"
#include "framework/graphics.h"
#include "screens/text_layout.h"

namespace screens {

// Room kept between a figure and the column on its left, where that
// column's figures end at its right edge: more than a blank's width.
inline constexpr Int64 kColumnGap = 5;

// s right-aligned at right, in the column from lo to right.
inline void rightCell(const MainWindow& w, Graphics& g, const std::string& s, Int64 lo, Int64 right, Int64 y) {
    columnPrinter(w, g, s, lo, right, y, 2, lo, right, 1);
}

// s centred between left and right, within the column lo to hi.
inline void centredCell(const MainWindow& w, Graphics& g, const std::string& s, Int64 left, Int64 right, Int64 y,
                        Int64 lo, Int64 hi) {
    columnPrinter(w, g, s, left, right, y, 1, lo, hi, 1);
}

}  // namespace screens
