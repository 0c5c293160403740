#pragma once
// The Qt menus and actions that mirror the program's menu bar in its
// host's window: made once, kept enabled as the program says, and turning
// the user's choices into the program's menu commands, dispatched by the
// host.
#include <map>
#include <string>

#include "framework/menu.h"

class QAction;
class QMenuBar;
class WindowHost;

class MenuActions {
public:
    explicit MenuActions(WindowHost& host) : host_(host) {}

    // Makes a menu of qbar for each menu of bar, with an action for each
    // of its items, and follows their enabling from then on.
    void build(MenuBar& bar, QMenuBar& qbar);
    // The action of the menu or menu item with this Name, or nullptr.
    QAction* find(const std::string& name) const;
    // Stops following the items of bar.
    static void detach(MenuBar& bar);

private:
    WindowHost& host_;
    std::map<std::string, QAction*> actions_;
};
