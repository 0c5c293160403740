// Word wrapping, measured on the recording surface (at size 12 each character
// is 6 pixels wide). Its users' own rules are tested with them: the message
// lines in tests/screens/text_layout_test.cpp, the Help screen in
// tests/help/help_layout_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/testing/recording.h"
#include "framework/word_wrap.h"

namespace {

TEST(WrapWords, FillsEachLineWhileItStaysNarrowerThanTheWidth) {
    struct Case {
        const char* s;
        Int64 width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three", 100, {"one two three"}},  // 78 pixels
        // "one two" is 42 pixels: on one line only when narrower than 42.
        {"one two three", 43, {"one two", "three"}},
        {"one two three", 42, {"one", "two", "three"}},
        // A word wider than a line stands alone; runs of blanks count once.
        {"a  enormousword b", 30, {"a", "enormousword", "b"}},
        {"", 30, {}},
    };
    RecordingGraphics g;
    for (const Case& c : cases) EXPECT_EQ(wrapWords(g, c.s, c.width), c.lines) << c.s << " in " << c.width;
    EXPECT_EQ(g.textSize(), 12);
}

// A surface that cannot measure: each user's rule says what that width is.
TEST(WrapLines, AWidthThatCannotBeMeasuredCountsAsTheRulesSay) {
    RecordingGraphics g;
    g.measure = [](const std::string&, Int64, bool, const std::string&) { return std::nan(""); };
    const std::vector<WrapSource> source = {{"one two", 0, 600, 0}};
    auto texts = [&](Unmeasurable u) {
        std::vector<std::string> out;
        for (const WrappedLine& l : wrapLines(g, source, WrapRules{.unmeasurable = u})) out.push_back(l.text);
        return out;
    };
    EXPECT_THROW(texts(Unmeasurable::Fails), std::range_error);
    // Wider than any line: the first line is left empty, then one word a line.
    EXPECT_EQ(texts(Unmeasurable::TooWide), (std::vector<std::string>{"", "one ", "two "}));
    EXPECT_EQ(texts(Unmeasurable::Fits), (std::vector<std::string>{"one two "}));
    EXPECT_EQ(wrapWords(g, "one two", 600), (std::vector<std::string>{"one two"}));
}

}  // namespace
