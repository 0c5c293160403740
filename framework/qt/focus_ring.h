#pragma once
// The ring around the text field that has the keyboard focus. The field has
// no frame of its own, and where no input box is painted around it it is a
// white box on a white window: the ring shows where typing goes, as the
// platforms do around a focused field.
//
// It is a widget of its own, shaped to a band just outside the field and
// stacked under every control, so that Qt repaints the place it leaves
// whenever it moves or goes, and so that no button is ever drawn over. The
// program's paint routines never see it, so it is never printed.
#include <QColor>
#include <QPointer>
#include <QWidget>

class FocusRing : public QWidget {
    Q_OBJECT
public:
    // The band's width in pixels, all round the field.
    static constexpr int kWidth = 2;
    // A soft blue, multiplied into what the window shows there: the white
    // turns blue, and black ink under it (a painted box's frame, the frame of
    // the box beside it) stays as it was.
    static QColor colour() { return QColor(125, 170, 240); }

    // Follows field, a child of the same parent, from now on.
    explicit FocusRing(QWidget& field);

    // The field's rectangle grown by the band, in the parent's pixels.
    static QRect around(const QRect& field) { return field.adjusted(-kWidth, -kWidth, kWidth, kWidth); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Shows the ring around the field while the field is shown and has the
    // focus, and hides it otherwise.
    void follow();

    QPointer<QWidget> field_;
    // The size the mask was made for.
    QSize maskedSize_;
};
