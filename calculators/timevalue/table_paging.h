#pragma once
// The rows a paged table screen shows: all of them when they fit, else
// gNumLines rows from the scroll bar's value, with the scroll bar's band
// ruled above and below.
#include "framework/graphics.h"
#include "mainwindow/main_window.h"

namespace timevalue {

struct RowRange {
    Int64 first;
    Int64 last;
};

// rows: the table's row count; top: the y of the band's upper rule.
inline RowRange pagedRows(MainWindow& w, Graphics& g, Int64 rows, Int64 top) {
    if (w.gNumLines >= rows) return {1, rows};
    const Int64 band = w.ResultsScrollBar().height();
    g.drawLine(0, top, w.width(), top);
    g.drawLine(0, top + band, w.width(), top + band);
    Int64 first = w.ResultsScrollBar().value();
    if (rows < first + w.gNumLines) first = rows - w.gNumLines + 1;
    return {first, first + w.gNumLines - 1};
}

}  // namespace timevalue
