// Bonds on the recording surface: data screen, results screen with the
// duration note and the rate question, the reinvestment table, and the
// printed page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "screens/formatting.h"
#include "tests/calculators/timevalue/timevalue_paint_fixture.h"

namespace {

class BondsPaint : public TimeValuePaintTest {
protected:
    void SetUp() override {
        TimeValuePaintTest::SetUp();
        start("Bonds");
    }
    void enterBond(const char* k, const char* n, const char* c, const char* M) {
        enterBox(1, k);
        enterBox(2, n);
        enterBox(3, c);
        enterBox(4, M);
    }
    // Solving for the yield from a price.
    void solveYield(const char* k, const char* n, const char* c, const char* M, const char* price) {
        w().choiceButton(0).userClick();
        enterBond(k, n, c, M);
        enterBox(6, price);
        press();
        ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    }
    // From the results screen to the table at a reinvestment rate.
    void reinvest(const char* rate) {
        paint();
        type(rate);
        press();
        ASSERT_EQ(w().gWindow, 5) << w().gWarning;
    }
    Int64 lastBaseline(Int64 block) { return w().gY(w().gLast(block)); }

    struct Row {
        std::string n, fv, bond, total, realized;
    };
    // Row cells: the number centred in x..x+59, the rest right-aligned at
    // x + 169, 279, 389 and 499.
    static Row rowAt(const RecordingGraphics& g, Int64 y, Int64 x) {
        Row r;
        for (const DrawOp* op : g.texts()) {
            if (op->y != y) continue;
            const Int64 width = textWidth(op->text, op->size);
            const Int64 right = op->x + width;
            if (op->x == std::lround(static_cast<double>(x + x + 59 - width) / 2)) r.n = op->text;
            if (right == x + 169) r.fv = op->text;
            if (right == x + 279) r.bond = op->text;
            if (right == x + 389) r.total = op->text;
            if (right == x + 499) r.realized = op->text;
        }
        return r;
    }
    static void expectRow(const RecordingGraphics& g, Int64 y, Int64 x, const Row& e) {
        const Row r = rowAt(g, y, x);
        EXPECT_EQ(r.n, e.n) << y;
        EXPECT_EQ(r.fv, e.fv) << y;
        EXPECT_EQ(r.bond, e.bond) << y;
        EXPECT_EQ(r.total, e.total) << y;
        EXPECT_EQ(r.realized, e.realized) << y;
    }
};

TEST_F(BondsPaint, DataScreenLabelsAndWarning) {
    RecordingGraphics g = paint();
    const Int64 L = lastBaseline(1);
    expectAt(g, "Number of coupons per year (if semi-annual, enter 2):", 30, L + 30);
    expectAt(g, "Total number of coupons (if 20 semi-annual coupons, enter 20):", 30, L + 60);
    expectAt(g, "Size of periodic coupons (if $50 every six months, enter 50):", 30, L + 90);
    expectAt(g, "Maturation value of bond (if $1000, enter 1000):", 30, L + 120);
    expectAt(g, "Annual yield to maturity (if 14.25%, enter 14.25):", 60, w().gMinY + 132);
    expectAt(g, "Price of bond (if $986.75, enter 986.75):", 60, w().gMinY + 162);
    // Box 6, the price, is solved and not drawn.
    EXPECT_EQ(rects(g).size(), 5u);

    enterBond("2", "20", "0", "0");
    press();
    ASSERT_EQ(w().gCheck, 3);
    expectWarning(paint(), L + 220);
}

TEST_F(BondsPaint, ResultsScreenWithThePriceSolved) {
    w().gRR = 8.25;
    enterBond("2", "20", "50", "1000");
    enterBox(5, "14.25");
    press();
    RecordingGraphics g = paint();
    const Int64 L = lastBaseline(2);
    const Int64 y0 = L + 30;
    expectAt(g, "Number of coupons per year:", 30, y0);
    expectRightAt(g, "2", 610, y0);
    expectAt(g, "Total number of semi-annual coupons:", 30, y0 + 25);
    expectRightAt(g, "20", 610, y0 + 25);
    expectAt(g, "Size of semi-annual coupons:", 30, y0 + 50);
    expectRightAt(g, "$50.00", 610, y0 + 50);
    expectAt(g, "Maturation value of bond:", 30, y0 + 75);
    expectRightAt(g, "$1,000.00", 610, y0 + 75);
    expectAt(g, "Annual yield to maturity:", 30, y0 + 100);
    expectRightAt(g, "14.25%", 610, y0 + 100);
    expectAt(g, "Price of bond:", 30, y0 + 125, kBlue);
    expectRightAt(g, "$777.05", 610, y0 + 125, kBlue);
    expectAt(g, "Duration of this bond:", 30, y0 + 150);
    expectRightAt(g, "6.04 years", 610, y0 + 150);

    for (Int64 i = w().gDurFirst; i <= w().gDurLast; ++i) {
        EXPECT_EQ(w().gDurY(i), L + 185 + 15 * i);
        expectAt(g, w().gDurMsg(i), 30, L + 185 + 15 * i);
    }
    const Int64 noteEnd = w().gDurY(w().gDurLast);
    for (Int64 i = w().gFirst(3); i <= w().gLast(3); ++i) {
        EXPECT_EQ(w().gY(i), noteEnd + 30 + 15 * (i - w().gFirst(3)));
        expectAt(g, w().gMsg(i), 30, w().gY(i), kBlue);
    }
    const Int64 L3 = lastBaseline(3);
    expectAt(g, "Future annual interest rate earned on reinvested", 30, L3 + 15);
    expectAt(g, "coupons and used to price this bond (if 8.25%, enter 8.25):", 30, L3 + 30);
    EXPECT_EQ(w().editBox().top(), L3 + 15);
    EXPECT_TRUE(w().editBox().visible());
    // On screen the rate is in the field, not drawn.
    EXPECT_EQ(g.findText("8.25%"), nullptr);
    EXPECT_EQ(g.foreColor(), kBlack);
}

TEST_F(BondsPaint, YieldSolvedIsTheBlueLine) {
    solveYield("2", "20", "50", "1000", "986.75");
    RecordingGraphics g = paint();
    const Int64 y0 = lastBaseline(2) + 30;
    expectAt(g, "Annual yield to maturity:", 30, y0 + 100, kBlue);
    expectRightAt(g, "10.21%", 610, y0 + 100, kBlue);
    expectAt(g, "Price of bond:", 30, y0 + 125);
    expectRightAt(g, "$986.75", 610, y0 + 125);
    expectRightAt(g, "6.52 years", 610, y0 + 150);
}

TEST_F(BondsPaint, MoneyTextAndFrequencyWords) {
    enterBond("3", "1000", "50", "1000");
    enterBox(5, "5");
    press();
    // A negative price cannot come out of these inputs; the money text is
    // checked on the field as the screen draws it.
    w().gPV = -1234.5;
    RecordingGraphics g = paint();
    EXPECT_NE(g.findText("-$1,234.50"), nullptr);
    EXPECT_NE(g.findText("$50.00"), nullptr);
    EXPECT_NE(g.findText("Total number of coupons:"), nullptr);
    EXPECT_NE(g.findText("Size of coupons:"), nullptr);
    EXPECT_NE(g.findText("1000"), nullptr);
}

TEST_F(BondsPaint, RateWarningUnderTheQuestion) {
    enterBond("2", "20", "50", "1000");
    enterBox(5, "10");
    press();
    paint();
    type("-100");
    press();
    ASSERT_EQ(w().gCheck, 6);
    expectWarning(paint(), lastBaseline(3) + 60);
}

TEST_F(BondsPaint, ReinvestmentTableWorkedExample) {
    solveYield("2", "20", "50", "1000", "986.75");
    reinvest("8.25");
    const Int64 L = lastBaseline(5);
    const Int64 x = 70;
    RecordingGraphics g = paint();
    EXPECT_EQ(w().gXpixel, x);
    EXPECT_TRUE(g.lines().empty());  // 20 rows fit
    EXPECT_EQ(text(g, "realized rate").y, L + 30);
    EXPECT_EQ(text(g, "of return (%)").y, L + 45);
    EXPECT_EQ(text(g, "coupon").x, std::lround((x + x + 59 - textWidth("coupon", 12)) / 2.0));
    expectRow(g, L + 65, x, {"1", "50.00", "1,113.71", "1,163.71", "35.87"});
    expectRow(g, L + 80, x, {"2", "102.06", "1,109.65", "1,211.71", "21.63"});
    expectRow(g, L + 50 + 15 * 10, x, {"10", "603.80", "1,070.53", "1,674.33", "10.86"});
    expectRow(g, L + 50 + 15 * 20, x, {"20", "1,508.36", "1,000.00", "2,508.36", "9.55"});
    EXPECT_EQ(rowAt(g, L + 50 + 15 * 21, x).n, "");
}

// Each row against closed forms worked out here: coupons compounded to date
// and the bond priced at the reinvestment rate on what is left.
TEST_F(BondsPaint, TableRowsAgreeWithClosedForms) {
    solveYield("4", "30", "20", "1000", "950");
    reinvest("6");
    const double r = 0.06 / 4, P = 950;
    const Int64 L = lastBaseline(5);
    const Int64 lines = w().gNumLines;
    ScrollBar& bar = w().ResultsScrollBar();
    ASSERT_TRUE(bar.visible());
    bar.userSetValue(bar.maximum());
    RecordingGraphics g = paint();
    ASSERT_EQ(g.lines().size(), 2u);
    EXPECT_EQ(g.lines()[1]->y - g.lines()[0]->y, bar.height());
    for (Int64 i = 30 - lines + 1; i <= 30; ++i) {
        const double F = 20 * (std::pow(1 + r, i) - 1) / r;
        double B = 1000 / std::pow(1 + r, 30 - i);
        for (Int64 j = 1; j <= 30 - i; ++j) B += 20 / std::pow(1 + r, j);
        const double rate = 100 * 4 * (std::pow((B + F) / P, 1.0 / i) - 1);
        expectRow(g, L + 50 + 15 * (i - (30 - lines)), 70,
                  {std::to_string(i), screens::formatNumber(F, 2), screens::formatNumber(B, 2), screens::formatNumber(B + F, 2),
                   screens::formatNumber(rate, 2)});
    }
    EXPECT_NEAR(w().gFV, 20 * (std::pow(1 + r, 30) - 1) / r, 1e-9);
}

TEST_F(BondsPaint, ReinvestingAtTheBondsYieldGivesThatYield) {
    // Bought for what its flows are worth at the yield, not for the cents of
    // that (a bond of ten coupons of 0.05 is worth 0.9264 at 6%, shown as
    // $0.93, which would realize 5.59% after the first coupon).
    struct Case {
        const char *k, *n, *c, *M, *yield;
        Int64 rows;
    };
    for (const Case& c : {Case{"2", "20", "50", "1000", "14.25", 20}, Case{"1", "10", "0.05", "1", "6", 10}}) {
        SCOPED_TRACE(c.c);
        start("Bonds");
        enterBond(c.k, c.n, c.c, c.M);
        enterBox(5, c.yield);
        press();
        reinvest(c.yield);
        const Int64 L = lastBaseline(5);
        RecordingGraphics g = paint();
        const std::string shown = screens::formatNumber(std::stod(c.yield), 2);
        for (Int64 i = 1; i <= c.rows; ++i) EXPECT_EQ(rowAt(g, L + 50 + 15 * i, 70).realized, shown) << i;
    }
}

TEST_F(BondsPaint, ReinvestmentRateToItsHundredthsAsTyped) {
    // 1.005 is 100.49999999999999 hundredths in doubles, 100.5 as typed.
    enterBond("2", "20", "50", "1000");
    enterBox(5, "10");
    press();
    for (const auto& [typed, kept] : {std::pair{"1.005", 1.01}, std::pair{"-4.015", -4.02}, std::pair{"8.25", 8.25}}) {
        reinvest(typed);
        EXPECT_DOUBLE_EQ(w().gRR, kept) << typed;
        press();  // back to the results
    }
}

TEST_F(BondsPaint, ZeroReinvestmentRate) {
    enterBond("1", "5", "100", "1000");
    enterBox(5, "5");
    press();
    reinvest("0");
    const Int64 L = lastBaseline(5);
    RecordingGraphics g = paint();
    for (Int64 i = 1; i <= 5; ++i) {
        const Row r = rowAt(g, L + 50 + 15 * i, 70);
        EXPECT_EQ(r.fv, screens::formatNumber(100.0 * i, 2));
        EXPECT_EQ(r.bond, i == 5 ? "1,000.00" : screens::formatNumber(1500 - 100.0 * i, 2));
    }
}

TEST_F(BondsPaint, PrintedResultsAndTable) {
    enterBond("2", "20", "50", "1000");
    enterBox(5, "14.25");
    press();
    reinvest("8.25");
    RecordingGraphics& table = print();
    const Int64 L = lastBaseline(5);
    // Row 1 as in the worked table; bought at 777.05 the holder earns
    // 200 x (1163.71 / 777.05 - 1) = 99.52% a year.
    expectRow(table, L + 65, -5, {"1", "50.00", "1,113.71", "1,163.71", "99.52"});
    EXPECT_EQ(w().gXpixel, 70);

    // Back on the results screen a rate typed but not committed with
    // "Reinvest" is not the one in force: the page shows the committed rate,
    // as the table does, and never the typed text's value (1e999 would be
    // "Inf%").
    press();  // "Results"
    paint();
    type("1e999");
    RecordingGraphics& page = print();
    const Int64 y0 = lastBaseline(2) + 30;
    expectRightAt(page, "$777.05", 490, y0 + 125, kBlue);
    expectAt(page, "Price of bond:", 30, y0 + 125, kBlue);
    expectRightAt(page, "8.25%", 490, lastBaseline(3) + 30);
    EXPECT_EQ(text(page, "8.25%").size, 9);
    for (const DrawOp* op : page.texts()) EXPECT_EQ(op->text.find("Inf"), std::string::npos) << op->text;
}

// At a reinvestment rate of 99,999,999% a year the coupons of 100 annual
// periods grow past the range of numbers after about 52: those rows show a
// dash for the coupons and the total, while the price of what is left
// (about 50 / 1,000,000) and the realized rate stay numbers (the 60th root of
// the total over the price of 1,000, 75,564,188.378% by mpmath); earlier
// rows are whole.
TEST_F(BondsPaint, RowsBeyondTheRangeOfNumbersShowADash) {
    enterBond("1", "100", "50", "1000");
    enterBox(5, "5");
    press();
    reinvest("99999999");
    ScrollBar& bar = w().ResultsScrollBar();
    ASSERT_TRUE(bar.visible());
    const Int64 L = lastBaseline(5);
    RecordingGraphics first = paint();
    const Row one = rowAt(first, L + 65, 70);
    EXPECT_EQ(one.fv, "50.00");
    EXPECT_EQ(one.bond, "0.00");
    EXPECT_EQ(one.total, "50.00");
    EXPECT_EQ(one.realized, screens::formatNumber(100 * (50 / w().gPV - 1), 2));

    bar.userSetValue(60);
    RecordingGraphics g = paint();
    const Int64 top = bar.value();
    const Row sixty = rowAt(g, L + 50 + 15 * (60 - top + 1), 70);
    EXPECT_EQ(sixty.n, "60");
    EXPECT_EQ(sixty.fv, "-");
    EXPECT_EQ(sixty.bond, "0.00");
    EXPECT_EQ(sixty.total, "-");
    EXPECT_EQ(sixty.realized, "75,564,188.38");
    for (const DrawOp* op : g.texts()) {
        EXPECT_EQ(op->text.find("Inf"), std::string::npos) << op->text;
        EXPECT_EQ(op->text.find("NaN"), std::string::npos) << op->text;
    }
}

// 100,000 semi-annual coupons of 50 on 1,000 bought for 986.75 and
// reinvested at 8.25%: from row 17,384 on the coupons grown pass the
// largest double and show a dash, and so does the total; the realized rate
// is 8.2524643% there (mpmath) and is shown.
TEST_F(BondsPaint, RealizedRateWhereTheFutureValuesPassTheLargestDouble) {
    solveYield("2", "100000", "50", "1000", "986.75");
    reinvest("8.25");
    ScrollBar& bar = w().ResultsScrollBar();
    ASSERT_TRUE(bar.visible());
    bar.userSetValue(17384);
    RecordingGraphics g = paint();
    const Row row = rowAt(g, lastBaseline(5) + 50 + 15 * (17384 - bar.value() + 1), 70);
    EXPECT_EQ(row.n, "17384");
    EXPECT_EQ(row.fv, "-");
    EXPECT_EQ(row.total, "-");
    EXPECT_EQ(row.realized, "8.25");
}

// Two annual coupons of 8e307 and 1e306 at maturity, at 1%: the price,
// 1.5861190079e308 (8e307 / 1.01 + 8.1e307 / 1.01^2), is a double, though a
// hundred times it is not; its duration is 1.5006 years.
TEST_F(BondsPaint, PriceNearTheLargestDouble) {
    enterBond("1", "2", "8e307", "1e306");
    enterBox(5, "1");
    press();
    ASSERT_EQ(w().gWindow, 2) << w().gWarning;
    RecordingGraphics g = paint();
    const Int64 y0 = lastBaseline(2) + 30;
    expectRightAt(g, "$1.58611901e+308", 610, y0 + 125, kBlue);
    expectRightAt(g, "1.50 years", 610, y0 + 150);
    for (const DrawOp* op : g.texts()) EXPECT_EQ(op->text.find("Inf"), std::string::npos) << op->text;
}

// Coupons of 1e-300 reinvested at 100,000% a year, 1,000 a period: from
// coupon 103 on, 1001^i passes the largest double while the coupons grown,
// 1e-300 (1001^i - 1) / 1000, do not (after 150, even the square root of
// the growth passes it). The rows show them, worked out apart exactly; the
// price is $0.66 (1000 / 1.05^150 = 0.663), over which the totals grow at
// 14.93% and 858.57% a year.
// The realized rates are those of the flows' worth, 0.66314 (mpmath), not
// of its cents.
TEST_F(BondsPaint, TinyCouponsWhoseGrowthAlonePassesTheLargestDouble) {
    enterBond("1", "150", "1e-300", "1000");
    enterBox(5, "5");
    press();
    ASSERT_DOUBLE_EQ(w().gPV, 0.66);
    reinvest("100000");
    ScrollBar& bar = w().ResultsScrollBar();
    ASSERT_TRUE(bar.visible());
    const Int64 L = lastBaseline(5);
    bar.userSetValue(103);
    expectRow(paint(), L + 65, 70, {"103", "1,108,434.36", "0.00", "1,108,434.36", "14.93"});
    bar.userSetValue(150);
    expectRow(paint(), L + 50 + 15 * w().gNumLines, 70,
              {"150", "1.16174717e+147", "1,000.00", "1.16174717e+147", "858.57"});
}

TEST_F(BondsPaint, ScreensThreeAndFourDrawNothing) {
    for (Int64 screen : {3, 4}) {
        w().gWindow = screen;
        EXPECT_TRUE(paint().ops.empty()) << screen;
    }
}

}  // namespace
