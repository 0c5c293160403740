#include "framework/qt/window_host.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "framework/platform.h"
#include "framework/qt/qt_convert.h"
#include "framework/qt/qt_graphics.h"

namespace {

int paintDepth = 0;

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
        controls_.detach();
        model_ = nullptr;
    }
    if (bar_) {
        MenuActions::detach(*bar_);
        bar_ = nullptr;
    }
}

QWidget* WindowHost::widgetFor(const Control& c) {
    completeWindow();
    return controls_.find(c);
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
    controls_.build(*model_);
    // Polished now, as a window shown with them would have done, rather than
    // when a screen first shows them.
    for (const auto& [control, widget] : controls_.all()) widget->ensurePolished();
    // The menu bar now stands above the content, which stays where it was.
    placeWindow();

    for (const TextStyle& s : model_->textStyles) fonts_->add(QtGraphics::fontFor(s.font, s.size, false, false));
    for (const auto& [control, widget] : controls_.all()) fonts_->add(widget->font());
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
    controls_.followFocus();
}

void WindowHost::runIdleStep() {
    if (model_) {
        ++depth_;
        guarded([w = model_] { w->runIdleStep(); });
        --depth_;
        controls_.followFocus();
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
