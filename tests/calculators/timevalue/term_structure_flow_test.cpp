// The main button of Term Structure: data screen to results screen with its
// message block, and back.
#include <gtest/gtest.h>

#include "tests/screens/calculator_fixture.h"

namespace {

// Opens the Term Structure screen before each test and empties the list of invalidations, so later
// checks of repaints, and the empty list in OtherScreenNumbersIgnoreThePress, see only what the
// test's own presses caused.
class TermStructureFlow : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        choose("TermStructure");
        tp.platform.invalidations.clear();
    }
    // Types the two maturities and rates into boxes 1 to 4 without pressing; each test presses for
    // itself.
    void enterAll(const char* t1, const char* r1, const char* t2, const char* r2) {
        enterBox(1, t1);
        enterBox(2, r1);
        enterBox(3, t2);
        enterBox(4, r2);
    }
};

TEST_F(TermStructureFlow, AcceptedPressLaysOutTheExplanationAndShowsTheResults) {
    // First zero 2 years at 5%, second 1 year at 4%: gCheck -1 marks acceptance, screen 2 shows
    // the results and the whole 640 x 480 window is repainted.
    enterAll("2", "5", "1", "4");
    press();
    EXPECT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 0);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Data");
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));

    // Block 2 follows block 1, wrapped from baseline 32 at 20 px pitch.
    const Int64 first = w().gFirst(2);
    EXPECT_EQ(first, w().gLast(1) + 1);
    EXPECT_GE(w().gLast(2), first);
    std::string text;
    for (Int64 i = first; i <= w().gLast(2); ++i) {
        // Each wrapped line sits 20 px below the one before, so the third line of the block has
        // its baseline at 32 + 40 = 72.
        EXPECT_EQ(w().gY(i), 32 + 20 * (i - first));
        EXPECT_EQ(w().gLeft(i), 20);
        EXPECT_EQ(w().gRight(i), 620);
        text += w().gMsg(i);
    }
    // rfind with position 0 succeeds only at the start, so this checks that the block begins with
    // that sentence.
    EXPECT_EQ(text.rfind("Here is the implicit forward rate", 0), 0u);
    // The lines are joined with nothing between them, so the two spaces after the full stop must
    // come from the wrapped text itself.
    EXPECT_NE(text.find("profitable.  If the actual"), std::string::npos);
    EXPECT_NE(text.find("the longer maturity bond is more profitable. "), std::string::npos);
}

// Each case has one failing box, and the first check that fails sets gCheck and the box that gets
// focus; empty boxes count as zero maturities, and equal maturities are laid on box 3.
TEST_F(TermStructureFlow, RejectionsNameTheirBoxAndRepaintTheStrip) {
    struct Case {
        const char *t1, *r1, *t2, *r2;
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {"", "", "", "", 1, "The number of years until maturity cannot be zero."},
        {"-1", "5", "2", "4", 1, "The number of years until maturity cannot be negative."},
        {"1", "-100", "2", "4", 2, "Please choose an interest rate that is larger than -100%."},
        {"1", "5", "0", "4", 3, "The number of years until maturity cannot be zero."},
        {"1", "5", "-2", "4", 3, "The number of years until maturity cannot be negative."},
        {"1", "5", "2", "-101", 4, "Please choose an interest rate that is larger than -100%."},
        {"3", "5", "3", "4", 3, "The two bonds must have different maturities."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Calling SetUp again reopens the screen and clears the invalidations, so no case sees the
        // previous case's boxes or repaints.
        SetUp();
        enterAll(c.t1, c.r1, c.t2, c.r2);
        press();
        EXPECT_EQ(w().gCheck, c.box);
        EXPECT_EQ(w().gWarning, c.message);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().OkayButton().caption(), "Okay");
        EXPECT_EQ(w().gBoxNumber, c.box);
        EXPECT_EQ(w().editBox().top(), w().gBoxTop(c.box) + 2);
        EXPECT_TRUE(focused(w().editBox()));
        // Only the warning strip is repainted: 25 px high, from 10 px below gMaxY.
        EXPECT_EQ(lastRepaint(), (Rect{0, w().gMaxY + 10, 640, 25}));
    }
}

TEST_F(TermStructureFlow, DataReturnsWithTheValuesAndNoWarning) {
    // Equal maturities are refused on box 3 first; correcting that box alone is enough to be
    // accepted.
    enterAll("3", "5", "3", "4");
    press();
    ASSERT_EQ(w().gCheck, 3);
    enterBox(3, "1");
    press();
    ASSERT_EQ(w().gCheck, -1);
    const double rate = w().gMean(7);
    press();  // "Data"
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gBoxShow, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_TRUE(focused(w().editBox()));
    EXPECT_EQ(w().gBoxNumber, 3);
    // After "Data" the edit box is back on box 3 and still holds the corrected "1".
    EXPECT_EQ(w().editBox().text(), "1");
    press();  // the same inputs again
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_DOUBLE_EQ(w().gMean(7), rate);
}

TEST_F(TermStructureFlow, OtherScreenNumbersIgnoreThePress) {
    // Screen number 4 is none that this button handles: the press changes nothing and invalidates
    // nothing.
    w().gWindow = 4;
    press();
    EXPECT_EQ(w().gWindow, 4);
    EXPECT_TRUE(tp.platform.invalidations.empty());
}

}  // namespace
