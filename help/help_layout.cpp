#include "help/help_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "framework/text.h"
#include "framework/text_fit.h"
#include "framework/word_wrap.h"
#include "help/help_texts.h"

namespace help {

std::vector<std::string> helpSource(const std::vector<std::string>& text, bool rejected) {
    std::vector<std::string> rows = text;
    if (rejected) {
        rows.push_back("BLANK");
        rows.push_back(kWarningSentence);
    }
    return rows;
}

namespace {

Int64 truncated(double w) {
    // A surface that cannot measure counts the text as too wide for any line,
    // as the wrap does, instead of failing.
    return std::isfinite(w) ? toInt64(std::trunc(w)) : INT64_MAX / 4;
}

// Help measures lines to place them, and draws only the lines it keeps.
Int64 widthOf(Graphics& g, const std::string& s) { return truncated(g.measureOnly(s)); }

// The rows that stand on lines of their own.
constexpr std::string_view kKeywords[] = {"LINE", "BLANK"};

bool isKeyword(const std::string& s) {
    return std::find(std::begin(kKeywords), std::end(kKeywords), s) != std::end(kKeywords);
}

}  // namespace

std::vector<HelpLine> wrapHelp(Graphics& g, const std::vector<std::string>& source, Int64 left, Int64 right,
                               Int64 firstY, Int64 pitch, Int64 indentX) {
    std::vector<WrapSource> rows;
    rows.reserve(source.size());
    for (const std::string& row : source) rows.push_back(WrapSource{row, left, right, 0});
    return wrapLines(g, rows,
                     WrapRules{.firstY = firstY,
                               .pitch = pitch,
                               .indentX = indentX,
                               .keywords = kKeywords,
                               .unmeasurable = Unmeasurable::TooWide});
}

namespace {

// Every line ends by `bottom` and its visible text stays left of `right`.
bool fits(Graphics& g, const std::vector<HelpLine>& lines, Int64 right, Int64 bottom) {
    for (const HelpLine& l : lines) {
        if (l.y > bottom) return false;
        if (isKeyword(l.text)) continue;
        if (l.left + widthOf(g, withoutTrailingBlanks(l.text)) > right) return false;
    }
    return true;
}

// A lower bound on the wrapped lines: every keyword row, and the rest of the
// text as if it filled each line to the last pixel.
Int64 fewestLines(Graphics& g, const std::vector<std::string>& source, Int64 lineWidth) {
    Int64 keywords = 0;
    std::string text;
    for (const std::string& row : source) {
        if (isKeyword(row)) {
            ++keywords;
        } else {
            text += (row.empty() || row[0] != '\r') ? row : row.substr(1);
            text += ' ';
        }
    }
    if (lineWidth <= 0) return keywords + 1;
    const Int64 width = widthOf(g, text);
    return keywords + std::max<Int64>(1, (width + lineWidth - 1) / lineWidth);
}

}  // namespace

HelpPage fitHelp(Graphics& g, const std::vector<std::string>& source, Int64 width, Int64 bottom) {
    const Int64 given = g.textSize();
    const Int64 right = width - kMargin;
    HelpPage page;
    for (Int64 size = kTextSize; size >= kSmallestTextSize; --size) {
        // Pitch and first baseline shrink with the text; the margins stay.
        const Int64 pitch = std::max<Int64>(1, toInt64(Round(static_cast<double>(kLinePitch * size) / kTextSize)));
        const Int64 firstY = std::max<Int64>(size, toInt64(Round(static_cast<double>(kFirstY * size) / kTextSize)));
        g.setTextSize(size);
        // Measuring is the costly part of wrapping: a size whose text cannot
        // fit even packed without gaps is passed over unwrapped.
        if (size > kSmallestTextSize && firstY + (fewestLines(g, source, right - kMargin) - 1) * pitch > bottom)
            continue;
        page.lines = wrapHelp(g, source, kMargin, right, firstY, pitch, kIndentX);
        page.textSize = size;
        if (fits(g, page.lines, right, bottom)) {
            g.setTextSize(given);
            return page;
        }
    }
    // Still too much for this window: keep what lies wholly inside it.
    std::vector<HelpLine> inside;
    for (const HelpLine& l : page.lines)
        if (l.y <= bottom && (isKeyword(l.text) || l.left + widthOf(g, withoutTrailingBlanks(l.text)) <= width))
            inside.push_back(l);
    page.lines = inside;
    g.setTextSize(given);
    return page;
}

}  // namespace help
