// Message lines: word wrapping and drawing.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/table.h"
#include "framework/platform.h"
#include "framework/text.h"
#include "framework/text_fit.h"
#include "framework/word_wrap.h"
#include "mainwindow/about_text.h"
#include "mainwindow/duration_note.h"
#include "mainwindow/main_window.h"
#include "screens/columns.h"
#include "screens/text_layout.h"

namespace {

// A surface that measures as the lines are drawn on screen, so that what
// fits here fits there.
std::unique_ptr<Graphics> measuringSurface(const std::string& font) {
    std::unique_ptr<Graphics> picture = platform().newPicture(1, 1);
    picture->setTextFont(font);
    picture->setTextSize(12);
    return picture;
}

// The message lines' rules: "BLANK" stands alone on its line, a run of
// blanks keeps its width, a word too wide to start a line leaves that line
// empty, and a width that cannot be measured is an error.
constexpr std::string_view kMessageKeywords[] = {"BLANK"};

std::vector<WrappedLine> wrapMessage(Graphics& measure, const std::vector<WrapSource>& source, Int64 firstY,
                                     Int64 linePitch, Int64 indentX) {
    return wrapLines(measure, source,
                     WrapRules{.firstY = firstY, .pitch = linePitch, .indentX = indentX, .keywords = kMessageKeywords});
}

// Writes wrapped lines 1..count into the five arrays from index firstIndex on.
template <class Texts, class Numbers>
void putLines(const std::vector<WrappedLine>& lines, Int64 count, Int64 firstIndex, Texts& msg, Numbers& left,
              Numbers& right, Numbers& y, Numbers& justify) {
    for (Int64 k = 1; k <= count; ++k) {
        const WrappedLine& l = lines[static_cast<std::size_t>(k - 1)];
        const Int64 i = firstIndex + k - 1;
        msg(i) = l.text;
        left(i) = l.left;
        right(i) = l.right;
        y(i) = l.y;
        justify(i) = l.justify;
    }
}

}  // namespace

