#include "framework/qt/qt_graphics.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <algorithm>

namespace {

// The raster engine works in fixed point internally; coordinates far outside
// any surface are pulled in so a runaway value cannot wrap around.
constexpr Int64 kFar = Int64{1} << 24;

qreal coord(Int64 v) { return static_cast<qreal>(std::clamp(v, -kFar, kFar)); }

QString qstr(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QtGraphics::QtGraphics(QPainter& p, Int64 w, Int64 h) : painter_(p), width_(w), height_(h) { updateFont(); }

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

void QtGraphics::updateFont() {
    QFont f(familyFor(family_));
    // A pixel size must be positive; a size of 0 or less gets the usual 12.
    f.setPixelSize(size_ > 0 ? static_cast<int>(std::min<Int64>(size_, 1000)) : 12);
    f.setBold(bold_);
    f.setUnderline(underline_);
    font_ = f;
    painter_.setFont(font_);
    metrics_.reset();
    widths_.clear();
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

QColor QtGraphics::qcolor() const {
    return QColor(std::clamp(color_.red, 0, 255), std::clamp(color_.green, 0, 255), std::clamp(color_.blue, 0, 255));
}

double QtGraphics::stringWidth(const std::string& s) {
    if (const auto it = widths_.find(s); it != widths_.end()) return it->second;
    if (!metrics_) metrics_.emplace(font_, painter_.device());
    const double w = metrics_->horizontalAdvance(qstr(s));
    // Tables measure thousands of different figures: keep the cache small.
    if (widths_.size() > 4096) widths_.clear();
    widths_.emplace(s, w);
    return w;
}

void QtGraphics::drawString(const std::string& s, Int64 x, Int64 y) {
    usePen(1);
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
