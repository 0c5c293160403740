#include "framework/qt/control_widgets.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

#include "framework/platform.h"
#include "framework/qt/focus_ring.h"
#include "framework/qt/qt_convert.h"
#include "framework/qt/qt_graphics.h"
#include "framework/qt/window_host.h"

namespace {

// The user may type up to the field's limit; text the program put there is
// kept whole, and the user may still shorten it.
class LimitValidator : public QValidator {
public:
    LimitValidator(const TextField& field, QObject* parent) : QValidator(parent), field_(field) {}
    State validate(QString& input, int&) const override {
        const Int64 limit = field_.limitText();
        const auto length = static_cast<Int64>(input.toUtf8().size());
        if (limit > 0 && length > limit && length > static_cast<Int64>(field_.text().size())) return Invalid;
        return Acceptable;
    }

private:
    const TextField& field_;
};

// Released, a Qt button repaints itself at once, before its click is
// handled; as its face is not opaque, that first repaints the content under
// it, the screen as it was, which the click's handler then asks to repaint
// anew. Here the button released by a click waits for the next paint of the
// window instead, so that a click paints the content once; the button looks
// the same when that paint comes, right after the click.
template <class Button>
class ClickedButton : public Button {
public:
    using Button::Button;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return Button::mouseReleaseEvent(e);
        repaintAfter([this, e] { Button::mouseReleaseEvent(e); });
    }
    // The keys whose release clicks a button.
    void keyReleaseEvent(QKeyEvent* e) override {
        if ((e->key() != Qt::Key_Space && e->key() != Qt::Key_Select) || e->isAutoRepeat())
            return Button::keyReleaseEvent(e);
        repaintAfter([this, e] { Button::keyReleaseEvent(e); });
    }

private:
    template <class F>
    void repaintAfter(F release) {
        if (!this->updatesEnabled()) return release();
        QPointer<QWidget> self(this);
        this->setUpdatesEnabled(false);
        release();
        // Enabling updates again asks for the button's repaint.
        if (self) self->setUpdatesEnabled(true);
    }
};

}  // namespace

