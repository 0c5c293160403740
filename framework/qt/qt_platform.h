#pragma once
// The desktop platform on Qt 6: fonts, the display, the browser, printing,
// text measuring, the error report, and a Qt host window for each program
// window. Needs a QApplication that outlives it.
//
// Tests replace the parts that would leave the process (a browser, a print
// dialog, a modal error box) through the hooks below.
#include <QPrinter>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/platform.h"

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

    // When set, receives the address instead of the default browser.
    std::function<void(const std::string& url)> urlOpener;
    // When set, supplies the printer instead of the print dialog; nullptr
    // stands for a cancelled dialog.
    std::function<std::unique_ptr<QPrinter>()> printerFactory;
    // When set, receives each error report instead of the message box.
    std::function<void(const std::string& detail)> errorReporter;

    // The Qt host of w, or nullptr when w has none.
    WindowHost* hostFor(const Window& w) const;

private:
    void showErrorReport();

    std::map<const Window*, std::unique_ptr<WindowHost>> hosts_;
    bool reportOpen_ = false;
};
