// Building the window: design values, the 19 controls, and the accessor
// that owns the one window.
#include "mainwindow/main_window.h"

#include <memory>
#include <stdexcept>

#include "framework/platform.h"

namespace {
// Owns the single window; shared::MainWindow creates it on first use and closeMainWindow destroys
// it.
std::unique_ptr<MainWindow> theWindow;
}  // namespace

::MainWindow& shared::MainWindow() {
    // Later calls return the same window without running the build steps again; after
    // closeMainWindow the next call builds a new one.
    if (theWindow) return *theWindow;
    theWindow = std::make_unique<::MainWindow>();
    // The open handler reaches the window through this accessor while it is
    // still being built, so the window is registered before its steps run.
    theWindow->Layout();
    theWindow->CreateControls();
    theWindow->Event_Open();
    platform().windowCreated(*theWindow);
    return *theWindow;
}

void shared::closeMainWindow() {
    if (!theWindow) return;
    // The platform is told while the window still exists, before reset destroys it.
    platform().windowDestroyed(*theWindow);
    theWindow.reset();
}

bool shared::mainWindowOpen() { return theWindow != nullptr; }

void MainWindow::Layout() {
    setWidth(640);
    setHeight(480);
    minWidth = 200;
    minHeight = 100;
    maxWidth = 700;
    maxHeight = 600;
    setTitle("Quorvel's Financial Package");
    resizeable = false;
    backColor = RGB(255, 254, 254);
}

void MainWindow::CreateControls() { _CreateControls0(); }

namespace {

// Sets the shared geometry and font; every control starts hidden and enabled at size 12, and the
// reference is returned so callers go on configuring it.
template <class C>
C& place(C& c, Int64 tab, Int64 left, Int64 top, Int64 width, Int64 height, const char* font) {
    c.setTabIndex(tab);
    c.setLeft(left);
    c.setTop(top);
    c.setWidth(width);
    c.setHeight(height);
    c.setTextFont(font);
    c.setTextSize(12);
    c.setVisible(false);
    c.setEnabled(true);
    return c;
}

// Constructs C from args, gives ownership to the window through addControl, and casts the Control&
// it returns back to C&.
template <class C, class... A>
C& add(Window& w, A&&... args) {
    return static_cast<C&>(w.addControl(std::make_unique<C>(std::forward<A>(args)...)));
}

}  // namespace

void MainWindow::_CreateControls0() {
    // Tab indices run 0 and 1 for these boxes, 2 Okay, 3 scroll bar, 4 edit box, 5 to 13 the radio
    // buttons, 14 to 17 the colour buttons and 18 the last group box: 19 controls.
    place(add<GroupBox>(*this, "GroupBox1", 0), 0, 5, 0, 300, 34, "System");
    place(add<GroupBox>(*this, "GroupBox1", 1), 1, 5, 36, 370, 34, "System");

    // It is the default button, locked to the right and bottom; the Help menu also moves its left
    // to the window's width minus 70.
    auto& ok = place(add<PushButton>(*this, "OkayButton"), 2, 570, 450, 60, 20, "System");
    ok.setCaption("Okay");
    ok.setDefault(true);
    ok.setLockRight(true);
    ok.setLockBottom(true);
    ok.action = [this](PushButton& b) { OkayButton_Action(b); };

    // The results bar spans values 1 to 12 and moves one per line or page step.
    auto& sb = place(add<ScrollBar>(*this, "ResultsScrollBar"), 3, 624, 0, 16, 260, "System");
    sb.setMinimum(1);
    sb.setMaximum(12);
    sb.setValue(1);
    sb.setLineStep(1);
    sb.setPageStep(1);
    sb.valueChanged = [this](ScrollBar& s) { ResultsScrollBar_ValueChanged(s); };

    auto& eb = place(add<TextField>(*this, "editBox"), 4, 5, 270, 60, 15, "Geneva");
    // The field takes at most two characters.
    eb.setLimitText(2);
    eb.setText("");

    const Int64 radioLeft[9] = {310, 331, 350, 372, 393, 414, 435, 455, 474};
    for (Int64 i = 0; i < 9; ++i) {
        // Radio button i is choiceButton index i, 0 to 8, the range choiceButton_Action accepts.
        auto& rb = place(add<RadioButton>(*this, "choiceButton", i), 5 + i, radioLeft[i], 9, 15, 15, "Geneva");
        rb.setValue(false);
        rb.action = [this](RadioButton& r) { choiceButton_Action(r); };
    }

    const Int64 colorLeft[4] = {65, 150, 230, 310};
    const char* colorCaption[4] = {"Yellow", "Green", "Blue", "Red"};
    for (Int64 i = 0; i < 4; ++i) {
        // ColorButton indices 0 to 3 are Yellow, Green, Blue and Red, the range ColorButton_Action
        // accepts.
        auto& cb = place(add<PushButton>(*this, "ColorButton", i), 14 + i, colorLeft[i], 450, 60, 20, "System");
        cb.setCaption(colorCaption[i]);
        cb.setLockBottom(true);
        cb.action = [this](PushButton& b) { ColorButton_Action(b); };
    }

    place(add<GroupBox>(*this, "GroupBox1", 2), 18, 6, 76, 370, 34, "System");
}

namespace {
// Finds a control by name and index, -1 for the single ones, and throws std::out_of_range naming
// it when none is found or it is of another kind, so a wrong index fails at once instead of
// returning a bad reference.
template <class C>
C& lookUp(const Window& w, const char* name, Int64 index, Control::Kind kind) {
    Control* c = w.findControl(name, index);
    if (!c || c->kind() != kind) throw std::out_of_range(std::string("no control ") + name + " " + std::to_string(index));
    return static_cast<C&>(*c);
}
}  // namespace

GroupBox& MainWindow::GroupBox1(Int64 index) { return lookUp<GroupBox>(*this, "GroupBox1", index, Control::Kind::GroupBox); }
PushButton& MainWindow::OkayButton() { return lookUp<PushButton>(*this, "OkayButton", -1, Control::Kind::PushButton); }
ScrollBar& MainWindow::ResultsScrollBar() { return lookUp<ScrollBar>(*this, "ResultsScrollBar", -1, Control::Kind::ScrollBar); }
TextField& MainWindow::editBox() { return lookUp<TextField>(*this, "editBox", -1, Control::Kind::TextField); }
const PushButton& MainWindow::OkayButton() const { return lookUp<PushButton>(*this, "OkayButton", -1, Control::Kind::PushButton); }
const ScrollBar& MainWindow::ResultsScrollBar() const { return lookUp<ScrollBar>(*this, "ResultsScrollBar", -1, Control::Kind::ScrollBar); }
const TextField& MainWindow::editBox() const { return lookUp<TextField>(*this, "editBox", -1, Control::Kind::TextField); }
const GroupBox& MainWindow::GroupBox1(Int64 index) const { return lookUp<GroupBox>(*this, "GroupBox1", index, Control::Kind::GroupBox); }
const RadioButton& MainWindow::choiceButton(Int64 index) const { return lookUp<RadioButton>(*this, "choiceButton", index, Control::Kind::RadioButton); }
const PushButton& MainWindow::ColorButton(Int64 index) const { return lookUp<PushButton>(*this, "ColorButton", index, Control::Kind::PushButton); }
RadioButton& MainWindow::choiceButton(Int64 index) { return lookUp<RadioButton>(*this, "choiceButton", index, Control::Kind::RadioButton); }
PushButton& MainWindow::ColorButton(Int64 index) { return lookUp<PushButton>(*this, "ColorButton", index, Control::Kind::PushButton); }
