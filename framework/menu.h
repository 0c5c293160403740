#pragma once
// Menu bar model: menus and items found by Name. The backend builds the
// platform's menus from it and mirrors Enabled.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class MenuItem {
public:
    enum class Kind { Plain, Quit, ApplicationAbout };

    explicit MenuItem(Kind kind = Kind::Plain) : kind_(kind) {}
    virtual ~MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Kind kind() const { return kind_; }
    std::string name;
    std::string text;
    std::string keyboardShortcut;
    bool autoEnable = false;
    bool visible = true;
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) {
        if (enabled_ == e) return;
        enabled_ = e;
        if (onChanged) onChanged(*this);
    }
    std::function<void(MenuItem&)> onChanged;

    MenuItem& append(std::unique_ptr<MenuItem> child);
    const std::vector<std::unique_ptr<MenuItem>>& children() const { return children_; }
    // Direct child with this Name, or nullptr.
    MenuItem* child(const std::string& childName) const;
    // Item with this Name anywhere below this one, or nullptr.
    MenuItem* find(const std::string& itemName) const;

private:
    Kind kind_;
    bool enabled_ = true;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

// The bar is the root item; its children are the menus.
class MenuBar : public MenuItem {};

// What a backend asks of the program about its menus. The program wires one
// in at start-up (setMenuCommands), so that the backend needs no part of it.
class MenuCommands {
public:
    virtual ~MenuCommands() = default;
    // The program's menu bar; nullptr while there is none.
    virtual MenuBar* menuBar() = 0;
    // Sets each item's enabled state for the current screen.
    virtual void enableMenuItems() = 0;
    // Runs the command of the item with this Name.
    virtual void invoke(const std::string& name) = 0;
};

// The wired menu commands; nullptr when none.
MenuCommands* menuCommands();
// Installs m (not owned); returns the previous one.
MenuCommands* setMenuCommands(MenuCommands* m);