namespace screens {

// Wraps the duration note into the gDur lines as the opening left it to be
// wrapped, once; textFixer calls it when it lays out a results screen that
// shows the note.
static void wrapDurationNote(MainWindow& w);

void description(MainWindow& w, Int64 n) {
    w.gFirst(w.gWindow) = 1;
    w.gLast(w.gWindow) = n;
    for (Int64 i = w.gFirst(w.gWindow); i <= w.gLast(w.gWindow); ++i) {
        w.gLeft(i) = 20;
        w.gRight(i) = w.width() - 20;
        w.gJustify(i) = 0;
    }
    textFixer(w, 32, 20, 40);
}

void textFixer(MainWindow& w, Int64 firstY, Int64 linePitch, Int64 indentX) {
    // A results screen that shows the duration note is being laid out.
    if (w.gWindow >= 2 && calc::row(w.gProgram).durationNote) wrapDurationNote(w);

    const std::unique_ptr<Graphics> measure = measuringSurface(w.gFont);
    const Int64 first = w.gFirst(w.gWindow), last = w.gLast(w.gWindow);
    std::vector<WrapSource> source;
    for (Int64 j = first; j <= last; ++j)
        source.push_back(WrapSource{w.gMsg(j), w.gLeft(j), w.gRight(j), w.gJustify(j)});
    const std::vector<WrappedLine> lines = wrapMessage(*measure, source, firstY, linePitch, indentX);
    const Int64 n = static_cast<Int64>(lines.size());

    // Each target has room for a fixed number of lines; lines beyond it are
    // dropped rather than written past the arrays.
    if (w.gProgram != calc::About) {
        const Int64 room = std::max<Int64>(0, w.gMsg.upper() - first + 1);
        const Int64 count = std::min(n, room);
        putLines(lines, count, first, w.gMsg, w.gLeft, w.gRight, w.gY, w.gJustify);
        w.gLast(w.gWindow) = first + count - 1;
    } else if (w.gWindow == 1) {
        const Int64 count = std::min(n, w.gAboutMsg.upper());
        w.gAboutFirst = 1;
        putLines(lines, count, 1, w.gAboutMsg, w.gAboutLeft, w.gAboutRight, w.gAboutY, w.gAboutJustify);
        w.gAboutLast = count;
        const Int64 a = about::kAddressLine;
        const double lineWidth = measure->stringWidth(w.gAboutMsg(a));
        w.gURLleft = toInt64(Round((static_cast<double>(w.gAboutLeft(a) + w.gAboutRight(a)) - lineWidth) / 2.0));
        w.gURLright = toInt64(measure->stringWidth(about::kDownloadAddress) + static_cast<double>(w.gURLleft));
        w.gURLbottom = w.gAboutY(a);
    } else if (w.gWindow == 2) {
        const Int64 count = std::min(n, w.gDurMsg.upper());
        w.gDurFirst = 1;
        putLines(lines, count, 1, w.gDurMsg, w.gDurLeft, w.gDurRight, w.gDurY, w.gDurJustify);
        w.gDurLast = count;
        w.durationNoteRight = 0;
    }
}

static void wrapDurationNote(MainWindow& w) {
    if (w.durationNoteRight == 0) return;
    // As the window's opening would have wrapped it: its five source lines
    // between x 20 and the right x of then, left-aligned, one paragraph.
    std::vector<WrapSource> source;
    for (const char* text : duration::kNote) source.push_back(WrapSource{text, 20, w.durationNoteRight, 0});
    const std::unique_ptr<Graphics> measure = measuringSurface(w.gFont);
    const std::vector<WrappedLine> lines = wrapMessage(*measure, source, 100, 15, 20);
    const Int64 count = std::min(static_cast<Int64>(lines.size()), w.gDurMsg.upper());
    w.gDurFirst = 1;
    putLines(lines, count, 1, w.gDurMsg, w.gDurLeft, w.gDurRight, w.gDurY, w.gDurJustify);
    w.gDurLast = count;
    w.durationNoteRight = 0;
}

Int64 visibleRight(const MainWindow& w, const Graphics& g) {
    return w.width() > 0 ? std::min(w.width(), g.width()) : g.width();
}

void textPrinter(const MainWindow& w, Graphics& g, const std::string& s, Int64 left, Int64 right, Int64 y,
                 Int64 justify) {
    if (s == "BLANK") return;
    if (justify < 0 || justify > 2) return;
    // A line that would leave the window or the page (the narrower of the
    // two) is drawn smaller, down to size 9, at the same anchor, so that it
    // can be read whole.
    const FittedText f = fitText(g, s, left, right, justify, 0, visibleRight(w, g));
    const Int64 size = g.textSize();
    if (f.size != size) g.setTextSize(f.size);
    g.drawString(s, f.x, y);
    if (f.size != size) g.setTextSize(size);
}

void columnPrinter(const MainWindow& w, Graphics& g, const std::string& s, Int64 left, Int64 right, Int64 y,
                   Int64 justify, Int64 lo, Int64 hi, Int64 smallest) {
    const Int64 size = g.textSize();
    g.setTextSize(fitText(g, s, left, right, justify, lo, hi, smallest).size);
    textPrinter(w, g, s, left, right, y, justify);
    g.setTextSize(size);
}

namespace {

// The smallest size of a label beside its value, and the pitch of its lines
// when even that is too long.
constexpr Int64 kSmallestLabel = 9;
constexpr Int64 kWrappedPitch = 12;

}  // namespace

void labelAndValue(const MainWindow& w, Graphics& g, const std::string& label, Int64 x, const std::string& value,
                   Int64 right, Int64 y) {
    const Int64 width = w.width();
    if (value.empty()) {
        textPrinter(w, g, label, x, width, y, 0);
        return;
    }
    // The label's room: up to the value, less the gap kept between columns.
    const Int64 room = right - toInt64(std::trunc(g.stringWidth(value))) - kColumnGap;
    const Int64 size = g.textSize();
    const FittedText f = fitText(g, label, x, room, 0, x, room, kSmallestLabel);
    if (f.fits) {
        g.setTextSize(f.size);
        textPrinter(w, g, label, x, width, y, 0);
    } else {
        g.setTextSize(kSmallestLabel);
        Int64 lineY = y;
        for (const std::string& line : wrapWords(g, label, room - x)) {
            textPrinter(w, g, line, x, width, lineY, 0);
            lineY += kWrappedPitch;
        }
    }
    g.setTextSize(size);
    textPrinter(w, g, value, 30, right, y, 2);
}

}  // namespace screens
