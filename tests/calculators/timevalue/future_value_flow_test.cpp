// The main button of Present/Future Value: one screen, answers below the
// boxes after an accepted press, the warning strip after a rejected one.
#include <gtest/gtest.h>

#include "tests/screens/calculator_fixture.h"

namespace {

class FutureValueFlow : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        choose("FutureValue");
        tp.platform.invalidations.clear();
    }
    // Types into box k by clicking it first (box 1 already holds the field).
    // A rejection repaints the warning strip (gMaxY + 20 to + 45) and the
    // two answer lines around it, whose baselines are gMaxY + 30 and + 50.
    Rect strip() { return Rect{0, w().gMaxY + 15, 640, 45}; }
};

TEST_F(FutureValueFlow, AcceptedPressShowsAnswersOnTheSameScreen) {
    enterBox(1, "0");
    enterBox(11, "1");
    enterBox(21, "10");
    enterBox(22, "50");
    press();
    EXPECT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gType, 2);
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gBoxShow, 1);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    // The field stays on the date box with the text typed there.
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_TRUE(focused(w().editBox()));
    EXPECT_EQ(w().gBoxNumber, 22);
    EXPECT_EQ(w().editBox().text(), "50");
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
    EXPECT_NEAR(w().gFV, 117.39, 0.005);
}

TEST_F(FutureValueFlow, RejectionsPutTheFieldOnTheirBoxAndRepaintTheStripAndTheAnswerLines) {
    struct Case {
        const char* amount;
        const char* rate;
        Int64 box;
        const char* fieldText;
        const char* message;
    };
    const Case cases[] = {
        {"", "10", 11, " ", "Please choose at least one nonzero value for the cash flow."},
        {"0", "-100", 11, "0", "Please choose at least one nonzero value for the cash flow."},
        {"100", "-100", 21, "-100", "Please choose a required return that is larger than -100%."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        enterBox(11, c.amount);
        enterBox(21, c.rate);
        press();
        EXPECT_EQ(w().gCheck, c.box);
        EXPECT_EQ(w().gWarning, c.message);
        EXPECT_EQ(w().gType, 1);
        EXPECT_EQ(w().gPrint, 0);
        EXPECT_EQ(w().gBoxNumber, c.box);
        EXPECT_EQ(w().editBox().left(), w().gBoxLeft(c.box) + 2);
        EXPECT_EQ(w().editBox().top(), w().gBoxTop(c.box) + 2);
        EXPECT_EQ(w().editBox().text(), c.fieldText);
        EXPECT_TRUE(w().editBox().visible());
        EXPECT_TRUE(focused(w().editBox()));
        EXPECT_EQ(lastRepaint(), strip());
    }
}

TEST_F(FutureValueFlow, RejectionAfterSuccessClearsTheAnswersButKeepsPrinting) {
    enterBox(11, "100");
    enterBox(21, "5");
    press();
    ASSERT_EQ(w().gType, 2);
    enterBox(21, "-100");
    press();
    EXPECT_EQ(w().gCheck, 21);
    EXPECT_EQ(w().gType, 1);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(lastRepaint(), strip());
}

TEST_F(FutureValueFlow, PressingTwiceWithoutEditsGivesTheSameAnswers) {
    enterBox(11, "250");
    enterBox(1, "3");
    press();
    const double pv = w().gPV;
    press();
    EXPECT_DOUBLE_EQ(w().gPV, pv);
    EXPECT_EQ(w().gBoxNumber, 1);
    EXPECT_EQ(w().editBox().text(), "3");
}

}  // namespace
