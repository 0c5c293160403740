// Federal Income Taxes in the window: the tax for each filing status, the
// one check, and both screens drawn on the recording surface and on paper.
#include <gtest/gtest.h>

#include "tests/calculators/planning/planning_paint_fixture.h"

namespace {

// Each test starts on the TaxRates screen painted once, so the warning strip is placed; compute
// picks the filing status radio, then types the income into box 1 and presses.
class IncomeTaxes : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        start("TaxRates");
        paint();  // as the window does after the menu command: it places the strip
    }
    void compute(Int64 status, const char* income) {
        pick(status);
        enterAndPress({income});
    }
};

TEST_F(IncomeTaxes, TaxOfEachStatus) {
    // Worked case: single at 45000 is 4664 + 0.22 × (45000 − 40525) = 5648.50. At 9950 the income
    // stays in the 10% bracket, while one cent more gives 995 + 0.12 × 0.01 = 995.0012 at 12%.
    struct Case {
        Int64 status;
        const char* income;
        double tax, marginal;
    } cases[] = {{0, "45000", 5648.50, 0.22}, {1, "45000", 5002.00, 0.12}, {2, "45000", 5648.50, 0.22},
                 {3, "45000", 5116.00, 0.12}, {0, "9950", 995.00, 0.10},   {0, "9950.01", 995.0012, 0.12}};
    for (const Case& c : cases) {
        // The body calls SetUp again before each case, so every case starts from a fresh screen
        // rather than the previous results.
        SetUp();
        compute(c.status, c.income);
        // gWindow 2 is the results screen. Stopping here keeps the later checks from reading
        // fields of a rejected data screen.
        ASSERT_EQ(w().gWindow, 2);
        EXPECT_EQ(w().gChoice, c.status);
        EXPECT_NEAR(w().gFV, c.tax, 1e-6);
        EXPECT_EQ(w().gPV, c.marginal);
        // Nothing is written back into the box.
        EXPECT_EQ(w().gBoxVal(1), w().gX);
    }
}

TEST_F(IncomeTaxes, IncomeMustBePositive) {
    // Empty, zero and negative incomes are all refused on box 1. gFV is preset to 123 to show that
    // a refused press leaves the earlier result untouched.
    for (const char* income : {"", "0", "-5"}) {
        SetUp();
        w().gFV = 123;
        compute(0, income);
        EXPECT_EQ(w().gCheck, 1);
        EXPECT_EQ(w().gWarning, "You don't pay income taxes unless your income is greater than 0!");
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().gFV, 123);
    }
}

TEST_F(IncomeTaxes, DataScreenLabelsBesideTheRadioButtons) {
    const RecordingGraphics g = paint();
    // L is the baseline of the last line of text block 1, above the boxes. All positions are
    // measured from it.
    const Int64 L = w().gY(w().gLast(1));
    expectAt(g, "Taxable income (if $45,000, enter 45000):", 20, L + 35);
    expectAt(g, "Filing status:", 20, L + 65);
    expectAt(g, "single", 60, L + 102);
    expectAt(g, "married filing jointly, or qualifying widow(er)", 300, L + 102);
    expectAt(g, "married filing separately", 60, L + 132);
    expectAt(g, "head of household", 300, L + 132);
    // The lowest radio row is at L + 132, and gMaxY sits 10 below it.
    EXPECT_EQ(w().gMaxY, L + 142);
    const auto boxes = rects(g);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->x, 540);
    EXPECT_EQ(boxes[0]->y, L + 30);
}

TEST_F(IncomeTaxes, WarningBelowTheRadioButtons) {
    compute(0, "0");
    const Int64 L = w().gY(w().gLast(1));
    // The repainted strip starts at gMaxY + 10 = L + 152, and the warning is drawn 20 lower, at L
    // + 172.
    EXPECT_EQ(lastRepaint().y, L + 152);
    const RecordingGraphics g = paint();
    expectWarning(g, L + 172);
}

TEST_F(IncomeTaxes, ResultsWithTheTaxLinesInBlue) {
    compute(3, "45000");
    const RecordingGraphics g = paint();
    const Int64 L = w().gY(w().gLast(2));
    expectAt(g, "Filing status:", 30, L + 50);
    expectRightAt(g, "head of household", 610, L + 50);
    expectAt(g, "Taxable income:", 30, L + 80);
    expectRightAt(g, "$45,000.00", 610, L + 80);
    expectAt(g, "Taxes:", 30, L + 110, kBlue);
    expectRightAt(g, "$5,116.00", 610, L + 110, kBlue);
    expectAt(g, "Average tax rate:", 30, L + 140, kBlue);
    // 5116 / 45000 = 11.368%, drawn rounded to two places.
    expectRightAt(g, "11.37%", 610, L + 140, kBlue);
    expectAt(g, "Marginal tax rate:", 30, L + 170, kBlue);
    expectRightAt(g, "12.00%", 610, L + 170, kBlue);
}

// Incomes at both ends of the doubles: every rate drawn is a number, on the
// window and on paper.
TEST_F(IncomeTaxes, RatesOfTheLargestAndSmallestIncomes) {
    struct Case {
        const char* income;
        const char *shown, *taxes, *average, *marginal;
    } cases[] = {
        {"1.7e308", "$1.70000000e+308", "$6.29000000e+307", "37.00%", "37.00%"},
        {"1e308", "$1.00000000e+308", "$3.70000000e+307", "37.00%", "37.00%"},
        {"4e-324", "$0.00", "$0.00", "10.00%", "10.00%"},
        {"1e-320", "$0.00", "$0.00", "10.00%", "10.00%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        SetUp();
        compute(0, c.income);
        ASSERT_EQ(w().gWindow, 2);
        const Int64 L = w().gY(w().gLast(2));
        // Rows are found by baseline, L + 80 + 30k for income, taxes, average and marginal rate.
        // Each row must end exactly at the right edge: 610 on the window, 490 on paper.
        auto expectRows = [&](const RecordingGraphics& g, Int64 right) {
            const char* values[4] = {c.shown, c.taxes, c.average, c.marginal};
            for (Int64 k = 0; k < 4; ++k) {
                const DrawOp* op = valueAt(g, L + 80 + 30 * k);
                ASSERT_NE(op, nullptr);
                EXPECT_EQ(op->text, values[k]);
                EXPECT_EQ(op->x + textWidth(op->text, op->size), right) << op->text;
            }
        };
        expectRows(paint(), 610);
        expectRows(print(), 490);
    }
}

TEST_F(IncomeTaxes, PrintedPages) {
    compute(0, "1000000");
    const RecordingGraphics& page = print();
    const Int64 L = w().gY(w().gLast(2));
    // 157804.25 + 0.37 × (1000000 − 523600) = 334072.25, and 334072.25 / 1000000 is 33.41%.
    expectRightAt(page, "$334,072.25", 490, L + 110, kBlue);
    expectRightAt(page, "33.41%", 490, L + 140, kBlue);
    // Once the blue tax lines are drawn, the page's pen is back to black.
    EXPECT_EQ(page.foreColor(), kBlack);

    // On paper the radio labels sit at the buttons' tops plus 9.
    press();  // "Data"
    const RecordingGraphics& data = print();
    const Int64 L1 = w().gY(w().gLast(1));
    expectAt(data, "single", 60, L1 + 99);
    // On paper the income box stands 120 to the left of its window position.
    EXPECT_EQ(rects(data)[0]->x, 540 - 120);
}

}  // namespace
