// Wrapping and fitting the Help screen's lines. The recording surface makes
// every character half the text size wide: 6 pixels at size 12.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/testing/recording.h"
#include "help/help_layout.h"
#include "help/help_texts.h"
#include "tests/help/help_words.h"

namespace {

using help::HelpLine;

std::vector<HelpLine> wrap640(const std::vector<std::string>& source) {
    RecordingGraphics g(640, 480);
    g.setTextSize(12);
    return help::wrapHelp(g, source, 30, 610, 30, 20, 50);
}

// n copies of c, then tail. Appended to a named string: GCC 12 at -O2 takes
// `std::string(n, c) + tail` for an out-of-bounds copy and warns.
std::string xs(std::size_t n, const char* tail = "", char c = 'x') {
    std::string s(n, c);
    s.append(tail);
    return s;
}

TEST(HelpWrap, WordsFillALineUpToTheRightX) {
    // Nine-letter words: a line of n words and the next word measure
    // 6 * (10 n + 9) pixels, under the 580 available while n <= 8.
    std::string row;
    for (int i = 0; i < 20; ++i) row += (i ? " " : "") + xs(9);
    const std::vector<HelpLine> lines = wrap640({row});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(wordsOf(lines[0].text).size(), 9u);
    EXPECT_EQ(wordsOf(lines[1].text).size(), 9u);
    EXPECT_EQ(wordsOf(lines[2].text).size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].left, 30);
        EXPECT_EQ(lines[i].right, 610);
        EXPECT_EQ(lines[i].y, 30 + 20 * static_cast<Int64>(i));
        EXPECT_EQ(lines[i].justify, 0);
    }
}

TEST(HelpWrap, RowsOfAParagraphFlowTogetherWithOneBlank) {
    const std::vector<HelpLine> lines = wrap640({"abc", "def", "ghi ", "jkl"});
    ASSERT_EQ(lines.size(), 1u);
    // A row that ends with a blank gives two.
    EXPECT_EQ(lines[0].text, "abc def ghi  jkl ");
}

TEST(HelpWrap, ParagraphMarkStartsAnIndentedLineEvenAfterAShortOne) {
    const std::vector<HelpLine> lines = wrap640({"short", "\rnext paragraph", "goes on"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "short ");
    EXPECT_EQ(lines[1].text, "next paragraph goes on ");
    EXPECT_EQ(lines[1].left, 50);
    EXPECT_EQ(lines[1].y, 50);
    // The indented line has 560 pixels: 93 characters fit, 94 do not.
    const std::vector<HelpLine> two = wrap640({"a", "\r" + xs(92, " b")});
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[1].text, xs(92, " "));
    EXPECT_EQ(two[2].text, "b ");
    EXPECT_EQ(two[2].left, 30);
}

TEST(HelpWrap, DoubleBlanksSurviveAndABreakBetweenThemLeavesOne) {
    // Inside a line both blanks stay.
    EXPECT_EQ(wrap640({"one.  Two"})[0].text, "one.  Two ");
    // 96 x's and a blank make 582 pixels with the empty word: the break falls
    // between the two blanks, and the next line begins with one.
    const std::vector<HelpLine> lines = wrap640({xs(96, "  yy")});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, xs(96, " "));
    EXPECT_EQ(lines[1].text, " yy ");
}

TEST(HelpWrap, AWordWiderThanALineStandsAloneAndIsNeverSplit) {
    const std::vector<HelpLine> lines = wrap640({xs(100, " a", 'z')});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "");  // it would have been the first word
    EXPECT_EQ(lines[1].text, xs(100, " ", 'z'));
    EXPECT_EQ(lines[2].text, "a ");
}

TEST(HelpWrap, KeywordRowsStandOnTheirOwnLines) {
    const std::vector<HelpLine> lines = wrap640({"text", "BLANK", "more", "LINE", "end"});
    ASSERT_EQ(lines.size(), 5u);
    const char* expected[] = {"text ", "BLANK", "more ", "LINE", "end "};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].text, expected[i]);
        EXPECT_EQ(lines[i].y, 30 + 20 * static_cast<Int64>(i));
    }
}

