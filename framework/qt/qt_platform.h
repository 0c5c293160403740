#pragma once
// The desktop platform on Qt 6: fonts, the display, the browser, printing,
// text measuring, the error report, and a Qt host window for each program
// window. Needs a QApplication that outlives it.
//
// Tests replace the parts that would leave the process (a browser, a print
// dialog, a modal message box) through the hooks below.
#include <QPrinter>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/platform.h"
#include "framework/qt/print_module.h"

class WindowHost;

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    std::vector<std::string> fontNames() override;
    Size displaySize() override;
    void openURL(const std::string& url) override;
    std::unique_ptr<PrintJob> printDialog() override;
    std::unique_ptr<Graphics> newPicture(Int64 w, Int64 h) override;
    void reportError(const std::string& detail) override;
    void windowCreated(Window& w) override;
    void windowDestroyed(Window& w) override;

    // The one text of the error report; the detail goes to standard error.
    static const char* const kErrorReportText;
    // What File > Print says when the print module cannot be loaded; the
    // loader's reason goes to standard error.
    static const char* const kPrintingUnavailableText;

    // When set, receives the address instead of the default browser.
    std::function<void(const std::string& url)> urlOpener;
    // When set, supplies the printer instead of the print dialog; nullptr
    // stands for a cancelled dialog.
    std::function<std::unique_ptr<QPrinter>()> printerFactory;
    // When set, receives each error report instead of the message box.
    std::function<void(const std::string& detail)> errorReporter;
    // When set, receives each notice (such as printing being unavailable)
    // instead of the message box.
    std::function<void(const std::string& text)> noticeReporter;

    // The folders the print module is looked for in, in order: the
    // program's own folder (the build tree), then the folder it is
    // installed in, found from the program's folder.
    static std::vector<std::string> defaultPrintModuleFolders();
    // Looks for the print module in these folders (empty: the default ones)
    // from the next print on; a module already loaded is looked for again.
    // For tests.
    void setPrintModuleFolders(std::vector<std::string> folders);

    // The Qt host of w, or nullptr when w has none.
    WindowHost* hostFor(const Window& w) const;

private:
    void showErrorReport();
    // The print module, loaded on first use; nullptr, once the user has
    // been told, when it cannot be loaded.
    const PrintModule* printModule();
    void notify(const std::string& text);

    std::map<const Window*, std::unique_ptr<WindowHost>> hosts_;
    bool reportOpen_ = false;
    std::vector<std::string> printModuleFolders_;
    PrintModule printModule_;
};
