// Message lines: word wrapping and drawing.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calculators/table.h"
#include "framework/platform.h"
#include "framework/text.h"
#include "framework/text_fit.h"
#include "mainwindow/about_text.h"
#include "mainwindow/main_window.h"

namespace {

struct WrappedLine {
    std::string text;
    Int64 left = 0, right = 0, y = 0, justify = 0;
};

// Splits s at every single blank; runs of blanks give empty words, and a
// blank at either end an empty word there, so the blanks survive re-joining.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        std::size_t blank = s.find(' ', from);
        if (blank == std::string::npos) {
            out.push_back(s.substr(from));
            return out;
        }
        out.push_back(s.substr(from, blank - from));
        from = blank + 1;
    }
}

}  // namespace

void MainWindow::description(Int64 n) {
    gFirst(gWindow) = 1;
    gLast(gWindow) = n;
    for (Int64 i = gFirst(gWindow); i <= gLast(gWindow); ++i) {
        gLeft(i) = 20;
        gRight(i) = width() - 20;
        gJustify(i) = 0;
    }
    textFixer(32, 20, 40);
}

void MainWindow::textFixer(Int64 firstY, Int64 linePitch, Int64 indentX) {
    // Measured in the font the lines are drawn in on screen, so that what
    // fits here fits there.
    std::unique_ptr<Graphics> picture = platform().newPicture(1, 1);
    Graphics& measure = *picture;
    measure.setTextFont(gFont);
    measure.setTextSize(12);

    std::vector<WrappedLine> lines;
    std::string pending;
    bool isOpen = false;
    auto open = [&](Int64 left, Int64 right, Int64 justify) {
        WrappedLine l;
        l.left = left;
        l.right = right;
        l.justify = justify;
        l.y = lines.empty() ? firstY : lines.back().y + linePitch;
        lines.push_back(l);
        pending.clear();
    };
    auto store = [&] { lines.back().text = pending; };

    const Int64 first = gFirst(gWindow), last = gLast(gWindow);
    for (Int64 j = first; j <= last; ++j) {
        std::string s = gMsg(j);
        if (s == "BLANK") {
            // The empty-line keyword stands alone on its line: it ends the
            // open line, and the next source line starts a new one.
            if (isOpen) store();
            open(gLeft(j), gRight(j), gJustify(j));
            lines.back().text = s;
            isOpen = false;
            continue;
        }
        if (!isOpen) {
            open(gLeft(j), gRight(j), gJustify(j));
            isOpen = true;
        }
        if (!s.empty() && s[0] == '\r') {
            store();
            open(indentX, gRight(j), gJustify(j));
            s.erase(0, 1);
        }
        for (const std::string& word : words(s)) {
            const WrappedLine& line = lines.back();
            Int64 w = toInt64(measure.stringWidth(pending + word));
            if (w < line.right - line.left) {
                pending += word + " ";
            } else {
                store();
                open(gLeft(j), gRight(j), gJustify(j));
                pending = word + " ";
            }
        }
        if (j == last) store();
    }

    const Int64 n = static_cast<Int64>(lines.size());
    auto put = [&](auto& msg, auto& left, auto& right, auto& y, auto& justify, Int64 firstIndex, Int64 count) {
        for (Int64 k = 1; k <= count; ++k) {
            const WrappedLine& l = lines[static_cast<std::size_t>(k - 1)];
            Int64 i = firstIndex + k - 1;
            msg(i) = l.text;
            left(i) = l.left;
            right(i) = l.right;
            y(i) = l.y;
            justify(i) = l.justify;
        }
    };

    // Each target has room for a fixed number of lines; lines beyond it are
    // dropped rather than written past the arrays.
    if (gProgram != calc::About) {
        const Int64 room = std::max<Int64>(0, gMsg.upper() - first + 1);
        const Int64 count = std::min(n, room);
        put(gMsg, gLeft, gRight, gY, gJustify, first, count);
        gLast(gWindow) = first + count - 1;
    } else if (gWindow == 1) {
        const Int64 count = std::min(n, gAboutMsg.upper());
        gAboutFirst = 1;
        put(gAboutMsg, gAboutLeft, gAboutRight, gAboutY, gAboutJustify, 1, count);
        gAboutLast = count;
        const Int64 a = about::kAddressLine;
        const double lineWidth = measure.stringWidth(gAboutMsg(a));
        gURLleft = toInt64(Round((static_cast<double>(gAboutLeft(a) + gAboutRight(a)) - lineWidth) / 2.0));
        gURLright = toInt64(measure.stringWidth(about::kDownloadAddress) + static_cast<double>(gURLleft));
        gURLbottom = gAboutY(a);
    } else if (gWindow == 2) {
        const Int64 count = std::min(n, gDurMsg.upper());
        gDurFirst = 1;
        put(gDurMsg, gDurLeft, gDurRight, gDurY, gDurJustify, 1, count);
        gDurLast = count;
    }
}

void MainWindow::textPrinter(Graphics& g, const std::string& s, Int64 left, Int64 right, Int64 y, Int64 justify) {
    if (s == "BLANK") return;
    if (justify < 0 || justify > 2) return;
    // A line that would leave the window or the page (the narrower of the
    // two) is drawn smaller, down to size 9, at the same anchor, so that it
    // can be read whole.
    const Int64 edge = width() > 0 ? std::min(width(), g.width()) : g.width();
    const FittedText f = fitText(g, s, left, right, justify, 0, edge);
    const Int64 size = g.textSize();
    if (f.size != size) g.setTextSize(f.size);
    g.drawString(s, f.x, y);
    if (f.size != size) g.setTextSize(size);
}

void MainWindow::columnPrinter(Graphics& g, const std::string& s, Int64 left, Int64 right, Int64 y, Int64 justify,
                               Int64 lo, Int64 hi, Int64 smallest) {
    const Int64 size = g.textSize();
    g.setTextSize(fitText(g, s, left, right, justify, lo, hi, smallest).size);
    textPrinter(g, s, left, right, y, justify);
    g.setTextSize(size);
}
