#include "framework/qt/font_preparer.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <algorithm>

FontPreparer::FontPreparer(QObject* parent) : timer_(new QTimer(parent)) {
    timer_->setInterval(0);
    QObject::connect(timer_, &QTimer::timeout, parent, [this] { prepareNext(); });
}

void FontPreparer::add(const QFont& font) {
    if (std::find(fonts_.begin(), fonts_.end(), font) == fonts_.end()) fonts_.push_back(font);
}

void FontPreparer::start() {
    if (!fonts_.empty()) timer_->start();
}

void FontPreparer::stop() {
    timer_->stop();
    fonts_.clear();
}

void FontPreparer::prepareNext() {
    if (fonts_.empty()) {
        timer_->stop();
        return;
    }
    const QFont font = fonts_.front();
    fonts_.erase(fonts_.begin());
    // The printable characters drawn in the font, in lines of 16, on an
    // opaque picture as the content is: Qt loads the font engine, shapes the
    // lines and renders each glyph into the caches that the window's paints
    // share. A glyph is rendered for each quarter of a pixel it may stand
    // at, so each line is drawn four times, a quarter of a pixel apart.
    const int size = std::clamp(QFontMetrics(font).height(), 1, 200);
    QImage picture(16 * size, 7 * size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setFont(font);
    for (int line = 0; line < 6; ++line) {
        QString text;
        for (int c = 0; c < 16; ++c) text += QChar(0x20 + 16 * line + c);
        if (line == 5) text.chop(1);  // 0x7f
        for (int quarter = 0; quarter < 4; ++quarter) p.drawText(QPointF(0.25 * quarter, size * (line + 1)), text);
    }
    if (fonts_.empty()) timer_->stop();
}
