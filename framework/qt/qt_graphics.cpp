#include "framework/qt/qt_graphics.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <algorithm>

#include "framework/qt/qt_convert.h"

namespace {

// The raster engine works in fixed point internally; coordinates far outside
// any surface are pulled in so a runaway value cannot wrap around.
constexpr Int64 kFar = Int64{1} << 24;

qreal coord(Int64 v) { return static_cast<qreal>(std::clamp(v, -kFar, kFar)); }

// A line of text is laid out exactly as drawText lays it out unless it holds
// a line or paragraph break (or another control character), which a layout
// would honour: such strings, and the empty one, are not kept.
bool layoutFits(const std::string& s) {
    if (s.empty()) return false;
    for (const unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return s.find("\xC2\x85") == std::string::npos && s.find("\xE2\x80\xA8") == std::string::npos &&
           s.find("\xE2\x80\xA9") == std::string::npos;
}

// Widths measured without a layout (word wrapping measures in a picture of
// its own each time, Help measures on the window, printed pages measure), by
// font and text, for the whole run: a paint that wraps its text measures the
// very same strings again each time.
using TextWidths = KeptStrings<double>;

TextWidths& textWidths() {
    // Tables measure thousands of different figures: the least recently
    // used make room.
    static TextWidths widths(4096);
    return widths;
}

}  // namespace

const TextLayoutCache::Entry* TextLayoutCache::find(Strings::Font& font, const std::string& s) {
    const std::unique_ptr<Entry>* e = strings_.find(font, s);
    return e ? e->get() : nullptr;
}

const TextLayoutCache::Entry& TextLayoutCache::get(Strings::Font& font, const QFont& f, const QPaintDevice* d,
                                                    const std::string& s) {
    if (const Entry* kept = find(font, s)) return *kept;
    auto e = std::make_unique<Entry>(qstr(s), f, d);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    e->layout.setTextOption(option);
    // Kept shaped for every later draw.
    e->layout.setCacheEnabled(true);
    e->layout.beginLayout();
    QTextLine line = e->layout.createLine();
    line.setLeadingIncluded(false);
    line.setPosition(QPointF(0, 0));
    e->layout.endLayout();
    e->ascent = line.ascent();
    e->advance = line.horizontalAdvance();
    return *strings_.put(font, s, std::move(e));
}

QtGraphics::QtGraphics(QPainter& p, Int64 w, Int64 h, TextLayoutCache* layouts)
    : painter_(p), width_(w), height_(h), layouts_(layouts) {
    // Printer pages keep the plain way: their text goes out as text.
    if (layouts_ && painter_.device() && painter_.device()->devType() == QInternal::Printer) layouts_ = nullptr;
    updateFont();
}

QString QtGraphics::familyFor(const std::string& name) {
    if (name.empty() || name == "System") return QGuiApplication::font().family();
    return qstr(name);
}

// Paint routines set the font, size and style far more often than they
// change them: a setting that changes nothing keeps the font and its metrics.
void QtGraphics::setTextFont(const std::string& family) {
    if (family == family_) return;
    family_ = family;
    updateFont();
}

void QtGraphics::setTextSize(Int64 size) {
    if (size == size_) return;
    size_ = size;
    updateFont();
}

void QtGraphics::setBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    updateFont();
}

void QtGraphics::setUnderline(bool underline) {
    if (underline == underline_) return;
    underline_ = underline;
    updateFont();
}

