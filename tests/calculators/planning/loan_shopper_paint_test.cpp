// Loan Shopper on the recording surface: the data screen, the prepayment
// table of the worked loan, a date without a rate, and the printed page.
#include <gtest/gtest.h>

#include <string>

#include "tests/calculators/planning/labelled_screens_fixture.h"

namespace {

class LoanShopPaint : public LabelledScreenTest {
protected:
    void SetUp() override {
        LabelledScreenTest::SetUp();
        start("LoanShop");
    }
};

TEST_F(LoanShopPaint, DataScreenLabelsOnTheirBoxes) {
    RecordingGraphics g = paint();
    const Int64 L = lastBaseline(1);
    const char* labels[6] = {
        "Amount borrowed (e.g., 100000):",
        "Annual interest rate on loan (if 7.75%, enter 7.75):",
        "Length of loan, in years (e.g., 30):",
        "Number of payments per year (if monthly, enter 12):",
        "Points, closing costs, and other loan fees (e.g., 4500):",
        "Prepayment penalty on loan (e.g., 5000):",
    };
    for (Int64 k = 0; k < 6; ++k) {
        expectAt(g, labels[k], 20, L + 35 + 30 * k);
        EXPECT_EQ(w().gBoxTop(k + 1), L + 20 + 30 * k);
    }
    EXPECT_EQ(rects(g).size(), 6u);
}

TEST_F(LoanShopPaint, ThirtyYearTableAsDrawn) {
    enterAll({"100000", "7.75", "30", "12", "4500", "5000"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    RecordingGraphics g = paint();
    const Int64 L = lastBaseline(2);
    expectRightAt(g, "year", 20 + 99, L + 30);
    expectRightAt(g, "repaid", 20 + 99, L + 45);
    expectRightAt(g, "payment ($)", 20 + 229, L + 45);
    expectRightAt(g, "balance ($)", 20 + 359, L + 45);
    expectRightAt(g, "implicit loan", 20 + 489, L + 30);
    expectRightAt(g, "rate (%)", 20 + 489, L + 45);
    EXPECT_EQ(rowAt(g, L + 60, 20), (std::vector<std::string>{"1", "8,596.92", "99,122.00", "17.34"}));
    EXPECT_EQ(rowAt(g, L + 60 + 15 * 12, 20), (std::vector<std::string>{"30", "8,596.92", "0.00", "8.23"}));
    const char* years[13] = {"1", "2", "3", "4", "5", "7", "9", "11", "13", "15", "20", "25", "30"};
    for (Int64 i = 0; i < 13; ++i) EXPECT_EQ(rowAt(g, L + 60 + 15 * i, 20)[0], years[i]);
    EXPECT_EQ(rowAt(g, L + 60 + 15 * 13, 20), std::vector<std::string>(4));
    for (const DrawOp* op : g.texts()) EXPECT_EQ(op->color, kBlack) << op->text;
    EXPECT_TRUE(g.lines().empty());
    EXPECT_FALSE(w().ResultsScrollBar().visible());
}

TEST_F(LoanShopPaint, DateWithoutARateIsMarked) {
    enterAll({"100000", "7.75", "30", "12", "", "-10000000"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    RecordingGraphics g = paint();
    const Int64 L = lastBaseline(2);
    EXPECT_EQ(rowAt(g, L + 60, 20)[3], "no rate");
    // At maturity the payments alone are owed: close to the loan rate,
    // within the search's tolerance of 0.1% of the amount.
    const std::string last = rowAt(g, L + 60 + 15 * 12, 20)[3];
    ASSERT_FALSE(last.empty());
    EXPECT_NEAR(std::stod(last), 7.75, 0.05);
    for (const DrawOp* op : g.texts()) {
        EXPECT_EQ(op->text.find("NaN"), std::string::npos);
        EXPECT_EQ(op->text.find("Inf"), std::string::npos);
    }
}

TEST_F(LoanShopPaint, PrintedTableStandsFurtherLeft) {
    enterAll({"100000", "7.75", "30", "12", "4500", "5000"});
    press();
    RecordingGraphics& page = print();
    const Int64 L = lastBaseline(2);
    EXPECT_EQ(rowAt(page, L + 60, 20 - 75), (std::vector<std::string>{"1", "8,596.92", "99,122.00", "17.34"}));
    EXPECT_EQ(w().gXpixel, 20);
    EXPECT_EQ(rowAt(paint(), L + 60, 20)[3], "17.34");
}

// The column headings of the table, right-aligned at gXpixel + 99, 229,
// 359 and 489, on baselines L + 30 and L + 45.
void expectHeadings(const RecordingGraphics& g, Int64 x, Int64 L) {
    const char* const heads[4][2] = {
        {"year", "repaid"}, {"annual", "payment ($)"}, {"loan", "balance ($)"}, {"implicit loan", "rate (%)"}};
    const Int64 right[4] = {99, 229, 359, 489};
    for (int c = 0; c < 4; ++c)
        for (int line = 0; line < 2; ++line) {
            const DrawOp* op = g.findText(heads[c][line]);
            ASSERT_NE(op, nullptr) << heads[c][line];
            EXPECT_EQ(op->x + op->size * static_cast<Int64>(std::string(heads[c][line]).size()) / 2, x + right[c])
                << heads[c][line];
            EXPECT_EQ(op->y, L + 30 + 15 * line) << heads[c][line];
        }
}

// A loan that ends before its first payment, after a full table was shown:
// the headings and no row, on the window and on the page, whatever rows the
// earlier run left in the chart state.
TEST_F(LoanShopPaint, ShorterThanOnePaymentDrawsTheHeadingsAndNoRow) {
    enterAll({"100000", "7.75", "30", "12", "4500", "5000"});
    press();
    press();  // "Data"
    enterAll({"100000", "7.75", "0.05", "12", "4500", "5000"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    const Int64 L = lastBaseline(2);
    const auto blockLines = static_cast<std::size_t>(w().gLast(2) - w().gFirst(2) + 1);

    RecordingGraphics g = paint();
    expectHeadings(g, 20, L);
    EXPECT_EQ(g.texts().size(), blockLines + 8);
    for (const DrawOp* op : g.texts()) EXPECT_LE(op->y, L + 45) << op->text;
    EXPECT_TRUE(rects(g).empty());
    EXPECT_TRUE(g.lines().empty());

    RecordingGraphics& page = print();
    expectHeadings(page, 20 - 75, L);
    EXPECT_EQ(page.texts().size(), blockLines + 8);
    for (const DrawOp* op : page.texts()) {
        EXPECT_LE(op->y, L + 45) << op->text;
        EXPECT_EQ(op->size, 9) << op->text;
    }
    EXPECT_EQ(w().gXpixel, 20);
}

// Exactly one payment period: the one date at maturity, in one row.
TEST_F(LoanShopPaint, OnePeriodLoanHasOneRow) {
    enterAll({"100000", "7.75", "1", "1", "4500", "5000"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    const Int64 L = lastBaseline(2);
    auto expectOneRow = [&](const RecordingGraphics& g, Int64 x) {
        expectHeadings(g, x, L);
        // 100000 x 1.0775 paid once; 107750 / (1 + r) within 0.1% of 95500.
        EXPECT_EQ(rowAt(g, L + 60, x), (std::vector<std::string>{"1", "107,750.00", "0.00", "12.83"}));
        for (const DrawOp* op : g.texts()) EXPECT_LE(op->y, L + 60) << op->text;
    };
    expectOneRow(paint(), 20);
    expectOneRow(print(), 20 - 75);
}

// Figures near the largest double, in exponent form, each inside its column
// on the window and on paper: every row has its four cells.
TEST_F(LoanShopPaint, FiguresNearTheLargestDoubleStayInTheirColumns) {
    enterAll({"1e308", "7.75", "30", "12", "-1e308", "1.7e308"});
    press();
    ASSERT_EQ(w().gWindow, 2) << w().gWarning;
    const Int64 L = lastBaseline(2);
    auto expectRows = [&](const RecordingGraphics& g, Int64 x) {
        for (Int64 i = 0; i < 13; ++i) {
            const std::vector<std::string> row = rowAt(g, L + 60 + 15 * i, x);
            for (const std::string& cell : row) {
                EXPECT_FALSE(cell.empty()) << "row " << i;
                EXPECT_EQ(cell.find("Inf"), std::string::npos);
                EXPECT_NE(cell, "no rate") << "row " << i;
            }
            // 12 x 1e308 h / (1 - (1 + h)^-360), h = 0.0775 / 12, worked in
            // 50 digits: 8.5969469467e306.
            EXPECT_EQ(row[1], "8.59694695e+306");
        }
        // Cells of one row never reach into the column on their left.
        const Int64 right[4] = {99, 229, 359, 489};
        for (const DrawOp* op : g.texts()) {
            if (op->y < L + 60) continue;
            const Int64 end = op->x + textWidth(op->text, op->size);
            for (int c = 1; c < 4; ++c)
                if (end == x + right[c]) {
                    EXPECT_GT(op->x, x + right[c - 1]) << op->text;
                }
        }
    };
    expectRows(paint(), 20);
    expectRows(print(), 20 - 75);
}

}  // namespace
