// The main button of Annuities: data screen to results, results to the
// annuity table with its scroll bar, and back.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/calculator_fixture.h"

namespace {

// Drives the Annuities calculator through its main button and checks the window state after each
// press. Accepted inputs move data screen 1 to results screen 2. A rejection stays on screen 1,
// with the warning and the edit box on the failing box. Table moves to screen 5, with a scroll bar
// sized to the rows that fit, and Results goes back to screen 2. The loop tests call SetUp again
// for each case, so one case's state never reaches the next.
class AnnuitiesFlow : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        choose("Annuities");
        // Cleared after choosing the calculator, so lastRepaint and the empty-invalidation check
        // see only the test's own presses.
        tp.platform.invalidations.clear();
    }
    // Boxes 1 to 5 in order: first payment, growth rate, payments per year, total payments and
    // interest rate, matching the box numbers that rejections report.
    void enterAll(const char* x, const char* g, const char* m, const char* n, const char* r) {
        const char* v[5] = {x, g, m, n, r};
        for (Int64 k = 1; k <= 5; ++k) enterBox(k, v[k - 1]);
    }
    // Block b must start at message line first and have at least one line. Each line sits 15 px
    // below the one before it, spans left to 640 - left (left 30 gives a right edge at 610) and
    // has justify 0. The joined text must equal text.
    void expectBlock(Int64 b, Int64 first, Int64 left, Int64 firstY, const std::string& text) {
        EXPECT_EQ(w().gFirst(b), first);
        EXPECT_GE(w().gLast(b), first);
        for (Int64 i = first; i <= w().gLast(b); ++i) {
            EXPECT_EQ(w().gY(i), firstY + 15 * (i - first)) << b;
            EXPECT_EQ(w().gLeft(i), left) << b;
            EXPECT_EQ(w().gRight(i), 640 - left) << b;
            EXPECT_EQ(w().gJustify(i), 0) << b;
        }
        EXPECT_EQ(blockText(b), text);
    }
};

TEST_F(AnnuitiesFlow, AcceptedPressShowsTheResults) {
    enterAll("1000", "5", "12", "60", "7.25");
    press();
    // -1 means no box was rejected; a rejection stores the box's number here instead.
    EXPECT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 0);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Table");
    EXPECT_TRUE(w().ColorButton(0).visible());
    EXPECT_EQ(w().ColorButton(0).caption(), "Data");
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_FALSE(w().ResultsScrollBar().visible());
    // A screen change repaints the whole 640x480 window, while a rejection repaints only the
    // warning strip.
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
    EXPECT_NEAR(w().gPV, 56648.07, 0.005);

    // Block 2's lines are numbered straight on from block 1's last line.
    expectBlock(2, w().gLast(1) + 1, 30, 32,
                "The present value and future value of an annuity that pays a specified amount each period, "
                "beginning at the end of the current period: ");
    // The note stands 30 under the duration note's last line, placed as
    // the screen opens.
    expectBlock(3, w().gLast(2) + 1, 30, w().gDurY(w().gDurLast) + 30,
                "If you want to see a table showing the growing value of this annuity over time, click the Table "
                "button. ");
}

TEST_F(AnnuitiesFlow, RejectionsNameTheirBoxAndRepaintTheStrip) {
    struct Case {
        const char *x, *g, *m, *n, *r;
        Int64 box;
        const char* message;
    };
    // The empty payment box is rejected as zero. A growth or interest rate must be above -100%.
    // The integer check comes before the sign check, so 2.5 and -2.5 give the same message while 0
    // gets the positive-value message. Totals above 100,000 are refused.
    const Case cases[] = {
        {"", "5", "12", "60", "7", 1, "The present and future value of zero is zero!"},
        {"100", "-100", "12", "60", "7", 2, "Please choose a growth rate that is larger than -100%."},
        {"100", "5", "2.5", "60", "7", 3, "The number of payments per year must be an integer (whole) number."},
        {"100", "5", "0", "60", "7", 3, "Please choose a positive value for the number of payments per year."},
        {"100", "5", "-2.5", "60", "7", 3, "The number of payments per year must be an integer (whole) number."},
        {"100", "5", "12", "6.5", "7", 4, "The total number of payments must be an integer (whole) number."},
        {"100", "5", "12", "-3", "7", 4, "Please choose a positive value for the total number of payments."},
        {"100", "5", "12", "99999999", "7", 4, "The total number of payments must not be larger than 100,000."},
        {"100", "5", "12", "60", "-100", 5, "Please choose an interest rate that is larger than -100%."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        enterAll(c.x, c.g, c.m, c.n, c.r);
        press();
        EXPECT_EQ(w().gCheck, c.box);
        EXPECT_EQ(w().gWarning, c.message);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().gPrint, 0);
        EXPECT_EQ(w().OkayButton().caption(), "Okay");
        EXPECT_FALSE(w().ColorButton(0).visible());
        EXPECT_EQ(w().gBoxNumber, c.box);
        // The edit box is moved onto the rejected box, 2 px below its top.
        EXPECT_EQ(w().editBox().top(), w().gBoxTop(c.box) + 2);
        EXPECT_TRUE(w().editBox().visible());
        EXPECT_TRUE(focused(w().editBox()));
        // Only a 25 px strip starting 10 px below gMaxY is repainted.
        EXPECT_EQ(lastRepaint(), (Rect{0, w().gMaxY + 10, 640, 25}));
    }
}

