#pragma once
// The child widgets that mirror a window's controls on its host's content:
// made once, in the controls' order, then kept in step with every change
// the program makes to a control, and turning what the user does with them
// into the controls' user* entry points, dispatched by the host.
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

#include "framework/window.h"

class FocusRing;
class WindowHost;

class ControlWidgets {
public:
    explicit ControlWidgets(WindowHost& host) : host_(host) {}

    // Makes a widget for each control of w, on the host's content, and
    // follows the controls from then on.
    void build(Window& w);
    // The widget that mirrors c, or nullptr.
    QWidget* find(const Control& c) const;
    // Each control with its widget, in tab order.
    const std::vector<std::pair<Control*, QWidget*>>& all() const { return widgets_; }
    // Puts each focus ring where the window now marks its field.
    void followFocus();
    // Stops following the controls and passing on what the user does.
    void detach();

private:
    QWidget* make(Control& c);
    void sync(Control& c);

    WindowHost& host_;
    std::vector<std::pair<Control*, QWidget*>> widgets_;
    std::vector<QPointer<FocusRing>> rings_;
};
