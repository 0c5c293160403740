// Word by word, with the fonts Qt really draws with, a growing line measures
// exactly what QFontMetricsF measures for the whole line: for every candidate
// line of every fixed text the program wraps, and for strings built to trip
// kerning and ligatures at word boundaries, in the fonts, sizes and styles
// the program wraps and draws in, on a picture (where message lines are
// wrapped) and on a window-like surface that keeps layouts (where Help is).
// Equal widths give equal line breaks. Likewise a line's width without its
// closing blanks, worked out from its whole width, decides its fit exactly.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "calculators/table.h"
#include "framework/growing_line.h"
#include "framework/qt/qt_graphics.h"
#include "help/help_texts.h"
#include "mainwindow/duration_note.h"
#include "tests/support/gui_harness.h"

namespace {

struct Style {
    std::string family;
    Int64 size;
    bool bold;
};

QFont fontOf(const Style& st) {
    QFont f(QtGraphics::familyFor(st.family));
    f.setPixelSize(static_cast<int>(st.size));
    f.setBold(st.bold);
    return f;
}

// Every fixed text the program wraps or may wrap, one string per text.
std::vector<std::string> programTexts(MainWindow& opened) {
    std::vector<std::string> texts;
    auto join = [](const std::vector<std::string>& lines) {
        std::string all;
        for (std::string l : lines) {
            if (!l.empty() && l[0] == '\r') l.erase(0, 1);
            all += l + " ";
        }
        return all;
    };
    for (const calc::Row& r : calc::table()) {
        if (r.help)
            for (const calc::HelpText& h : r.help()) texts.push_back(join(h.lines));
        if (r.description) texts.push_back(join(r.description(10)));
    }
    texts.push_back(help::kWarningSentence);
    texts.push_back(join(std::vector<std::string>(std::begin(duration::kNote), std::end(duration::kNote))));
    // The About text's source lines, as the opening stored them.
    std::vector<std::string> about;
    for (Int64 i = 1; i <= 12; ++i) about.push_back(opened.gMsg(i));
    texts.push_back(join(about));
    return texts;
}

const std::vector<std::string> kTricky = {
    "AV AVA To. Ta, Te; Wa! Yo? LT L' P. r. f. y, V. W. A T A Y Y. \"A\" 'T' (A) [V] {W}",
    "fi fl ffi ffl office affluent final flow -fi- fi. .fi 'fi' \"fl\"",
    "1/2 $1,234,567.89 -0.00% 7.25% 9,999,999,999.00 (416,666,666,999.81)",
    "a  b   c    d  trailing  ",
    " leading blank",
    "x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x",
    "https://www.example.com/quorvel/ AT&T e.g. i.e. U.S. A.V. T.Y.",
    "caf\xC3\xA9 d\xC3\xA9j\xC3\xA0 na\xC3\xAFve \xC3\x85ngstr\xC3\xB6m \xE2\x80\x94 dash",
};

// Grows one line over the words of text, starting afresh past `limit`
// pixels, and checks every candidate against the whole line as Qt measures
// it on the same device.
void expectWholeLine(Graphics& g, const QFontMetricsF& whole, const std::string& text, double limit,
                     const std::string& what) {
    GrowingLine line(g);
    for (const std::string& word : splitAtBlanks(text)) {
        const std::string candidate = line.text() + word;
        const double expected = whole.horizontalAdvance(QString::fromStdString(candidate));
        ASSERT_EQ(line.widthWith(word), expected) << what << ": '" << candidate << "'";
        if (expected >= limit) line.clear();
        line.append(word);
    }
}

void setStyle(Graphics& g, const Style& st) {
    g.setTextFont(st.family);
    g.setTextSize(st.size);
    g.setBold(st.bold);
}

// A surface like the window's, keeping layouts, in style st, and Qt's own
// metrics for it.
struct WindowLike {
    explicit WindowLike(const Style& st) : metrics(fontOf(st), &image) { setStyle(g, st); }
    QImage image{640, 480, QImage::Format_ARGB32_Premultiplied};
    QPainter painter{&image};
    TextLayoutCache layouts;
    QtGraphics g{painter, 640, 480, &layouts};
    QFontMetricsF metrics;
};

TEST(GrowingLineGui, EveryCandidateLineMeasuresAsTheWholeLine) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    std::vector<std::string> texts = programTexts(w);
    texts.insert(texts.end(), kTricky.begin(), kTricky.end());
    const std::vector<Style> styles = {{w.gFont, 12, false}, {w.gFont, 9, false}, {"Times", 36, false},
                                       {"System", 12, false}, {"System", 12, true}};

    for (const Style& st : styles) {
        const std::string name = st.family + " " + std::to_string(st.size) + (st.bold ? " bold" : "");
        // Where message lines are wrapped: a picture of its own.
        QtPicture picture(1, 1);
        setStyle(picture, st);
        const QFontMetricsF onPicture(fontOf(st), &picture.image());
        // Where Help is wrapped: the surface it draws on, keeping layouts.
        WindowLike window(st);
        for (const std::string& text : texts)
            for (double limit : {100.0, 560.0}) {
                expectWholeLine(picture, onPicture, text, limit, name + ", picture");
                expectWholeLine(window.g, window.metrics, text, limit, name + ", window");
            }
    }
}

TEST(GrowingLineGui, ALinesClosingBlanksComeOffItsWidthExactly) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    std::vector<std::string> lines;
    for (const std::string& text : programTexts(w)) {
        // Lines ending at every word, as wrapping leaves them, with one and
        // with two closing blanks.
        std::string line;
        for (const std::string& word : splitAtBlanks(text)) {
            line += word + " ";
            lines.push_back(line);
            lines.push_back(line + " ");
        }
    }
    for (const std::string& t : kTricky) lines.push_back(t + " ");
    for (const Style& st : {Style{w.gFont, 12, false}, Style{"Times", 36, false}, Style{"System", 9, true}}) {
        WindowLike window(st);
        for (const std::string& s : lines) {
            const std::size_t end = s.find_last_not_of(' ');
            const QString shown = QString::fromStdString(end == std::string::npos ? "" : s.substr(0, end + 1));
            const double whole = window.g.stringWidth(s);
            ASSERT_EQ(widthBeforeClosingBlanks(window.g, s, whole), window.metrics.horizontalAdvance(shown))
                << st.family << " " << st.size << ": '" << s << "'";
        }
    }
}

}  // namespace
