/*
 * Draws a four-column table: its left edge is gXpixel moved by the page's shift of 75, each cell
 * is right-aligned at a fixed column edge, and heads writes two stacked lines per column.
 */
#include "calculators/planning/labelled_screens.h"

#include "screens/columns.h"

namespace planning {

FourColumnTable::FourColumnTable(const MainWindow& w, Graphics& g, const screens::Page& page)
    : w_(w), g_(g), left_(w.gXpixel - page.shift(kPaperShift)) {}

void FourColumnTable::heads(Int64 y, const char* const (&text)[4][2]) {
    for (int c = 0; c < 4; ++c) {
        cell(c, text[c][0], y);
        cell(c, text[c][1], y + 15);
    }
}

void FourColumnTable::cell(int c, const std::string& s, Int64 y) {
    static constexpr Int64 kRight[4] = {99, 229, 359, 489};
    // Column 0 begins at the table's left edge; each other column begins one gap past the previous
    // column's right edge.
    const Int64 lo = c == 0 ? left_ : left_ + kRight[c - 1] + screens::kColumnGap;
    screens::rightCell(w_, g_, s, lo, left_ + kRight[c], y);
}

}  // namespace planning
