// The main button and "Data" of Retirement Planner: data screen to the age
// table, table and chart in turn, the scroll bar when the rows do not fit,
// and the way back with the inputs kept.
#include <gtest/gtest.h>

#include <string>

#include "charts/graph_module.h"
#include "tests/screens/calculator_fixture.h"

namespace {

class RetirementFlow : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        choose("Retirement");
        tp.platform.invalidations.clear();
    }
    // A plan from `age` to `death`, retiring at 65.
    void plan(const std::string& age, const std::string& death) {
        const std::string v[10] = {"100000", "40000", "30000", "3", "3", "2", age, "65", death, "6"};
        for (Int64 k = 1; k <= 10; ++k) enterBox(k, v[k - 1]);
    }
};

TEST_F(RetirementFlow, RowsThatFitShowNoScrollBar) {
    plan("50", "72");
    press();
    EXPECT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gBoxShow, 0);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_EQ(graphModule.gN, 23);
    EXPECT_EQ(w().gNumLines, 23);
    EXPECT_FALSE(w().ResultsScrollBar().visible());
    EXPECT_FALSE(w().editBox().visible());
    EXPECT_TRUE(w().ColorButton(0).visible());
    EXPECT_EQ(w().ColorButton(0).caption(), "Data");
    EXPECT_EQ(w().OkayButton().caption(), "Graph");
    EXPECT_EQ(lastRepaint(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(w().gFirst(2), w().gLast(1) + 1);
    EXPECT_EQ(blockText(2), "Here, at various ages, are your annual income, annual spending, and wealth: ");
    EXPECT_EQ(w().gY(w().gLast(2)), 32);
}

TEST_F(RetirementFlow, OneRowMoreShowsTheScrollBar) {
    plan("50", "73");
    press();
    ScrollBar& bar = w().ResultsScrollBar();
    ASSERT_TRUE(bar.visible());
    EXPECT_EQ(bar.top(), 82);
    EXPECT_EQ(bar.height(), 350);
    EXPECT_EQ(bar.maximum(), 2);
    EXPECT_EQ(bar.value(), 1);
}

TEST_F(RetirementFlow, GraphAndTableInTurnThenData) {
    plan("30", "90");
    press();
    ScrollBar& bar = w().ResultsScrollBar();
    EXPECT_EQ(bar.maximum(), 39);
    bar.userSetValue(20);
    const double wealth = graphModule.gYToGraph(661, 1);

    press();  // "Graph"
    EXPECT_EQ(w().gWindow, 3);
    EXPECT_FALSE(bar.visible());
    EXPECT_EQ(w().OkayButton().caption(), "Table");
    EXPECT_TRUE(w().ColorButton(0).visible());

    press();  // "Table": back at the first row
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_TRUE(bar.visible());
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(w().OkayButton().caption(), "Graph");
    EXPECT_EQ(graphModule.gYToGraph(661, 1), wealth);  // nothing recomputed

    w().ColorButton(0).userPush();  // "Data"
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gBoxShow, 1);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_FALSE(bar.visible());
    EXPECT_FALSE(w().ColorButton(0).visible());
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_EQ(w().gBoxVal(9), 90);

    // The same inputs again: the same table from its first row.
    const Int64 last1 = w().gLast(1);
    press();
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gFirst(2), last1 + 1);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(graphModule.gYToGraph(661, 1), wealth);
}

TEST_F(RetirementFlow, RejectionStaysOnTheDataScreen) {
    plan("60", "60");
    press();
    EXPECT_EQ(w().gCheck, 9);
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_EQ(w().gPrint, 0);
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_EQ(w().gBoxNumber, 9);
    EXPECT_EQ(w().editBox().text(), "60");
    EXPECT_EQ(lastRepaint(), (Rect{0, w().gMaxY + 10, 640, 25}));
    EXPECT_FALSE(w().ColorButton(0).visible());
}

}  // namespace
