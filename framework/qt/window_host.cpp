#include "framework/qt/window_host.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "framework/platform.h"
#include "framework/qt/focus_ring.h"
#include "framework/qt/qt_convert.h"
#include "framework/qt/qt_graphics.h"

namespace {

int paintDepth = 0;

QColor qcolor(Color c) { return QColor(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255), std::clamp(c.blue, 0, 255)); }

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

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool hostIsPainting() { return paintDepth > 0; }

ContentWidget::ContentWidget(WindowHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("content"));
    // Clicks on the content must not take the focus away from the text field.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void ContentWidget::paintEvent(QPaintEvent* e) { host_.paintContent(e); }

void ContentWidget::mousePressEvent(QMouseEvent* e) { host_.mouseDown(e); }

WindowHost::WindowHost(Window& w, MenuBar* bar) : QMainWindow(nullptr), model_(&w), bar_(bar) {
    setObjectName(QStringLiteral("host"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A plain document window: title, close and minimise, no zoom.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    content_ = new ContentWidget(*this, this);
    QPalette pal = content_->palette();
    pal.setColor(QPalette::Window, qcolor(w.backColor));
    content_->setPalette(pal);
    setCentralWidget(content_);
    // The window's size is the program's: the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(qstr(w.title()));
    placeWindow();

    w.onInvalidate = [this](const Rect& r) {
        if (r.x <= 0 && r.y <= 0 && r.x + r.w >= content_->width() && r.y + r.h >= content_->height())
            content_->update();
        else if (r.w > 0 && r.h > 0)
            content_->update(QRect(toInt(r.x), toInt(r.y), toInt(r.w), toInt(r.h)));
    };
    w.onGeometryChanged = [this] { placeWindow(); };
    w.onTitleChanged = [this] { setWindowTitle(qstr(model_->title())); };
    w.onFocus = [this](Control& c) {
        if (QWidget* widget = widgetFor(c)) {
            widget->setFocus(Qt::OtherFocusReason);
            // The field's text (a box value, or the blank of an empty box)
            // is selected, so that what the user types replaces it.
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
        }
    };
    // A zero-interval timer fires each time the event loop has nothing else
    // to do: one step of the idle work each time, until it is done.
    idle_ = new QTimer(this);
    idle_->setInterval(0);
    connect(idle_, &QTimer::timeout, this, [this] { runIdleStep(); });
    w.onIdleWork = [this] { idle_->start(); };
    if (w.idleWorkPending()) idle_->start();
    // The fonts have a timer of their own: the window's idle work may
    // replace what is pending.
    fonts_ = std::make_unique<FontPreparer>(this);
}

WindowHost::~WindowHost() { detach(); }

void WindowHost::detach() {
    if (model_) {
        model_->onInvalidate = nullptr;
        model_->onGeometryChanged = nullptr;
        model_->onTitleChanged = nullptr;
        model_->onFocus = nullptr;
        model_->onIdleWork = nullptr;
        idle_->stop();
        fonts_->stop();
        for (auto& [control, widget] : widgets_) {
            control->onChanged = nullptr;
            disconnect(widget, nullptr, this, nullptr);
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setValidator(nullptr);
        }
        model_ = nullptr;
    }
    if (bar_) {
        MenuActions::detach(*bar_);
        bar_ = nullptr;
    }
}

QWidget* WindowHost::widgetFor(const Control& c) {
    completeWindow();
    for (const auto& [control, widget] : widgets_)
        if (control == &c) return widget;
    return nullptr;
}

QAction* WindowHost::actionFor(const std::string& name) {
    completeWindow();
    return menus_.find(name);
}

void WindowHost::completeWindow() {
    if (complete_ || !model_) return;
    complete_ = true;
    if (bar_) {
        menus_.build(*bar_, *menuBar());
        // Shown now rather than when the layout gets round to it, so that
        // the window is placed with it.
        menuBar()->show();
    }
    buildControls();
    // Polished now, as a window shown with them would have done, rather than
    // when a screen first shows them.
    for (const auto& [control, widget] : widgets_) widget->ensurePolished();
    // The menu bar now stands above the content, which stays where it was.
    placeWindow();

    for (const TextStyle& s : model_->textStyles) fonts_->add(QtGraphics::fontFor(s.font, s.size, s.bold, false));
    for (const auto& [control, widget] : widgets_) fonts_->add(widget->font());
    // Not before the first frame, which is the start-up's to show.
    if (paintCount_ > 0) fonts_->start();
}

void WindowHost::dispatch(const std::function<void()>& handler) {
    // Once detached, the controls and the window behind the widgets may be
    // gone.
    if (!model_) return;
    completeWindow();
    ++depth_;
    guarded(handler);
    enableMenus();
    --depth_;
    followFocus();
}

void WindowHost::followFocus() {
    // What the window marks for a field may change with no move of the
    // field: a box laid out afresh around the place it stands.
    for (const QPointer<FocusRing>& ring : rings_)
        if (ring) ring->follow();
}

void WindowHost::runIdleStep() {
    if (model_) {
        ++depth_;
        guarded([w = model_] { w->runIdleStep(); });
        --depth_;
        followFocus();
    }
    // Done, dropped (its step threw) or no window: the timer rests until
    // new work comes.
    if (!model_ || !model_->idleWorkPending()) idle_->stop();
}

void WindowHost::enableMenus() {
    if (!bar_ || !model_) return;
    MenuCommands* commands = menuCommands();
    if (!commands || commands->menuBar() != bar_) return;
    guarded([commands] { commands->enableMenuItems(); });
}

void WindowHost::paintContent(QPaintEvent*) {
    if (!model_) return;
    QPainter p(content_);
    QtGraphics g(p, model_->width(), model_->height(), &layouts_);
    ++depth_;
    ++paintDepth;
    Window* w = model_;
    guarded([w, &g] { w->paint(g); });
    --paintDepth;
    --depth_;
    ++paintCount_;
    if (!complete_) QMetaObject::invokeMethod(this, &WindowHost::completeWindow, Qt::QueuedConnection);
    if (paintCount_ == 1) fonts_->start();
    if (onPainted) onPainted();
}

void WindowHost::mouseDown(QMouseEvent* e) {
    if (!model_) return;
    const QPoint at = e->position().toPoint();
    Window* w = model_;
    dispatch([w, at] { w->mouseDown(at.x(), at.y()); });
}

void WindowHost::keyPressEvent(QKeyEvent* e) {
    completeWindow();
    if (!model_ || isModifierKey(e->key())) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Return presses the default button, but only one the user could
        // press with the mouse.
        for (const auto& c : model_->controls()) {
            if (c->kind() != Control::Kind::PushButton) continue;
            auto* button = static_cast<PushButton*>(c.get());
            if (button->isDefault() && button->visible() && button->enabled()) {
                dispatch([button] { button->userPush(); });
                e->accept();
                return;
            }
        }
    }
    Window* w = model_;
    const std::string key = utf8(e->text());
    dispatch([w, key] { w->keyDown(key); });
    e->accept();
}

void WindowHost::buildControls() {
    QWidget* previous = nullptr;
    for (const auto& owned : model_->controls()) {
        Control& c = *owned;
        QWidget* widget = makeWidget(c);
        widget->setObjectName(qstr(c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")"));
        widgets_.emplace_back(&c, widget);
        sync(c);
        c.onChanged = [this](Control& changed) { sync(changed); };
        // Tab order is creation order.
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QWidget* WindowHost::makeWidget(Control& c) {
    switch (c.kind()) {
    case Control::Kind::PushButton: {
        auto* button = new ClickedButton<QPushButton>(content_);
        auto* model = static_cast<PushButton*>(&c);
        connect(button, &QPushButton::clicked, this, [this, model] { dispatch([model] { model->userPush(); }); });
        return button;
    }
    case Control::Kind::RadioButton: {
        auto* radio = new ClickedButton<QRadioButton>(content_);
        // The program keeps its own groups.
        radio->setAutoExclusive(false);
        // A choice made with the mouse leaves the keys with the field, so
        // that typing goes on where it was; Tab still reaches the button.
        radio->setFocusPolicy(Qt::TabFocus);
        auto* model = static_cast<RadioButton*>(&c);
        connect(radio, &QRadioButton::clicked, this, [this, model, radio] {
            dispatch([model] { model->userClick(); });
            // A click on a selected button must not clear it on screen.
            if (model_) {
                QSignalBlocker block(radio);
                radio->setChecked(model->value());
            }
        });
        return radio;
    }
    case Control::Kind::ScrollBar: {
        auto* bar = new QScrollBar(Qt::Vertical, content_);
        // Report the value when the thumb is released, not while it moves.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::StrongFocus);
        auto* model = static_cast<ScrollBar*>(&c);
        connect(bar, &QScrollBar::valueChanged, this,
                [this, model](int v) { dispatch([model, v] { model->userSetValue(v); }); });
        return bar;
    }
    case Control::Kind::TextField: {
        auto* edit = new QLineEdit(content_);
        edit->setFrame(false);
        auto* model = static_cast<TextField*>(&c);
        // Frameless, the field shows where typing goes by the ring around
        // it, or around the box the window paints round it, while it has
        // the focus.
        rings_.emplace_back(new FocusRing(*edit, [this, model, edit] {
            if (!model_) return edit->geometry();
            const Rect r = model_->focusFrame(*model);
            return QRect(toInt(r.x), toInt(r.y), std::max(0, toInt(r.w)), std::max(0, toInt(r.h)));
        }));
        edit->setValidator(new LimitValidator(*model, edit));
        connect(edit, &QLineEdit::textEdited, this, [model](const QString& t) {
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
        return new QGroupBox(content_);
    }
    return new QWidget(content_);
}

void WindowHost::sync(Control& c) {
    QWidget* widget = widgetFor(c);
    if (!widget) return;
    QSignalBlocker block(widget);
    widget->setGeometry(toInt(c.left()), toInt(c.top()), std::max(0, toInt(c.width())), std::max(0, toInt(c.height())));
    QFont font(QtGraphics::familyFor(c.textFont()));
    font.setPixelSize(c.textSize() > 0 ? static_cast<int>(std::min<Int64>(c.textSize(), 1000)) : 12);
    widget->setFont(font);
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
    if (c.visible() && model_ && model_->focusedControl() == &c && !widget->hasFocus())
        widget->setFocus(Qt::OtherFocusReason);
}

void WindowHost::placeWindow() {
    if (!model_) return;
    content_->setFixedSize(std::max(1, toInt(model_->width())), std::max(1, toInt(model_->height())));
    layout()->activate();
    adjustSize();
    // Left and Top place the content, below the menu bar.
    const QPoint offset = content_->mapTo(this, QPoint(0, 0));
    const QPoint origin(toInt(model_->left()) - offset.x(), toInt(model_->top()) - offset.y());
    setGeometry(QRect(origin, size()));
}
