// Annuities on the recording surface: data screen, results screen with the
// duration note, the paged annuity table, and the printed page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calculators/timevalue/tables.h"
#include "screens/formatting.h"
#include "tests/calculators/timevalue/timevalue_paint_fixture.h"

namespace {

class AnnuitiesPaint : public TimeValuePaintTest {
protected:
    void SetUp() override {
        TimeValuePaintTest::SetUp();
        start("Annuities");
    }
    void enterAll(const char* x, const char* g, const char* m, const char* n, const char* r) {
        const char* v[5] = {x, g, m, n, r};
        for (Int64 k = 1; k <= 5; ++k) enterBox(k, v[k - 1]);
    }
    Int64 lastBaseline(Int64 block) { return w().gY(w().gLast(block)); }
    // The three cells of the table row at baseline y, right-aligned at 130,
    // 280 and 430; empty where nothing is drawn.
    struct Row {
        std::string n, year, fv;
    };
    static Row rowAt(const RecordingGraphics& g, Int64 y) {
        Row r;
        for (const DrawOp* op : g.texts()) {
            if (op->y != y) continue;
            const Int64 right = op->x + textWidth(op->text, op->size);
            if (right == 130) r.n = op->text;
            if (right == 280) r.year = op->text;
            if (right == 430) r.fv = op->text;
        }
        return r;
    }
    static void expectRow(const RecordingGraphics& g, Int64 y, const std::string& n, const std::string& year,
                          const std::string& fv) {
        const Row r = rowAt(g, y);
        EXPECT_EQ(r.n, n) << y;
        EXPECT_EQ(r.year, year) << y;
        EXPECT_EQ(r.fv, fv) << y;
    }
    // Future value after payment k, each payment grown at the interest rate
    // to that date: sum of X (1+g)^(j-1) (1+i)^(k-j).
    static double fvAfter(double X, double growth, double m, double rate, int k) {
        const double i = std::pow(1 + rate / 100, 1 / m) - 1, g = std::pow(1 + growth / 100, 1 / m) - 1;
        double s = 0;
        for (int j = 1; j <= k; ++j) s += X * std::pow(1 + g, j - 1) * std::pow(1 + i, k - j);
        return s;
    }
    // The table as it was once worked out on every paint, from row 1: years
    // and future values as running sums, formatted as the table shows them
    // (row k at index k).
    struct Reference {
        std::vector<std::string> year, fv;
    };
    Reference runningSums(Int64 rows) {
        const double m = static_cast<double>(w().gK);
        const double i = std::pow(1.0 + 0.01 * w().gR, 1.0 / m) - 1.0;
        const double g = std::pow(1.0 + 0.01 * w().gRR, 1.0 / m) - 1.0;
        Reference ref{std::vector<std::string>(rows + 1), std::vector<std::string>(rows + 1)};
        double year = 0, fv = 0;
        for (Int64 k = 1; k <= rows; ++k) {
            year += 1.0 / m;
            fv = (1 + i) * fv + w().gX * std::pow(1 + g, static_cast<double>(k - 1));
            ref.year[k] = screens::formatNumber(year, 2);
            ref.fv[k] = screens::formatNumber(fv, 2);
        }
        return ref;
    }
    // Scrolls to the page from row `top` and compares every row shown with
    // ref; the first row that differs, or "" when none does.
    std::string pageDifference(const Reference& ref, Int64 top) {
        const Int64 L = lastBaseline(5);
        w().ResultsScrollBar().userSetValue(top);
        const RecordingGraphics g = paint();
        for (Int64 k = top; k < top + w().gNumLines; ++k) {
            const Row r = rowAt(g, L + 65 + 15 * (k - top));
            if (r.n != std::to_string(k) || r.year != ref.year[k] || r.fv != ref.fv[k])
                return "row " + std::to_string(k) + " on the page from " + std::to_string(top) + ": " + r.n + " " +
                       r.year + " " + r.fv;
        }
        return "";
    }
    // Pages through the whole table with the scroll bar, one page after
    // another and then the last; the first row that differs from ref, or ""
    // when none does.
    std::string firstDifference(const Reference& ref, Int64 rows) {
        const Int64 lines = w().gNumLines;
        for (Int64 first = 1;; first += lines) {
            const Int64 top = std::min(first, rows - lines + 1);
            if (std::string d = pageDifference(ref, top); !d.empty()) return d;
            if (top + lines > rows) return "";
        }
    }
};

TEST_F(AnnuitiesPaint, DataScreenLabelsBoxesAndWarning) {
    RecordingGraphics g = paint();
    const Int64 L = lastBaseline(1);
    expectAt(g, "Size of first payment (if $1,000/month, enter 1000):", 30, L + 30);
    expectAt(g, "Annual growth rate of annuity payment (if 5% a year, enter 5):", 30, L + 60);
    expectAt(g, "Number of payments per year (if monthly, enter 12):", 30, L + 90);
    expectAt(g, "Total number of payments (if 60 monthly payments, enter 60):", 30, L + 120);
    expectAt(g, "Effective annual interest rate (if 7.25%, enter 7.25):", 30, L + 150);
    // Each label sits 13 px below the top of its box.
    for (Int64 k = 1; k <= 5; ++k) EXPECT_EQ(w().gBoxTop(k), L + 17 + 30 * (k - 1));
    EXPECT_EQ(rects(g).size(), 5u);
    for (const DrawOp* op : g.texts()) EXPECT_NE(op->color, kBlue) << op->text;

    enterAll("100", "5", "2.5", "60", "7");
    press();
    ASSERT_EQ(w().gCheck, 3);
    expectWarning(paint(), w().gMaxY + 30);
}

TEST_F(AnnuitiesPaint, ResultsScreen) {
    enterAll("1000", "5", "12", "60", "7.25");
    press();
    RecordingGraphics g = paint();
    const Int64 y0 = lastBaseline(2) + 30;
    expectAt(g, "Size of first monthly  payment:", 30, y0);
    expectRightAt(g, "$1,000.00", 610, y0);
    expectAt(g, "Annual growth rate of annuity payment:", 30, y0 + 30);
    expectRightAt(g, "5.00%", 610, y0 + 30);
    expectAt(g, "Number of payments per year:", 30, y0 + 60);
    expectRightAt(g, "12", 610, y0 + 60);
    expectAt(g, "Total number of payments:", 30, y0 + 90);
    expectRightAt(g, "60", 610, y0 + 90);
    expectAt(g, "Effective annual interest rate:", 30, y0 + 120);
    expectRightAt(g, "7.25%", 610, y0 + 120);
    expectAt(g, "Present value of this cash flow:", 30, y0 + 150, kBlue);
    expectRightAt(g, "$56,648.07", 610, y0 + 150, kBlue);
    expectAt(g, "Future value of this cash flow in 5 years:", 30, y0 + 180, kBlue);
    expectRightAt(g, "$80,384.37", 610, y0 + 180, kBlue);
    expectAt(g, "Duration of this cash flow:", 30, y0 + 210);
    expectRightAt(g, "2.50 years", 610, y0 + 210);

    // The duration note, 15 px apart under the duration line.
    ASSERT_GE(w().gDurLast, w().gDurFirst);
    for (Int64 i = w().gDurFirst; i <= w().gDurLast; ++i) {
        EXPECT_EQ(w().gDurLeft(i), 30);
        EXPECT_EQ(w().gDurY(i), y0 + 210 + 15 * i);
        expectAt(g, w().gDurMsg(i), 30, y0 + 210 + 15 * i);
    }
    // Block 3 in blue, 30 px under the note.
    const Int64 noteEnd = w().gDurY(w().gDurLast);
    for (Int64 i = w().gFirst(3); i <= w().gLast(3); ++i) {
        EXPECT_EQ(w().gY(i), noteEnd + 30 + 15 * (i - w().gFirst(3)));
        expectAt(g, w().gMsg(i), 30, w().gY(i), kBlue);
    }
    EXPECT_EQ(g.foreColor(), kBlack);
    // Painting again draws the same.
    RecordingGraphics again = paint();
    EXPECT_EQ(again.ops.size(), g.ops.size());
}

TEST_F(AnnuitiesPaint, YearsInTheFutureValueLabel) {
    struct Case {
        const char *m, *n, *years;
    };
    const Case cases[] = {{"12", "60", "5"}, {"12", "18", "1.50"}, {"4", "6", "1.50"}, {"1", "3", "3"}, {"1", "1", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.years);
        SetUp();
        enterAll("100", "0", c.m, c.n, "5");
        press();
        RecordingGraphics g = paint();
        EXPECT_NE(g.findText(std::string("Future value of this cash flow in ") + c.years + " years:"), nullptr);
    }
    // No frequency word: both literals stay.
    SetUp();
    enterAll("100", "0", "3", "9", "5");
    press();
    EXPECT_NE(paint().findText("Size of first  payment:"), nullptr);
}

TEST_F(AnnuitiesPaint, TableThatFits) {
    enterAll("100", "0", "1", "3", "10");
    press();
    press();
    RecordingGraphics g = paint();
    const Int64 L = lastBaseline(5);
    expectRightAt(g, "payment", 130, L + 30);
    expectRightAt(g, "number", 130, L + 45);
    expectRightAt(g, "year", 280, L + 45);
    expectRightAt(g, "future", 430, L + 30);
    expectRightAt(g, "value", 430, L + 45);
    EXPECT_TRUE(g.lines().empty());
    expectRow(g, L + 65, "1", "1", "100.00");
    expectRow(g, L + 80, "2", "2", "210.00");
    expectRow(g, L + 95, "3", "3", "331.00");
    EXPECT_EQ(g.findText("4"), nullptr);
}

// Payments of 1e-320 growing 10^10% a year, 79 of them at 0%: the last,
// 1e-320 x (10^8 + 1)^78 = 1e304, comes of a power past the square of the
// largest double; the annuity is answered and its last row shows the value,
// worked out exactly, where the table showed a dash.
TEST_F(AnnuitiesPaint, LastRowOfPaymentsWhoseGrowthPassesTheLargestDouble) {
    enterAll("1e-320", "1e10", "1", "79", "0");
    press();
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    press();
    ScrollBar& bar = w().ResultsScrollBar();
    ASSERT_TRUE(bar.visible());
    bar.userSetValue(bar.maximum());
    const Int64 L = lastBaseline(5);
    RecordingGraphics g = paint();
    expectRow(g, L + 50 + 15 * (w().gNumLines - 1), "78", "78", "9.99989647e+295");
    expectRow(g, L + 50 + 15 * w().gNumLines, "79", "79", "9.99989657e+303");
}

TEST_F(AnnuitiesPaint, PagedTable) {
    enterAll("1000", "5", "12", "60", "7.25");
    press();
    press();
    const Int64 L = lastBaseline(5);
    const Int64 lines = w().gNumLines;
    ScrollBar& bar = w().ResultsScrollBar();
    ASSERT_TRUE(bar.visible());

    RecordingGraphics g = paint();
    // Two full-width rules frame the scroll bar's band.
    ASSERT_EQ(g.lines().size(), 2u);
    EXPECT_EQ(g.lines()[0]->x, 0);
    EXPECT_EQ(g.lines()[0]->y, L + 50);
    EXPECT_EQ(g.lines()[0]->x2, 640);
    EXPECT_EQ(g.lines()[0]->y2, L + 50);
    EXPECT_EQ(g.lines()[1]->y, L + 50 + bar.height());
    EXPECT_EQ(g.lines()[1]->x2, 640);
    expectRow(g, L + 65, "1", "0.08", "1,000.00");
    expectRow(g, L + 80, "2", "0.17", "2,009.92");
    expectRow(g, L + 95, "3", "0.25", "3,029.85");
    expectRow(g, L + 50 + 15 * 12, "12", "1.00", "12,671.65");
    // Exactly the rows in view.
    Int64 rows = 0;
    for (const DrawOp* op : g.texts())
        if (op->x + textWidth(op->text, op->size) == 130 && op->y > L + 50) ++rows;
    EXPECT_EQ(rows, lines);

    // Scrolled to the end: the last page ends with row 60 at the bottom.
    bar.userSetValue(bar.maximum());
    g = paint();
    expectRow(g, L + 50 + 15 * lines, "60", "5.00", "80,384.37");
    EXPECT_EQ(rowAt(g, L + 65).n, std::to_string(60 - lines + 1));
}

TEST_F(AnnuitiesPaint, ScrollValuePastTheEndStillEndsOnTheLastRow) {
    enterAll("1000", "5", "12", "60", "7.25");
    press();
    press();
    const Int64 L = lastBaseline(5);
    const Int64 lines = w().gNumLines;
    ScrollBar& bar = w().ResultsScrollBar();
    bar.setMaximum(1000);
    bar.setValue(59);
    RecordingGraphics g = paint();
    const Int64 first = 60 - lines + 1;
    for (Int64 k = first; k <= 60; ++k) {
        const double fv = fvAfter(1000, 5, 12, 7.25, static_cast<int>(k));
        expectRow(g, L + 65 + 15 * (k - first), std::to_string(k), screens::formatNumber(k / 12.0, 2),
                  screens::formatNumber(fv, 2));
    }
}

// Every row of the longest table, page by page, shows the very cents of the
// running sums from row 1 (the figures here run to 260 digits, so a
// difference in the last bit would show), while a paint works out only the
// rows it shows, from the marks kept on the way.
TEST_F(AnnuitiesPaint, EveryPageOfTheLongestTableShowsTheRunningSums) {
    enterAll("1000", "5", "12", "100000", "7.25");
    press();
    press();
    ASSERT_EQ(w().gWindow, 5);
    EXPECT_EQ(firstDifference(runningSums(100000), 100000), "");
    // A mark every kMarkEvery rows, two numbers each: modest and bounded.
    EXPECT_LE(w().gRowMarks.states.size(), 2u * 100000 / 64);
}

// The results step leaves the marks to the idle moments after it, which
// run through the table in short steps; a table opened before them marks
// the first half of its rows itself, and a scroll that comes first, however
// far, runs on to its page itself. Every page shows the running sums either
// way, and neither runs through more rows than it needs (short of one idle
// step's worth).
TEST_F(AnnuitiesPaint, PagesShownBeforeTheIdleWorkEndsShowTheRunningSums) {
    enterAll("1000", "5", "12", "100000", "7.25");
    press();
    EXPECT_EQ(w().gRowMarks.rows, 0);
    EXPECT_TRUE(w().gRowMarks.states.empty());
    EXPECT_TRUE(w().idleWorkPending());
    press();
    const Int64 step = timevalue::kMarksPerStep * timevalue::kMarkEvery;
    EXPECT_GE(w().gRowMarks.rows, 50000);
    EXPECT_LT(w().gRowMarks.rows, 50000 + step);
    const Reference ref = runningSums(100000);
    const Int64 lines = w().gNumLines;
    // Halfway first, then a page above it, then further down.
    for (const Int64 top : {Int64{50000}, Int64{2}, Int64{70001}}) {
        EXPECT_EQ(pageDifference(ref, top), "");
        EXPECT_GE(w().gRowMarks.rows, top - 1) << top;
    }
    EXPECT_LT(w().gRowMarks.rows, 70000 + step);
    // The idle work runs a little further; the pages around where it stops.
    tp.platform.runIdleWork(w(), 2);
    const Int64 reached = w().gRowMarks.rows;
    EXPECT_EQ(reached % 64, 0);
    for (const Int64 top : {reached - 64, reached - 1, reached, reached + 1, reached + 63, reached + 64, reached + 65})
        EXPECT_EQ(pageDifference(ref, top), "");
    // The last page: past the last mark, so all of them are made.
    EXPECT_EQ(pageDifference(ref, 100000 - lines + 1), "");
    EXPECT_EQ(w().gRowMarks.rows, 100000 / 64 * 64);

    EXPECT_EQ(w().gRowMarks.states.size(), 2u * (100000 / 64));
    EXPECT_FALSE(w().idleWorkPending());
}

// With the idle work done before the user scrolls, a scroll runs through no
// rows: the marks stay as they are, and every page shows the running sums.
TEST_F(AnnuitiesPaint, PagesShownAfterTheIdleWorkEndedAddNoMarks) {
    enterAll("1000", "5", "12", "100000", "7.25");
    press();
    EXPECT_EQ(tp.platform.runIdleWork(w()), (100000 / 64 + timevalue::kMarksPerStep - 1) / timevalue::kMarksPerStep);
    press();
    const WindowState::RowMarks marks = w().gRowMarks;
    EXPECT_EQ(marks.rows, 100000 / 64 * 64);
    const Reference ref = runningSums(100000);
    for (const Int64 top : {100000 - w().gNumLines + 1, Int64{31234}, Int64{1}})
        EXPECT_EQ(pageDifference(ref, top), "");
    EXPECT_TRUE(w().gRowMarks == marks);
}

// New results start the marks afresh: none of the last table's marks, nor
// how far they had got, serve the new one.
TEST_F(AnnuitiesPaint, NewResultsStartTheMarksAfresh) {
    enterAll("1000", "5", "12", "100000", "7.25");
    press();
    tp.platform.runIdleWork(w(), 3);
    ASSERT_GT(w().gRowMarks.rows, 0);
    w().ColorButton(0).userPush();  // Data
    ASSERT_EQ(w().gWindow, 1);
    enterBox(1, "1001");
    press();
    ASSERT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gRowMarks.rows, 0);
    press();
    const Reference ref = runningSums(100000);
    EXPECT_EQ(pageDifference(ref, 100000 - w().gNumLines + 1), "");
    EXPECT_EQ(pageDifference(ref, 9000), "");
}

