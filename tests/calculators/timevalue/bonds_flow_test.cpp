// The main button of Bonds: data screen to results with the rate field,
// "Reinvest" with its rate check to the reinvestment table, and back.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/calculator_fixture.h"

namespace {

// Every test starts on the Bonds data screen. The recorded invalidations are cleared after
// choosing the calculator, so lastRepaint() reports only what the test's own presses caused.
class BondsFlow : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        choose("Bonds");
        tp.platform.invalidations.clear();
    }
    // Coupons a year, coupons, coupon, maturation value and the yield; the
    // price is solved (the preset choice).
    void enterBond(const char* k, const char* n, const char* c, const char* M, const char* yield) {
        // Boxes 1 to 5 are filled in order and box 6, the price, stays empty, so the press solves
        // for the price.
        enterBox(1, k);
        enterBox(2, n);
        enterBox(3, c);
        enterBox(4, M);
        enterBox(5, yield);
    }
    // The results screen as painted: it places block 3 and the rate field.
    void paint() {
        RecordingGraphics g(w().width(), w().height());
        w().Event_Paint(g);
    }
    // A 14.25% yield on 20 semi-annual coupons of 50 and 1,000 at maturity prices at 777.05. The
    // paint places the rate field, and the invalidations are cleared afterwards so the next
    // press's repaint stands alone.
    void toResults() {
        enterBond("2", "20", "50", "1000", "14.25");
        press();
        ASSERT_EQ(w().gWindow, 2);
        paint();
        tp.platform.invalidations.clear();
    }
};

TEST_F(BondsFlow, AcceptedPressShowsTheResultsWithTheRateField) {
    // The committed rate set before the press is what the results screen puts into the rate field.
    w().gRR = 8.25;
    enterBond("2", "20", "50", "1000", "14.25");
    press();
    // -1 in gCheck means no box was rejected; a rejection leaves the number of the box it names.
    ASSERT_EQ(w().gCheck, -1);
    EXPECT_DOUBLE_EQ(w().gPV, 777.05);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 0);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Reinvest");
    EXPECT_TRUE(w().ColorButton(0).visible());
    EXPECT_FALSE(w().choiceButton(0).visible());
    EXPECT_FALSE(w().choiceButton(1).visible());
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_EQ(w().editBox().text(), "8.25");
    EXPECT_TRUE(focused(w().editBox()));
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));

    // Block 3 follows block 2 with no gap in line numbering, and block 2 starts on the baseline at
    // 32.
    EXPECT_EQ(w().gFirst(2), w().gLast(1) + 1);
    EXPECT_EQ(w().gY(w().gFirst(2)), 32);
    EXPECT_EQ(blockText(2),
              "A bond (or other constant cash flow plus a lump-sum at maturity) has several numerical attributes.  "
              "For the bond you analyzed, ");
    EXPECT_EQ(w().gFirst(3), w().gLast(2) + 1);
    EXPECT_EQ(blockText(3),
              "If you want to calculate the future values of the bond and reinvested coupons for a specified "
              "interest rate, enter this interest rate and click the Reinvest button. ");
    // Every line of the rate question is indented to 30, the column of the data screen's labels.
    for (Int64 i = w().gFirst(3); i <= w().gLast(3); ++i) EXPECT_EQ(w().gLeft(i), 30);
}

