/*
 * Implements Window's geometry, title, repaint, control, focus and idle-work methods, and two
 * Control methods that go through their window. Each change updates the model first and then calls
 * the matching hook if one is set, so without hooks the model runs alone. Idle work is one stored
 * step function that runIdleStep runs and keeps while it returns true.
 */
#include "framework/window.h"

#include <utility>

void Control::setFocus() {
    // A control not yet added to a window has none, so this does nothing.
    if (window_) window_->setFocusTo(this);
}

void RadioButton::userClick() {
    if (window()) {
        for (const auto& c : window()->controls()) {
            if (c.get() == this || c->kind() != Kind::RadioButton) continue;
            auto* other = static_cast<RadioButton*>(c.get());
            // Only buttons with both the same name and the same group are turned off.
            if (other->name() == name() && other->group() == group_) other->setValue(false);
        }
    }
    // Set after the others are cleared, so the action sees the final state of the group.
    setValue(true);
    if (action) action(*this);
}

void Window::setWidth(Int64 w) {
    // For example, width 400 to 500 moves a right-locked control at left 350 to 450.
    Int64 delta = w - width_;
    width_ = w;
    for (auto& c : controls_)
        if (c->lockRight()) c->setLeft(c->left() + delta);
    geometryChanged();
}

void Window::setHeight(Int64 h) {
    Int64 delta = h - height_;
    height_ = h;
    for (auto& c : controls_)
        if (c->lockBottom()) c->setTop(c->top() + delta);
    geometryChanged();
}

void Window::setTitle(const std::string& t) {
    title_ = t;
    if (onTitleChanged) onTitleChanged();
}

void Window::invalidate() { invalidate(0, 0, width_, height_); }

void Window::invalidate(Int64 x, Int64 y, Int64 w, Int64 h) {
    if (onInvalidate) onInvalidate(Rect{x, y, w, h});
}

Control& Window::addControl(std::unique_ptr<Control> c) {
    // The returned reference stays valid as more controls are added, since the vector holds
    // pointers.
    c->setWindow(this);
    controls_.push_back(std::move(c));
    return *controls_.back();
}

Control* Window::findControl(const std::string& name, Int64 index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

void Window::setFocusTo(Control* c) {
    focus_ = c;
    // A null c clears the focus without calling the hook.
    if (c && onFocus) onFocus(*c);
}

void Window::whenIdle(std::function<bool()> step) {
    idle_ = std::move(step);
    if (idle_ && onIdleWork) onIdleWork();
}

bool Window::runIdleStep() {
    if (!idle_) return false;
    // Taken out while it runs: a step that throws leaves no work behind,
    // and one that sets new work keeps that instead of its own.
    std::function<bool()> step = std::move(idle_);
    idle_ = nullptr;
    // A step that called whenIdle and returned true keeps the new work, not itself.
    if (step() && !idle_) idle_ = std::move(step);
    return idleWorkPending();
}