void ControlWidgets::build(Window& w) {
    QWidget* previous = nullptr;
    for (const auto& owned : w.controls()) {
        Control& c = *owned;
        QWidget* widget = make(c);
        widget->setObjectName(qstr(c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")"));
        widgets_.emplace_back(&c, widget);
        sync(c);
        c.onChanged = [this](Control& changed) { sync(changed); };
        // Tab order is creation order.
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QWidget* ControlWidgets::make(Control& c) {
    switch (c.kind()) {
    case Control::Kind::PushButton: {
        auto* button = new ClickedButton<QPushButton>(host_.content());
        auto* model = static_cast<PushButton*>(&c);
        QObject::connect(button, &QPushButton::clicked, &host_,
                         [this, model] { host_.dispatch([model] { model->userPush(); }); });
        return button;
    }
    case Control::Kind::RadioButton: {
        auto* radio = new ClickedButton<QRadioButton>(host_.content());
        // The program keeps its own groups.
        radio->setAutoExclusive(false);
        // A choice made with the mouse leaves the keys with the field, so
        // that typing goes on where it was; Tab still reaches the button.
        radio->setFocusPolicy(Qt::TabFocus);
        auto* model = static_cast<RadioButton*>(&c);
        QObject::connect(radio, &QRadioButton::clicked, &host_, [this, model, radio] {
            host_.dispatch([model] { model->userClick(); });
            // A click on a selected button must not clear it on screen.
            if (host_.attached()) {
                QSignalBlocker block(radio);
                radio->setChecked(model->value());
            }
        });
        return radio;
    }
    case Control::Kind::ScrollBar: {
        auto* bar = new QScrollBar(Qt::Vertical, host_.content());
        // Report the value when the thumb is released, not while it moves.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::StrongFocus);
        auto* model = static_cast<ScrollBar*>(&c);
        QObject::connect(bar, &QScrollBar::valueChanged, &host_,
                         [this, model](int v) { host_.dispatch([model, v] { model->userSetValue(v); }); });
        return bar;
    }
    case Control::Kind::TextField: {
        auto* edit = new QLineEdit(host_.content());
        edit->setFrame(false);
        auto* model = static_cast<TextField*>(&c);
        // Frameless, the field shows where typing goes by the ring around
        // it, or around the box the window paints round it, while it has
        // the focus.
        rings_.emplace_back(new FocusRing(*edit, [this, model, edit] {
            Window* w = host_.model();
            if (!w) return edit->geometry();
            const Rect r = w->focusFrame(*model);
            return QRect(toInt(r.x), toInt(r.y), std::max(0, toInt(r.w)), std::max(0, toInt(r.h)));
        }));
        edit->setValidator(new LimitValidator(*model, edit));
        QObject::connect(edit, &QLineEdit::textEdited, &host_, [model](const QString& t) {
            const std::string text = utf8(t);
            guarded([model, &text] {
                // Shortening a longer text the program put there keeps the
                // rest of it rather than cutting it to the limit.
                if (model->limitText() > 0 && static_cast<Int64>(text.size()) > model->limitText())
                    model->userShortenText(text);
                else
                    model->userSetText(text);
            });
        });
        return edit;
    }
    case Control::Kind::GroupBox:
        return new QGroupBox(host_.content());
    }
    return new QWidget(host_.content());
}

void ControlWidgets::sync(Control& c) {
    QWidget* widget = find(c);
    if (!widget) return;
    QSignalBlocker block(widget);
    widget->setGeometry(toInt(c.left()), toInt(c.top()), std::max(0, toInt(c.width())), std::max(0, toInt(c.height())));
    widget->setFont(QtGraphics::fontFor(c.textFont(), c.textSize(), false, false));
    widget->setEnabled(c.enabled());
    switch (c.kind()) {
    case Control::Kind::PushButton: {
        auto& model = static_cast<PushButton&>(c);
        auto* button = static_cast<QPushButton*>(widget);
        button->setText(literal(model.caption()));
        button->setDefault(model.isDefault());
        break;
    }
    case Control::Kind::RadioButton: {
        auto& model = static_cast<RadioButton&>(c);
        auto* radio = static_cast<QRadioButton*>(widget);
        radio->setText(literal(model.caption()));
        radio->setChecked(model.value());
        break;
    }
    case Control::Kind::ScrollBar: {
        auto& model = static_cast<ScrollBar&>(c);
        auto* bar = static_cast<QScrollBar*>(widget);
        bar->setRange(toInt(model.minimum()), toInt(model.maximum()));
        bar->setValue(toInt(model.value()));
        bar->setSingleStep(std::max(1, toInt(model.lineStep())));
        bar->setPageStep(std::max(1, toInt(model.pageStep())));
        break;
    }
    case Control::Kind::TextField: {
        auto& model = static_cast<TextField&>(c);
        auto* edit = static_cast<QLineEdit*>(widget);
        const QString text = qstr(model.text());
        if (edit->text() != text) {
            edit->setText(text);
            if (edit->hasFocus()) edit->selectAll();
        }
        break;
    }
    case Control::Kind::GroupBox:
        static_cast<QGroupBox*>(widget)->setTitle(literal(static_cast<GroupBox&>(c).caption()));
        break;
    }
    if (widget->isHidden() == c.visible()) {
        widget->setVisible(c.visible());
        // A hidden control keeps no focus: with no other control to take
        // it, keys would still go to the hidden one instead of the window.
        if (!c.visible() && widget->window()->focusWidget() == widget) widget->clearFocus();
    }
    if (c.visible() && host_.model() && host_.model()->focusedControl() == &c && !widget->hasFocus())
        widget->setFocus(Qt::OtherFocusReason);
}

QWidget* ControlWidgets::find(const Control& c) const {
    for (const auto& [control, widget] : widgets_)
        if (control == &c) return widget;
    return nullptr;
}

void ControlWidgets::followFocus() {
    // What the window marks for a field may change with no move of the
    // field: a box laid out afresh around the place it stands.
    for (const QPointer<FocusRing>& ring : rings_)
        if (ring) ring->follow();
}

void ControlWidgets::detach() {
    for (auto& [control, widget] : widgets_) {
        control->onChanged = nullptr;
        QObject::disconnect(widget, nullptr, &host_, nullptr);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setValidator(nullptr);
    }
}
