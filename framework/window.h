#pragma once
// A window: its size, place and title, its controls, and its events. The
// program's window class derives from it; a backend shows it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/checked.h"
#include "framework/controls.h"
#include "framework/graphics.h"

struct Rect {
    Int64 x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A font that a window draws text in, as Graphics names it: its name
// ("System": the platform's own) and pixel size.
struct TextStyle {
    std::string font;
    Int64 size = 12;
};

class Window {
public:
    Window() = default;
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Content size in pixels. Changing the size moves controls whose right
    // or bottom edge is locked, so they keep their distance from that edge.
    Int64 width() const { return width_; }
    Int64 height() const { return height_; }
    void setWidth(Int64 w);
    void setHeight(Int64 h);
    Int64 left() const { return left_; }
    Int64 top() const { return top_; }
    void setLeft(Int64 v) { left_ = v; geometryChanged(); }
    void setTop(Int64 v) { top_ = v; geometryChanged(); }
    const std::string& title() const { return title_; }
    void setTitle(const std::string& t);

    Int64 minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    bool resizeable = true;
    Color backColor{255, 255, 255};
    // The fonts the window's screens draw text in. A backend that loads a
    // font and its glyphs when text is first drawn in it loads these (and
    // the controls' fonts) in the idle moments after the first frame, so
    // that the first press to show them does not wait for that.
    std::vector<TextStyle> textStyles;

    // Asks for a repaint of the whole window or of one rectangle.
    void invalidate();
    void invalidate(Int64 x, Int64 y, Int64 w, Int64 h);

    // Controls in creation order, which is also the tab order.
    Control& addControl(std::unique_ptr<Control> c);
    Control* findControl(const std::string& name, Int64 index = -1) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* focusedControl() const { return focus_; }
    void setFocusTo(Control* c);
    // What a focus ring marks while c has the keyboard focus: c itself, or
    // the frame the window paints around it, so that the ring stands evenly
    // round what the user sees as the field.
    virtual Rect focusFrame(const Control& c) const { return {c.left(), c.top(), c.width(), c.height()}; }

    // Events, delivered by the backend.
    virtual void paint(Graphics& g) = 0;
    virtual bool mouseDown(Int64 x, Int64 y) = 0;
    virtual bool keyDown(const std::string& key) = 0;

    // Work for the moments the event loop is idle, done in short steps so
    // that the user never waits on it: the backend calls step() whenever
    // nothing else is waiting, until it returns false (done). New work
    // replaces what is pending.
    void whenIdle(std::function<bool()> step);
    // Runs one step of the pending work, as the backend does when idle (a
    // handler that needs the work's results at once may run steps itself);
    // whether work remains. Work whose step throws is dropped.
    bool runIdleStep();
    bool idleWorkPending() const { return static_cast<bool>(idle_); }

    // Hooks for the backend (or a test) to follow what the program asks for.
    std::function<void(const Rect&)> onInvalidate;
    std::function<void()> onGeometryChanged;
    std::function<void()> onTitleChanged;
    std::function<void(Control&)> onFocus;
    // Idle work has been set: the backend starts calling runIdleStep.
    std::function<void()> onIdleWork;

private:
    void geometryChanged() {
        if (onGeometryChanged) onGeometryChanged();
    }
    Int64 width_ = 0, height_ = 0, left_ = 0, top_ = 0;
    std::string title_;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* focus_ = nullptr;
    std::function<bool()> idle_;
};
