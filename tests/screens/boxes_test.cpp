// Input boxes: the box column, the commit when another box is clicked, the
// drawing of the boxes and of the warning strip.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calculators/table.h"
#include "flow/okay_button.h"
#include "framework/text.h"
#include "screens/boxes.h"
#include "screens/formatting.h"
#include "tests/screens/calculator_fixture.h"

namespace {

using BoxesTest = CalculatorTest;

const Color kWhite = RGB(255, 255, 255);

TEST_F(BoxesTest, ColumnLayout) {
    w().gProgram = 3;
    graphModule.gNumBoxes = 5;
    w().gMinY = 100;
    w().gBoxVal(3) = 8;
    w().gBoxEntry(3) = 1;
    w().gBoxVisible(5) = 0;
    screens::setUpBoxes(w());
    EXPECT_EQ(w().gHeight, 18);
    EXPECT_EQ(w().gWidth, 100);
    EXPECT_EQ(w().gMinX, 510);
    EXPECT_EQ(w().gMaxX, 610);
    EXPECT_EQ(w().gMaxY, 238);
    const Int64 tops[5] = {100, 130, 160, 190, 220};
    for (Int64 k = 1; k <= 5; ++k) {
        EXPECT_EQ(w().gBoxLeft(k), 510);
        EXPECT_EQ(w().gBoxTop(k), tops[k - 1]);
        EXPECT_EQ(w().gBoxEntry(k), 0);
        EXPECT_EQ(w().gBoxVal(k), 0);
        EXPECT_EQ(w().gBoxVisible(k), 1);
    }
    const TextField& field = w().editBox();
    EXPECT_EQ(field.left(), 512);
    EXPECT_EQ(field.top(), 102);
    EXPECT_EQ(field.width(), 97);
    EXPECT_EQ(field.limitText(), 10);
    EXPECT_TRUE(field.visible());
    EXPECT_TRUE(focused(field));
    EXPECT_EQ(w().gBoxNumber, 1);
    EXPECT_EQ(w().gBoxShow, 1);
}

TEST_F(BoxesTest, WidthAndFieldLimitByCalculator) {
    struct Case {
        Int64 code, width, limit;
    };
    for (const Case& c : {Case{3, 100, 10}, Case{4, 100, 10}, Case{14, 100, 10}, Case{5, 70, 12}, Case{16, 70, 8},
                          Case{22, 70, 8}}) {
        SCOPED_TRACE(c.code);
        w().gProgram = c.code;
        graphModule.gNumBoxes = 1;
        w().gMinY = 100;
        screens::setUpBoxes(w());
        EXPECT_EQ(w().gWidth, c.width);
        EXPECT_EQ(w().editBox().limitText(), c.limit);
        EXPECT_EQ(w().gMaxY, 118);
    }
}

struct Typed {
    const char* text;
    Int64 entry;
    double value;
    const char* shownAgain;  // the field's text when it comes back to the box
};

TEST_F(BoxesTest, ClickingAnotherBoxCommitsWhatWasTyped) {
    const Typed cases[] = {
        {"", 0, 0, " "},           {" ", 0, 0, " "},           {"1000", 1, 1000, "1000"}, {"$1,000", 1, 1000, "1000"},
        {"1.2.3", 1, 1.2, "1.2"},  {"7%", 1, 7, "7"},          {"-2.5", 1, -2.5, "-2.5"}, {" 3 ", 1, 3, "3"},
        {"abc", 1, 0, nullptr},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        choose("Accumulating");
        type(c.text);
        tp.platform.invalidations.clear();
        clickBox(2);
        EXPECT_EQ(w().gBoxEntry(1), c.entry);
        EXPECT_DOUBLE_EQ(w().gBoxVal(1), c.value);
        EXPECT_EQ(w().gBoxNumber, 2);
        EXPECT_EQ(w().editBox().left(), 512);
        EXPECT_EQ(w().editBox().top(), w().gBoxTop(2) + 2);
        EXPECT_EQ(w().editBox().text(), " ");  // box 2 is empty
        // Only the old box is repainted, with a pixel to spare.
        ASSERT_EQ(tp.platform.invalidations.size(), 1u);
        EXPECT_EQ(tp.platform.invalidations[0], (Rect{509, w().gBoxTop(1) - 1, 102, 20}));
        clickBox(1);
        // A text without digits is an entered 0 and comes back as one.
        const std::string again = c.shownAgain ? c.shownAgain : screens::formatBox(w(), 0);
        EXPECT_EQ(w().editBox().text(), again);
        EXPECT_EQ(w().gBoxEntry(2), 0);
    }
}

TEST_F(BoxesTest, ClicksOnNoOtherBoxChangeNothing) {
    choose("Accumulating");  // box 5 is the hidden solved box
    const Int64 l = w().gBoxLeft(2), t = w().gBoxTop(2);
    struct Point {
        const char* what;
        Int64 x, y;
    };
    const Point points[] = {
        {"left outline", l, t + 9},       {"right outline", l + 100, t + 9}, {"top outline", l + 50, t},
        {"bottom outline", l + 50, t + 18}, {"between boxes", l + 50, t + 24}, {"hidden box", l + 50, w().gBoxTop(5) + 9},
        {"current box margin", l + 1, w().gBoxTop(1) + 1},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        type("42");
        tp.platform.invalidations.clear();
        screens::EditBoxes(w(), p.x, p.y);
        EXPECT_EQ(w().gBoxNumber, 1);
        EXPECT_EQ(w().gBoxEntry(1), 0);
        EXPECT_EQ(w().editBox().text(), "42");
        EXPECT_EQ(w().editBox().top(), w().gBoxTop(1) + 2);
        EXPECT_TRUE(tp.platform.invalidations.empty());
    }
}

TEST_F(BoxesTest, LongTextPlacedByTheProgramIsKeptWhole) {
    choose("Accumulating");  // the field takes 10 typed characters
    w().gBoxVal(3) = 123456789012.5;
    w().gBoxEntry(3) = 1;
    clickBox(3);
    EXPECT_EQ(w().editBox().text(), "123456789012.5");
    clickBox(1);
    EXPECT_EQ(w().gBoxEntry(3), 1);
    EXPECT_DOUBLE_EQ(w().gBoxVal(3), 123456789012.5);
    // What the user types is cut to the limit.
    type("123456789012.5");
    EXPECT_EQ(w().editBox().text(), "1234567890");
}

// Passing the field over a box, or moving it there by the program, leaves
// the box's value exactly as it was, whatever the box shows of it; and what
// the box shows, typed back in, gives the value to the places shown.
TEST_F(BoxesTest, AnUntouchedFieldKeepsTheValueItsBoxShowsRounded) {
    const double kMax = std::numeric_limits<double>::max();
    const double values[] = {
        1e-4, -1e-4, 0.005, 6.875, 1.0 / 3, -2.675, 123456.789,
        // either side of 10^12, where the box turns to the exponent form
        999999999999.995, 1e12, std::nextafter(1e12, 2e12), 1e12 + 0.01, -std::nextafter(1e12, 2e12),
        1.2e12, 123456789012345.6, 1.7e308, -1.7e308, kMax, -kMax,
        4.9406564584124654e-324, 1e-300,
    };
    struct Setting {
        const char* menu;
        double place;  // the last place the box shows
    };
    for (const Setting& setting : {Setting{"Accumulating", 0.01}, Setting{"MeanVariance", 0.0001}}) {
        choose(setting.menu);
        if (w().gWindow == 1 && w().gProgram == calc::MeanVariance) {
            type("3");
            press();
            ASSERT_EQ(w().gWindow, 2);
        }
        for (double x : values) {
            SCOPED_TRACE(std::string(setting.menu) + " " + std::to_string(x));
            w().gBoxVal(3) = x;
            w().gBoxEntry(3) = 1;
            clickBox(1);
            clickBox(3);
            clickBox(2);  // over box 3 and off again
            EXPECT_EQ(w().gBoxVal(3), x);
            EXPECT_EQ(w().gBoxEntry(3), 1);
            screens::placeField(w(), 3);  // the field put there by the program
            EXPECT_TRUE(flow::getValue(w()));
            EXPECT_EQ(w().gBoxVal(3), x);
            w().editBox().setVisible(true);

            const std::string shown = screens::formatBox(w(), x);
            const double read = Val(screens::textCheck(shown));
            if (std::fabs(x) <= 1e12) {
                EXPECT_LE(std::fabs(read - x), setting.place / 2 * (1 + 1e-9) + std::fabs(x) * 1e-15) << shown;
            } else {
                // one digit and eight decimals: within half a unit of the last
                EXPECT_LE(std::fabs(read - x), 5e-9 * std::fabs(x)) << shown;
                EXPECT_NE(shown.find('e'), std::string::npos) << shown;
            }
        }
    }
}

// Text the user edits is read as written; a number past the largest double
// is refused where it stands, and the box keeps its value.
TEST_F(BoxesTest, EditedTextIsReadAsWrittenAndTooLargeANumberIsRefused) {
    const struct {
        const char* typed;
        double value;
    } read[] = {
        {"2.5e3", 2500}, {"1E+03", 1000}, {"1.5e-2", 0.015}, {"1.25e+12", 1.25e12}, {"(1.5)", -1.5},
        {"\xE2\x88\x92" "2", -2}, {"-1.7e308", -1.7e308}, {"1e-400", 0}, {"$1,000", 1000}, {"7.5%", 7.5},
    };
    choose("Accumulating");
    for (const auto& c : read) {
        SCOPED_TRACE(c.typed);
        clickBox(3);
        type(c.typed);
        clickBox(2);
        EXPECT_EQ(w().gBoxEntry(3), 1);
        EXPECT_EQ(w().gBoxVal(3), c.value);
        EXPECT_EQ(w().gBoxNumber, 2);
    }

    for (const char* huge : {"9e999", "-1e400", "2e308"}) {
        SCOPED_TRACE(huge);
        w().gCheck = -1;
        w().gBoxVal(3) = 6.5;
        w().gBoxEntry(3) = 1;
        clickBox(3);
        type(huge);
        tp.platform.invalidations.clear();
        clickBox(4);
        EXPECT_EQ(w().gBoxNumber, 3);
        EXPECT_EQ(w().editBox().top(), w().gBoxTop(3) + 2);
        EXPECT_EQ(w().editBox().text(), huge);
        EXPECT_EQ(w().gBoxVal(3), 6.5);
        EXPECT_EQ(w().gCheck, 3);
        EXPECT_EQ(w().gWarning, "That number is too large to work with; please enter a smaller one.");
        EXPECT_FALSE(tp.platform.invalidations.empty());
        // The main button refuses it the same way, before any check.
        press();
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().gBoxNumber, 3);
        EXPECT_EQ(w().editBox().text(), huge);
        EXPECT_TRUE(w().editBox().visible());
        EXPECT_EQ(w().gBoxVal(3), 6.5);
        EXPECT_EQ(w().gCheck, 3);
        type("6.25");
        clickBox(4);
        EXPECT_EQ(w().gBoxVal(3), 6.25);
    }
}

