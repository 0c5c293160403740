// Retirement Planner on the recording surface: the data screen, the age
// table as drawn (all rows, or a page with its rules), the chart with its
// three labelled series, and the printed page.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/drawn_chart.h"
#include "charts/graph_module.h"
#include "screens/formatting.h"
#include "tests/calculators/planning/labelled_screens_fixture.h"

namespace {

class RetirementPaint : public LabelledScreenTest {
protected:
    void SetUp() override {
        LabelledScreenTest::SetUp();
        start("Retirement");
    }
};

TEST_F(RetirementPaint, DataScreenLabelsOnTheirBoxes) {
    RecordingGraphics g = paint();
    const Int64 L = lastBaseline(1);
    const char* labels[10] = {
        "Current wealth (e.g., 100000):",
        "Current annual after-tax income (e.g., 40000):",
        "Current annual spending (e.g., 30000):",
        "Assumed annual growth rate of income (if 5% a year, enter 5):",
        "Assumed annual growth rate of spending before retirement (if 5% a year, enter 5):",
        "Assumed annual growth rate of spending after retirement (if 5% a year, enter 5):",
        "Your current age (e.g., 25):",
        "Assumed age at retirement(e.g., 65):",
        "Assumed age at death (e.g., 80):",
        "Assumed annual rate of return on investments (if 7%, enter 7):",
    };
    for (Int64 k = 0; k < 10; ++k) {
        expectAt(g, labels[k], 20, L + 35 + 30 * k);
        EXPECT_EQ(w().gBoxTop(k + 1), L + 20 + 30 * k);
    }
    EXPECT_EQ(rects(g).size(), 10u);
}

TEST_F(RetirementPaint, FiveYearTableAsDrawn) {
    enterAll({"100000", "40000", "30000", "0", "0", "0", "60", "62", "64", "0"});
    press();
    ASSERT_EQ(w().gWindow, 2);
    RecordingGraphics g = paint();
    const Int64 L = lastBaseline(2);
    EXPECT_EQ(L, 32);
    expectAt(g, w().gMsg(w().gFirst(2)), 20, 32);
    expectRightAt(g, "your", 20 + 99, L + 30);
    expectRightAt(g, "age", 20 + 99, L + 45);
    expectRightAt(g, "income ($)", 20 + 229, L + 45);
    expectRightAt(g, "spending ($)", 20 + 359, L + 45);
    expectRightAt(g, "end-of-year", 20 + 489, L + 30);
    expectRightAt(g, "wealth ($)", 20 + 489, L + 45);
    EXPECT_TRUE(g.lines().empty());
    const std::vector<std::vector<std::string>> rows = {
        {"60", "40,000", "30,000", "110,000"}, {"61", "40,000", "30,000", "120,000"}, {"62", "0", "30,000", "90,000"},
        {"63", "0", "30,000", "60,000"},       {"64", "0", "30,000", "30,000"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rowAt(g, L + 65 + 15 * static_cast<Int64>(i), 20), rows[i]);
    EXPECT_EQ(rowAt(g, L + 65 + 75, 20), std::vector<std::string>(4));

    // The axes of the chart, from the same run.
    const GraphModule& gm = graphModule;
    EXPECT_EQ(gm.gMinPlotX(1), 60);
    EXPECT_EQ(gm.gMajorXMarks(1), 1);
    EXPECT_EQ(gm.gMaxPlotX(1), 65);
    EXPECT_EQ(gm.gMinPlotY(1), 0);
    EXPECT_EQ(gm.gMajorYMarks(1), 6);
    EXPECT_EQ(gm.gMaxPlotY(1), 120000);
}

TEST_F(RetirementPaint, PagedTableWithItsRules) {
    enterAll({"100000", "40000", "30000", "3", "3", "2", "30", "65", "90", "6"});
    press();
    ASSERT_EQ(w().gNumLines, 23);
    ScrollBar& bar = w().ResultsScrollBar();
    ASSERT_TRUE(bar.visible());
    RecordingGraphics g = paint();
    ASSERT_EQ(g.lines().size(), 2u);
    EXPECT_EQ(g.lines()[0]->y, 82);
    EXPECT_EQ(g.lines()[1]->y, 432);
    EXPECT_EQ(g.lines()[1]->x2, 640);
    EXPECT_EQ(rowAt(g, 97, 20)[0], "30");
    EXPECT_EQ(rowAt(g, 427, 20)[0], "52");
    bar.userSetValue(39);
    g = paint();
    EXPECT_EQ(rowAt(g, 97, 20)[0], "68");
    EXPECT_EQ(rowAt(g, 427, 20)[0], "90");
    // Rows the projection gave, not just the ages: the last wealth.
    EXPECT_EQ(rowAt(g, 427, 20)[3], screens::formatNumber(graphModule.gYToGraph(600 + 61, 1), 0));
}

TEST_F(RetirementPaint, ChartOfIncomeSpendingAndWealth) {
    enterAll({"100000", "40000", "30000", "3", "3", "2", "40", "65", "85", "6"});
    press();
    press();  // "Graph"
    ASSERT_EQ(w().gWindow, 3);
    RecordingGraphics g = paint();
    EXPECT_EQ(chartBoxDrawn(g), "40 40 600 440");
    for (const char* s : {"income", "spending", "wealth", "Age", "Dollars", "Income, Spending, and Wealth"})
        EXPECT_NE(g.findText(s), nullptr) << s;
    // Three polylines through 46 rows each (every point lies inside the
    // axes' ranges), plus the axes and marks; every line inside the window.
    Int64 blue = 0;
    for (const DrawOp* op : g.lines()) {
        if (op->color == kBlue) ++blue;
        EXPECT_TRUE(op->x >= 0 && op->x <= 640 && op->x2 >= 0 && op->x2 <= 640);
        EXPECT_TRUE(op->y >= 0 && op->y <= 480 && op->y2 >= 0 && op->y2 <= 480);
    }
    EXPECT_EQ(blue, 3 * 45);
    EXPECT_EQ(g.foreColor(), kBlack);
}

TEST_F(RetirementPaint, PrintedTableStandsFurtherLeft) {
    enterAll({"100000", "40000", "30000", "0", "0", "0", "60", "62", "64", "0"});
    press();
    RecordingGraphics& page = print();
    const Int64 L = lastBaseline(2);
    EXPECT_EQ(rowAt(page, L + 65, 20 - 75), (std::vector<std::string>{"60", "40,000", "30,000", "110,000"}));
    EXPECT_EQ(w().gXpixel, 20);
    // The chart prints in the paper chart box.
    press();
    const RecordingGraphics& chart = print();
    for (const char* s : {"income", "spending", "wealth", "Income, Spending, and Wealth"})
        EXPECT_NE(chart.findText(s), nullptr) << s;
    EXPECT_EQ(chartBoxDrawn(chart), "50 100 540 380");
}

// A growth just above -100% divides the income typed past the largest
// double before the first year multiplies it back: the first row shows the
// income typed, inside its column.
TEST_F(RetirementPaint, FirstYearOfAGrowthJustAboveMinus100) {
    enterAll({"", "1e308", "", "-99.9999", "", "", "60", "62", "64", ""});
    press();
    ASSERT_EQ(w().gWindow, 2) << w().gWarning;
    const Int64 L = lastBaseline(2);
    EXPECT_EQ(rowAt(paint(), L + 65, 20)[1], "1.00000000e+308");
    EXPECT_EQ(rowAt(print(), L + 65, 20 - 75)[1], "1.00000000e+308");
}

}  // namespace
