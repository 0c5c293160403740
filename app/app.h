#pragma once
// The application object: menu handlers, menu enabling and the answer to
// operating-system events.
#include <functional>
#include <map>
#include <string>

#include "framework/checked.h"
#include "framework/menu.h"

class MenuBar1 : public MenuBar {
public:
    MenuBar1();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
};

class app {
public:
    app() { Constructor(); }

    bool Event_HandleAppleEvent(const std::string& eventClass, const std::string& eventID);
    void Event_EnableMenuItems();
    bool _AppleAboutQVL_Action();
    bool _Print_Action();
    // The command of every calculator in the table: code is its screen code.
    bool startCalculator(Int64 code);
    bool _WindowHelp_Action();
    void recordControls();
    void Constructor() {}

    MenuBar* menuBar = nullptr;

    // Menu handlers bound by item Name.
    void addMenuHandler(const std::string& name, std::function<bool()> handler) { handlers_[name] = std::move(handler); }
    bool hasMenuHandler(const std::string& name) const { return handlers_.count(name) != 0; }
    // Runs the handler bound to the item Name; false when none is bound.
    bool invokeMenu(const std::string& name);
    std::size_t menuHandlerCount() const { return handlers_.size(); }

private:
    std::map<std::string, std::function<bool()>> handlers_;
};

namespace shared {
// The one menu bar, built on first request.
::MenuBar1& MenuBar1();
}  // namespace shared

// The registered application object.
app& App();

// The program's menus as the backend sees them: the application object's
// menu bar, enabling and handlers (main wires it in).
class AppMenuCommands : public MenuCommands {
public:
    MenuBar* menuBar() override;
    void enableMenuItems() override;
    void invoke(const std::string& name) override;
};

// Start-up: application object, menu bar and handlers, then the window.
void _EarlyStartup();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();
void _MakeDefaultView();
// Drops the application object and menu bar (tests start afresh with it).
void resetApplication();

// Global item accessors: each finds its item by Name in the application's
// menu bar; menuItem finds any (a calculator's by its table row's Name).
MenuItem& menuItem(const std::string& name);
MenuItem& AppleAboutQVL();
MenuItem& WindowHelp();
MenuItem& Print();
