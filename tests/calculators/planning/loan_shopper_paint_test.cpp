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
    EXPECT_EQ(rowAt(g, L + 60, 20), (std::vector<std::string>{"1", "8,596.92", "99,122.00", "17.33"}));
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
    EXPECT_EQ(rowAt(page, L + 60, 20 - 75), (std::vector<std::string>{"1", "8,596.92", "99,122.00", "17.33"}));
    EXPECT_EQ(w().gXpixel, 20);
    EXPECT_EQ(rowAt(paint(), L + 60, 20)[3], "17.33");
}

}  // namespace
