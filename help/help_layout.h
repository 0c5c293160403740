#pragma once
// Laying out the Help screen: the help text and, while an input is rejected,
// the warning lines, wrapped to the window's width and placed line by line.
#include <string>
#include <vector>

#include "framework/checked.h"
#include "framework/graphics.h"
#include "framework/word_wrap.h"

namespace help {

// One wrapped line: its text, left and right x, baseline and justification
// (always 0 here: every Help line is left-aligned).
using HelpLine = WrappedLine;

// Where the lines go at the Help screen's own text size.
inline constexpr Int64 kTextSize = 12;
inline constexpr Int64 kFirstY = 30;
inline constexpr Int64 kLinePitch = 20;
inline constexpr Int64 kIndentX = 50;
inline constexpr Int64 kMargin = 30;  // left x, and distance of the right x from the window's width
// The smallest text size tried before giving up on fitting the whole text.
inline constexpr Int64 kSmallestTextSize = 1;

// The source rows: the help text's lines and, when `rejected`, "BLANK" and
// the warning sentence after them.
std::vector<std::string> helpSource(const std::vector<std::string>& text, bool rejected);

// Wraps the source rows, measured on g in its current font and size. Every
// row has left x `left` and right x `right`; a row opening a paragraph
// (first character Chr(13)) starts a new line at `indentX`; the rows of a
// paragraph flow together. "LINE" and "BLANK" rows stand on lines of their
// own. Baselines start at `firstY` and go down by `pitch`. A word wider than
// a whole line is never split: it stands alone and runs past the right x.
// As many lines as the text needs: the line table is never cut short.
std::vector<HelpLine> wrapHelp(Graphics& g, const std::vector<std::string>& source, Int64 left, Int64 right,
                               Int64 firstY, Int64 pitch, Int64 indentX);

// The wrapped page and the text size it was wrapped at.
struct HelpPage {
    std::vector<HelpLine> lines;
    Int64 textSize = kTextSize;
};

// Wraps the source rows for a window `width` pixels wide whose text must end
// above `bottom` (a baseline may lie at `bottom`, no lower). At the usual
// size 12 with baselines 30, 50, 70, ... when that fits; otherwise at the
// largest smaller size whose lines fit, with the first baseline and the pitch
// shrunk in proportion. If even the smallest size does not fit (a window far
// smaller than the program allows), the lines that would cross the bottom
// or the window's right edge are left out rather than drawn outside it.
// Leaves g at the text size it was given.
HelpPage fitHelp(Graphics& g, const std::vector<std::string>& source, Int64 width, Int64 bottom);

}  // namespace help
