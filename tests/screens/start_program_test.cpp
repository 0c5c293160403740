// The first screen of every calculator: controls, box column, cash-flow
// grids, setup and intro screens.
//
// Positions below follow from the wrapped description text. The test
// platform measures every character as half the text size wide, and the
// measuring picture keeps its default size of 12, so a line of the 600-pixel
// text column holds 99 characters (96 on a paragraph's first line, which
// starts at x = 40); the expected last baselines were counted from the texts
// with that rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text.h"
#include "tests/screens/calculator_fixture.h"

namespace {

using StartProgramTest = CalculatorTest;

// Expected place of one radio button: its index in choiceButton and its left and top in pixels.
struct RadioAt {
    Int64 index, left, top;
};

// Expected first-screen state of a calculator whose boxes stand in a single column on the
// right-hand side of the window.
struct ColumnCase {
    const char* item;
    Int64 code;
    // lastLine also fixes the last baseline, 32 + 20 * (lastLine - 1); for Accumulating that is 32
    // + 20 * 4 = 112.
    Int64 lastLine;  // gLast(1) after wrapping at width 640
    // Top of box 1; each later box sits 30 pixels lower.
    Int64 minY;
    // Expected graphModule.gNumBoxes, which is the length of the column.
    Int64 boxes;
    Int64 boxWidth;
    // Expected limitText of the edit field, that is, how many characters the user may type.
    Int64 limit;
    // The box that the chosen radio button marks as the answer; it is the one box expected to have
    // gBoxVisible 0.
    Int64 solved;  // 0: none
    // With -1 the test expects gXpixel to keep the 999 that dirty set.
    Int64 xpixel;  // -1: left as it was
    std::vector<RadioAt> radios;
    // Index of the radio button expected to be on; -1 means none is set and gChoice should keep
    // dirty's 77.
    Int64 preset;  // -1: none
    // Expected gChoice, checked only when a button is preset.
    Int64 choice;
};

// The table is built once, as a function-local static, and shared by every use.
const std::vector<ColumnCase>& columnCases() {
    static const std::vector<ColumnCase> cases = {
        {"Accumulating", 3, 5, 142, 5, 100, 10, 5, 70,
         {{0, 70, 142}, {1, 70, 172}, {2, 70, 202}, {3, 70, 232}, {4, 70, 262}}, 4, 4},
        {"Spending", 4, 5, 142, 5, 100, 10, 5, 70,
         {{0, 70, 142}, {1, 70, 172}, {2, 70, 202}, {3, 70, 232}, {4, 70, 262}}, 4, 4},
        {"TaxRates", 5, 2, 82, 1, 70, 12, 0, 20, {{0, 40, 142}, {1, 280, 142}, {2, 40, 172}, {3, 280, 172}}, 0, 0},
        {"College", 6, 2, 72, 5, 70, 8, 0, 20, {}, -1, 0},
        {"Retirement", 7, 6, 152, 10, 70, 8, 0, 20, {}, -1, 0},
        {"BuyLease", 8, 5, 132, 6, 70, 8, 0, 20, {}, -1, 0},
        {"LoanShop", 10, 3, 92, 6, 70, 8, 0, 20, {}, -1, 0},
        {"Annuities", 13, 5, 129, 5, 70, 8, 0, -1, {}, -1, 0},
        {"AmortizedLoans", 14, 3, 102, 5, 100, 10, 5, -1,
         {{0, 30, 102}, {1, 30, 132}, {2, 30, 162}, {3, 30, 192}, {4, 30, 222}}, 4, 4},
        {"Bonds", 15, 3, 92, 6, 70, 8, 6, -1, {{0, 30, 212}, {1, 30, 242}}, 1, 2},
        {"TermStructure", 16, 7, 172, 4, 70, 8, 0, 20, {}, -1, 0},
        {"Stocks", 17, 10, 242, 5, 70, 8, 5, -1, {{0, 30, 302}, {1, 30, 332}, {2, 30, 362}}, 2, 2},
        {"StockPE", 19, 4, 112, 6, 70, 8, 0, 20, {}, -1, 0},
        {"Options", 22, 5, 132, 6, 70, 8, 6, -1, {{0, 30, 252}, {1, 30, 282}}, 1, 2},
    };
    return cases;
}

// Leaves the window as a busy earlier screen would.
void dirty(MainWindow& w) {
    // Radio buttons 0 to 8: all nine that the window has.
    for (Int64 i = 0; i <= 8; ++i) {
        w.choiceButton(i).setVisible(true);
        w.choiceButton(i).setValue(true);
    }
    for (Int64 i = 0; i <= 3; ++i) w.ColorButton(i).setVisible(true);
    for (Int64 i = 0; i <= 2; ++i) w.GroupBox1(i).setEnabled(true);
    w.ResultsScrollBar().setVisible(true);
    w.OkayButton().setCaption("Reinvest");
    w.editBox().setText("12");
    // Boxes 1 to 50, the most any grid fills (FutureValue at width 1400), so boxes beyond every
    // column hold a marker value.
    for (Int64 k = 1; k <= 50; ++k) {
        w.gBoxVal(k) = 5;
        w.gBoxEntry(k) = 1;
        w.gBoxVisible(k) = 0;
    }
    w.gXpixel = 999;
    w.gChoice = 77;
    w.gType = 2;
    w.gBoxShow = 0;
}

// Each case starts from a dirtied window, so a value that matches its expectation has been set by
// choosing the calculator and not carried over from an earlier one.
TEST_F(StartProgramTest, BoxColumnScreens) {
    for (const ColumnCase& c : columnCases()) {
        SCOPED_TRACE(c.item);
        dirty(w());
        choose(c.item);
        MainWindow& m = w();
        // Description text and the column below it.
        EXPECT_EQ(m.gFirst(1), 1);
        EXPECT_EQ(m.gLast(1), c.lastLine);
        // Lines are 20 pixels apart, and the first baseline is at 32.
        EXPECT_EQ(m.gY(m.gLast(1)), 32 + 20 * (c.lastLine - 1));
        EXPECT_EQ(m.gMinY, c.minY);
        EXPECT_EQ(graphModule.gNumBoxes, c.boxes);
        EXPECT_EQ(m.gWidth, c.boxWidth);
        EXPECT_EQ(m.gHeight, 18);
        // The column's right edge stays at 610 at width 640, so a 100-wide box column starts at
        // 510 and a 70-wide one at 540.
        EXPECT_EQ(m.gMinX, 610 - c.boxWidth);
        EXPECT_EQ(m.gMaxX, 610);
        // Federal Income Taxes' data screen ends under its filing statuses.
        if (c.item == std::string("TaxRates"))
            EXPECT_EQ(m.gMaxY, 12 + m.choiceButton(3).top() + 10);
        else
            EXPECT_EQ(m.gMaxY, c.minY + 30 * (c.boxes - 1) + 18);
        // Boxes are 18 high and placed 30 apart, which leaves 12 pixels between them. For
        // Accumulating the tops are 142, 172, 202, 232 and 262, and gMaxY is 262 + 18 = 280.
        for (Int64 k = 1; k <= c.boxes; ++k) {
            EXPECT_EQ(m.gBoxLeft(k), 610 - c.boxWidth) << k;
            EXPECT_EQ(m.gBoxTop(k), c.minY + 30 * (k - 1)) << k;
            EXPECT_EQ(m.gBoxEntry(k), 0) << k;
            EXPECT_EQ(m.gBoxVal(k), 0) << k;
            // For Bonds, the solved box 6 (the price) is the only one expected hidden; cases with
            // solved 0 expect every box shown.
            EXPECT_EQ(m.gBoxVisible(k), k == c.solved ? 0 : 1) << k;
        }
        // Boxes beyond the column keep what an earlier calculator left.
        EXPECT_EQ(m.gBoxVal(c.boxes + 1), 5);
        // gBoxNumber 1 and the checks on the field below mean that the first box takes input
        // first.
        EXPECT_EQ(m.gBoxNumber, 1);
        EXPECT_EQ(m.gBoxShow, 1);
        // The edit field waits, empty, on box 1.
        const TextField& field = m.editBox();
        EXPECT_TRUE(field.visible());
        EXPECT_TRUE(focused(field));
        EXPECT_EQ(field.text(), "");
        EXPECT_EQ(field.limitText(), c.limit);
        // The field sits 2 pixels inside the box and is 3 narrower: for a 100-wide box at 510 it
        // is at 512 and 97 wide.
        EXPECT_EQ(field.left(), 612 - c.boxWidth);
        EXPECT_EQ(field.top(), c.minY + 2);
        EXPECT_EQ(field.width(), c.boxWidth - 3);
        // Radio buttons: only the calculator's own, one of them preset.
        for (Int64 i = 0; i <= 8; ++i) {
            const RadioButton& b = m.choiceButton(i);
            const RadioAt* at = nullptr;
            for (const RadioAt& r : c.radios)
                if (r.index == i) at = &r;
            // Buttons the calculator doesn't use must be hidden again, even though dirty showed
            // them all.
            EXPECT_EQ(b.visible(), at != nullptr) << i;
            EXPECT_EQ(b.value(), i == c.preset) << i;
            if (at) {
                EXPECT_EQ(b.left(), at->left) << i;
                EXPECT_EQ(b.top(), at->top) << i;
            }
        }
        // Without a preset button, gChoice is expected to keep dirty's 77.
        EXPECT_EQ(m.gChoice, c.preset >= 0 ? c.choice : 77);
        EXPECT_EQ(m.gXpixel, c.xpixel >= 0 ? c.xpixel : 999);
        // Only StockPE, code 19, is expected to set gType to 1; every other case in the table
        // expects 2.
        EXPECT_EQ(m.gType, c.code == 19 ? 1 : 2);
        // Buttons: "Okay" at the right, "Data" placed but hidden.
        EXPECT_EQ(m.OkayButton().caption(), "Okay");
        EXPECT_EQ(m.OkayButton().left(), 570);
        EXPECT_EQ(m.OkayButton().width(), 60);
        EXPECT_EQ(m.ColorButton(0).caption(), "Data");
        EXPECT_EQ(m.ColorButton(0).left(), 500);
        EXPECT_EQ(m.ColorButton(0).width(), 60);
        // dirty showed all four ColorButtons, enabled the three group boxes and showed the scroll
        // bar; none of these may survive onto a first screen.
        for (Int64 i = 0; i <= 3; ++i) EXPECT_FALSE(m.ColorButton(i).visible()) << i;
        for (Int64 i = 0; i <= 2; ++i) EXPECT_FALSE(m.GroupBox1(i).enabled()) << i;
        EXPECT_FALSE(m.ResultsScrollBar().visible());
    }
}

// At width 600, gMaxX, Okay and Data each move 40 to the left (610 to 570, 570 to 530, 500 to
// 460), while gXpixel and radio 0's left move only 20, from 70 to 50.
TEST_F(StartProgramTest, NarrowWindowMovesColumnButtonsAndLabels) {
    w().setWidth(600);
    choose("Accumulating");
    EXPECT_EQ(w().gXpixel, 50);
    EXPECT_EQ(w().OkayButton().left(), 530);
    EXPECT_EQ(w().ColorButton(0).left(), 460);
    EXPECT_EQ(w().gMaxX, 570);
    EXPECT_EQ(w().choiceButton(0).left(), 50);
    // Bonds wraps into four lines instead of three: everything 20 lower.
    choose("Bonds");
    // The extra line shifts everything down by 20: gMinY goes from 92 to 112, radio 0 from 212 to
    // 232, and box 5 ends up at 112 + 4 * 30 = 232.
    EXPECT_EQ(w().gLast(1), 4);
    EXPECT_EQ(w().gMinY, 112);
    EXPECT_EQ(w().choiceButton(0).top(), 232);
    EXPECT_EQ(w().choiceButton(1).top(), 262);
    EXPECT_EQ(w().gBoxTop(5), 232);
}

// Choosing the calculator already on screen must still empty its boxes and the field, move input
// back to box 1, restore the preset choice 4, and hide the solved box 5 again.
TEST_F(StartProgramTest, ChoosingTheSameCalculatorEmptiesItsBoxes) {
    choose("Accumulating");
    type("40");
    clickBox(2);
    w().editBox().userSetText("300");
    w().choiceButton(4).setValue(false);
    w().choiceButton(1).setValue(true);
    w().gChoice = 1;
    w().gBoxVisible(5) = 1;
    w().gBoxVisible(2) = 0;
    choose("Accumulating");
    EXPECT_EQ(w().gBoxEntry(1), 0);
    EXPECT_EQ(w().gBoxNumber, 1);
    EXPECT_EQ(w().editBox().text(), "");
    EXPECT_EQ(w().gChoice, 4);
    EXPECT_TRUE(w().choiceButton(4).value());
    EXPECT_FALSE(w().choiceButton(1).value());
    EXPECT_EQ(w().gBoxVisible(2), 1);
    EXPECT_EQ(w().gBoxVisible(5), 0);
}

// Choosing another calculator drops a pending check by setting gCheck to -1, but the warning text
// stays as it was.
TEST_F(StartProgramTest, PendingRejectionIsDropped) {
    choose("Bonds");
    w().gCheck = 3;
    w().gWarning = "The number of coupons must be positive.";
    choose("TaxRates");
    EXPECT_EQ(w().gCheck, -1);
    EXPECT_EQ(w().gWarning, "The number of coupons must be positive.");
}

// Joins the wrapped description lines into one string, so that a phrase can be searched for across
// them.
std::string wrappedText(MainWindow& w) {
    std::string all;
    for (Int64 i = w.gFirst(1); i <= w.gLast(1); ++i) all += w.gMsg(i);
    return all;
}

struct GridCase {
    Int64 width;
    Int64 fvFlows, irrColumns;
};

// FutureValue has gN cash flows in two rows plus a rate box and a date box, which makes 2 * gN + 2
// boxes. IRR has gM columns of 4 flows, each flow with two boxes, plus one more box, which makes 8
// * gM + 1. At width 640 that means 22 and 41 boxes. The description text states the same count of
// payments.
TEST_F(StartProgramTest, CashFlowGridsFollowTheWindowWidth) {
    for (const GridCase& c : {GridCase{640, 10, 5}, GridCase{600, 10, 4}, GridCase{560, 9, 4}}) {
        SCOPED_TRACE(c.width);
        w().setWidth(c.width);
        choose("FutureValue");
        EXPECT_EQ(graphModule.gN, c.fvFlows);
        EXPECT_EQ(graphModule.gNumBoxes, 2 * c.fvFlows + 2);
        EXPECT_NE(wrappedText(w()).find("up to " + Str(c.fvFlows) + " payments"), std::string::npos);
        choose("IRR");
        EXPECT_EQ(w().gM, c.irrColumns);
        EXPECT_EQ(graphModule.gN, 4 * c.irrColumns);
        EXPECT_EQ(graphModule.gNumBoxes, 8 * c.irrColumns + 1);
        EXPECT_NE(wrappedText(w()).find("up to " + Str(4 * c.irrColumns) + " payments"), std::string::npos);
    }
}

// At width 200 the single IRR column still holds 4 flows. Box 9 sits at left 130, 30 pixels below
// the bottom of box 8, which is 18 high.
TEST_F(StartProgramTest, GridsStayWithinOneColumnAndTheBoxArrays) {
    // Narrower than one column of the Implicit Return grid: one column all the same.
    w().setWidth(200);
    choose("IRR");
    EXPECT_EQ(w().gM, 1);
    EXPECT_EQ(graphModule.gN, 4);
    EXPECT_EQ(graphModule.gNumBoxes, 9);
    EXPECT_EQ(w().gBoxLeft(9), 130);
    EXPECT_EQ(w().gBoxTop(9), w().gBoxTop(8) + 18 + 30);
    // Wider than any window the program opens: no more boxes than the arrays hold.
    w().setWidth(800);
    choose("IRR");
    EXPECT_EQ(w().gM, 6);
    EXPECT_EQ(graphModule.gNumBoxes, 49);
    w().setWidth(1400);
    choose("FutureValue");
    EXPECT_EQ(graphModule.gN, 24);
    EXPECT_EQ(graphModule.gNumBoxes, 50);
}

// Columns are 45 wide starting at 130, so box 10 starts at 535 and gMaxX is 535 + 45 = 580. The
// second row is 50 lower. The rate and date boxes are 30 apart, so gMaxY is 307 + 18 = 325.
TEST_F(StartProgramTest, PresentValueGridAtDesignWidth) {
    dirty(w());
    choose("FutureValue");
    MainWindow& m = w();
    ASSERT_EQ(m.gLast(1), 7);
    EXPECT_EQ(m.gMinY, 182);
    EXPECT_EQ(m.gXpixel, 130);
    EXPECT_EQ(m.gWidth, 45);
    EXPECT_EQ(m.gHeight, 18);
    for (Int64 k = 1; k <= 10; ++k) {
        EXPECT_EQ(m.gBoxLeft(k), 130 + 45 * (k - 1)) << k;
        EXPECT_EQ(m.gBoxTop(k), 182) << k;
        EXPECT_EQ(m.gBoxLeft(10 + k), m.gBoxLeft(k)) << k;
        EXPECT_EQ(m.gBoxTop(10 + k), 232) << k;
    }
    // Rate and date boxes under the last column.
    EXPECT_EQ(m.gBoxLeft(21), 535);
    EXPECT_EQ(m.gBoxTop(21), 277);
    EXPECT_EQ(m.gBoxLeft(22), 535);
    EXPECT_EQ(m.gBoxTop(22), 307);
    for (Int64 k = 1; k <= 22; ++k) {
        EXPECT_EQ(m.gBoxEntry(k), 0);
        EXPECT_EQ(m.gBoxVisible(k), 1);
    }
    EXPECT_EQ(m.gMinX, 130);
    EXPECT_EQ(m.gMaxX, 580);
    EXPECT_EQ(m.gMaxY, 325);
    EXPECT_EQ(m.editBox().limitText(), 5);
    // The field follows the same inset rule as the box column: 130 + 2 = 132, and 45 - 3 = 42
    // wide.
    EXPECT_EQ(m.editBox().left(), 132);
    EXPECT_EQ(m.editBox().top(), 184);
    EXPECT_EQ(m.editBox().width(), 42);
    EXPECT_TRUE(m.editBox().visible());
    EXPECT_TRUE(focused(m.editBox()));
    EXPECT_EQ(m.gBoxNumber, 1);
    EXPECT_EQ(m.gBoxShow, 1);
    EXPECT_EQ(m.gType, 1);
    for (Int64 i = 0; i <= 8; ++i) EXPECT_FALSE(m.choiceButton(i).visible()) << i;
}

// Box 41 sits under the fifth column, at 130 + 4 * 90 = 490. Its top is 30 below the bottom of the
// last amount box: 109 + 150 + 18 + 18 + 30 = 325. That puts gMaxY at 343 and gMaxX at 490 + 90 =
// 580.
TEST_F(StartProgramTest, ImplicitReturnGridAtDesignWidth) {
    choose("IRR");
    MainWindow& m = w();
    ASSERT_EQ(m.gLast(1), 4);
    EXPECT_EQ(m.gMinY, 109);
    EXPECT_EQ(m.gWidth, 90);
    // Cash flow k sits in pair (k - 1) / 5, column (k - 1) % 5 + 1; its
    // amount directly below it.
    for (Int64 k = 1; k <= 20; ++k) {
        // Worked example: k = 7 falls in pair 1, column 2, so the box is at 220, 159 and its
        // amount box 27 is at 220, 177.
        const Int64 pair = (k - 1) / 5, column = (k - 1) % 5 + 1;
        EXPECT_EQ(m.gBoxLeft(k), 130 + 90 * (column - 1)) << k;
        EXPECT_EQ(m.gBoxTop(k), 109 + 50 * pair) << k;
        EXPECT_EQ(m.gBoxLeft(20 + k), m.gBoxLeft(k)) << k;
        EXPECT_EQ(m.gBoxTop(20 + k), m.gBoxTop(k) + 18) << k;
    }
    EXPECT_EQ(m.gBoxLeft(41), 490);
    EXPECT_EQ(m.gBoxTop(41), 325);
    EXPECT_EQ(m.gMinX, 130);
    EXPECT_EQ(m.gMaxX, 580);
    EXPECT_EQ(m.gMaxY, 343);
    EXPECT_EQ(m.editBox().limitText(), 10);
    EXPECT_EQ(m.editBox().width(), 87);
    EXPECT_EQ(m.gBoxNumber, 1);
    EXPECT_EQ(m.gBoxShow, 1);
}

TEST_F(StartProgramTest, StocksMultiStageSetupScreen) {
    // Setting gK and gName1 through an earlier calculator checks that the setup screen resets them
    // to 1 and "annual".
    choose("Accumulating");
    w().gK = 12;
    w().gName1 = "monthly ";
    choose("StocksMulti");
    MainWindow& m = w();
    // Thirteen wrapped lines, then the two questions, unwrapped.
    ASSERT_EQ(m.gLast(1), 15);
    EXPECT_EQ(m.gMsg(14), "How many dividend growth rates do you want to use?");
    EXPECT_EQ(m.gMsg(15), "How frequently are dividends paid?");
    // gY(13) is 32 + 20 * 12 = 272; the questions follow 60 pixels apart, at 332 and 392.
    EXPECT_EQ(m.gY(14), 332);
    EXPECT_EQ(m.gY(15), 392);
    for (Int64 line = 14; line <= 15; ++line) {
        EXPECT_EQ(m.gLeft(line), 30);
        EXPECT_EQ(m.gRight(line), 640);
        EXPECT_EQ(m.gJustify(line), 0);
    }
    // Each group box starts 10 below its question's baseline, and its radio buttons sit a further
    // 8 lower, at 350 and 410.
    EXPECT_EQ(m.GroupBox1(0).top(), 342);
    EXPECT_EQ(m.GroupBox1(1).top(), 402);
    for (Int64 b = 0; b <= 1; ++b) {
        // 120 is half of 640 - 400, which centres the 400-wide group boxes.
        EXPECT_EQ(m.GroupBox1(b).left(), 120);
        EXPECT_EQ(m.GroupBox1(b).width(), 400);
        EXPECT_TRUE(m.GroupBox1(b).enabled());
    }
    EXPECT_FALSE(m.GroupBox1(2).enabled());
    const Int64 stageLeft[5] = {125, 205, 285, 365, 445};
    for (Int64 i = 0; i <= 4; ++i) {
        EXPECT_EQ(m.choiceButton(i).left(), stageLeft[i]);
        EXPECT_EQ(m.choiceButton(i).top(), 350);
    }
    const Int64 frequencyLeft[4] = {125, 210, 335, 430};
    for (Int64 i = 5; i <= 8; ++i) {
        EXPECT_EQ(m.choiceButton(i).left(), frequencyLeft[i - 5]);
        EXPECT_EQ(m.choiceButton(i).top(), 410);
    }
    for (Int64 i = 0; i <= 8; ++i) {
        EXPECT_TRUE(m.choiceButton(i).visible()) << i;
        EXPECT_EQ(m.choiceButton(i).value(), i == 0 || i == 5) << i;
    }
    // Two groups: the stage row and the frequency row.
    EXPECT_EQ(m.choiceButton(0).group(), m.choiceButton(4).group());
    EXPECT_EQ(m.choiceButton(5).group(), m.choiceButton(8).group());
    EXPECT_NE(m.choiceButton(0).group(), m.choiceButton(5).group());
    EXPECT_EQ(m.gChoice, 1);
    EXPECT_EQ(m.gK, 1);
    EXPECT_EQ(m.gName1, "annual");
    EXPECT_EQ(m.gName2, "years");
    EXPECT_FALSE(m.editBox().visible());
    EXPECT_EQ(m.OkayButton().caption(), "Okay");
    EXPECT_EQ(m.gBoxShow, 0);

    // An odd width rounds the half difference down.
    m.setWidth(641);
    choose("StocksMulti");
    EXPECT_EQ(m.GroupBox1(0).left(), 120);
}

TEST_F(StartProgramTest, StocksMultiStageQuestionsStayWithinTheMessageLines) {
    // So narrow that the description alone wraps into all 50 message lines
    // (a 150-pixel text column holds 25 characters): the questions still
    // get the last two lines, and the screen is built without an error.
    w().setWidth(190);
    choose("StocksMulti");
    MainWindow& m = w();
    EXPECT_TRUE(tp.platform.errors.empty());
    ASSERT_EQ(m.gLast(1), 50);
    EXPECT_EQ(m.gMsg(49), "How many dividend growth rates do you want to use?");
    EXPECT_EQ(m.gMsg(50), "How frequently are dividends paid?");
    // The questions keep their 60-pixel spacing here too, even though it puts them below a window
    // that is only 190 wide.
    EXPECT_EQ(m.gY(49), m.gY(48) + 60);
    EXPECT_EQ(m.gY(50), m.gY(49) + 60);
    EXPECT_EQ(m.GroupBox1(1).top(), m.gY(50) + 10);
    EXPECT_TRUE(m.choiceButton(8).visible());
    EXPECT_EQ(m.gCheck, -1);
}

// The three group boxes are at 135, 199 and 239. Each pair of radio buttons sits 8 below its group
// box's top, and the even index of each pair is preset on.
TEST_F(StartProgramTest, MeanVarianceSetupScreen) {
    choose("MeanVariance");
    MainWindow& m = w();
    ASSERT_EQ(m.gLast(1), 3);
    EXPECT_EQ(m.gXpixel, 50);
    const TextField& field = m.editBox();
    EXPECT_EQ(field.limitText(), 1);
    EXPECT_EQ(field.left(), 415);
    EXPECT_EQ(field.width(), 80);
    EXPECT_EQ(field.top(), 112);
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(field.visible());
    EXPECT_TRUE(focused(field));
    struct Frame {
        Int64 top, width, left;
    };
    const Frame frames[3] = {{135, 150, 390}, {199, 350, 140}, {239, 350, 140}};
    for (Int64 b = 0; b <= 2; ++b) {
        EXPECT_EQ(m.GroupBox1(b).top(), frames[b].top) << b;
        EXPECT_EQ(m.GroupBox1(b).width(), frames[b].width) << b;
        EXPECT_EQ(m.GroupBox1(b).left(), frames[b].left) << b;
        EXPECT_TRUE(m.GroupBox1(b).enabled()) << b;
    }
    const RadioAt radios[6] = {{0, 400, 143}, {1, 480, 143}, {2, 150, 207}, {3, 350, 207}, {4, 150, 247}, {5, 350, 247}};
    for (const RadioAt& r : radios) {
        EXPECT_EQ(m.choiceButton(r.index).left(), r.left) << r.index;
        EXPECT_EQ(m.choiceButton(r.index).top(), r.top) << r.index;
        EXPECT_TRUE(m.choiceButton(r.index).visible()) << r.index;
        EXPECT_EQ(m.choiceButton(r.index).value(), r.index % 2 == 0) << r.index;
    }
    for (Int64 i = 6; i <= 8; ++i) EXPECT_FALSE(m.choiceButton(i).visible());
    // Three pairs, each its own group.
    EXPECT_EQ(m.choiceButton(0).group(), m.choiceButton(1).group());
    EXPECT_EQ(m.choiceButton(2).group(), m.choiceButton(3).group());
    EXPECT_EQ(m.choiceButton(4).group(), m.choiceButton(5).group());
    EXPECT_NE(m.choiceButton(0).group(), m.choiceButton(2).group());
    EXPECT_NE(m.choiceButton(2).group(), m.choiceButton(4).group());
    EXPECT_EQ(m.gChoice, 1);
    EXPECT_EQ(m.gK, 1);
    EXPECT_EQ(m.gM, 1);
    EXPECT_EQ(m.gBoxShow, 0);

    // The next calculator puts its radio buttons back into one group.
    choose("Accumulating");
    for (Int64 i = 1; i <= 4; ++i) EXPECT_EQ(m.choiceButton(i).group(), m.choiceButton(0).group());
}

TEST_F(StartProgramTest, TechnicalAnalysisIntroScreen) {
    // gType, gN and gGraphLeft(1) are set before switching, so the checks below show that
    // Technical overwrites them: gType 0, gN 0, and graph left 170.
    choose("Retirement");
    w().gType = 3;
    graphModule.gN = 12;
    graphModule.gGraphLeft(1) = 40;
    choose("Technical");
    MainWindow& m = w();
    EXPECT_EQ(m.gXpixel, 40);
    EXPECT_EQ(m.OkayButton().caption(), "Begin");
    EXPECT_TRUE(m.OkayButton().visible());
    const char* captions[4] = {"Bull", "Bear", "Support", "Resist"};
    // Four 80-wide buttons, each 105 to the right of the one before.
    const Int64 lefts[4] = {123, 228, 333, 438};  // 122.5 + 105 i, halves rounded up
    for (Int64 i = 0; i <= 3; ++i) {
        EXPECT_EQ(m.ColorButton(i).caption(), captions[i]);
        EXPECT_EQ(m.ColorButton(i).left(), lefts[i]);
        EXPECT_EQ(m.ColorButton(i).width(), 80);
        EXPECT_TRUE(m.ColorButton(i).visible());
    }
    for (Int64 i = 0; i <= 5; ++i) {
        EXPECT_EQ(m.choiceButton(i).left(), 305);
        EXPECT_EQ(m.choiceButton(i).top(), 130 + 25 * i);
        EXPECT_FALSE(m.choiceButton(i).visible());
    }
    EXPECT_FALSE(m.editBox().visible());
    EXPECT_EQ(m.gNum, 5);
    EXPECT_EQ(m.gMoves, 0);
    EXPECT_EQ(m.gType, 0);
    EXPECT_EQ(m.gBoxShow, 0);
    EXPECT_EQ(graphModule.gN, 0);
    EXPECT_EQ(graphModule.gFirstObs, 1);
    EXPECT_EQ(graphModule.gLastObs, 100);
    EXPECT_EQ(graphModule.gXaxis, 18);
    EXPECT_EQ(graphModule.gYaxis, 20);
    EXPECT_EQ(graphModule.gGraphLeft(1), 170);
    EXPECT_EQ(graphModule.gGraphTop(1), 150);
    EXPECT_EQ(graphModule.gGraphRight(1), 470);
    EXPECT_EQ(graphModule.gGraphBottom(1), 415);
    for (Int64 n = 1; n <= 2; ++n) {
        EXPECT_EQ(graphModule.gMinPlotX(n), 0);
        EXPECT_EQ(graphModule.gMaxPlotX(n), 100);
        EXPECT_EQ(graphModule.gMajorXMarks(n), 5);
        EXPECT_EQ(graphModule.gMinPlotY(n), 40);
        EXPECT_EQ(graphModule.gMaxPlotY(n), 60);
        EXPECT_EQ(graphModule.gMajorYMarks(n), 4);
        EXPECT_EQ(graphModule.gChartType(n), 5);
        EXPECT_EQ(graphModule.gXAxisLabel(n), "Day");
        EXPECT_EQ(graphModule.gYAxisLabel(n), " Price");
        EXPECT_EQ(graphModule.gGraphTitle(n), "");
    }

    // A low, odd-width window: the box ends 50 above the bottom edge.
    m.setWidth(641);
    m.setHeight(440);
    choose("Technical");
    EXPECT_EQ(graphModule.gGraphLeft(1), 170);
    EXPECT_EQ(graphModule.gGraphBottom(1), 390);
}

// A mouse press where a box used to be must not change the current box or move the edit field on a
// screen that has no boxes.
TEST_F(StartProgramTest, ScreensWithoutBoxesTakeNoBoxClicks) {
    for (const char* item : {"StocksMulti", "Technical", "MeanVariance"}) {
        SCOPED_TRACE(item);
        choose("Retirement");  // ten boxes down the right-hand side
        // The press position is taken from Retirement's box 4 before switching, because the
        // screens tested here lay out no boxes of their own.
        const Int64 x = w().gBoxLeft(4) + 10, y = w().gBoxTop(4) + 5;
        choose(item);
        const Int64 left = w().editBox().left(), top = w().editBox().top();
        const Int64 current = w().gBoxNumber;
        w().Event_MouseDown(x, y);
        EXPECT_EQ(w().gBoxNumber, current);
        EXPECT_EQ(w().editBox().left(), left);
        EXPECT_EQ(w().editBox().top(), top);
    }
}

}  // namespace
