#pragma once
// The window's controls as plain objects. The program reads and writes their
// properties; a backend (Qt, or none in the tests) mirrors them on screen
// through the onChanged hook and reports user actions through the user*
// entry points, which raise the control's events.
#include <functional>
#include <string>

#include "framework/checked.h"

class Window;

class Control {
public:
    enum class Kind { PushButton, RadioButton, ScrollBar, TextField, GroupBox };

    Control(Kind kind, std::string name, Int64 index = -1) : kind_(kind), name_(std::move(name)), index_(index) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Index within a control set; -1 for a single control.
    Int64 index() const { return index_; }

    Int64 left() const { return left_; }
    Int64 top() const { return top_; }
    Int64 width() const { return width_; }
    Int64 height() const { return height_; }
    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    bool lockRight() const { return lockRight_; }
    bool lockBottom() const { return lockBottom_; }
    Int64 tabIndex() const { return tabIndex_; }
    const std::string& textFont() const { return textFont_; }
    Int64 textSize() const { return textSize_; }

    void setLeft(Int64 v) { set(left_, v); }
    void setTop(Int64 v) { set(top_, v); }
    void setWidth(Int64 v) { set(width_, v); }
    void setHeight(Int64 v) { set(height_, v); }
    void setVisible(bool v) { set(visible_, v); }
    void setEnabled(bool v) { set(enabled_, v); }
    void setLockRight(bool v) { lockRight_ = v; }
    void setLockBottom(bool v) { lockBottom_ = v; }
    void setTabIndex(Int64 v) { tabIndex_ = v; }
    void setTextFont(const std::string& f) { set(textFont_, f); }
    void setTextSize(Int64 s) { set(textSize_, s); }

    // Gives this control the keyboard focus.
    void setFocus();

    Window* window() const { return window_; }
    void setWindow(Window* w) { window_ = w; }

    // Called after any property changes, so a backend can mirror it.
    std::function<void(Control&)> onChanged;

protected:
    template <class T>
    void set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        changed();
    }
    void changed() {
        if (onChanged) onChanged(*this);
    }

private:
    Kind kind_;
    std::string name_;
    Int64 index_;
    Int64 left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true;
    bool lockRight_ = false, lockBottom_ = false;
    Int64 tabIndex_ = 0;
    std::string textFont_ = "System";
    Int64 textSize_ = 12;
    Window* window_ = nullptr;
};

class PushButton : public Control {
public:
    explicit PushButton(std::string name, Int64 index = -1) : Control(Kind::PushButton, std::move(name), index) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { set(caption_, c); }
    bool isDefault() const { return default_; }
    void setDefault(bool d) { set(default_, d); }

    std::function<void(PushButton&)> action;
    // A click by the user, or Return on the default button.
    void userPush() {
        if (action) action(*this);
    }

private:
    std::string caption_;
    bool default_ = false;
};

class RadioButton : public Control {
public:
    explicit RadioButton(std::string name, Int64 index = -1) : Control(Kind::RadioButton, std::move(name), index) {}
    bool value() const { return value_; }
    void setValue(bool v) { set(value_, v); }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { set(caption_, c); }
    // Radio buttons of one group exclude each other when the user clicks.
    Int64 group() const { return group_; }
    void setGroup(Int64 g) { group_ = g; }

    std::function<void(RadioButton&)> action;
    // A click by the user: selects this button, clears the others of its
    // group in the same window, then raises Action.
    void userClick();

private:
    bool value_ = false;
    std::string caption_;
    Int64 group_ = 0;
};

class ScrollBar : public Control {
public:
    explicit ScrollBar(std::string name) : Control(Kind::ScrollBar, std::move(name)) {}
    Int64 minimum() const { return minimum_; }
    Int64 maximum() const { return maximum_; }
    Int64 value() const { return value_; }
    Int64 lineStep() const { return lineStep_; }
    Int64 pageStep() const { return pageStep_; }
    void setMinimum(Int64 v) { set(minimum_, v); }
    void setMaximum(Int64 v) { set(maximum_, v); }
    // The value is kept within minimum..maximum.
    void setValue(Int64 v) { set(value_, clamp(v)); }
    void setLineStep(Int64 v) { set(lineStep_, v); }
    void setPageStep(Int64 v) { set(pageStep_, v); }

    std::function<void(ScrollBar&)> valueChanged;
    // The user moved the bar: raises ValueChanged when the value changes.
    void userSetValue(Int64 v) {
        Int64 c = clamp(v);
        if (c == value_) return;
        value_ = c;
        changed();
        if (valueChanged) valueChanged(*this);
    }

private:
    Int64 clamp(Int64 v) const {
        if (v > maximum_) v = maximum_;
        if (v < minimum_) v = minimum_;
        return v;
    }
    Int64 minimum_ = 0, maximum_ = 100, value_ = 0, lineStep_ = 1, pageStep_ = 1;
};

class TextField : public Control {
public:
    explicit TextField(std::string name) : Control(Kind::TextField, std::move(name)) {}
    const std::string& text() const { return text_; }
    // Text set by the program is kept whole, whatever the limit, and counts
    // as not edited.
    void setText(const std::string& t) {
        modified_ = false;
        set(text_, t);
    }
    // Longest text the user may type; 0 means no limit.
    Int64 limitText() const { return limitText_; }
    void setLimitText(Int64 n) { set(limitText_, n); }
    // Whether the user has edited the text since the program last set it or
    // marked it as taken.
    bool modified() const { return modified_; }
    void setModified(bool m) { modified_ = m; }
    // What the user typed, cut to the limit. The backend calls this and has
    // already shown the text, so no change is reported back.
    void userSetText(const std::string& t) {
        text_ = (limitText_ > 0 && static_cast<Int64>(t.size()) > limitText_) ? t.substr(0, static_cast<std::size_t>(limitText_)) : t;
        modified_ = true;
    }
    // What the user left of a longer text the program put there: kept whole.
    void userShortenText(const std::string& t) {
        text_ = t;
        modified_ = true;
    }

private:
    std::string text_;
    Int64 limitText_ = 0;
    bool modified_ = false;
};

class GroupBox : public Control {
public:
    GroupBox(std::string name, Int64 index) : Control(Kind::GroupBox, std::move(name), index) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { set(caption_, c); }

private:
    std::string caption_;
};
