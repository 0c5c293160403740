#include "framework/text_fit.h"

#include <algorithm>
#include <cmath>

#include "framework/text.h"

namespace {

Int64 truncatedWidth(Graphics& g, const std::string& s) {
    const double w = g.stringWidth(s);
    return std::isfinite(w) ? toInt64(std::trunc(w)) : 0;
}

Int64 placed(Int64 left, Int64 right, Int64 justify, Int64 w) {
    switch (justify) {
        case 1: return toInt64(Round(static_cast<double>(left + right - w) / 2.0));
        case 2: return right - w;
        default: return left;
    }
}

}  // namespace

std::string withoutTrailingBlanks(const std::string& s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

FittedText fitText(Graphics& g, const std::string& s, Int64 left, Int64 right, Int64 justify, Int64 lo, Int64 hi,
                   Int64 smallest) {
    const Int64 start = g.textSize();
    const std::string shown = withoutTrailingBlanks(s);
    FittedText f{placed(left, right, justify, truncatedWidth(g, s)), start};
    auto fits = [&](Int64 x) { return x >= lo && x + truncatedWidth(g, shown) <= hi; };
    if (shown.empty() || fits(f.x)) return f;
    for (Int64 size = start - 1; size >= smallest; --size) {
        g.setTextSize(size);
        f = FittedText{placed(left, right, justify, truncatedWidth(g, s)), size};
        if (fits(f.x)) break;
    }
    if (!fits(f.x)) {
        // Still too wide: keep the start on the surface and let the end go.
        f.fits = false;
        const Int64 w = truncatedWidth(g, shown);
        if (f.x + w > hi) f.x = hi - w;
        if (f.x < lo) f.x = lo;
    }
    g.setTextSize(start);
    return f;
}

std::vector<std::string> wrapWords(Graphics& g, const std::string& s, Int64 width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t from = 0;
    while (from <= s.size()) {
        const std::size_t blank = std::min(s.find(' ', from), s.size());
        const std::string word = s.substr(from, blank - from);
        from = blank + 1;
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (line.empty() || truncatedWidth(g, longer) < width) {
            line = longer;
        } else {
            lines.push_back(line);
            line = word;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
