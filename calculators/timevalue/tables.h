#pragma once
// What the paged table screens of Annuities, Amortized Loans and Bonds share:
// the rows in view and the layout of the five-column tables.
#include <cmath>
#include <string>

#include "framework/graphics.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/columns.h"

namespace timevalue {

// A table cell with two decimals; a dash where the row's value is not a
// finite number (the rest of the table stays sound).
inline std::string cell(MainWindow& w, double v) { return std::isfinite(v) ? w.formatNumber(v, 2) : "-"; }

struct RowRange {
    Int64 first;
    Int64 last;
};

// The rows a table screen shows: all of them when they fit, else gNumLines
// rows from the scroll bar's value, with the scroll bar's band ruled above
// and below. rows: the table's row count; top: the y of the band's upper rule.
inline RowRange pagedRows(MainWindow& w, Graphics& g, Int64 rows, Int64 top) {
    if (w.gNumLines >= rows) return {1, rows};
    const Int64 band = w.ResultsScrollBar().height();
    g.drawLine(0, top, w.width(), top);
    g.drawLine(0, top + band, w.width(), top + band);
    Int64 first = w.ResultsScrollBar().value();
    if (rows < first + w.gNumLines) first = rows - w.gNumLines + 1;
    return {first, first + w.gNumLines - 1};
}

// Left edge of a five-column table: centred in the window, and moved left by
// paperShift on the printed page; kept in gXpixel.
inline Int64 fiveColumnLeft(MainWindow& w, Int64 paperShift) {
    w.gXpixel = toInt64(Round(static_cast<double>(w.width() - 500) / 2));
    if (w.gPrinting == 1) w.gXpixel -= paperShift;
    return w.gXpixel;
}

// The two heading lines of a five-column table, centred over their columns,
// at baselines top and top + 15.
inline void fiveColumnHeads(MainWindow& w, Graphics& g, Int64 x, Int64 top, const char* const (&heads)[5][2]) {
    static constexpr Int64 span[5][2] = {{0, 59}, {90, 179}, {210, 279}, {310, 399}, {420, 509}};
    for (int c = 0; c < 5; ++c)
        for (int line = 0; line < 2; ++line)
            w.textPrinter(g, heads[c][line], x + span[c][0], x + span[c][1], top + 15 * line, 1);
}

// Cell c (0 to 4) of a five-column table whose left edge is x: the number
// of the row centred in the first column, the figures right-aligned in the
// others.
inline void fiveColumnCell(MainWindow& w, Graphics& g, Int64 x, int c, const std::string& s, Int64 y) {
    static constexpr Int64 right[5] = {59, 169, 279, 389, 499};
    if (c == 0) return screens::centredCell(w, g, s, x, x + right[0], y, x, x + right[0]);
    screens::rightCell(w, g, s, x + right[c - 1] + screens::kColumnGap, x + right[c], y);
}

}  // namespace timevalue
