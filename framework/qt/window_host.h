#pragma once
// The Qt face of one program window: a top-level QMainWindow with the menu
// bar and a content widget of exactly the window's size, on which the
// window paints and under which its controls live as child widgets. The
// model stays the truth: the host mirrors every change the program makes
// (through the hooks of Window, Control and MenuItem) and turns every user
// action into the model's user* entry points, each inside guarded().
// The controls' widgets are kept by ControlWidgets, the menus' actions by
// MenuActions, and the fonts to load ahead by FontPreparer.
#include <QMainWindow>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "framework/menu.h"
#include "framework/qt/control_widgets.h"
#include "framework/qt/font_preparer.h"
#include "framework/qt/menu_actions.h"
#include "framework/qt/qt_graphics.h"
#include "framework/window.h"

class QAction;
class QTimer;
class WindowHost;

// True while some host paints; a report raised then must wait until the
// paint is over.
bool hostIsPainting();

// The window's content: paints through the program and takes its clicks.
class ContentWidget : public QWidget {
    Q_OBJECT
public:
    ContentWidget(WindowHost& host, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    WindowHost& host_;
};

class WindowHost : public QMainWindow {
    Q_OBJECT
public:
    // Builds the host for w, with the menus of bar when bar is not null.
    WindowHost(Window& w, MenuBar* bar);
    ~WindowHost() override;

    // Stops following the model: every hook is cleared. The program window
    // may be destroyed right after this.
    void detach();
    bool attached() const { return model_ != nullptr; }
    // True while an event of this host is being handled, so the host must
    // not be deleted at once.
    bool busy() const { return depth_ > 0; }

    Window* model() const { return model_; }
    ContentWidget* content() const { return content_; }
    // The child widget that mirrors c, or nullptr.
    QWidget* widgetFor(const Control& c);
    // The action of the menu or menu item with this Name, or nullptr.
    QAction* actionFor(const std::string& name);

    // Builds the menus and the controls' widgets, once. The first frame
    // shows neither (the controls start hidden), so they are built right
    // after it, or as soon as anything reaches for them before that. Then
    // the fonts to prepare are loaded, one each time the event loop is idle.
    void completeWindow();
    // The fonts still to load of those the window was completed with: its
    // text styles and its controls' fonts.
    std::size_t fontsToPrepare() const { return fonts_->pending(); }

    // Paints of the content so far, and a hook run after each one.
    int paintCount() const { return paintCount_; }
    // The strings kept shaped for the content's paints.
    const TextLayoutCache& layouts() const { return layouts_; }
    std::function<void()> onPainted;

    // Runs one handler of the program: guarded, then menu enabling.
    void dispatch(const std::function<void()>& handler);
    // Runs the program's menu enabling (guarded).
    void enableMenus();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class ContentWidget;
    void paintContent(QPaintEvent* e);
    void mouseDown(QMouseEvent* e);
    // One step of the window's idle work (guarded), on the idle timer.
    void runIdleStep();
    void placeWindow();

    Window* model_;
    MenuBar* bar_;
    ContentWidget* content_ = nullptr;
    ControlWidgets controls_{*this};
    MenuActions menus_{*this};
    QTimer* idle_ = nullptr;
    std::unique_ptr<FontPreparer> fonts_;
    int depth_ = 0;
    int paintCount_ = 0;
    bool complete_ = false;
    // Strings shaped in earlier paints of the content, kept for the next.
    TextLayoutCache layouts_;
};
