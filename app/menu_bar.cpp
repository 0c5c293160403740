// The menu bar and its items, built once; the handler table binds the items
// that have handlers by Name (the calculators' from the calculator table).
#include <memory>
#include <stdexcept>

#include "app/app.h"
#include "calculators/table.h"

namespace {

// One entry of a hand-written menu: name is the key that lookups and the handler table use, text
// is what is shown, and kind goes to the MenuItem constructor.
struct ItemDef {
    const char* name;
    const char* text;
    MenuItem::Kind kind;
};

// Every menu and item gets the same settings: auto-enabled, visible and with no keyboard shortcut.
void setUp(MenuItem& item, const char* name, const char* text) {
    item.name = name;
    item.autoEnable = true;
    item.text = text;
    item.visible = true;
    item.keyboardShortcut = "";
}

// The menu is appended first, then found again by name for each item; if no child of that name is
// found, logic_error is thrown before that item is added.
void buildMenu(MenuBar& bar, const char* name, const char* text, std::initializer_list<ItemDef> items) {
    auto menu = std::make_unique<MenuItem>();
    setUp(*menu, name, text);
    bar.append(std::move(menu));
    for (const ItemDef& d : items) {
        auto item = std::make_unique<MenuItem>(d.kind);
        setUp(*item, d.name, d.text);
        MenuItem* parent = bar.child(name);
        if (!parent) throw std::logic_error(std::string("no menu named ") + name);
        parent->append(std::move(item));
    }
}

constexpr auto Plain = MenuItem::Kind::Plain;

// Unlike buildMenu, this keeps the reference that append returns. Each row whose menu equals which
// adds one plain item named by the row's menuItem, the same Name that _ApplicationAddMenuHandlers
// binds.
void buildCalculatorMenu(MenuBar& bar, const char* name, const char* text, calc::Menu which) {
    auto menu = std::make_unique<MenuItem>();
    setUp(*menu, name, text);
    MenuItem& parent = bar.append(std::move(menu));
    for (const calc::Row& r : calc::table()) {
        if (r.menu != which) continue;
        auto item = std::make_unique<MenuItem>(Plain);
        setUp(*item, r.menuItem, r.menuText);
        parent.append(std::move(item));
    }
}

}  // namespace

// The call order fixes the order of the menus on the bar: File, Planning, Valuation, Help.
MenuBar1::MenuBar1() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

void MenuBar1::Untitled0() {
    buildMenu(*this, "File", "File", {{"Print", "Print", Plain}, {"FileQuit", "Quit", MenuItem::Kind::Quit}});
}

// The Planning and Valuation menus: one item per calculator of the table,
// in the table's order.
void MenuBar1::Untitled1() { buildCalculatorMenu(*this, "Planning", "Planning", calc::Menu::Planning); }

void MenuBar1::Untitled2() { buildCalculatorMenu(*this, "Valuation", "Valuation", calc::Menu::Valuation); }

void MenuBar1::Untitled3() {
    buildMenu(*this, "HelpMenu", "Help",
              {{"WindowHelp", "Help With this Window", Plain},
               {"UntitledMenu4", "", Plain},
               {"AppleAboutQVL", "About Quorvel's Financial Package ...", MenuItem::Kind::ApplicationAbout}});
}

// Needs the application object, since App throws without it. Each row that has a menu gets a
// handler that captures its code by value. handlers_ is a map, so a repeated Name replaces the
// handler bound before it.
void _ApplicationAddMenuHandlers() {
    app& a = App();
    a.addMenuHandler("AppleAboutQVL", [&a] { return a._AppleAboutQVL_Action(); });
    a.addMenuHandler("Print", [&a] { return a._Print_Action(); });
    a.addMenuHandler("WindowHelp", [&a] { return a._WindowHelp_Action(); });
    for (const calc::Row& r : calc::table()) {
        if (r.menu == calc::Menu::None) continue;
        const Int64 code = r.code;
        a.addMenuHandler(r.menuItem, [&a, code] { return a.startCalculator(code); });
    }
}

namespace {
// Throws logic_error when the application has no menu bar yet, or when the bar holds no item of
// that name.
MenuItem& item(const char* name) {
    MenuItem* m = App().menuBar ? App().menuBar->find(name) : nullptr;
    if (!m) throw std::logic_error(std::string("no menu item named ") + name);
    return *m;
}
}  // namespace

MenuItem& AppleAboutQVL() { return item("AppleAboutQVL"); }
MenuItem& WindowHelp() { return item("WindowHelp"); }
MenuItem& menuItem(const std::string& name) { return item(name.c_str()); }
MenuItem& Print() { return item("Print"); }
