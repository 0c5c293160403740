/*
 * Builds Qt menus and actions from the program's menu bar and keeps them in step with it. Each
 * top-level menu becomes a QMenu and each of its direct items becomes a QAction. The items'
 * onChanged callbacks push later enabling changes onto those actions. A triggered item sends its
 * name to the installed menu commands through the host's dispatch, except Quit, which ends the Qt
 * application directly. The actions are indexed by name for find(), and detach() clears the
 * callbacks.
 */
#include "framework/qt/menu_actions.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "framework/qt/qt_convert.h"
#include "framework/qt/window_host.h"

namespace {

// Depth first, each child before its own children; item itself is not visited.
void forEachItem(MenuItem& item, const std::function<void(MenuItem&)>& f) {
    for (const auto& child : item.children()) {
        f(*child);
        forEachItem(*child, f);
    }
}

}  // namespace

void MenuActions::build(MenuBar& bar, QMenuBar& qbar) {
    for (const auto& owned : bar.children()) {
        MenuItem& menuModel = *owned;
        QMenu* menu = qbar.addMenu(literal(menuModel.text));
        menu->setObjectName(qstr(menuModel.name));
        QAction* menuAction = menu->menuAction();
        menuAction->setObjectName(qstr(menuModel.name));
        menuAction->setVisible(menuModel.visible);
        menuAction->setEnabled(menuModel.enabled());
        // The map is keyed by name, so a later menu or item with the same name replaces this
        // entry.
        actions_[menuModel.name] = menuAction;
        menuModel.onChanged = [menuAction](MenuItem& m) { menuAction->setEnabled(m.enabled()); };
        // Enabling is decided by the program, just before the user sees it.
        QObject::connect(menu, &QMenu::aboutToShow, &host_, [this] { host_.enableMenus(); });

        // Only a menu's direct items get actions; deeper items are built nowhere, though detach
        // still clears them.
        for (const auto& ownedItem : menuModel.children()) {
            MenuItem& item = *ownedItem;
            auto* action = new QAction(literal(item.text), menu);
            action->setObjectName(qstr(item.name));
            action->setVisible(item.visible);
            action->setEnabled(item.enabled());
            switch (item.kind()) {
            case MenuItem::Kind::Quit:
                action->setMenuRole(QAction::QuitRole);
                QObject::connect(action, &QAction::triggered, qApp, &QCoreApplication::quit);
                break;
            case MenuItem::Kind::ApplicationAbout:
                action->setMenuRole(QAction::AboutRole);
                break;
            case MenuItem::Kind::Plain:
                action->setMenuRole(QAction::NoRole);
                break;
            }
            // Quit is already wired to the application's quit, so it never reaches invoke.
            if (item.kind() != MenuItem::Kind::Quit) {
                const std::string name = item.name;
                QObject::connect(action, &QAction::triggered, &host_, [this, name] {
                    host_.dispatch([name] {
                        // The commands are looked up at each trigger, so nothing runs when none
                        // are installed.
                        if (MenuCommands* commands = menuCommands()) commands->invoke(name);
                    });
                });
            }
            menu->addAction(action);
            actions_[item.name] = action;
            // Only enabling follows later changes; visibility and text stay as built.
            item.onChanged = [action](MenuItem& m) { action->setEnabled(m.enabled()); };
        }
    }
}

QAction* MenuActions::find(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void MenuActions::detach(MenuBar& bar) {
    forEachItem(bar, [](MenuItem& m) { m.onChanged = nullptr; });
}
