#include "framework/text_fit.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "framework/growing_line.h"
#include "framework/text.h"

namespace {

Int64 truncated(double w) { return std::isfinite(w) ? toInt64(std::trunc(w)) : 0; }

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
    // s is drawn at the size it fits at, most often the size given: measured
    // there as the string to draw (shaped once for the measure and the
    // draw), only measured at the sizes tried below. Its closing blanks show
    // nothing, so the rest of it decides the fit: that width comes from the
    // width of s rather than from shaping the line a second time.
    auto at = [&](Int64 size) {
        const double sWidth = size == start ? g.stringWidth(s) : g.measureOnly(s);
        const Int64 x = justify == 1 || justify == 2 ? placed(left, right, justify, truncated(sWidth)) : left;
        const Int64 shownWidth = shown.empty() ? 0 : truncated(widthBeforeClosingBlanks(g, s, sWidth));
        return std::pair{FittedText{x, size}, shownWidth};
    };
    auto fits = [&](Int64 x, Int64 shownWidth) { return x >= lo && x + shownWidth <= hi; };

    auto [f, shownWidth] = at(start);
    if (shown.empty() || fits(f.x, shownWidth)) return f;
    for (Int64 size = start - 1; size >= smallest; --size) {
        g.setTextSize(size);
        std::tie(f, shownWidth) = at(size);
        if (fits(f.x, shownWidth)) break;
    }
    if (!fits(f.x, shownWidth)) {
        // Still too wide: keep the start on the surface and let the end go.
        f.fits = false;
        if (f.x + shownWidth > hi) f.x = hi - shownWidth;
        if (f.x < lo) f.x = lo;
    }
    g.setTextSize(start);
    return f;
}