QFont QtGraphics::fontFor(const std::string& name, Int64 size, bool bold, bool underline) {
    QFont f(familyFor(name));
    // A pixel size must be positive; a size of 0 or less gets the usual 12.
    f.setPixelSize(size > 0 ? static_cast<int>(std::min<Int64>(size, 1000)) : 12);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void QtGraphics::updateFont() {
    font_ = fontFor(family_, size_, bold_, underline_);
    painter_.setFont(font_);
    metrics_.reset();
    const QPaintDevice* d = painter_.device();
    // The caches' name for font_ on the painter's device.
    const QString fontKey = font_.key() + QLatin1Char('@') + QString::number(d ? d->logicalDpiX() : 0) +
                            QLatin1Char('x') + QString::number(d ? d->logicalDpiY() : 0);
    widths_ = &textWidths().font(fontKey);
    if (layouts_) layoutFont_ = &layouts_->font(fontKey);
}

const TextLayoutCache::Entry* QtGraphics::layoutFor(const std::string& s) {
    if (!layouts_ || !layoutFits(s)) return nullptr;
    return &layouts_->get(*layoutFont_, font_, painter_.device(), s);
}

double QtGraphics::plainWidth(const std::string& s) {
    if (const double* w = textWidths().find(*widths_, s)) return *w;
    if (!metrics_) metrics_.emplace(font_, painter_.device());
    const double w = metrics_->horizontalAdvance(qstr(s));
    textWidths().put(*widths_, s, w);
    return w;
}

void QtGraphics::usePen(Int64 width) {
    if (penSet_ && penColor_ == color_ && penWidthSet_ == width) return;
    QPen pen(qcolor());
    pen.setWidthF(static_cast<qreal>(width));
    painter_.setPen(pen);
    penSet_ = true;
    penColor_ = color_;
    penWidthSet_ = width;
}

QColor QtGraphics::qcolor() const { return ::qcolor(color_); }

double QtGraphics::stringWidth(const std::string& s) {
    // On the window, what is measured is mostly drawn right after: shaped
    // once for both.
    if (const TextLayoutCache::Entry* e = layoutFor(s)) return e->advance;
    return plainWidth(s);
}

double QtGraphics::measureOnly(const std::string& s) {
    if (layouts_)
        if (const TextLayoutCache::Entry* e = layouts_->find(*layoutFont_, s)) return e->advance;
    return plainWidth(s);
}

void QtGraphics::drawString(const std::string& s, Int64 x, Int64 y) {
    usePen(1);
    if (const TextLayoutCache::Entry* e = layoutFor(s)) {
        // The layout's line starts at its top; drawText's point is on the
        // baseline.
        e->layout.draw(&painter_, QPointF(coord(x), coord(y) - e->ascent));
        return;
    }
    painter_.drawText(QPointF(coord(x), coord(y)), qstr(s));
}

void QtGraphics::drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) {
    usePen(std::clamp<Int64>(penWidth_, 1, 1000));
    painter_.drawLine(QLineF(coord(x1), coord(y1), coord(x2), coord(y2)));
}

void QtGraphics::drawRect(Int64 x, Int64 y, Int64 w, Int64 h) {
    // The outline lies inside the w by h area, pen width thick on each edge,
    // so a 1-pixel pen covers exactly the columns x .. x+w-1 and the rows
    // y .. y+h-1, the way the program's layouts expect.
    if (w <= 0 || h <= 0) return;
    const Int64 t = std::clamp<Int64>(penWidth_, 1, 1000);
    const QColor c = qcolor();
    auto band = [&](Int64 bx, Int64 by, Int64 bw, Int64 bh) {
        painter_.fillRect(QRectF(coord(bx), coord(by), coord(bw), coord(bh)), c);
    };
    if (2 * t >= w || 2 * t >= h) {
        band(x, y, w, h);
        return;
    }
    band(x, y, w, t);
    band(x, y + h - t, w, t);
    band(x, y + t, t, h - 2 * t);
    band(x + w - t, y + t, t, h - 2 * t);
}

void QtGraphics::fillRect(Int64 x, Int64 y, Int64 w, Int64 h) {
    if (w <= 0 || h <= 0) return;
    painter_.fillRect(QRectF(coord(x), coord(y), coord(w), coord(h)), qcolor());
}

void QtGraphics::fillOval(Int64 x, Int64 y, Int64 w, Int64 h) {
    if (w <= 0 || h <= 0) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(qcolor());
    painter_.drawEllipse(QRectF(coord(x), coord(y), coord(w), coord(h)));
    painter_.restore();
}

QtPicture::QtPicture(Int64 w, Int64 h)
    : image_(static_cast<int>(std::clamp<Int64>(w, 1, 4096)), static_cast<int>(std::clamp<Int64>(h, 1, 4096)),
             QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    g_ = std::make_unique<QtGraphics>(painter_, w, h);
}

QtPicture::~QtPicture() {
    g_.reset();
    if (painter_.isActive()) painter_.end();
}
