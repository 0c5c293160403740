// Word wrapping into message lines and drawing one line. The test platform
// measures every character as half the text size wide: 6 pixels at size 12.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/testing/recording.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/text_layout.h"

namespace {

const std::string CR = Chr(13);

class Wrap : public ::testing::Test {
protected:
    void SetUp() override {
        w.setWidth(640);
        w.setHeight(480);
        w.gFont = "geneva";
        w.gProgram = 11;
        w.gWindow = 1;
    }
    // Stores source lines from line `first` on, all with the same limits.
    void block(Int64 first, const std::vector<std::string>& src, Int64 left, Int64 right, Int64 justify = 0) {
        w.gFirst(w.gWindow) = first;
        w.gLast(w.gWindow) = first + static_cast<Int64>(src.size()) - 1;
        for (std::size_t k = 0; k < src.size(); ++k) {
            Int64 i = first + static_cast<Int64>(k);
            w.gMsg(i) = src[k];
            w.gLeft(i) = left;
            w.gRight(i) = right;
            w.gJustify(i) = justify;
        }
    }
    std::vector<std::string> wrapped() {
        std::vector<std::string> out;
        for (Int64 i = w.gFirst(w.gWindow); i <= w.gLast(w.gWindow); ++i) out.push_back(w.gMsg(i));
        return out;
    }
    ScopedTestPlatform tp;
    MainWindow w;
};

using Lines = std::vector<std::string>;

TEST_F(Wrap, ShortLinesFlowIntoOneParagraphEndingInABlank) {
    block(1, {"Hello world"}, 20, 620);
    screens::textFixer(w, 32, 20, 40);
    EXPECT_EQ(wrapped(), Lines{"Hello world "});
    EXPECT_EQ(w.gLeft(1), 20);
    EXPECT_EQ(w.gY(1), 32);
    EXPECT_EQ(w.gLast(1), 1);

    block(1, {"one two", "three"}, 20, 620);
    screens::textFixer(w, 32, 20, 40);
    EXPECT_EQ(wrapped(), Lines{"one two three "});
}

TEST_F(Wrap, FitIsStrict) {
    // Width 60 holds ten characters: "abcd efghi" is exactly 60 and moves on.
    block(1, {"abcd efghi"}, 0, 60);
    screens::textFixer(w, 10, 10, 0);
    EXPECT_EQ(wrapped(), (Lines{"abcd ", "efghi "}));

    block(1, {"abcd efgh"}, 0, 60);
    screens::textFixer(w, 10, 10, 0);
    EXPECT_EQ(wrapped(), Lines{"abcd efgh "});
}

TEST_F(Wrap, ParagraphMarksOpenIndentedLinesAndBaselinesStepByThePitch) {
    block(1, {CR + "First para", "goes on", CR, CR + "Second"}, 20, 620, 2);
    w.gJustify(4) = 1;
    screens::textFixer(w, 100, 15, 50);
    // The block starts with a mark: an empty first line, then the paragraph;
    // a lone mark before a marked line leaves a line holding one blank.
    EXPECT_EQ(wrapped(), (Lines{"", "First para goes on ", " ", "Second "}));
    const Int64 left[] = {20, 50, 50, 50};
    const Int64 justify[] = {2, 2, 2, 1};
    for (Int64 i = 1; i <= 4; ++i) {
        EXPECT_EQ(w.gLeft(i), left[i - 1]) << i;
        EXPECT_EQ(w.gRight(i), 620) << i;
        EXPECT_EQ(w.gJustify(i), justify[i - 1]) << i;
        EXPECT_EQ(w.gY(i), 100 + (i - 1) * 15) << i;
    }
}

TEST_F(Wrap, EachLineFitsTheLimitsItWasOpenedWith) {
    // The indented first line has 80 - 40 = 40 px (six characters), the
    // lines after it 80 - 20 = 60 px (ten characters).
    block(1, {CR + "aaaa bbbb cccc dddd"}, 20, 80);
    screens::textFixer(w, 32, 20, 40);
    EXPECT_EQ(wrapped(), (Lines{"", "aaaa ", "bbbb cccc ", "dddd "}));
    EXPECT_EQ(w.gLeft(2), 40);
    EXPECT_EQ(w.gLeft(3), 20);
    EXPECT_EQ(w.gLeft(4), 20);
}

TEST_F(Wrap, RunsOfBlanksSurvive) {
    block(1, {"a  b ", "", "c"}, 20, 620);
    screens::textFixer(w, 32, 20, 40);
    // Two blanks stay two; the trailing blank and the empty line add one each.
    EXPECT_EQ(wrapped(), Lines{"a  b   c "});
}

TEST_F(Wrap, AnOverLongWordStandsAlone) {
    block(1, {"ab abcdefghijklmnop cd"}, 0, 60);
    screens::textFixer(w, 10, 10, 0);
    EXPECT_EQ(wrapped(), (Lines{"ab ", "abcdefghijklmnop ", "cd "}));

    // First on its line: that line stays empty and the word goes below it.
    block(1, {"abcdefghijklmnop"}, 0, 60);
    screens::textFixer(w, 10, 10, 0);
    EXPECT_EQ(wrapped(), (Lines{"", "abcdefghijklmnop "}));
}

TEST_F(Wrap, TheBlankKeywordStandsAloneOnItsLine) {
    block(1, {"one two", "BLANK", "three", "BLANK"}, 20, 620, 1);
    w.gLeft(2) = 30;
    screens::textFixer(w, 32, 20, 40);
    EXPECT_EQ(wrapped(), (Lines{"one two ", "BLANK", "three ", "BLANK"}));
    EXPECT_EQ(w.gLeft(2), 30);
    EXPECT_EQ(w.gJustify(2), 1);
    EXPECT_EQ(w.gLeft(3), 20);
    for (Int64 i = 1; i <= 4; ++i) EXPECT_EQ(w.gY(i), 32 + 20 * (i - 1)) << i;

    // A paragraph mark after the keyword leaves an empty line, as at the
    // start of a block; other keywords and "BLANK " with a blank are words.
    block(1, {"BLANK", CR + "Para", "LINE", "BLANK "}, 20, 620);
    screens::textFixer(w, 32, 20, 40);
    EXPECT_EQ(wrapped(), (Lines{"BLANK", "", "Para LINE BLANK  "}));
    EXPECT_EQ(w.gLeft(2), 20);
    EXPECT_EQ(w.gLeft(3), 40);
}

TEST_F(Wrap, AnEmptyBlockGivesNoLine) {
    w.gMsg(3) = "untouched";
    block(3, {}, 20, 620);
    screens::textFixer(w, 32, 20, 40);
    EXPECT_EQ(w.gFirst(1), 3);
    EXPECT_EQ(w.gLast(1), 2);
    EXPECT_EQ(w.gMsg(3), "untouched");
}

TEST_F(Wrap, ALaterBlockStartsWhereItsWriterPutIt) {
    w.gWindow = 2;
    block(6, {CR + "Result"}, 30, 610);
    screens::textFixer(w, 32, 15, 50);
    EXPECT_EQ(w.gFirst(2), 6);
    EXPECT_EQ(w.gLast(2), 7);
    EXPECT_EQ(w.gMsg(7), "Result ");
    EXPECT_EQ(w.gY(7), 47);
}

// n one-letter words separated by blanks.
std::string letters(char c, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + std::string(1, c);
    return s;
}

TEST_F(Wrap, MessageLinesStopAtLineFifty) {
    // 12 px hold one letter and its blank: sixty words need sixty lines.
    block(1, {letters('x', 60)}, 20, 32);
    EXPECT_NO_THROW(screens::textFixer(w, 32, 20, 40));
    EXPECT_EQ(w.gLast(1), 50);
    EXPECT_EQ(w.gMsg(50), "x ");
    EXPECT_EQ(w.gY(50), 32 + 49 * 20);

    // A block that starts late keeps only the lines up to 50.
    w.gWindow = 3;
    block(45, {letters('y', 8)}, 20, 32);
    EXPECT_NO_THROW(screens::textFixer(w, 32, 20, 40));
    EXPECT_EQ(w.gLast(3), 50);
    EXPECT_EQ(w.gMsg(50), "y ");
}

TEST_F(Wrap, AboutAndDurationTargetsStopAtTheirBounds) {
    w.gProgram = 1;
    w.gWindow = 1;
    block(1, std::vector<std::string>(20, CR + "z"), 100, 540);
    EXPECT_NO_THROW(screens::textFixer(w, 80, 20, 100));
    EXPECT_EQ(w.gAboutFirst, 1);
    EXPECT_EQ(w.gAboutLast, 14);
    EXPECT_EQ(w.gAboutMsg(14), "z ");
    EXPECT_EQ(w.gAboutY(14), 80 + 13 * 20);
    // The message lines are sources here, left as they were.
    EXPECT_EQ(w.gLast(1), 20);
    EXPECT_EQ(w.gMsg(1), CR + "z");
    EXPECT_EQ(w.gY(1), 0);

    w.gWindow = 2;
    block(21, std::vector<std::string>(9, CR + "d"), 20, 610);
    EXPECT_NO_THROW(screens::textFixer(w, 100, 15, 20));
    EXPECT_EQ(w.gDurFirst, 1);
    EXPECT_EQ(w.gDurLast, 5);
    EXPECT_EQ(w.gDurMsg(5), "d ");
    EXPECT_EQ(w.gDurY(5), 160);
    EXPECT_EQ(w.gLast(2), 29);
}

TEST_F(Wrap, AboutAddressLineGivesTheUnderlineAndHotZone) {
    w.gProgram = 1;
    w.gWindow = 1;
    // Eight paragraphs: the address stands on wrapped line 8 behind a blank.
    std::vector<std::string> src(7, CR + "x");
    src[6] = CR;
    src.push_back("https://www.example.com/quorvel/");
    block(1, src, 100, 540, 1);
    screens::textFixer(w, 80, 20, 100);
    ASSERT_EQ(w.gAboutMsg(8), " https://www.example.com/quorvel/ ");
    // Line width 34 x 6 = 204: left = round((100 + 540 - 204) / 2) = 218;
    // the address alone is 32 x 6 = 192 wide.
    EXPECT_EQ(w.gURLleft, 218);
    EXPECT_EQ(w.gURLright, 218 + 192);
    EXPECT_EQ(w.gURLbottom, 80 + 7 * 20);
}

TEST_F(Wrap, CodeOneWithAnotherScreenNumberWritesNothing) {
    w.gProgram = 1;
    w.gWindow = 3;
    block(1, {"some words"}, 20, 620);
    screens::textFixer(w, 32, 20, 40);
    EXPECT_EQ(w.gMsg(1), "some words");
    EXPECT_EQ(w.gY(1), 0);
    EXPECT_EQ(w.gAboutLast, 0);
    EXPECT_EQ(w.gDurLast, 0);
    EXPECT_EQ(w.gAboutMsg(1), "");
}

TEST_F(Wrap, DescriptionLaysOutBlockOneAcrossTheWindow) {
    w.setWidth(500);
    w.gMsg(1) = "Short text";
    w.gMsg(2) = CR + "Second paragraph";
    screens::description(w, 2);
    EXPECT_EQ(w.gFirst(1), 1);
    EXPECT_EQ(w.gLast(1), 2);
    EXPECT_EQ(wrapped(), (Lines{"Short text ", "Second paragraph "}));
    EXPECT_EQ(w.gLeft(1), 20);
    EXPECT_EQ(w.gLeft(2), 40);
    EXPECT_EQ(w.gRight(2), 480);
    EXPECT_EQ(w.gJustify(2), 0);
    EXPECT_EQ(w.gY(1), 32);
    EXPECT_EQ(w.gY(2), 52);
}

class Printer : public ::testing::Test {
protected:
    MainWindow w;
    RecordingGraphics g;
};

TEST_F(Printer, PlacesTextByJustification) {
    g.setTextSize(12);
    screens::textPrinter(w, g, "abcd", 100, 300, 50, 0);  // 24 wide
    screens::textPrinter(w, g, "abcd", 100, 300, 60, 1);
    screens::textPrinter(w, g, "abcd", 100, 300, 70, 2);
    ASSERT_EQ(g.ops.size(), 3u);
    EXPECT_EQ(g.ops[0].x, 100);
    EXPECT_EQ(g.ops[1].x, 188);  // (100 + 300 - 24) / 2
    EXPECT_EQ(g.ops[2].x, 276);
    EXPECT_EQ(g.ops[2].y, 70);
}

TEST_F(Printer, OddCentringRoundsHalfAwayFromZero) {
    g.setTextSize(2);  // one pixel per character
    screens::textPrinter(w, g, std::string(101, 'w'), 20, 620, 40, 1);
    ASSERT_EQ(g.ops.size(), 1u);
    EXPECT_EQ(g.ops[0].x, 270);  // 269.5
}

TEST_F(Printer, OverwideTextIsNeitherClippedNorShortened) {
    g.setTextSize(12);
    const std::string s(20, 'w');  // 120 wide between 100 and 160
    screens::textPrinter(w, g, s, 100, 160, 10, 1);
    screens::textPrinter(w, g, s, 100, 160, 10, 2);
    EXPECT_EQ(g.ops[0].x, 70);
    EXPECT_EQ(g.ops[1].x, 40);
    EXPECT_EQ(g.ops[1].text, s);
}

// A line that would leave the window (or the page, when that is narrower)
// is drawn at the largest size down to 9 at which it stays on it, at the same
// anchor; too wide even at 9, it starts at the left edge (or ends at the
// right one). On the recording surface a character is half the size wide.
TEST_F(Printer, LineLeavingTheSurfaceIsDrawnSmaller) {
    struct Case {
        const char* what;
        Int64 windowWidth, pageWidth;
        Int64 chars, size, left, right, justify;
        Int64 x, drawnSize;
    };
    const Case cases[] = {
        {"fits: unchanged", 640, 640, 40, 14, 0, 640, 1, 180, 14},
        {"centred, 700 wide at 14: 600 at 12", 640, 640, 100, 14, 0, 640, 1, 20, 12},
        {"left at 300, 60 characters: 11 ends at 630", 640, 640, 60, 12, 300, 640, 0, 300, 11},
        {"right-aligned at 100: at 9 still left of 0, so it starts at 0", 640, 640, 30, 12, 0, 100, 2, 0, 9},
        {"centred, 200 characters: too wide at 9, starts at 0", 640, 640, 200, 14, 0, 640, 1, 0, 9},
        {"page narrower than the window: 612 bounds it", 640, 612, 100, 14, 0, 640, 1, 45, 11},
        {"page: too wide at 9, ends at the page's edge", 640, 612, 130, 9, 0, 640, 1, 27, 9},
        {"window narrower than the surface: the window bounds it", 600, 640, 100, 14, 0, 600, 1, 0, 12},
    };
    for (const Case& c : cases) {
        RecordingGraphics page(c.pageWidth, 792);
        w.setWidth(c.windowWidth);
        page.setTextSize(c.size);
        screens::textPrinter(w, page, std::string(static_cast<std::size_t>(c.chars), 'm'), c.left, c.right, 40, c.justify);
        ASSERT_EQ(page.ops.size(), 1u) << c.what;
        EXPECT_EQ(page.ops[0].x, c.x) << c.what;
        EXPECT_EQ(page.ops[0].size, c.drawnSize) << c.what;
        EXPECT_EQ(page.textSize(), c.size) << c.what << ": the caller's size is left alone";
    }
}

TEST_F(Printer, TrailingBlanksOfAWrappedLineMayHangPastTheEdge) {
    // 40 characters and 2 blanks at size 16 end at 640 + 16: the blanks
    // show nothing, so the line keeps its size.
    w.setWidth(640);
    g.setTextSize(16);
    const std::string line = std::string(40, 'm').append("  ");
    screens::textPrinter(w, g, line, 320, 640, 40, 0);
    ASSERT_EQ(g.ops.size(), 1u);
    EXPECT_EQ(g.ops[0].size, 16);
    EXPECT_EQ(g.ops[0].x, 320);
}

TEST_F(Printer, BlankKeywordAndUnknownCodesDrawNothing) {
    g.setForeColor(RGB(23, 33, 204));
    g.setTextSize(9);
    for (Int64 code : {0, 1, 2}) screens::textPrinter(w, g, "BLANK", 0, 600, 10, code);
    screens::textPrinter(w, g, "text", 0, 600, 10, 3);
    screens::textPrinter(w, g, "text", 0, 600, 10, -1);
    EXPECT_TRUE(g.ops.empty());
    // Only the exact keyword: with a blank after it, it is ordinary text.
    screens::textPrinter(w, g, "BLANK ", 0, 600, 10, 0);
    screens::textPrinter(w, g, "blank", 0, 600, 10, 0);
    ASSERT_EQ(g.ops.size(), 2u);
    // The caller's colour and size are used and left alone.
    EXPECT_EQ(g.ops[0].color, RGB(23, 33, 204));
    EXPECT_EQ(g.ops[0].size, 9);
    EXPECT_EQ(g.foreColor(), RGB(23, 33, 204));
    EXPECT_EQ(g.textSize(), 9);
}

}  // namespace
