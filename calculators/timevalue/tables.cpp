/*
 * Draws what the paged time-value tables share: pagedRows picks the rows in view and rules the
 * scroll band, and fiveColumnHeads and fiveColumnCell place text at fixed column spans offset from
 * the x that fiveColumnLeft gives.
 */
#include "calculators/timevalue/tables.h"

#include <cmath>

#include "framework/graphics.h"
#include "framework/text.h"
#include "mainwindow/shell.h"
#include "screens/columns.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

namespace timevalue {

std::string cell(double v) { return std::isfinite(v) ? screens::formatNumber(v, 2) : "-"; }

void markFirstHalf(MainWindow& w, Int64 rows) { mainwindow::markRowsTo(w, std::clamp<Int64>(rows, 0, kMaxTableRows) / 2); }

RowRange pagedRows(const MainWindow& w, Graphics& g, Int64 rows, Int64 top) {
    if (w.gNumLines >= rows) return {1, rows};
    const Int64 band = w.ResultsScrollBar().height();
    g.drawLine(0, top, w.width(), top);
    g.drawLine(0, top + band, w.width(), top + band);
    Int64 first = w.ResultsScrollBar().value();
    // Keeps the last page full: with 100 rows, 20 lines and a scroll value of 90, first becomes 81
    // and the range ends on row 100.
    if (rows < first + w.gNumLines) first = rows - w.gNumLines + 1;
    return {first, first + w.gNumLines - 1};
}

// 500 is the table's width, since the last column ends at 499; an 800-pixel window gives a left
// edge of 150.
Int64 fiveColumnLeft(const MainWindow& w) { return toInt64(Round(static_cast<double>(w.width() - 500) / 2)); }

void fiveColumnHeads(const MainWindow& w, Graphics& g, Int64 x, Int64 top, const char* const (&heads)[5][2]) {
    static constexpr Int64 span[5][2] = {{0, 59}, {90, 179}, {210, 279}, {310, 399}, {420, 509}};
    for (int c = 0; c < 5; ++c)
        for (int line = 0; line < 2; ++line)
            screens::textPrinter(w, g, heads[c][line], x + span[c][0], x + span[c][1], top + 15 * line, 1);
}

void fiveColumnCell(const MainWindow& w, Graphics& g, Int64 x, int c, const std::string& s, Int64 y) {
    static constexpr Int64 right[5] = {59, 169, 279, 389, 499};
    // The row number is centred in pixels 0 to 59; column c is right-aligned from column c−1's
    // right edge plus kColumnGap to its own.
    if (c == 0) return screens::centredCell(w, g, s, x, x + right[0], y, x, x + right[0]);
    screens::rightCell(w, g, s, x + right[c - 1] + screens::kColumnGap, x + right[c], y);
}

}  // namespace timevalue
