/*
 * Looks up menu items by Name and holds the single global pointer to the wired MenuCommands.
 */
#include "framework/menu.h"

MenuItem& MenuItem::append(std::unique_ptr<MenuItem> c) {
    children_.push_back(std::move(c));
    return *children_.back();
}

MenuItem* MenuItem::child(const std::string& childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

MenuItem* MenuItem::find(const std::string& itemName) const {
    for (const auto& c : children_) {
        if (c->name == itemName) return c.get();
        // Depth first: a direct child is checked before its subtree, and the first match wins
        // among duplicate names.
        if (MenuItem* m = c->find(itemName)) return m;
    }
    return nullptr;
}

namespace {
MenuCommands* wiredCommands = nullptr;
}  // namespace

MenuCommands* menuCommands() { return wiredCommands; }

MenuCommands* setMenuCommands(MenuCommands* m) {
    MenuCommands* previous = wiredCommands;
    wiredCommands = m;
    return previous;
}
