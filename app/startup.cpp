// Start-up order and the application object.
#include <memory>
#include <stdexcept>

#include "app/app.h"
#include "charts/graph_module.h"
#include "mainwindow/main_window.h"

GraphModule graphModule;

namespace {
std::unique_ptr<::MenuBar1> theMenuBar;
std::unique_ptr<app> theApp;
}  // namespace

::MenuBar1& shared::MenuBar1() {
    if (!theMenuBar) theMenuBar = std::make_unique<::MenuBar1>();
    return *theMenuBar;
}

// Throws rather than building the object: only _NewAppInstance creates it, and
// AppMenuCommands::menuBar turns this throw into a null bar.
app& App() {
    if (!theApp) throw std::logic_error("the application object does not exist yet");
    return *theApp;
}

// A second call replaces the object and drops its handlers, while the menu bar is kept and shared.
void _NewAppInstance() {
    theApp = std::make_unique<app>();
    theApp->menuBar = &shared::MenuBar1();
}

// The object must exist first, since the handlers are bound through App().
void _EarlyStartup() {
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

void _MakeDefaultView() { shared::MainWindow(); }

void _LateStartup() { _MakeDefaultView(); }

// The window closes while the application object still exists. The app goes before the menu bar it
// points to, and the chart module returns to its defaults.
void resetApplication() {
    if (shared::mainWindowOpen()) shared::closeMainWindow();
    theApp.reset();
    theMenuBar.reset();
    graphModule = GraphModule{};
}

bool app::invokeMenu(const std::string& name) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return false;
    return it->second();
}

bool app::Event_HandleAppleEvent(const std::string& eventClass, const std::string& eventID) {
    // Only the quit request counts as handled; the framework then quits.
    return eventClass == "aevt" && eventID == "quit";
}

MenuBar* AppMenuCommands::menuBar() {
    try {
        return App().menuBar;
    } catch (const std::logic_error&) {
        return nullptr;  // no application object yet (or any more)
    }
}

void AppMenuCommands::enableMenuItems() { App().Event_EnableMenuItems(); }

void AppMenuCommands::invoke(const std::string& name) { App().invokeMenu(name); }