TEST_F(BondsFlow, RejectionsNameTheirBoxAndRepaintTheStrip) {
    struct Case {
        const char *k, *n, *c, *M, *yield;
        Int64 box;
        const char* message;
    };
    // Each case has exactly one entry out of range, and box is where the warning points. An empty
    // coupon and maturation value both count as zero and name box 3. A 100% yield on one coupon a
    // year is refused as too large.
    const Case cases[] = {
        {"", "20", "50", "1000", "10", 1, "Please choose a positive value for the number of coupons per year."},
        {"2.5", "20", "50", "1000", "10", 1, "The number of coupons per year must be an integer (whole) number."},
        {"2", "-3", "50", "1000", "10", 2, "Please choose a positive value for the total number of coupons."},
        {"2", "20.5", "50", "1000", "10", 2, "The total number of coupons must be an integer (whole) number."},
        {"2", "99999999", "50", "1000", "10", 2, "The total number of coupons must not be larger than 100,000."},
        {"2", "20", "", "", "10", 3, "Please choose a postive value for either the coupons or maturation value."},
        {"2", "20", "50", "1000", "-100", 5, "Please choose a yield to maturity that is larger than -100%."},
        {"1", "100", "50", "1000", "100", 5, "Please choose a smaller interest rate."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // SetUp runs again so each case begins on a fresh data screen, not on the previous
        // rejection.
        SetUp();
        enterBond(c.k, c.n, c.c, c.M, c.yield);
        press();
        EXPECT_EQ(w().gCheck, c.box);
        EXPECT_EQ(w().gWarning, c.message);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().OkayButton().caption(), "Okay");
        EXPECT_TRUE(w().choiceButton(0).visible());
        EXPECT_EQ(w().gBoxNumber, c.box);
        // The edit box moves onto the rejected box, 2 pixels below its top.
        EXPECT_EQ(w().editBox().top(), w().gBoxTop(c.box) + 2);
        EXPECT_TRUE(focused(w().editBox()));
        // Only the 25-pixel warning strip is repainted, 205 below the heading's last baseline.
        EXPECT_EQ(lastRepaint(), (Rect{0, w().gY(w().gLast(1)) + 205, 640, 25}));
    }
}

TEST_F(BondsFlow, ReinvestShowsTheTable) {
    toResults();
    type("8.25");
    press();
    EXPECT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gRR, 8.25);
    EXPECT_EQ(w().gWindow, 5);
    // gName2 carries the price as text for the table's heading.
    EXPECT_EQ(w().gName2, "777.05");
    EXPECT_EQ(w().OkayButton().caption(), "Results");
    EXPECT_FALSE(w().ColorButton(0).visible());
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(w().gFirst(5), w().gLast(3) + 1);
    for (Int64 i = w().gFirst(5); i <= w().gLast(5); ++i) {
        EXPECT_EQ(w().gLeft(i), 10);
        EXPECT_EQ(w().gRight(i), 630);
        // Heading lines sit 15 pixels apart from baseline 24, between x 10 and 630.
        EXPECT_EQ(w().gY(i), 24 + 15 * (i - w().gFirst(5)));
    }
    EXPECT_EQ(blockText(5),
              "The future value of a $777.05 bond with 20 semi-annual coupons and a $1,000.00 maturation value, "
              "at a 8.25% future interest rate: ");
    const Int64 L = w().gY(w().gLast(5));
    // The rows that fit are counted in whole 15-pixel steps between the heading's end and 90 above
    // the bottom. With a heading ending at 39 that is (480 - 90 - 39) / 15 = 23.
    EXPECT_EQ(w().gNumLines, (480 - 90 - L) / 15);
    EXPECT_FALSE(w().ResultsScrollBar().visible());  // 20 rows fit

    // From the table, the press returns to the results screen and restores the field with the
    // committed rate.
    press();  // "Results"
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().OkayButton().caption(), "Reinvest");
    EXPECT_TRUE(w().ColorButton(0).visible());
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_EQ(w().editBox().text(), "8.25");
    EXPECT_TRUE(focused(w().editBox()));
    EXPECT_FALSE(w().ResultsScrollBar().visible());
}

