// The text caches of the Qt surface. The window's: a string drawn from a
// kept layout lands on the very pixels QPainter::drawText gives it, and
// measures what QFontMetricsF measures, in every font, size and style, the
// first time and every time after; strings only measured keep no layout; the
// cache stays bounded, keeping the strings used last, and tells fonts apart.
// The widths kept for pictures: the same as measured afresh, for whichever
// font is set, in any picture.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "framework/qt/qt_graphics.h"
#include "tests/support/gui_harness.h"

namespace {

constexpr int kW = 720, kH = 40;

struct Style {
    std::string family;
    Int64 size;
    bool bold, underline;
};

QImage blank() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

// The font QtGraphics makes for a style.
QFont fontOf(const Style& st) {
    QFont f(QtGraphics::familyFor(st.family));
    f.setPixelSize(static_cast<int>(st.size));
    f.setBold(st.bold);
    f.setUnderline(st.underline);
    return f;
}

// The plain Qt way: the font on the painter, drawText at the baseline.
QImage byDrawText(const Style& st, const std::string& s, int x, int y) {
    QImage img = blank();
    QPainter p(&img);
    p.setFont(fontOf(st));
    p.setPen(QColor(23, 33, 204));
    p.drawText(QPointF(x, y), QString::fromStdString(s));
    return img;
}

void setStyle(QtGraphics& g, const Style& st) {
    g.setTextFont(st.family);
    g.setTextSize(st.size);
    g.setBold(st.bold);
    g.setUnderline(st.underline);
    g.setForeColor(RGB(23, 33, 204));
}

class QtGraphicsText : public ::testing::Test {
protected:
    gui::Harness& h = gui::Harness::start();
    TextLayoutCache cache;
};

const std::vector<std::string> kStrings = {
    "$1,234,567.89",
    "9,999,999,999.00 416,666,666,999.81",
    "Amount borrowed:",
    "Total number of semi-annual coupons:",
    "(An asset's duration is a present-value weighted average of how soon the cash flow is received.",
    "fi ffl AV Wa To",
    "a  b ",
    " ",
    "-0.00%",
    "caf\xC3\xA9 \xC3\xBC\xC3\x9F",
};

TEST_F(QtGraphicsText, CachedTextDrawsAndMeasuresLikeDrawText) {
    const std::vector<Style> styles = {
        {"System", 12, false, false}, {"System", 9, false, true},   {"System", 12, true, false},
        {"System", 18, true, true},   {"Times", 12, false, false},  {"Courier", 10, false, false},
    };
    for (const Style& st : styles) {
        for (const std::string& s : kStrings) {
            for (const auto& [x, y] : {std::pair{0, 20}, std::pair{17, 33}}) {
                const QImage expected = byDrawText(st, s, x, y);
                QImage got = blank();
                QPainter p(&got);
                QtGraphics g(p, kW, kH, &cache);
                setStyle(g, st);
                const double width = g.stringWidth(s);
                g.drawString(s, x, y);
                p.end();
                const std::string what = st.family + " " + std::to_string(st.size) + (st.bold ? " bold" : "") +
                                         (st.underline ? " underlined" : "") + ": '" + s + "'";
                EXPECT_EQ(got, expected) << what;
                EXPECT_EQ(width, QFontMetricsF(fontOf(st), &got).horizontalAdvance(QString::fromStdString(s))) << what;

                // Again, now from the kept layout, on a fresh surface.
                QImage again = blank();
                QPainter q(&again);
                QtGraphics g2(q, kW, kH, &cache);
                setStyle(g2, st);
                g2.drawString(s, x, y);
                EXPECT_EQ(g2.stringWidth(s), width) << what;
                q.end();
                EXPECT_EQ(again, expected) << what;
            }
        }
    }
    EXPECT_GT(cache.size(), 0u);
}

TEST_F(QtGraphicsText, LineBreaksAndEmptyTextTakeThePlainWay) {
    const Style st{"System", 12, false, false};
    for (const std::string& s : {std::string("two\nlines"), std::string("tab\there"), std::string()}) {
        QImage got = blank();
        QPainter p(&got);
        QtGraphics g(p, kW, kH, &cache);
        setStyle(g, st);
        EXPECT_EQ(g.stringWidth(s), QFontMetricsF(fontOf(st), &got).horizontalAdvance(QString::fromStdString(s)));
        g.drawString(s, 5, 20);
        p.end();
        EXPECT_EQ(got, byDrawText(st, s, 5, 20));
    }
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(QtGraphicsText, FontsAreKeptApart) {
    QImage img = blank();
    QPainter p(&img);
    QtGraphics g(p, kW, kH, &cache);
    const double plain = g.stringWidth("Total payments");
    g.setBold(true);
    const double bold = g.stringWidth("Total payments");
    g.setTextSize(20);
    const double big = g.stringWidth("Total payments");
    EXPECT_LT(plain, bold);
    EXPECT_LT(bold, big);
    EXPECT_EQ(bold, QFontMetricsF(fontOf({"System", 12, true, false}), &img).horizontalAdvance("Total payments"));
    EXPECT_EQ(cache.size(), 3u);
}

// A long table scrolled through: the cache stays at its bound, the strings
// used least recently making room, and what it draws afterwards is still
// right.
TEST_F(QtGraphicsText, StaysBoundedKeepingTheStringsUsedLast) {
    QImage img = blank();
    QPainter p(&img);
    QtGraphics g(p, kW, kH, &cache);
    g.drawString("Amount borrowed:", 3, 25);
    for (std::size_t k = 0; k < TextLayoutCache::kMaxEntries + 10; ++k) {
        g.stringWidth(std::to_string(k));
        // A label drawn on every paint of the table.
        if (k % 100 == 0) g.drawString("Amount borrowed:", 3, 25);
        ASSERT_LE(cache.size(), TextLayoutCache::kMaxEntries);
    }
    EXPECT_EQ(cache.size(), TextLayoutCache::kMaxEntries);
    EXPECT_TRUE(cache.contains("Amount borrowed:"));
    EXPECT_FALSE(cache.contains("0"));
    EXPECT_FALSE(cache.contains("10"));
    EXPECT_TRUE(cache.contains(std::to_string(TextLayoutCache::kMaxEntries + 9)));
    p.end();

    const Style st{"System", 12, false, false};
    const std::string old = std::to_string(3);  // dropped: shaped again
    for (const std::string& s : {old, std::string("Amount borrowed:")}) {
        QImage got = blank();
        QPainter q(&got);
        QtGraphics g2(q, kW, kH, &cache);
        setStyle(g2, st);
        g2.drawString(s, 3, 25);
        q.end();
        EXPECT_EQ(got, byDrawText(st, s, 3, 25)) << s;
    }
}

// Strings that are only measured (the candidate lines of word wrapping)
// keep their widths, not layouts; a string drawn later is shaped then, and
// measures the same either way.
TEST_F(QtGraphicsText, StringsOnlyMeasuredKeepNoLayout) {
    QImage img = blank();
    QPainter p(&img);
    QtGraphics g(p, kW, kH, &cache);
    const Style st{"System", 12, false, false};
    setStyle(g, st);
    for (const std::string& s : kStrings)
        EXPECT_EQ(g.measureOnly(s), QFontMetricsF(fontOf(st), &img).horizontalAdvance(QString::fromStdString(s))) << s;
    EXPECT_EQ(cache.size(), 0u);
    const double measured = g.measureOnly(kStrings[0]);
    g.drawString(kStrings[0], 5, 20);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(g.measureOnly(kStrings[0]), measured);
    EXPECT_EQ(g.stringWidth(kStrings[0]), measured);
}

TEST_F(QtGraphicsText, PicturesMeasureEachFontAsQtDoes) {
    const std::vector<Style> styles = {{"System", 12, false, false}, {"System", 12, true, false},
                                       {"System", 9, false, true},   {"Times", 14, false, false},
                                       {"System", 12, false, false}};
    // Twice over, in two pictures: the second measures from what the first
    // kept.
    for (int round = 0; round < 2; ++round) {
        QtPicture picture(10, 10);
        for (const Style& st : styles) {
            picture.setTextFont(st.family);
            picture.setTextSize(st.size);
            picture.setBold(st.bold);
            picture.setUnderline(st.underline);
            for (const std::string& s : kStrings)
                EXPECT_EQ(picture.stringWidth(s),
                          QFontMetricsF(fontOf(st), &picture.image()).horizontalAdvance(QString::fromStdString(s)))
                    << st.family << " " << st.size << (st.bold ? " bold" : "") << ": '" << s << "'";
        }
    }
}

}  // namespace
