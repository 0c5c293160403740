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
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "framework/graphics.h"

class QtGraphics : public Graphics {
public:
    // Draws with p, which must outlive this object; w by h is the surface
    // size in the painter's units.
    QtGraphics(QPainter& p, Int64 w, Int64 h);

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

private:
    QColor qcolor() const;
    void updateFont();
    // Pen of the current colour and width, set on the painter only when it
    // differs from the one set last.
    void usePen(Int64 width);


    QPainter& painter_;
    Int64 width_, height_;
    Color color_{0, 0, 0};
    Int64 penWidth_ = 1;
    std::string family_ = "System";
    Int64 size_ = 12;
    bool bold_ = false, underline_ = false;
    QFont font_;
    // The metrics of font_ and the widths measured with it: built once per
    // font, since a paint measures the same strings many times and building
    // metrics is the costly part of a measurement.
    std::optional<QFontMetricsF> metrics_;
    std::unordered_map<std::string, double> widths_;
    bool penSet_ = false;
    Color penColor_{0, 0, 0};
    Int64 penWidthSet_ = 0;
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
