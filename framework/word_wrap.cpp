/*
 * Flows text into positioned lines, measuring each word against the line it would join. wrapLines
 * keeps one GrowingLine, pending, for the open line's words. open pushes a new WrappedLine and
 * clears pending, and store copies pending's text into the last record, so store has to run before
 * open or the words are lost. wrapWords runs wrapLines on one source line with fixed rules.
 */
#include "framework/word_wrap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/growing_line.h"

namespace {

// Finite widths are truncated, so 99.7 counts as 99; a non-finite one becomes INT64_MAX / 4 under
// TooWide and 0 under Fits.
Int64 pixels(double w, Unmeasurable unmeasurable) {
    switch (unmeasurable) {
        case Unmeasurable::TooWide: return std::isfinite(w) ? toInt64(std::trunc(w)) : INT64_MAX / 4;
        case Unmeasurable::Fits: return std::isfinite(w) ? toInt64(std::trunc(w)) : 0;
        case Unmeasurable::Fails: break;
    }
    return toInt64(w);
}

bool isKeyword(const std::string& s, const WrapRules& rules) {
    return std::find(rules.keywords.begin(), rules.keywords.end(), s) != rules.keywords.end();
}

}  // namespace

std::vector<WrappedLine> wrapLines(Graphics& g, const std::vector<WrapSource>& source, const WrapRules& rules) {
    std::vector<WrappedLine> lines;
    GrowingLine pending(g);
    bool isOpen = false;
    auto open = [&](Int64 left, const WrapSource& src) {
        WrappedLine l;
        l.left = left;
        l.right = src.right;
        l.justify = src.justify;
        // With firstY 30 and pitch 20 the baselines run 30, 50, 70.
        l.y = lines.empty() ? rules.firstY : lines.back().y + rules.pitch;
        lines.push_back(l);
        pending.clear();
    };
    auto store = [&] { lines.back().text = pending.text(); };

    for (const WrapSource& src : source) {
        // isOpen is cleared so the next source line opens a new line instead of joining the
        // keyword.
        if (isKeyword(src.text, rules)) {
            if (isOpen) store();
            open(src.left, src);
            lines.back().text = src.text;
            isOpen = false;
            continue;
        }
        if (!isOpen) {
            open(src.left, src);
            isOpen = true;
        }
        std::size_t from = 0;
        if (rules.indentX && !src.text.empty() && src.text[0] == '\r') {
            store();
            open(*rules.indentX, src);
            from = 1;
        }
        for (const std::string& word : splitAtBlanks(src.text, from)) {
            if (word.empty() && rules.blanksOnlySeparate) continue;
            const WrappedLine& line = lines.back();
            const bool takenAnyway = rules.firstWordAlwaysFits && pending.text().empty();
            if (!takenAnyway && pixels(pending.widthWith(word), rules.unmeasurable) >= line.right - line.left) {
                store();
                open(src.left, src);
            }
            pending.append(word);
        }
    }
    if (isOpen) store();
    return lines;
}

std::vector<std::string> wrapWords(Graphics& g, const std::string& s, Int64 width) {
    const WrapRules rules{
        .unmeasurable = Unmeasurable::Fits, .blanksOnlySeparate = true, .firstWordAlwaysFits = true};
    std::vector<std::string> out;
    for (WrappedLine& l : wrapLines(g, {WrapSource{s, 0, width, 0}}, rules)) {
        // Only a text without a word leaves a line empty.
        if (l.text.empty()) continue;
        l.text.pop_back();  // the blank after the last word
        out.push_back(std::move(l.text));
    }
    return out;
}
