#pragma once
// The window's current screen painted through the real Qt surface, with
// every text noted where it is drawn and with the extent Qt measures for it
// (advance width, the font's ascent and descent), and every box's frame:
// how GUI tests check what the recording surface's half-size characters
// cannot, that texts keep off one another, off the boxes and off the edges.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "framework/qt/qt_graphics.h"
#include "mainwindow/main_window.h"

namespace measured {

struct Text {
    std::string s;
    Int64 x = 0, y = 0, size = 0;
    double width = 0;             // advance of the text without its closing blanks
    double ascent = 0, descent = 0;

    double left() const { return static_cast<double>(x); }
    double right() const { return static_cast<double>(x) + width; }
    double top() const { return static_cast<double>(y) - ascent; }
    double bottom() const { return static_cast<double>(y) + descent; }
};

// A frame drawn with drawRect: an input box.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Two texts share ink when their extents share a whole pixel each way
// (positions are whole pixels, a font's ascent and descent are not).
inline bool overlap(const Text& a, const Text& b) {
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) >= 1.0 &&
           std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) >= 1.0;
}

// Paints through the real Qt surface and notes every text.
class MeasuringGraphics : public Graphics {
public:
    explicit MeasuringGraphics(QtGraphics& qt) : qt_(qt) {}

    std::vector<Text> texts;
    std::vector<Box> boxes;
    const Text* find(const std::string& s) const {
        for (const Text& t : texts)
            if (t.s == s) return &t;
        return nullptr;
    }

    void setForeColor(Color c) override { qt_.setForeColor(c); }
    Color foreColor() const override { return qt_.foreColor(); }
    void setPenWidth(Int64 w) override { qt_.setPenWidth(w); }
    void setTextFont(const std::string& f) override { qt_.setTextFont(f); }
    std::string textFont() const override { return qt_.textFont(); }
    void setTextSize(Int64 s) override { qt_.setTextSize(s); }
    Int64 textSize() const override { return qt_.textSize(); }
    void setBold(bool b) override { qt_.setBold(b); }
    void setUnderline(bool u) override { qt_.setUnderline(u); }
    double stringWidth(const std::string& s) override { return qt_.stringWidth(s); }
    double measureOnly(const std::string& s) override { return qt_.measureOnly(s); }
    void drawString(const std::string& s, Int64 x, Int64 y) override {
        const QFontMetricsF m(qt_.font());
        const std::size_t end = s.find_last_not_of(' ');
        const std::string shown = end == std::string::npos ? std::string() : s.substr(0, end + 1);
        texts.push_back(Text{s, x, y, qt_.textSize(), qt_.stringWidth(shown), m.ascent(), m.descent()});
        qt_.drawString(s, x, y);
    }
    void drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) override { qt_.drawLine(x1, y1, x2, y2); }
    void drawRect(Int64 x, Int64 y, Int64 w, Int64 h) override {
        boxes.push_back(Box{static_cast<double>(x), static_cast<double>(y), static_cast<double>(x + w),
                            static_cast<double>(y + h)});
        qt_.drawRect(x, y, w, h);
    }
    void fillRect(Int64 x, Int64 y, Int64 w, Int64 h) override { qt_.fillRect(x, y, w, h); }
    void fillOval(Int64 x, Int64 y, Int64 w, Int64 h) override { qt_.fillOval(x, y, w, h); }
    Int64 width() const override { return qt_.width(); }
    Int64 height() const override { return qt_.height(); }

private:
    QtGraphics& qt_;
};

// The window's current screen, painted as its paint event paints it.
inline std::vector<Text> paintWindow(MainWindow& w) {
    QImage img(static_cast<int>(w.width()), static_cast<int>(w.height()), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QtGraphics qt(p, w.width(), w.height());
    MeasuringGraphics g(qt);
    w.Event_Paint(g);
    return g.texts;
}

inline const Text* find(const std::vector<Text>& texts, const std::string& s) {
    for (const Text& t : texts)
        if (t.s == s) return &t;
    return nullptr;
}

// Every pair of texts drawn over each other, as "a" / "b" lines; the same
// text drawn twice at one spot is one text.
inline std::string overlaps(const std::vector<Text>& texts) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Text& a = texts[i];
            const Text& b = texts[j];
            if (a.width <= 0 || b.width <= 0) continue;
            if (a.s == b.s && a.x == b.x && a.y == b.y && a.size == b.size) continue;
            if (overlap(a, b)) out += "\"" + a.s + "\" / \"" + b.s + "\"\n";
        }
    return out;
}

}  // namespace measured
