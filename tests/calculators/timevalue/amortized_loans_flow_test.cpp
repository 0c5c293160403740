// The main button of Amortized Loans: data screen to results with blocks 2
// to 4, results to the loan table (payments plus the "Total" row), and back.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/calculator_fixture.h"

namespace {

class AmortizedFlow : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        choose("AmortizedLoans");
        tp.platform.invalidations.clear();
    }
    // The four typed attributes, the payment solved (the preset choice).
    void enterLoan(const char* amount, const char* rate, const char* perYear, const char* count) {
        enterBox(1, amount);
        enterBox(2, rate);
        enterBox(3, perYear);
        enterBox(4, count);
    }
    void expectBlock(Int64 b, Int64 first, Int64 left, Int64 firstY, const std::string& text) {
        EXPECT_EQ(w().gFirst(b), first);
        for (Int64 i = first; i <= w().gLast(b); ++i) {
            EXPECT_EQ(w().gY(i), firstY + 15 * (i - first)) << b;
            EXPECT_EQ(w().gLeft(i), left) << b;
            EXPECT_EQ(w().gRight(i), 640 - left) << b;
        }
        EXPECT_EQ(blockText(b), text);
    }
};

TEST_F(AmortizedFlow, AcceptedPressShowsTheResults) {
    enterLoan("100000", "12", "12", "360");
    press();
    // A gCheck of -1 means no box was rejected, so the result checks below only make sense after
    // it.
    ASSERT_EQ(w().gCheck, -1);
    // With 1% a month over 360 payments, 1000 / (1 - 1.01^-360) comes to 1028.61.
    EXPECT_DOUBLE_EQ(w().gX, 1028.61);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 0);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Table");
    EXPECT_TRUE(w().ColorButton(0).visible());
    for (Int64 i = 0; i <= 4; ++i) EXPECT_FALSE(w().choiceButton(i).visible()) << i;
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_FALSE(w().ResultsScrollBar().visible());
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));

    // Block 2 opens on the line after block 1 ends, at baseline 32 with a 30-pixel margin.
    expectBlock(2, w().gLast(1) + 1, 30, 32,
                "A conventional amortized loan (or other constant cash flow) has several numerical attributes.  "
                "For the loan that you analyzed, ");
    // The notes stand 40 under the duration note and 40 under each other,
    // placed as the screen opens.
    expectBlock(3, w().gLast(2) + 1, 30, w().gDurY(w().gDurLast) + 40,
                "If you want to see how increased monthly payments will repay the loan early, click the Data "
                "button to return to the previous window.  Then click the radio button for the total number "
                "of payments and enter a larger amount in the box for the size of the monthly payment. ");
    // Block 4 follows 40 pixels under block 3's last line, as block 3 follows the duration note.
    expectBlock(4, w().gLast(3) + 1, 30, w().gY(w().gLast(3)) + 40,
                "If you want to see a table showing the periodic interest payments, principal payments, and "
                "unpaid balance, click the Table button. ");
}

TEST_F(AmortizedFlow, RejectionsNameTheirBoxAndRepaintTheStrip) {
    struct Case {
        const char *amount, *rate, *perYear, *count;
        Int64 box;
        const char* message;
    };
    // Each case breaks one rule, and `box` is the box whose warning is expected. The last case's
    // values each pass alone, yet the rejection lands on box 1.
    const Case cases[] = {
        {"", "12", "12", "360", 1, "The amount borrowed must be a positive number."},
        {"1000", "-100", "12", "360", 2, "Please choose an interest rate that is larger than -100%."},
        {"1000", "12", "0", "360", 3, "Please choose a positive value for the number of payments per year."},
        {"1000", "12", "12.5", "360", 3, "The number of payments per year must be an integer (whole) number."},
        {"1000", "12", "12", "", 4, "Please choose a positive value for the total number of payments."},
        {"1000", "12", "12", "36.5", 4, "The total number of payments must be an integer (whole) number."},
        {"1000", "12", "12", "9999999999", 4, "The total number of payments must not be larger than 100,000."},
        {"1000", "100", "1", "100", 1, "Please choose a smaller interest rate."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Rerunning SetUp starts each case from a freshly chosen calculator and an empty
        // invalidation record.
        SetUp();
        enterLoan(c.amount, c.rate, c.perYear, c.count);
        press();
        EXPECT_EQ(w().gCheck, c.box);
        EXPECT_EQ(w().gWarning, c.message);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().OkayButton().caption(), "Okay");
        for (Int64 i = 0; i <= 4; ++i) EXPECT_TRUE(w().choiceButton(i).visible()) << i;
        EXPECT_EQ(w().gBoxNumber, c.box);
        // The edit box moves onto the rejected box, 2 pixels below its top, and takes focus.
        EXPECT_EQ(w().editBox().top(), w().gBoxTop(c.box) + 2);
        EXPECT_TRUE(focused(w().editBox()));
        // Only the warning strip is repainted: a full-width band 25 high, 180 pixels under block
        // 1's last baseline.
        EXPECT_EQ(lastRepaint(), (Rect{0, w().gY(w().gLast(1)) + 180, 640, 25}));
    }
}

