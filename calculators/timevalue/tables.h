#pragma once
// What the paged table screens of Annuities, Amortized Loans and Bonds share:
// the rows in view, the layout of the five-column tables, and the marks that
// let a paint start near its first row.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "calculators/timevalue/level_payments.h"
#include "framework/checked.h"
#include "mainwindow/main_window.h"

class Graphics;

namespace timevalue {

// A table cell with two decimals; a dash where the row's value is not a
// finite number (the rest of the table stays sound).
std::string cell(double v);

struct RowRange {
    Int64 first;
    Int64 last;
};

// The rows a table screen shows: all of them when they fit, else gNumLines
// rows from the scroll bar's value, with the scroll bar's band ruled above
// and below. rows: the table's row count; top: the y of the band's upper rule.
RowRange pagedRows(const MainWindow& w, Graphics& g, Int64 rows, Int64 top);

// Left edge of a five-column table on the window: centred (the step that
// opens the table keeps it in gXpixel; on paper the table stands further left).
Int64 fiveColumnLeft(const MainWindow& w);

// The two heading lines of a five-column table, centred over their columns,
// at baselines top and top + 15.
void fiveColumnHeads(const MainWindow& w, Graphics& g, Int64 x, Int64 top, const char* const (&heads)[5][2]);

// Cell c (0 to 4) of a five-column table whose left edge is x: the number
// of the row centred in the first column, the figures right-aligned in the
// others.
void fiveColumnCell(const MainWindow& w, Graphics& g, Int64 x, int c, const std::string& s, Int64 y);

// ---- Rows worked out from the row before
// The Annuities and Amortized Loans tables show running sums: each row is
// worked out from the one before, and the cents shown are those of the sum
// as it runs, rounding included. The running state is kept after every
// kMarkEvery-th row (gRowMarks); a paint starts from the mark at or before
// its first row, so it costs what it shows, and gets the very numbers a run
// from row 1 gets.
//
// Running through 100,000 rows takes longer than a press may, so the
// results step only starts the marks: the idle moments after it run
// through the rows kMarksPerStep marks at a time (Window::whenIdle), and a
// scroll to a page past them runs on to that page first (MainWindow's
// scroll handler).
//
// A table type Rows gives: State (an array of doubles, the running state),
// start() (the state before row 1), key() (every number next() depends on,
// led by a number of its own so that two tables cannot share marks), and
// next(state, k), which moves the state over row k and returns what the row
// shows. It may give walk() too: an object whose next(state, k) does the
// same bit for bit for rows taken in turn from row 1, faster, as the marks
// take them (a scroll straight to the last page runs through them all).
inline constexpr Int64 kMarkEvery = 64;
inline constexpr Int64 kMarksPerStep = 64;

// The rows of a table without a walk of its own, taken one by one.
template <class Rows>
struct PlainWalk {
    Rows rows;
    void next(typename Rows::State& s, Int64 k) const { rows.next(s, k); }
};

template <class Rows>
auto walkOf(const Rows& table) {
    if constexpr (requires { table.walk(); })
        return table.walk();
    else
        return PlainWalk<Rows>{table};
}

// Moves the marks of `table` on by one step, up to row `last` (a multiple
// of kMarkEvery), walking on with `walk`, which has taken the rows so far;
// whether rows remain. The rows run through so far are a multiple of
// kMarkEvery too, so the last mark is the state to go on from. Marks since
// given to another table are left alone.
template <class Rows, class Walk>
bool markMoreRows(MainWindow& w, const Rows& table, Walk& walk, Int64 last) {
    MainWindow::RowMarks& m = w.gRowMarks;
    if (m.inputs != table.key()) return false;
    typename Rows::State s = table.start();
    if (m.rows > 0) std::copy(m.states.end() - static_cast<std::ptrdiff_t>(s.size()), m.states.end(), s.begin());
    const Int64 end = std::min(last, m.rows + kMarksPerStep * kMarkEvery);
    for (Int64 k = m.rows + 1; k <= end; ++k) {
        walk.next(s, k);
        if (k % kMarkEvery == 0) m.states.insert(m.states.end(), s.begin(), s.end());
    }
    m.rows = end;
    return m.rows < last;
}

// Starts the marks of a table of `rows` rows (at most kMaxTableRows /
// kMarkEvery marks, all kept by the idle work it leaves behind, which alone
// walks the rows).
template <class Rows>
void keepRowMarks(MainWindow& w, const Rows& table, Int64 rows) {
    MainWindow::RowMarks& m = w.gRowMarks;
    m.inputs = table.key();
    m.states.clear();
    m.rows = 0;
    const Int64 last = std::clamp<Int64>(rows, 0, kMaxTableRows) / kMarkEvery * kMarkEvery;
    m.states.reserve(static_cast<std::size_t>(last / kMarkEvery) * table.start().size());
    w.whenIdle([&w, table, walk = walkOf(table), last]() mutable { return markMoreRows(w, table, walk, last); });
}

// Opens a table of `rows` rows: where its results step came just before,
// with no idle moment between them to mark its rows, the first half of them
// is marked now, so that a scroll straight to the last page runs through
// the other half at most. No press then runs through more than 50,000 rows.
void markFirstHalf(MainWindow& w, Int64 rows);

// The running state after row `done` (0: before row 1): from the last mark
// at or before it when the marks are this table's, otherwise from row 1
// (inputs set without the results step, as tests do).
template <class Rows>
typename Rows::State stateAfter(const MainWindow& w, const Rows& table, Int64 done) {
    typename Rows::State s = table.start();
    const MainWindow::RowMarks& m = w.gRowMarks;
    Int64 k = 0;
    if (done >= kMarkEvery && m.inputs == table.key()) {
        const Int64 kept = static_cast<Int64>(m.states.size() / s.size());
        const Int64 mark = std::min(done / kMarkEvery, kept);
        if (mark > 0) {
            std::copy_n(m.states.begin() + static_cast<std::ptrdiff_t>((mark - 1) * static_cast<Int64>(s.size())),
                        s.size(), s.begin());
            k = mark * kMarkEvery;
        }
    }
    while (k < done) table.next(s, ++k);
    return s;
}

}  // namespace timevalue
