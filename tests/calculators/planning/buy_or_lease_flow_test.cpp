// The main button of Buy or Lease a Car?: data screen to results and back
// with the inputs kept.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/calculator_fixture.h"

namespace {

class BuyLeaseFlow : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        choose("BuyLease");
        // Clearing the recorded invalidations after choosing the calculator means lastRepaint
        // reports only repaints caused by the test's own presses.
        tp.platform.invalidations.clear();
    }
};

TEST_F(BuyLeaseFlow, ResultsAndBack) {
    const char* v[6] = {"25000", "1000", "12", "36", "500", "12500"};
    // Boxes are numbered 1 to 6 while v starts at 0, so box k takes v[k - 1].
    for (Int64 k = 1; k <= 6; ++k) enterBox(k, v[k - 1]);
    press();
    EXPECT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 0);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_EQ(w().OkayButton().caption(), "Data");
    EXPECT_FALSE(w().ColorButton(0).visible());
    // Switching to the results screen repaints the whole 640 by 480 window, unlike a rejection,
    // which repaints only the warning strip.
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(w().gK, 12);
    EXPECT_EQ(graphModule.gN, 36);
    EXPECT_EQ(w().gName1, "monthly ");
    EXPECT_NEAR(w().gR, 11.56, 0.005);
    const Int64 first = w().gLast(1) + 1;
    EXPECT_EQ(w().gFirst(2), first);
    EXPECT_EQ(w().gY(first), 32);
    for (Int64 i = first; i <= w().gLast(2); ++i) {
        EXPECT_EQ(w().gLeft(i), 30);
        EXPECT_EQ(w().gRight(i), 610);
        EXPECT_EQ(w().gY(i), 32 + 15 * (i - first));
    }
    EXPECT_EQ(blockText(2).rfind("Here is the implicit interest rate you will be paying with the lease.  If this", 0), 0u);

    press();  // "Data"
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gBoxShow, 1);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    for (Int64 k = 1; k <= 6; ++k) EXPECT_EQ(w().gBoxVal(k), std::stod(v[k - 1]));

    // Again with nothing changed: block 2 on the same lines.
    const Int64 last2 = w().gLast(2);
    // Pressing again must lay block 2 out afresh; an unchanged last line shows the lines are not
    // appended twice.
    press();
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gLast(2), last2);
}

TEST_F(BuyLeaseFlow, RejectionKeepsTheScreen) {
    enterBox(1, "25000");
    enterBox(2, "30000");
    press();
    // The immediate payment of 30000 is not below the 25000 price, so the check names box 2 and
    // the screen stays on the data window.
    EXPECT_EQ(w().gCheck, 2);
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gPrint, 0);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_EQ(w().gBoxNumber, 2);
    EXPECT_EQ(w().editBox().text(), "30000");
    EXPECT_EQ(lastRepaint(), (Rect{0, w().gMaxY + 10, 640, 25}));
}

}  // namespace
