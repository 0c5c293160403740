// Process entry: the Qt application, the platform, start-up, the event loop.
#include <QApplication>
#include <exception>

#include "app/app.h"
#include "framework/qt/qt_platform.h"

int main(int argc, char* argv[]) {
    // The program takes no options: Qt sees the program name alone.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(true);

    int status = 1;
    {
        QtPlatform qtPlatform;
        Platform* previous = setPlatform(&qtPlatform);
        AppMenuCommands menus;
        MenuCommands* previousMenus = setMenuCommands(&menus);
        try {
            _EarlyStartup();
            _LateStartup();
            status = QApplication::exec();
        } catch (const std::exception& e) {
            qtPlatform.reportError(e.what());
        } catch (...) {
            qtPlatform.reportError("unknown error");
        }
        guarded([] { resetApplication(); });
        setMenuCommands(previousMenus);
        setPlatform(previous);
    }
    return status;
}
