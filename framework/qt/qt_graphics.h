#pragma once
// Graphics over a QPainter: the window's content, a printer page or an
// off-screen image. Text sizes are pixel sizes of the painter's coordinate
// system, so a printer painter scaled to 72 units an inch prints size 9 as
// 9 points.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <string>

#include "framework/graphics.h"
#include "framework/qt/kept_strings.h"

// Strings shaped once and kept, by font and text, for the paints of one
// window: the next paint draws mostly the same strings again, and shaping is
// the costly part of drawing. Drawing a kept layout gives the very pixels
// QPainter::drawText gives, and its advance is the width QFontMetricsF
// measures. Strings measured to be drawn are kept shaped; those only
// measured (measureOnly) keep just their widths (see TextWidths in the .cpp).
class TextLayoutCache {
public:
    struct Entry {
        Entry(const QString& text, const QFont& f, const QPaintDevice* d) : layout(text, f, d) {}
        QTextLayout layout;
        qreal ascent = 0;
        qreal advance = 0;
    };
    using Strings = KeptStrings<std::unique_ptr<Entry>>;

    // The strings of the font that a surface's fontKey names (the font and
    // the device's resolution).
    Strings::Font& font(const QString& fontKey) { return strings_.font(fontKey); }
    // The layout of s in font f on device d, made when missing.
    const Entry& get(Strings::Font& font, const QFont& f, const QPaintDevice* d, const std::string& s);
    // The layout of s when one is kept.
    const Entry* find(Strings::Font& font, const std::string& s);
    std::size_t size() const { return strings_.size(); }
    bool contains(const std::string& s) const { return strings_.contains(s); }

    // About three screens' worth (the fullest draws about a hundred
    // strings); a long table scrolled through replaces the least recently
    // drawn. An entry takes about 2 KB.
    static constexpr std::size_t kMaxEntries = 300;

private:
    Strings strings_{kMaxEntries};
};

class QtGraphics : public Graphics {
public:
    // Draws with p, which must outlive this object; w by h is the surface
    // size in the painter's units. With layouts, text is shaped through
    // that cache (which must outlive this object too); without, each string
    // is shaped where it is measured and again where it is drawn.
    QtGraphics(QPainter& p, Int64 w, Int64 h, TextLayoutCache* layouts = nullptr);

    void setForeColor(Color c) override { color_ = c; }
    Color foreColor() const override { return color_; }
    void setPenWidth(Int64 w) override { penWidth_ = w; }
    void setTextFont(const std::string& family) override;
    std::string textFont() const override { return family_; }
    void setTextSize(Int64 size) override;
    Int64 textSize() const override { return size_; }
    void setBold(bool bold) override;
    void setUnderline(bool underline) override;

    double stringWidth(const std::string& s) override;
    double measureOnly(const std::string& s) override;
    void drawString(const std::string& s, Int64 x, Int64 y) override;
    void drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) override;
    void drawRect(Int64 x, Int64 y, Int64 w, Int64 h) override;
    void fillRect(Int64 x, Int64 y, Int64 w, Int64 h) override;
    void fillOval(Int64 x, Int64 y, Int64 w, Int64 h) override;

    Int64 width() const override { return width_; }
    Int64 height() const override { return height_; }

    // The QFont that text is drawn with now.
    const QFont& font() const { return font_; }

    // The family a font name stands for: "System" is the application's
    // default font.
    static QString familyFor(const std::string& name);
    // The QFont that text drawn in this font, pixel size and style is drawn
    // with.
    static QFont fontFor(const std::string& name, Int64 size, bool bold, bool underline);

private:
    QColor qcolor() const;
    void updateFont();
    // Pen of the current colour and width, set on the painter only when it
    // differs from the one set last.
    void usePen(Int64 width);
    // The kept layout of s, made when missing, or nullptr when s goes the
    // uncached way.
    const TextLayoutCache::Entry* layoutFor(const std::string& s);
    // The width of s without shaping it for a draw.
    double plainWidth(const std::string& s);

    QPainter& painter_;
    Int64 width_, height_;
    Color color_{0, 0, 0};
    Int64 penWidth_ = 1;
    std::string family_ = "System";
    Int64 size_ = 12;
    bool bold_ = false, underline_ = false;
    QFont font_;
    // The metrics of font_, built when first needed: building them is the
    // costly part of a first measurement.
    std::optional<QFontMetricsF> metrics_;
    // Widths measured with font_ without a layout, shared by every surface
    // (see TextWidths in the .cpp).
    KeptStrings<double>::Font* widths_ = nullptr;
    bool penSet_ = false;
    Color penColor_{0, 0, 0};
    Int64 penWidthSet_ = 0;
    TextLayoutCache* layouts_ = nullptr;
    // font_'s strings in layouts_.
    TextLayoutCache::Strings::Font* layoutFont_ = nullptr;
};

// An off-screen picture: a QImage of w by h pixels with its own painter.
// Used for measuring text where no window surface is at hand.
class QtPicture : public Graphics {
public:
    QtPicture(Int64 w, Int64 h);
    ~QtPicture() override;

    void setForeColor(Color c) override { g_->setForeColor(c); }
    Color foreColor() const override { return g_->foreColor(); }
    void setPenWidth(Int64 w) override { g_->setPenWidth(w); }
    void setTextFont(const std::string& f) override { g_->setTextFont(f); }
    std::string textFont() const override { return g_->textFont(); }
    void setTextSize(Int64 s) override { g_->setTextSize(s); }
    Int64 textSize() const override { return g_->textSize(); }
    void setBold(bool b) override { g_->setBold(b); }
    void setUnderline(bool u) override { g_->setUnderline(u); }
    double stringWidth(const std::string& s) override { return g_->stringWidth(s); }
    double measureOnly(const std::string& s) override { return g_->measureOnly(s); }
    void drawString(const std::string& s, Int64 x, Int64 y) override { g_->drawString(s, x, y); }
    void drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) override { g_->drawLine(x1, y1, x2, y2); }
    void drawRect(Int64 x, Int64 y, Int64 w, Int64 h) override { g_->drawRect(x, y, w, h); }
    void fillRect(Int64 x, Int64 y, Int64 w, Int64 h) override { g_->fillRect(x, y, w, h); }
    void fillOval(Int64 x, Int64 y, Int64 w, Int64 h) override { g_->fillOval(x, y, w, h); }
    Int64 width() const override { return g_->width(); }
    Int64 height() const override { return g_->height(); }

    // The picture drawn so far (the painter stays open).
    const QImage& image() const { return image_; }

private:
    QImage image_;
    QPainter painter_;
    std::unique_ptr<QtGraphics> g_;
};
