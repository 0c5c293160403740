#pragma once
// The program's one window: its state (the g fields, kept in WindowState in
// mainwindow/window_state.h, which it inherits), the controls and their
// accessors, the control and window event handlers and the construction
// steps. The operations that work on it are free functions taking the
// window, declared by the folder that owns them: screens/ (text, boxes,
// numbers, first screens), flow/ (the main button's shared steps, the
// solve-for switch), mainwindow/shell.h (About screen, saved controls), and
// each calculator's own in calculators/<family>/, listed in the calculator
// table (calculators/table.cpp).
#include <string>

#include "framework/checked.h"
#include "framework/controls.h"
#include "framework/graphics.h"
#include "framework/window.h"
#include "mainwindow/window_state.h"

class MainWindow : public Window, public WindowState {
public:
    MainWindow() = default;

    // ---- Construction steps (run by the accessor that creates the window)
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // ---- Control accessors
    GroupBox& GroupBox1(Int64 index);
    PushButton& OkayButton();
    ScrollBar& ResultsScrollBar();
    TextField& editBox();
    // Read-only views, for paint.
    const PushButton& OkayButton() const;
    const ScrollBar& ResultsScrollBar() const;
    const TextField& editBox() const;
    const GroupBox& GroupBox1(Int64 index) const;
    const RadioButton& choiceButton(Int64 index) const;
    const PushButton& ColorButton(Int64 index) const;
    RadioButton& choiceButton(Int64 index);
    PushButton& ColorButton(Int64 index);

    // ---- Control event handlers
    void OkayButton_Action(PushButton& sender);
    void ResultsScrollBar_ValueChanged(ScrollBar& sender);
    void choiceButton_Action(RadioButton& sender);
    void ColorButton_Action(PushButton& sender);

    // ---- Window events
    void Event_Paint(Graphics& g);
    bool Event_MouseDown(Int64 x, Int64 y);
    bool Event_KeyDown(const std::string& key);
    void Event_Open();

    // ---- Framework events, forwarded to the handlers above
    void paint(Graphics& g) override { Event_Paint(g); }
    bool mouseDown(Int64 x, Int64 y) override { return Event_MouseDown(x, y); }
    bool keyDown(const std::string& key) override { return Event_KeyDown(key); }
    // The edit field's box, where one is drawn round it.
    Rect focusFrame(const Control& c) const override;
};

// MainWindow adds no field to its two bases: all its state is in
// WindowState, which the test of paint compares whole.
static_assert(sizeof(MainWindow) == sizeof(Window) + sizeof(WindowState), "keep the window's state in WindowState");

namespace shared {
// The one window: returns the open window, building one (design values,
// controls, then the open handler) when none is open.
::MainWindow& MainWindow();
// Closes and destroys the window; the next MainWindow() builds a fresh one.
void closeMainWindow();
// True while a window is open.
bool mainWindowOpen();
}  // namespace shared