TEST(HelpWrap, WarningFollowsABlankLineAfterTheText) {
    // A text of m = 3 lines: the blank row at 30 + 20 m and the warning
    // from 30 + 20 (m + 1), at x 30.
    std::string row;
    for (int i = 0; i < 20; ++i) row += (i ? " " : "") + xs(9);
    const std::vector<HelpLine> lines = wrap640(help::helpSource({row}, true));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].text, "BLANK");
    EXPECT_EQ(lines[3].y, 90);
    EXPECT_EQ(lines[4].text, std::string(help::kWarningSentence) + " ");
    EXPECT_EQ(lines[4].y, 110);
    EXPECT_EQ(lines[4].left, 30);
    EXPECT_EQ(help::helpSource({row}, false).size(), 1u);
}

// The longest texts with the warning need more than the twelve rows the
// original tables held; nothing is cut off.
TEST(HelpFit, LongestTextsKeepEveryWordAtTheDesignSize) {
    for (help::HelpKey key : {help::HelpKey{13, 2}, help::HelpKey{14, 2}, help::HelpKey{16, 1}}) {
        RecordingGraphics g(640, 480);
        g.setTextSize(12);
        const std::vector<std::string> source = help::helpSource(help::helpText(key, "", ""), true);
        const help::HelpPage page = help::fitHelp(g, source, 640, 446);
        EXPECT_EQ(page.textSize, 12);
        if (key == help::HelpKey{14, 2}) {
            EXPECT_GT(page.lines.size(), 12u);
        }
        std::string drawn, given;
        for (const HelpLine& l : page.lines)
            if (l.text != "BLANK") drawn += l.text + " ";
        for (const std::string& s : source)
            if (s != "BLANK") given += s + " ";
        EXPECT_EQ(wordsOf(drawn), wordsOf(given));
        EXPECT_EQ(g.textSize(), 12);
    }
}

TEST(HelpFit, SmallWindowsShrinkTheTextInsteadOfCuttingIt) {
    struct Case {
        Int64 width, height;
    };
    for (const Case c : {Case{640, 480}, Case{400, 300}, Case{200, 100}, Case{250, 140}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        RecordingGraphics g(c.width, c.height);
        g.setTextSize(12);
        const std::vector<std::string> source = help::helpSource(help::helpText({14, 2}, "", ""), true);
        const Int64 bottom = c.height - 34;
        const help::HelpPage page = help::fitHelp(g, source, c.width, bottom);
        EXPECT_LE(page.textSize, 12);
        EXPECT_GE(page.textSize, help::kSmallestTextSize);
        std::string drawn, given;
        g.setTextSize(page.textSize);
        for (const HelpLine& l : page.lines) {
            EXPECT_LE(l.y, bottom);
            EXPECT_GE(l.y, page.textSize);
            if (l.text == "BLANK") continue;
            drawn += l.text + " ";
            // Independent of the layout's own measuring: characters times half the size.
            std::string visible = l.text;
            while (!visible.empty() && visible.back() == ' ') visible.pop_back();
            EXPECT_LE(l.left + static_cast<Int64>(visible.size()) * page.textSize / 2, c.width - 30);
        }
        for (const std::string& s : source)
            if (s != "BLANK") given += s + " ";
        EXPECT_EQ(wordsOf(drawn), wordsOf(given));
    }
}

TEST(HelpFit, AnImpossibleWindowDrawsNothingOutsideIt) {
    RecordingGraphics g(40, 20);
    g.setTextSize(12);
    const std::vector<std::string> source = help::helpSource(help::helpText({14, 2}, "", ""), true);
    const help::HelpPage page = help::fitHelp(g, source, 40, 10);
    g.setTextSize(page.textSize);
    for (const HelpLine& l : page.lines) {
        EXPECT_LE(l.y, 10);
        EXPECT_LE(l.left + static_cast<Int64>(l.text.find_last_not_of(' ') + 1) * page.textSize / 2, 40);
    }
    EXPECT_EQ(g.textSize(), page.textSize);
}

}  // namespace