// Marks serve only the inputs they were worked out from: payments changed
// without the results step give their own rows, worked out from row 1.
TEST_F(AnnuitiesPaint, MarksOfOtherInputsAreNotUsed) {
    enterAll("1000", "5", "12", "600", "7.25");
    press();
    press();
    w().gX = 1234.56;
    EXPECT_EQ(firstDifference(runningSums(600), 600), "");
}

TEST_F(AnnuitiesPaint, PrintedResultsAndTable) {
    enterAll("1000", "5", "12", "60", "7.25");
    press();
    RecordingGraphics& page = print();
    const Int64 y0 = lastBaseline(2) + 30;
    // Values 120 px further left; labels and the note where they were.
    expectRightAt(page, "$1,000.00", 490, y0);
    expectRightAt(page, "$56,648.07", 490, y0 + 150, kBlue);
    expectRightAt(page, "2.50 years", 490, y0 + 210);
    expectAt(page, "Duration of this cash flow:", 30, y0 + 210);
    EXPECT_EQ(text(page, "Duration of this cash flow:").size, 9);
    for (Int64 i = w().gDurFirst; i <= w().gDurLast; ++i) expectAt(page, w().gDurMsg(i), 30, y0 + 210 + 15 * i);
    // No pointer to the Table button on paper.
    for (Int64 i = w().gFirst(3); i <= w().gLast(3); ++i) EXPECT_EQ(page.findText(w().gMsg(i)), nullptr);
    EXPECT_EQ(w().gPrinting, 0);

    // The table prints the rows in view at their window positions.
    press();
    w().ResultsScrollBar().userSetValue(5);
    RecordingGraphics& table = print();
    const Int64 L = lastBaseline(5);
    expectRow(table, L + 65, "5", "0.42", screens::formatNumber(fvAfter(1000, 5, 12, 7.25, 5), 2));
    EXPECT_EQ(table.lines().size(), 2u);
}

}  // namespace
