// The main button of Implicit Return: data screen to results screen and back.
#include <gtest/gtest.h>

#include "tests/screens/calculator_fixture.h"

namespace {

class ImplicitReturnFlow : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        choose("IRR");
        // Clearing the repaint log after choosing the calculator leaves only repaints caused by
        // the test itself, and the ignored-press test relies on that log staying empty.
        tp.platform.invalidations.clear();
    }
};

// One flow of 110 at time 1 against a price of 100 passes the check (gCheck -1), opens screen 2
// and repaints the whole 640 by 480 window.
TEST_F(ImplicitReturnFlow, AcceptedPressLeadsToTheResultsAndDataLeadsBack) {
    enterBox(1, "1");
    enterBox(21, "110");
    enterBox(41, "100");
    press();
    EXPECT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 0);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(w().gK, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Data");
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_FALSE(w().ColorButton(0).visible());
    EXPECT_FALSE(w().ResultsScrollBar().visible());
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));

    // A click on the former box area does nothing while the results show.
    w().Event_MouseDown(w().gBoxLeft(3) + 5, w().gBoxTop(3) + 5);
    // Box 41 stays current, which is why its text "100" reappears in the edit box on the way back.
    EXPECT_EQ(w().gBoxNumber, 41);

    // The same button, now captioned Data, returns to screen 1 and keeps every entered value.
    press();  // "Data"
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gBoxShow, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_TRUE(focused(w().editBox()));
    EXPECT_EQ(w().gBoxNumber, 41);
    EXPECT_EQ(w().editBox().text(), "100");
    EXPECT_DOUBLE_EQ(w().gBoxVal(21), 110);
    EXPECT_EQ(w().gBoxEntry(1), 1);
}

// Box 21 is left empty, so focus moves there with the edit box 2 pixels inside it, and only the
// warning strip below gMaxY is repainted.
TEST_F(ImplicitReturnFlow, EmptyCashFlowIsRejectedOnTheFirstAmountBox) {
    enterBox(1, "2");
    enterBox(41, "75");
    press();
    EXPECT_EQ(w().gCheck, 21);
    EXPECT_EQ(w().gWarning, "Please choose at least one nonzero value for the cash flow.");
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gPrint, 0);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_EQ(w().gBoxNumber, 21);
    EXPECT_EQ(w().editBox().left(), w().gBoxLeft(21) + 2);
    EXPECT_EQ(w().editBox().top(), w().gBoxTop(21) + 2);
    EXPECT_EQ(w().editBox().text(), " ");
    EXPECT_TRUE(focused(w().editBox()));
    EXPECT_EQ(lastRepaint(), (Rect{0, w().gMaxY + 20, 640, 25}));
}

// With gWindow forced to 3, the press changes nothing and asks for no repaint.
TEST_F(ImplicitReturnFlow, OtherScreenNumbersIgnoreThePress) {
    w().gWindow = 3;
    press();
    EXPECT_EQ(w().gWindow, 3);
    EXPECT_TRUE(tp.platform.invalidations.empty());
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
}

}  // namespace