// Paints the boxes as a paint routine would: black, body font, size 12.
RecordingGraphics paintBoxes(MainWindow& w, const screens::Page& page = screens::Page::screen()) {
    RecordingGraphics g;
    g.setTextFont("Geneva");
    g.setTextSize(12);
    screens::showBoxes(w, g, page);
    return g;
}

TEST_F(BoxesTest, DrawsVisibleBoxesWithFillFrameAndValue) {
    choose("Accumulating");
    w().gBoxVal(1) = 1000;
    w().gBoxEntry(1) = 1;
    w().gBoxVal(2) = 77;  // a value without an entry is not shown
    w().gBoxVal(5) = 5;
    w().gBoxEntry(5) = 1;  // the hidden solved box leaves no trace
    const Int64 top = w().gBoxTop(1);
    RecordingGraphics g = paintBoxes(w());
    Int64 fills = 0, frames = 0;
    for (const DrawOp& op : g.ops) {
        if (op.kind == DrawOp::Kind::FillRect) {
            ++fills;
            EXPECT_EQ(op.color, kWhite);
            EXPECT_EQ(op.x, 511);
            EXPECT_EQ(op.x2, 98);
            EXPECT_EQ(op.y2, 16);
        }
        if (op.kind == DrawOp::Kind::Rect) {
            ++frames;
            EXPECT_EQ(op.color, kBlack);
            EXPECT_EQ(op.x, 510);
            EXPECT_EQ(op.x2, 100);
            EXPECT_EQ(op.y2, 18);
            EXPECT_NE(op.y, w().gBoxTop(5));
        }
        if (op.kind == DrawOp::Kind::Text && !op.text.empty()) {
            // Centred: (510 + 610 - 4 characters of 6 pixels) / 2.
            EXPECT_EQ(op.text, "1000");
            EXPECT_EQ(op.x, 548);
            EXPECT_EQ(op.y, top + 15);
            EXPECT_EQ(op.color, kBlack);
        }
    }
    EXPECT_EQ(fills, 4);
    EXPECT_EQ(frames, 4);
    ASSERT_NE(g.findText("1000"), nullptr);
    EXPECT_EQ(g.findText("77"), nullptr);
    EXPECT_EQ(g.foreColor(), kBlack);
    EXPECT_EQ(g.textSize(), 12);
}