TEST_F(AmortizedFlow, TableOfPaymentsAndTotalRow) {
    enterLoan("100000", "12", "12", "360");
    press();
    press();  // "Table"
    EXPECT_EQ(w().gWindow, 5);
    EXPECT_EQ(w().OkayButton().caption(), "Results");
    EXPECT_FALSE(w().ColorButton(0).visible());
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
    expectBlock(5, w().gLast(4) + 1, 10, 24,
                "A $100,000.00 loan at a 12.00% annual percentage rate, repaid in 360 monthly installments: ");
    // L is the heading's last baseline. Rows are 15 pixels apart and 90 pixels stay free below, so
    // for example L 24 gives (390 - 24) / 15 = 24 rows.
    const Int64 L = w().gY(w().gLast(5));
    const Int64 lines = (480 - 90 - L) / 15;
    EXPECT_EQ(w().gNumLines, lines);
    ScrollBar& bar = w().ResultsScrollBar();
    EXPECT_TRUE(bar.visible());
    // The bar begins 50 under the heading and spans the visible rows plus 5 pixels.
    EXPECT_EQ(bar.top(), L + 50);
    EXPECT_EQ(bar.height(), 15 * lines + 5);
    // The last page ends with the "Total" row.
    EXPECT_EQ(bar.maximum(), 360 - lines + 2);
    EXPECT_EQ(bar.value(), 1);

    // Leaving the bar at its end before going back lets the last press show the table reopening at
    // row 1.
    bar.userSetValue(bar.maximum());
    press();  // "Results"
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_FALSE(bar.visible());
    EXPECT_TRUE(w().ColorButton(0).visible());
    EXPECT_EQ(w().OkayButton().caption(), "Table");
    press();
    EXPECT_EQ(bar.value(), 1);
}

// Here 23 payments plus "Total" exactly fill the 24 rows, so no scroll bar appears. With 24
// payments there are 25 rows, which gives a maximum of 25 - 24 + 1 = 2, a top of 24 + 50 = 74 and
// a height of 15 x 24 + 5 = 365.
TEST_F(AmortizedFlow, RowCountCountsTheTotalRow) {
    // One-line heading at 24: 24 rows fit, that is 23 payments and "Total".
    enterLoan("1000", "12", "12", "23");
    press();
    press();
    ASSERT_EQ(w().gY(w().gLast(5)), 24);
    EXPECT_EQ(w().gNumLines, 24);
    EXPECT_FALSE(w().ResultsScrollBar().visible());

    // SetUp reopens the calculator so the second loan starts from a fresh data screen.
    SetUp();
    enterLoan("1000", "12", "12", "24");
    press();
    press();
    ScrollBar& bar = w().ResultsScrollBar();
    EXPECT_TRUE(bar.visible());
    EXPECT_EQ(bar.maximum(), 2);
    EXPECT_EQ(bar.top(), 74);
    EXPECT_EQ(bar.height(), 365);
}

TEST_F(AmortizedFlow, HeadingTakesTheSolvedAttribute) {
    // Number of payments solved: the heading names the computed count; ten
    // payments a year have no frequency word.
    w().choiceButton(3).userClick();
    enterBox(1, "10000");
    enterBox(2, "6");
    enterBox(3, "10");
    enterBox(5, "200");
    press();
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    press();
    // -ln(1 - 0.006 x 10000 / 200) / ln(1.006) = 59.6, so 60 payments.
    EXPECT_EQ(w().gBoxVal(4), 60);
    EXPECT_EQ(blockText(5), "A $10,000.00 loan at a 6.00% annual percentage rate, repaid in 60 installments: ");
}

// Returning with Data restores the data screen's buttons, and a repeated press must rebuild block
// 2 from the line after block 1, not after the old results.
TEST_F(AmortizedFlow, DataBringsBackTheChoice) {
    enterLoan("100000", "12", "12", "360");
    press();
    const std::string block2 = blockText(2);
    w().ColorButton(0).userPush();
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    for (Int64 i = 0; i <= 4; ++i) EXPECT_TRUE(w().choiceButton(i).visible()) << i;
    press();  // the same inputs again: the blocks are laid out over the same lines
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gFirst(2), w().gLast(1) + 1);
    EXPECT_EQ(blockText(2), block2);
}

// On screen numbers 3 and 4 the press neither changes gWindow nor requests a repaint. The
// invalidation record, cleared in SetUp, therefore stays empty.
TEST_F(AmortizedFlow, OtherScreenNumbersIgnoreThePress) {
    for (Int64 screen : {3, 4}) {
        w().gWindow = screen;
        press();
        EXPECT_EQ(w().gWindow, screen);
    }
    EXPECT_TRUE(tp.platform.invalidations.empty());
}

}  // namespace