TEST_F(AnnuitiesFlow, TableWithScrollBarAndBack) {
    enterAll("1000", "5", "12", "60", "7.25");
    press();
    press();  // "Table"
    EXPECT_EQ(w().gWindow, 5);
    EXPECT_EQ(w().OkayButton().caption(), "Results");
    EXPECT_FALSE(w().ColorButton(0).visible());
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
    expectBlock(5, w().gLast(3) + 1, 20, 24,
                "The future value of a $1,000.00 annuity with 60 monthly payments, at a 7.25% interest rate: ");
    const Int64 L = w().gY(w().gLast(5));
    // Rows fit between the heading baseline L and 90 px above the window's bottom, at 15 px each;
    // with L = 24, (480 - 90 - 24) / 15 = 24 rows.
    const Int64 lines = (480 - 90 - L) / 15;
    EXPECT_EQ(w().gNumLines, lines);
    ASSERT_LT(lines, 60);
    ScrollBar& bar = w().ResultsScrollBar();
    EXPECT_TRUE(bar.visible());
    // The bar starts 50 px under the heading and is 5 px taller than its rows. Its maximum, 60 -
    // lines + 1, is the top row of the last page, so that page ends on row 60.
    EXPECT_EQ(bar.top(), L + 50);
    EXPECT_EQ(bar.height(), 15 * lines + 5);
    EXPECT_EQ(bar.maximum(), 60 - lines + 1);
    EXPECT_EQ(bar.value(), 1);

    // The bar is moved off row 1 before leaving, so the second visit can show that the table
    // resets.
    bar.userSetValue(10);
    press();  // "Results"
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_FALSE(bar.visible());
    EXPECT_TRUE(w().ColorButton(0).visible());
    EXPECT_EQ(w().OkayButton().caption(), "Table");
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));

    // A second visit starts at the first row again, with the same heading.
    const std::string heading = blockText(5);
    press();
    EXPECT_EQ(bar.value(), 1);
    EXPECT_TRUE(bar.visible());
    EXPECT_EQ(blockText(5), heading);
}

TEST_F(AnnuitiesFlow, TableThatFitsHasNoScrollBar) {
    // The heading takes one line at baseline 24: (480 - 90 - 24) / 15 = 24
    // rows fit.
    enterAll("100", "0", "1", "24", "10");
    press();
    press();
    ASSERT_EQ(w().gY(w().gLast(5)), 24);
    EXPECT_EQ(w().gNumLines, 24);
    EXPECT_FALSE(w().ResultsScrollBar().visible());

    // With 25 payments one row no longer fits, so the bar appears: top 24 + 50 = 74, height 15 x
    // 24 + 5 = 365, maximum 25 - 24 + 1 = 2.
    SetUp();
    enterAll("100", "0", "1", "25", "10");
    press();
    press();
    EXPECT_EQ(w().gNumLines, 24);
    ScrollBar& bar = w().ResultsScrollBar();
    EXPECT_TRUE(bar.visible());
    EXPECT_EQ(bar.top(), 74);
    EXPECT_EQ(bar.height(), 365);
    EXPECT_EQ(bar.maximum(), 2);
}

TEST_F(AnnuitiesFlow, HeadingWithoutAFrequencyWord) {
    // Three payments a year has no frequency word, so the heading says just "10 payments".
    enterAll("250", "0", "3", "10", "4");
    press();
    press();
    EXPECT_EQ(blockText(5), "The future value of a $250.00 annuity with 10 payments, at a 4.00% interest rate: ");
}

// Data returns to screen 1 and keeps the entered values and gPrint.
TEST_F(AnnuitiesFlow, DataKeepsTheInputsAndPrint) {
    enterAll("1000", "5", "12", "60", "7.25");
    press();
    w().ColorButton(0).userPush();
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(w().gBoxVal(4), 60);
    // A rejection now keeps Print and the earlier blocks.
    const std::string block2 = blockText(2);
    enterBox(4, "0");
    press();
    EXPECT_EQ(w().gCheck, 4);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(blockText(2), block2);
}

TEST_F(AnnuitiesFlow, OtherScreenNumbersIgnoreThePress) {
    // The press does nothing on screens 3, 4 and 6: the screen number stays as it was, and no
    // repaint is requested.
    for (Int64 screen : {3, 4, 6}) {
        w().gWindow = screen;
        press();
        EXPECT_EQ(w().gWindow, screen);
    }
    EXPECT_TRUE(tp.platform.invalidations.empty());
}

}  // namespace
