#include "framework/qt/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <utility>

FocusRing::FocusRing(QWidget& field, std::function<QRect()> marked)
    : QWidget(field.parentWidget()), field_(&field), marked_(std::move(marked)) {
    setObjectName(QStringLiteral("focusRing"));
    // Clicks and keys go through it to the window and the field.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    hide();
    // Under every control: a button that comes near the field keeps its face.
    lower();
    field.installEventFilter(this);
    follow();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* e) {
    if (watched == field_) {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        // A menu opening or closing sends these too (the field keeps the
        // focus, but not the keys).
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void FocusRing::follow() {
    QWidget* field = field_;
    const bool shown = field && field->isVisible() && field->hasFocus() && !QApplication::activePopupWidget();
    if (shown) {
        const QRect ring = around(marked_());
        // Moving or hiding a widget repaints what lay under it: no part of
        // the ring stays behind at its old place.
        if (ring != geometry()) setGeometry(ring);
        if (ring.size() != maskedSize_) {
            maskedSize_ = ring.size();
            // The band, its outermost corner pixels left out so that it looks
            // rounded outside; square against what it marks.
            const int w = ring.width(), h = ring.height();
            QRegion band = QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth));
            for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
                band -= QRegion(corner.x(), corner.y(), 1, 1);
            setMask(band);
        }
    }
    if (isHidden() == shown) setVisible(shown);
}

void FocusRing::paintEvent(QPaintEvent*) {
    // The mask shapes the band; one fill paints it.
    QPainter p(this);
    p.fillRect(rect(), colour());
}
