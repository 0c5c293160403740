// The main button of Loan Shopper: data screen to the prepayment table and
// back with the inputs kept; the table never needs the scroll bar.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/calculator_fixture.h"

namespace {

class LoanShopFlow : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        choose("LoanShop");
        tp.platform.invalidations.clear();
    }
};

// The longest table (20 years, 20 rows), and a loan that ends before its
// first payment (12 x 0.05 = 0.6 payments), which opens an empty table.
TEST_F(LoanShopFlow, TableAndBack) {
    struct Case {
        const char* years;
        Int64 rows;
    };
    for (const Case& c : {Case{"20", 20}, Case{"0.05", 0}}) {
        SCOPED_TRACE(c.years);
        SetUp();
        const char* v[6] = {"100000", "7.75", c.years, "12", "4500", "5000"};
        for (Int64 k = 1; k <= 6; ++k) enterBox(k, v[k - 1]);
        press();
        EXPECT_EQ(w().gCheck, -1);
        EXPECT_EQ(w().gWindow, 2);
        EXPECT_EQ(w().gBoxShow, 0);
        EXPECT_EQ(w().gPrint, 1);
        EXPECT_FALSE(w().editBox().visible());
        EXPECT_FALSE(w().ResultsScrollBar().visible());
        EXPECT_EQ(w().OkayButton().caption(), "Data");
        EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
        EXPECT_EQ(graphModule.gFirstObs, 1);
        EXPECT_EQ(graphModule.gLastObs, c.rows);
        const Int64 first = w().gLast(1) + 1;
        EXPECT_EQ(w().gFirst(2), first);
        for (Int64 i = first; i <= w().gLast(2); ++i) {
            EXPECT_EQ(w().gLeft(i), 20);
            EXPECT_EQ(w().gRight(i), 620);
            EXPECT_EQ(w().gY(i), 32 + 15 * (i - first));
        }
        EXPECT_EQ(blockText(2).rfind("Here, for different horizons, are the annual loan payments, loan balance", 0),
                  0u);

        press();  // "Data"
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().gBoxShow, 1);
        EXPECT_TRUE(w().editBox().visible());
        EXPECT_EQ(w().OkayButton().caption(), "Okay");
        for (Int64 k = 1; k <= 6; ++k) EXPECT_EQ(w().gBoxVal(k), std::stod(v[k - 1]));
    }
}

TEST_F(LoanShopFlow, RejectionKeepsTheScreen) {
    enterBox(1, "100000");
    enterBox(2, "7.75");
    enterBox(3, "100.01");
    enterBox(4, "12");
    press();
    EXPECT_EQ(w().gCheck, 3);
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gBoxNumber, 3);
    EXPECT_EQ(w().editBox().text(), "100.01");
    EXPECT_EQ(lastRepaint(), (Rect{0, w().gMaxY + 10, 640, 25}));
}

}  // namespace
