#pragma once
// The ring around the text field that has the keyboard focus. The field has
// no frame of its own, and where no input box is painted around it it is a
// white box on a white window: the ring shows where typing goes, as the
// platforms do around a focused field.
//
// It is a widget of its own, shaped to an even band just outside what the
// window marks for the field (the frame of the box it paints round the
// field, or else the field itself), and stacked under every control, so
// that Qt repaints the place it leaves whenever it moves or goes, and so
// that no button is ever drawn over. The program's paint routines never see
// it, so it is never printed.
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

class FocusRing : public QWidget {
    Q_OBJECT
public:
    // The band's width in pixels, all round what it marks.
    static constexpr int kWidth = 2;
    // A soft blue, painted over what the window shows there: over the frame
    // of a neighbouring box too, so that on a grid of boxes whose frames
    // touch it shows as evenly as round a box standing alone.
    static QColor colour() { return QColor(125, 170, 240); }

    // Follows field, a child of the same parent, from now on, around the
    // rectangle marked gives (in the parent's pixels).
    FocusRing(QWidget& field, std::function<QRect()> marked);

    // The marked rectangle grown by the band, in the parent's pixels.
    static QRect around(const QRect& marked) { return marked.adjusted(-kWidth, -kWidth, kWidth, kWidth); }

    // Shows the ring around what is marked while the field is shown and
    // has the keyboard, and hides it otherwise: while a menu is open the
    // keys go to the menu.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPointer<QWidget> field_;
    std::function<QRect()> marked_;
    // The size the mask was made for.
    QSize maskedSize_;
};