TEST_F(BondsFlow, RateCheck) {
    struct Case {
        const char* typed;
        bool accepted;
        double rate;        // gRR afterwards
        const char* field;  // the field's text afterwards
    };
    const char* limit = "Please choose a future interest rate that is larger than -100%.";
    // A rate is rounded to hundredths before the -100% check. -99.996 becomes -100, is refused and
    // stays as gRR, while -99.994 becomes -99.99 and passes. Text that is not a number reads as 0.
    const Case cases[] = {
        {"-99.996", false, -100, "-100"},
        {"-100", false, -100, "-100"},
        {"-99.994", true, -99.99, "-99.99"},
        {"8.256", true, 8.26, "8.26"},
        {"abc", true, 0, "0"},
        // A hundredth of a percent cannot be told this far up (a hundred
        // times the rate passes the largest double): taken as typed.
        {"1.7e308", true, 1.7e308, "1.7e+308"},
        {"-1.7e308", false, -1.7e308, "-1.7e+308"},
        // Beyond the range of numbers: refused, the typed text stays for
        // correction and the last rate is kept.
        {"1e999", false, 3, "1e999"},
        {"-1e999", false, 3, "-1e999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        // Starting from 3 lets the cases past the range of numbers show that the last rate
        // survives a refusal.
        w().gRR = 3;
        toResults();
        type(c.typed);
        press();
        EXPECT_DOUBLE_EQ(w().gRR, c.rate);
        EXPECT_EQ(w().editBox().text(), c.field);
        if (c.accepted) {
            EXPECT_EQ(w().gCheck, -1);
            EXPECT_EQ(w().gWindow, 5);
        } else {
            EXPECT_EQ(w().gCheck, 6);
            // Only "1e999" draws the "smaller" message; "-1e999" gets the -100% message.
            EXPECT_EQ(w().gWarning, std::string(c.typed) == "1e999" ? "Please choose a smaller future interest rate." : limit);
            EXPECT_EQ(w().gWindow, 2);
            EXPECT_EQ(w().OkayButton().caption(), "Reinvest");
            EXPECT_TRUE(w().editBox().visible());
            EXPECT_TRUE(focused(w().editBox()));
            // The warning strip lies 40 below block 3's last baseline, under the two question
            // lines that begin at +15.
            EXPECT_EQ(lastRepaint(), (Rect{0, w().gY(w().gLast(3)) + 40, 640, 25}));
            // The field stays where the results screen put it.
            EXPECT_EQ(w().editBox().top(), w().gY(w().gLast(3)) + 15);
        }
    }
}

// With 23 rows the table just fits. A 24th row needs the bar, whose maximum of 2 lets the top row
// be 1 or 2.
TEST_F(BondsFlow, ScrollBarAtTheThreshold) {
    // Two-line heading ending at 39: 23 rows fit.
    enterBond("2", "23", "50", "1000", "10");
    press();
    paint();
    type("8.25");
    press();
    ASSERT_EQ(w().gY(w().gLast(5)), 39);
    EXPECT_EQ(w().gNumLines, 23);
    EXPECT_FALSE(w().ResultsScrollBar().visible());

    SetUp();
    enterBond("2", "24", "50", "1000", "10");
    press();
    paint();
    type("8.25");
    press();
    ScrollBar& bar = w().ResultsScrollBar();
    EXPECT_TRUE(bar.visible());
    // The bar starts at the table's top, 50 below the heading's last baseline of 39.
    EXPECT_EQ(bar.top(), 89);
    EXPECT_EQ(bar.height(), 350);
    EXPECT_EQ(bar.maximum(), 2);
    EXPECT_EQ(bar.value(), 1);
    press();  // "Results" hides it
    EXPECT_FALSE(bar.visible());
}

// The data button after a refused rate keeps gCheck at 6, so the data screen still shows the
// rate's warning. "Okay" then checks the bond boxes only, and the refused text stays in the field.
TEST_F(BondsFlow, DataAfterARateRejectionShowsItsMessage) {
    toResults();
    type("-200");
    press();
    ASSERT_EQ(w().gCheck, 6);
    w().ColorButton(0).userPush();
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gCheck, 6);
    EXPECT_TRUE(w().choiceButton(0).visible());
    EXPECT_TRUE(w().choiceButton(1).visible());
    // "Okay" again validates afresh.
    press();
    EXPECT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().editBox().text(), "-200");
}

// On screens 3 and 4 the press changes nothing and repaints nothing.
TEST_F(BondsFlow, OtherScreenNumbersIgnoreThePress) {
    for (Int64 screen : {3, 4}) {
        w().gWindow = screen;
        press();
        EXPECT_EQ(w().gWindow, screen);
    }
    EXPECT_TRUE(tp.platform.invalidations.empty());
}

}  // namespace