TEST_F(BoxesTest, LongValueIsDrawnSmallerToStayInsideItsBox) {
    // A 70-pixel box with 68 pixels inside: 12 characters are 72 wide at
    // size 12 and 66 at 11; 16 characters are 72 at 9 and 64 at 8.
    choose("Bonds");
    const Int64 left = w().gBoxLeft(1);
    w().gBoxEntry(1) = 1;
    w().gBoxVal(1) = 12345678.75;  // "12345678.75", 11 characters: 66 at 12
    w().gBoxEntry(2) = 1;
    w().gBoxVal(2) = 123456789.75;  // 12 characters
    w().gBoxEntry(3) = 1;
    w().gBoxVal(3) = -999999999999.99;  // 16 characters
    RecordingGraphics g = paintBoxes(w());
    const DrawOp* fits = g.findText("12345678.75");
    const DrawOp* smaller = g.findText("123456789.75");
    const DrawOp* longest = g.findText("-999999999999.99");
    ASSERT_TRUE(fits && smaller && longest);
    EXPECT_EQ(fits->size, 12);
    EXPECT_EQ(smaller->size, 11);
    EXPECT_EQ(smaller->x, left + 2);  // (2 left + 70 - 66) / 2
    // Below the smallest size of the window's lines: a value must not
    // reach the next box, nor outlast a repaint of its own box.
    EXPECT_EQ(longest->size, 8);
    EXPECT_EQ(longest->x, left + 3);  // (2 left + 70 - 64) / 2
    EXPECT_EQ(g.textSize(), 12);
}

