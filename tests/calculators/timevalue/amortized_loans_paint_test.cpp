// Amortized Loans on the recording surface: data screen, results screen with
// the solved attribute in blue, the paged loan table with its "Total" row,
// and the printed page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calculators/timevalue/tables.h"
#include "screens/formatting.h"
#include "tests/calculators/timevalue/timevalue_paint_fixture.h"

namespace {

class AmortizedPaint : public TimeValuePaintTest {
protected:
    void SetUp() override {
        TimeValuePaintTest::SetUp();
        start("AmortizedLoans");
    }
    // Amount, rate, payments a year and count; the payment is solved.
    void enterLoan(const char* amount, const char* rate, const char* perYear, const char* count) {
        enterBox(1, amount);
        enterBox(2, rate);
        enterBox(3, perYear);
        enterBox(4, count);
    }
    Int64 lastBaseline(Int64 block) { return w().gY(w().gLast(block)); }

    // One table row: the number centred in x0..x0+59 and the numbers
    // right-aligned at x0 + 169, 279, 389 and 499.
    struct Row {
        std::string n, paid, interest, principal, balance;
    };
    static Row rowAt(const RecordingGraphics& g, Int64 y, Int64 x0) {
        Row r;
        for (const DrawOp* op : g.texts()) {
            if (op->y != y) continue;
            const Int64 width = textWidth(op->text, op->size);
            const Int64 right = op->x + width;
            if (op->x == std::lround(static_cast<double>(x0 + x0 + 59 - width) / 2)) r.n = op->text;
            if (right == x0 + 169) r.paid = op->text;
            if (right == x0 + 279) r.interest = op->text;
            if (right == x0 + 389) r.principal = op->text;
            if (right == x0 + 499) r.balance = op->text;
        }
        return r;
    }
    static void expectRow(const RecordingGraphics& g, Int64 y, Int64 x0, const Row& e) {
        const Row r = rowAt(g, y, x0);
        EXPECT_EQ(r.n, e.n) << y;
        EXPECT_EQ(r.paid, e.paid) << y;
        EXPECT_EQ(r.interest, e.interest) << y;
        EXPECT_EQ(r.principal, e.principal) << y;
        EXPECT_EQ(r.balance, e.balance) << y;
    }
    // The loan table as it was once worked out on every paint, from the first
    // payment: each interest rounded to the cent, the balance and the totals
    // running on; formatted as the table shows them (payment j at index j,
    // the "Total" row at rows + 1).
    std::vector<Row> runningBalance(Int64 rows) {
        const double R = w().gR, K = static_cast<double>(w().gK), X = w().gX;
        std::vector<Row> ref(static_cast<std::size_t>(rows + 2));
        double balance = w().gPV, paid = 0, interestTotal = 0;
        for (Int64 j = 1; j <= rows; ++j) {
            const double interest = 0.01 * std::round(100 * balance * 0.01 * R / K);
            interestTotal += interest;
            paid += X;
            const double principal = X - interest;
            balance -= principal;
            ref[j] = {std::to_string(j), screens::formatNumber(X, 2), screens::formatNumber(interest, 2),
                      screens::formatNumber(principal, 2), screens::formatNumber(balance, 2)};
        }
        ref[rows + 1] = {"Total", screens::formatNumber(paid, 2), screens::formatNumber(interestTotal, 2),
                         screens::formatNumber(w().gPV, 2), ""};
        return ref;
    }
    // Scrolls to the page from row `top` of the table of payments and its
    // "Total" row and compares every row shown with ref; the first row that
    // differs, or "" when none does.
    std::string pageDifference(const std::vector<Row>& ref, Int64 top) {
        const Int64 L = lastBaseline(5);
        w().ResultsScrollBar().userSetValue(top);
        const RecordingGraphics g = paint();
        for (Int64 j = top; j < top + w().gNumLines; ++j) {
            const Row r = rowAt(g, L + 65 + 15 * (j - top), 70);
            const Row& e = ref[static_cast<std::size_t>(j)];
            if (r.n != e.n || r.paid != e.paid || r.interest != e.interest || r.principal != e.principal ||
                r.balance != e.balance)
                return "row " + std::to_string(j) + ": " + r.n + " " + r.interest + " " + r.balance;
        }
        return "";
    }
};

TEST_F(AmortizedPaint, DataScreenLabelsAndWarning) {
    RecordingGraphics g = paint();
    const Int64 top = w().gMinY;
    expectAt(g, "Amount borrowed (if $100,000, enter 100000):", 60, top + 12);
    expectAt(g, "Annual interest rate on loan (if 14.25%, enter 14.25):", 60, top + 42);
    expectAt(g, "Number of payments per year (if monthly, enter 12):", 60, top + 72);
    expectAt(g, "Total number of payments (if 60 monthly payments, enter 60):", 60, top + 102);
    expectAt(g, "Size of periodic payments (if $1,000/month, enter 1000):", 60, top + 132);
    // Box 5, the payment, is solved and not drawn.
    EXPECT_EQ(rects(g).size(), 4u);
    for (const DrawOp* op : g.texts()) EXPECT_NE(op->color, kBlue) << op->text;  // no warning

    enterLoan("1000", "12", "12", "0");
    press();
    ASSERT_EQ(w().gCheck, 4);
    expectWarning(paint(), lastBaseline(1) + 195);
}

TEST_F(AmortizedPaint, ResultsScreenWithThePaymentSolved) {
    enterLoan("100000", "12", "12", "360");
    press();
    RecordingGraphics g = paint();
    const Int64 y0 = lastBaseline(2) + 30;
    expectAt(g, "Amount borrowed:", 30, y0);
    expectRightAt(g, "$100,000.00", 610, y0);
    expectAt(g, "Annual interest rate on loan:", 30, y0 + 25);
    expectRightAt(g, "12.00%", 610, y0 + 25);
    expectAt(g, "Number of payments per year:", 30, y0 + 50);
    expectRightAt(g, "12", 610, y0 + 50);
    expectAt(g, "Total number of monthly payments:", 30, y0 + 75);
    expectRightAt(g, "360", 610, y0 + 75);
    expectAt(g, "Size of monthly payments:", 30, y0 + 100, kBlue);
    expectRightAt(g, "$1,028.61", 610, y0 + 100, kBlue);
    expectAt(g, "Duration of this loan:", 30, y0 + 125);
    expectRightAt(g, "7.56 years", 610, y0 + 125);
    for (Int64 i = w().gDurFirst; i <= w().gDurLast; ++i) {
        EXPECT_EQ(w().gDurY(i), y0 + 125 + 15 * i);
        expectAt(g, w().gDurMsg(i), 30, y0 + 125 + 15 * i);
    }
    // Block 3 in black 40 px under the note, block 4 in blue 40 px under it.
    const Int64 noteEnd = w().gDurY(w().gDurLast);
    for (Int64 i = w().gFirst(3); i <= w().gLast(3); ++i) {
        EXPECT_EQ(w().gY(i), noteEnd + 40 + 15 * (i - w().gFirst(3)));
        expectAt(g, w().gMsg(i), 30, w().gY(i));
    }
    for (Int64 i = w().gFirst(4); i <= w().gLast(4); ++i) {
        EXPECT_EQ(w().gY(i), lastBaseline(3) + 40 + 15 * (i - w().gFirst(4)));
        expectAt(g, w().gMsg(i), 30, w().gY(i), kBlue);
    }
    EXPECT_EQ(g.foreColor(), kBlack);
}

TEST_F(AmortizedPaint, RateSolvedIsTheBlueRow) {
    w().choiceButton(1).userClick();
    enterBox(1, "100000");
    enterBox(3, "12");
    enterBox(4, "360");
    enterBox(5, "1028.61");
    press();
    ASSERT_EQ(w().gCheck, -1);
    RecordingGraphics g = paint();
    const Int64 y0 = lastBaseline(2) + 30;
    expectAt(g, "Annual interest rate on loan:", 30, y0 + 25, kBlue);
    expectRightAt(g, "12.00%", 610, y0 + 25, kBlue);
    expectRightAt(g, "$1,028.61", 610, y0 + 100);
    expectAt(g, "Amount borrowed:", 30, y0);
}

TEST_F(AmortizedPaint, LoanTableFirstRowsLastRowAndTotal) {
    enterLoan("100000", "12", "12", "360");
    press();
    press();
    const Int64 L = lastBaseline(5);
    const Int64 x0 = 70;  // (640 - 500) / 2
    RecordingGraphics g = paint();
    EXPECT_EQ(w().gXpixel, x0);
    const DrawOp& head = text(g, "unpaid");
    EXPECT_EQ(head.y, L + 30);
    EXPECT_EQ(head.x, std::lround((x0 + 420 + x0 + 509 - textWidth("unpaid", 12)) / 2.0));
    EXPECT_EQ(text(g, "balance ($)").y, L + 45);
    ASSERT_EQ(g.lines().size(), 2u);
    EXPECT_EQ(g.lines()[0]->y, L + 50);
    EXPECT_EQ(g.lines()[1]->y, L + 50 + w().ResultsScrollBar().height());

    expectRow(g, L + 65, x0, {"1", "1,028.61", "1,000.00", "28.61", "99,971.39"});
    expectRow(g, L + 80, x0, {"2", "1,028.61", "999.71", "28.90", "99,942.49"});
    EXPECT_EQ(g.findText("Total"), nullptr);

    // The last page: row 360 and then the "Total" row at the bottom.
    ScrollBar& bar = w().ResultsScrollBar();
    bar.userSetValue(bar.maximum());
    g = paint();
    const Int64 bottom = L + 50 + 15 * w().gNumLines;
    expectRow(g, bottom - 15, x0, {"360", "1,028.61", "10.27", "1,018.34", "8.17"});
    expectRow(g, bottom, x0, {"Total", "370,299.60", "270,307.77", "100,000.00", ""});

    // A value past the end still ends the page with "Total".
    bar.setMaximum(1000);
    bar.setValue(900);
    g = paint();
    EXPECT_EQ(rowAt(g, bottom, x0).n, "Total");
    EXPECT_EQ(rowAt(g, L + 65, x0).n, std::to_string(360 + 2 - w().gNumLines));
}

// A loan of 1e307 at 12%, monthly for 30 years: a hundred times the balance
// passes the largest double, the interest (1e305 in the first month) does
// not, and the rows show it instead of a dash. Worked out apart at 50
// digits: the payment 1e305 / (1 - 1.01^-360), the principal and balance.
// On 1.7e308 the payments add up past the largest double: the "Total" row
// shows a dash for their sum (and their interest), not Inf.
TEST_F(AmortizedPaint, LoanTableNearTheLargestDouble) {
    enterLoan("1e307", "12", "12", "360");
    press();
    press();
    const Int64 L = lastBaseline(5);
    RecordingGraphics g = paint();
    expectRow(g, L + 65, 70, {"1", "1.02861260e+305", "1.00000000e+305", "2.86125969e+303", "9.99713874e+306"});
    expectRow(g, L + 80, 70, {"2", "1.02861260e+305", "9.99713874e+304", "2.88987229e+303", "9.99424887e+306"});

    w().ColorButton(0).userPush();  // Data
    enterLoan("1.7e308", "12", "12", "360");
    press();
    press();
    ScrollBar& bar = w().ResultsScrollBar();
    bar.userSetValue(bar.maximum());
    g = paint();
    expectRow(g, lastBaseline(5) + 50 + 15 * w().gNumLines, 70, {"Total", "-", "-", "1.70000000e+308", ""});
    for (const DrawOp* op : g.texts()) EXPECT_EQ(op->text.find("Inf"), std::string::npos) << op->text;
}

// Balances worked out payment by payment in the test: each month's interest
// is rounded to cents and the level payment repays the rest.
TEST_F(AmortizedPaint, TableRowsFollowTheAmortization) {
    enterLoan("25000", "7.5", "4", "20");
    press();
    press();
    const double X = w().gX;
    const Int64 L = lastBaseline(5);
    RecordingGraphics g = paint();
    EXPECT_TRUE(g.lines().empty());  // 21 rows fit
    double balance = 25000, paid = 0, interestTotal = 0;
    for (int j = 1; j <= 20; ++j) {
        const double interest = std::round(balance * 0.075 / 4 * 100) / 100;
        balance -= X - interest;
        paid += X;
        interestTotal += interest;
        expectRow(g, L + 50 + 15 * j, 70,
                  {std::to_string(j), screens::formatNumber(X, 2), screens::formatNumber(interest, 2),
                   screens::formatNumber(X - interest, 2), screens::formatNumber(balance, 2)});
    }
    expectRow(g, L + 50 + 15 * 21, 70,
              {"Total", screens::formatNumber(paid, 2), screens::formatNumber(interestTotal, 2), "25,000.00", ""});
    EXPECT_LT(std::fabs(balance), 0.5);
}

// Every page of the longest table, "Total" row included, shows the very
// cents of the balance run from the first payment, while a paint works out
// only the payments it shows, from the marks the results step keeps.
TEST_F(AmortizedPaint, EveryPageOfTheLongestTableShowsTheRunningBalance) {
    enterLoan("9999999999", "0.5", "12", "100000");
    press();
    press();
    ASSERT_EQ(w().gWindow, 5);
    const Int64 rows = 100000 + 1;
    const std::vector<Row> ref = runningBalance(100000);
    const Int64 lines = w().gNumLines;
    std::string difference;
    for (Int64 first = 1; difference.empty(); first += lines) {
        const Int64 top = std::min(first, rows - lines + 1);
        difference = pageDifference(ref, top);
        if (top + lines > rows) break;
    }
    EXPECT_EQ(difference, "");
    // A mark every kMarkEvery payments, three numbers each.
    EXPECT_LE(w().gRowMarks.states.size(), 3u * 100000 / 64);
}

// The results step leaves the marks to the idle moments after it; a table
// opened before they are half done marks its first half itself, a scroll
// that comes before they are done runs on to its page itself, and every
// page, the "Total" row's included, shows the running balance either way.
TEST_F(AmortizedPaint, PagesShownBeforeTheIdleWorkEndsShowTheRunningBalance) {
    enterLoan("9999999999", "0.5", "12", "100000");
    press();
    EXPECT_EQ(w().gRowMarks.rows, 0);
    EXPECT_EQ(tp.platform.runIdleWork(w(), 1), 1);
    press();
    ASSERT_EQ(w().gWindow, 5);
    EXPECT_GE(w().gRowMarks.rows, 50000);
    EXPECT_LT(w().gRowMarks.rows, 50000 + timevalue::kMarksPerStep * timevalue::kMarkEvery);
    const std::vector<Row> ref = runningBalance(100000);
    for (const Int64 top : {Int64{60000}, Int64{3000}}) {
        EXPECT_EQ(pageDifference(ref, top), "");
        EXPECT_GE(w().gRowMarks.rows, top - 1) << top;
    }
    EXPECT_LT(w().gRowMarks.rows, 60000 + timevalue::kMarksPerStep * timevalue::kMarkEvery);
    tp.platform.runIdleWork(w(), 1);
    const Int64 reached = w().gRowMarks.rows;
    for (const Int64 top : {reached - 1, reached, reached + 1, reached + 64, reached + 65})
        EXPECT_EQ(pageDifference(ref, top), "");
    EXPECT_EQ(pageDifference(ref, 100000 + 1 - w().gNumLines + 1), "");
    EXPECT_EQ(w().gRowMarks.rows, 100000 / 64 * 64);
    EXPECT_FALSE(w().idleWorkPending());
}

// 10% of 4,695.45 is 469.545: the interest of an exact half cent rounds up.
// Worked by hand: payment 469.545 / (1 - 1.1^-2) = 2,705.47; then 245.953
// interest on the 2,459.53 left.
TEST_F(AmortizedPaint, HalfCentInterestRoundsUp) {
    enterLoan("4695.45", "10", "1", "2");
    press();
    ASSERT_DOUBLE_EQ(w().gX, 2705.47);
    press();
    const Int64 L = lastBaseline(5);
    RecordingGraphics g = paint();
    expectRow(g, L + 65, 70, {"1", "2,705.47", "469.55", "2,235.92", "2,459.53"});
    expectRow(g, L + 80, 70, {"2", "2,705.47", "245.95", "2,459.52", "0.01"});
    expectRow(g, L + 95, 70, {"Total", "5,410.94", "715.50", "4,695.45", ""});
}

TEST_F(AmortizedPaint, ZeroRateTable) {
    enterLoan("1200", "0", "12", "12");
    press();
    press();
    const Int64 L = lastBaseline(5);
    RecordingGraphics g = paint();
    EXPECT_TRUE(g.lines().empty());
    for (int j = 1; j <= 12; ++j)
        expectRow(g, L + 50 + 15 * j, 70,
                  {std::to_string(j), "100.00", "0.00", "100.00", screens::formatNumber(1200 - 100.0 * j, 2)});
    expectRow(g, L + 50 + 15 * 13, 70, {"Total", "1,200.00", "0.00", "1,200.00", ""});
}

TEST_F(AmortizedPaint, PrintedResultsAndTable) {
    enterLoan("100000", "12", "12", "360");
    press();
    paint();
    RecordingGraphics& page = print();
    const Int64 y0 = lastBaseline(2) + 30;
    expectRightAt(page, "$1,028.61", 490, y0 + 100, kBlue);
    expectRightAt(page, "7.56 years", 490, y0 + 125);
    expectAt(page, "Amount borrowed:", 30, y0);
    for (Int64 i = w().gDurFirst; i <= w().gDurLast; ++i) expectAt(page, w().gDurMsg(i), 30, y0 + 125 + 15 * i);
    for (Int64 i = w().gFirst(3); i <= w().gLast(4); ++i) EXPECT_EQ(page.findText(w().gMsg(i)), nullptr) << i;

    // The table on paper: 80 px further left, with its rules; gXpixel comes
    // back afterwards.
    press();
    RecordingGraphics& table = print();
    const Int64 L = lastBaseline(5);
    expectRow(table, L + 65, -10, {"1", "1,028.61", "1,000.00", "28.61", "99,971.39"});
    EXPECT_EQ(table.lines().size(), 2u);
    EXPECT_EQ(w().gXpixel, 70);
    EXPECT_EQ(w().gPrinting, 0);
}

}  // namespace
