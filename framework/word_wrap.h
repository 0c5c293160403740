#pragma once
// Word wrapping: source lines flowed into lines that fit between their left
// and right x, measured word by word (growing_line.h) on a surface in its
// current font and size. Its users keep rules of their own where they
// differ, given as a WrapRules value.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/checked.h"
#include "framework/graphics.h"

// A source line: its text, and the left x, right x and justification code
// of every line that opens while it is read.
struct WrapSource {
    std::string text;
    Int64 left = 0;
    Int64 right = 0;
    Int64 justify = 0;
};

// A wrapped line: the words placed on it, each followed by one blank (or a
// keyword, alone), its left x, right x, baseline and justification code.
struct WrappedLine {
    std::string text;
    Int64 left = 0;
    Int64 right = 0;
    Int64 y = 0;
    Int64 justify = 0;
};

// What a width that cannot be measured (not finite) counts as.
enum class Unmeasurable {
    Fails,    // a range error is thrown
    TooWide,  // wider than any line: the word goes to a new line
    Fits,     // no width: the word stays on the line
};

struct WrapRules {
    // Baseline of the first line, and the distance between baselines.
    Int64 firstY = 0;
    Int64 pitch = 0;
    // With a value: a source line whose first character is a carriage return
    // (the paragraph mark, never drawn) ends the open line and opens one at
    // this left x. Without: the carriage return is an ordinary character.
    std::optional<Int64> indentX = std::nullopt;
    // Source lines that, whole, stand alone on a line of their own as they
    // are; the next source line opens a new line.
    std::span<const std::string_view> keywords = {};
    Unmeasurable unmeasurable = Unmeasurable::Fails;
    // Blanks only separate words: runs of them count as one, and blanks at
    // either end of a source line add nothing. Otherwise every single blank
    // ends a word, so a run of blanks gives empty words that keep its width.
    bool blanksOnlySeparate = false;
    // A line that holds no word yet takes the next word whatever its width.
    // Otherwise a word too wide to be the first on its line leaves that line
    // empty and goes to the next one.
    bool firstWordAlwaysFits = false;
};

// Flows the source lines into wrapped lines. The first source line opens a
// line; after that a line opens only at a paragraph mark, a keyword, or a
// word that does not fit: one whose addition makes the line's measured
// width, truncated toward zero, reach right x minus left x (the limits the
// line opened with). Source lines without a paragraph mark go on the open
// line, joined by the blank that ends its last word. A word wider than a
// whole line is never split: it stands alone and runs past the right x.
std::vector<WrappedLine> wrapLines(Graphics& g, const std::vector<WrapSource>& source, const WrapRules& rules);

// s cut at its blanks into lines whose measured width (truncated, in g's
// current font and size) is less than width, each without its closing
// blanks. A word wider than a whole line stands alone on its line.
std::vector<std::string> wrapWords(Graphics& g, const std::string& s, Int64 width);
