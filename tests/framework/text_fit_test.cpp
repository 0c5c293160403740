// Wrapping a line at its blanks, measured on the recording surface (at size
// 12 each character is 6 pixels wide).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/testing/recording.h"
#include "framework/text_fit.h"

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

}  // namespace