TEST_F(BoxesTest, ResultsScreensFramePrintingShifts) {
    choose("Bonds");
    w().gBoxVisible(2) = 2;  // anything but 1 hides a box
    w().gBoxShow = 0;
    RecordingGraphics g = paintBoxes(w());
    Int64 frames = 0;
    for (const DrawOp& op : g.ops) {
        EXPECT_NE(op.kind, DrawOp::Kind::FillRect);
        if (op.kind == DrawOp::Kind::Rect) ++frames;
    }
    EXPECT_EQ(frames, 4);  // boxes 1, 3, 4, 5

    w().gBoxShow = 1;
    RecordingGraphics page = paintBoxes(w(), screens::Page::printed());
    Int64 printedFrames = 0, printedFills = 0;
    for (const DrawOp& op : page.ops) {
        if (op.kind == DrawOp::Kind::Rect) {
            ++printedFrames;
            EXPECT_EQ(op.x, 420);  // 540 on the screen
        }
        if (op.kind == DrawOp::Kind::FillRect) {
            ++printedFills;
            EXPECT_EQ(op.x, 421);
        }
    }
    EXPECT_EQ(printedFrames, 4);
    EXPECT_EQ(printedFills, 4);
    EXPECT_EQ(w().gBoxLeft(1), 540);
}

TEST_F(BoxesTest, NoBoxesDrawNothing) {
    choose("Bonds");
    graphModule.gNumBoxes = 0;
    RecordingGraphics g = paintBoxes(w());
    EXPECT_TRUE(g.ops.empty());
}

TEST_F(BoxesTest, WarningIsCentredOverTheWindowInBlue) {
    w().gFont = "Geneva";
    w().gWarning = "Enter a positive number.";  // 24 characters, 7 pixels each at size 14
    RecordingGraphics g;
    g.setTextSize(9);
    g.setTextFont("Other");
    screens::printWarning(w(), g, 300);
    const DrawOp* op = g.findText(w().gWarning);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->x, 236);  // (640 - 168) / 2
    EXPECT_EQ(op->y, 300);
    EXPECT_EQ(op->color, kBlue);
    EXPECT_EQ(op->size, 14);
    EXPECT_EQ(op->font, "Geneva");
    EXPECT_EQ(g.foreColor(), kBlack);
    EXPECT_EQ(g.textSize(), 12);
    EXPECT_EQ(g.textFont(), "Geneva");

    // On a page wider than a narrowed window it is centred over the window.
    w().setWidth(600);
    RecordingGraphics page(612, 792);
    screens::printWarning(w(), page, 300);
    EXPECT_EQ(page.findText(w().gWarning)->x, 216);

    // A message wider than the window at size 14 (700 pixels) is drawn at
    // the largest size at which it fits, still centred: 12 gives 600.
    w().gWarning = std::string(100, 'x');
    RecordingGraphics wide;
    screens::printWarning(w(), wide, 300);
    EXPECT_EQ(wide.findText(w().gWarning)->x, 0);
    EXPECT_EQ(wide.findText(w().gWarning)->size, 12);
    EXPECT_EQ(wide.textSize(), 12);
}

}  // namespace
