#pragma once
// GUI test harness: runs the whole program in the test process on Qt's
// offscreen platform. In a tests/.../<name>_gui_test.cpp file, call
// `auto& h = gui::Harness::start();` at the top of each test: it makes the
// QApplication and the QtPlatform once per process and then starts the
// program afresh (application object, menus, main window on the About
// screen). Drive it like a user: `h.triggerMenu("Bonds")` (item Name, after
// menu enabling, so a disabled item does nothing and returns false),
// `h.clickAt(x, y)` (content coordinates; hits a visible control there or the
// window), `h.typeIntoEditBox("12")` (real key presses, limits apply),
// `h.pressOkay()`, `h.pressReturn()`, `h.pressKey(Qt::Key_A, "a")`. Read
// back with `h.window()` (the MainWindow and its g fields), `h.grab()` (the
// content as a QImage, window pixels), `h.widget("OkayButton")` or
// `h.widget("choiceButton", 3)`, `h.menuBar()`, `h.errors` (error reports,
// which never open a dialog here), `h.notices` (notices such as printing
// being unavailable, likewise), `h.urls` (addresses sent to the browser)
// and, after `h.printToPdf("/tmp/x.pdf")`, File > Print writes that PDF with
// no dialog (otherwise the print dialog answers "cancel"). Every action
// processes pending events before it returns, so a repaint asked for by a
// handler has happened by the next grab().
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "framework/qt/qt_platform.h"
#include "framework/qt/window_host.h"
#include "mainwindow/main_window.h"

namespace gui {

class Harness {
public:
    // The harness with the program started afresh.
    static Harness& start() {
        std::unique_ptr<Harness>& instance = slot();
        if (!instance) instance.reset(new Harness);
        instance->restart();
        return *instance;
    }

    // Ends the program and Qt while the process is still whole: Qt's own
    // globals must outlive the application object.
    static void shutDown() { slot().reset(); }

    ~Harness() {
        resetApplication();
        processEvents();
        setMenuCommands(previousMenus_);
        setPlatform(previous_);
        platform_.reset();
        application_.reset();
    }

    QtPlatform& platform() { return *platform_; }
    MainWindow& window() { return shared::MainWindow(); }
    WindowHost& host() {
        WindowHost* h = platform_->hostFor(window());
        if (!h) throw std::logic_error("the main window has no Qt host");
        return *h;
    }
    QWidget& content() { return *host().content(); }
    QMenuBar& menuBar() { return *host().menuBar(); }

    // The widget that shows the control with this name (and set index).
    QWidget* widget(const std::string& name, Int64 index = -1) {
        Control* c = window().findControl(name, index);
        return c ? host().widgetFor(*c) : nullptr;
    }
    QLineEdit* editBox() { return qobject_cast<QLineEdit*>(widget("editBox")); }

    // Chooses a menu item by Name as a user would: the menu opens (menu
    // enabling runs), then the item is chosen. False when the item is
    // disabled or unknown.
    bool triggerMenu(const std::string& name) {
        QAction* action = host().actionFor(name);
        if (!action) return false;
        host().enableMenus();
        if (!action->isEnabled()) return false;
        action->trigger();
        processEvents();
        return true;
    }

    // A left click at content coordinates, on the control there if any.
    void clickAt(int x, int y) {
        QWidget& c = content();
        const QPoint at(x, y);
        QWidget* target = c.childAt(at);
        if (!target) target = &c;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&c, at));
        processEvents();
    }

    // Types text into the text field, key by key.
    void typeIntoEditBox(const std::string& text) {
        QLineEdit* edit = editBox();
        if (!edit) throw std::logic_error("no editBox");
        QTest::keyClicks(edit, QString::fromStdString(text));
        processEvents();
    }

    // Clicks the main button; false when it is hidden or disabled.
    bool pressOkay() {
        auto* button = qobject_cast<QPushButton*>(widget("OkayButton"));
        if (!button || !button->isVisible() || !button->isEnabled()) return false;
        QTest::mouseClick(button, Qt::LeftButton);
        processEvents();
        return true;
    }

    // Return, sent where the keyboard focus is (the window when no control
    // has it).
    void pressReturn() { pressKey(Qt::Key_Return, "\r"); }

    void pressKey(Qt::Key key, const std::string& text = "") {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &host()) target = &host();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromStdString(text));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString::fromStdString(text));
        QApplication::sendEvent(target, &release);
        processEvents();
    }

    // From now on File > Print writes one PDF to path, with no dialog.
    void printToPdf(const std::string& path) {
        const QString file = QString::fromStdString(path);
        platform_->printerFactory = [file] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return printer;
        };
    }

    void processEvents() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The window's content as drawn now, one image pixel per window pixel.
    QImage grab() {
        processEvents();
        return content().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::vector<std::string> errors;
    std::vector<std::string> notices;
    std::vector<std::string> urls;

private:
    static std::unique_ptr<Harness>& slot() {
        static std::unique_ptr<Harness> instance;
        return instance;
    }

    Harness() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QApplication>(argc_, argv_);
        platform_ = std::make_unique<QtPlatform>();
        previous_ = setPlatform(platform_.get());
        previousMenus_ = setMenuCommands(&menus_);
    }

    void restart() {
        resetApplication();
        processEvents();
        errors.clear();
        notices.clear();
        urls.clear();
        platform_->errorReporter = [this](const std::string& detail) { errors.push_back(detail); };
        platform_->noticeReporter = [this](const std::string& text) { notices.push_back(text); };
        platform_->setPrintModuleFolders({});
        platform_->urlOpener = [this](const std::string& url) { urls.push_back(url); };
        platform_->printerFactory = [] { return std::unique_ptr<QPrinter>(); };
        _EarlyStartup();
        _LateStartup();
        if (QWindow* handle = host().windowHandle()) handle->requestActivate();
        processEvents();
    }

    int argc_ = 1;
    char name_[8] = "qfptest";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QtPlatform> platform_;
    Platform* previous_ = nullptr;
    AppMenuCommands menus_;
    MenuCommands* previousMenus_ = nullptr;
};

// Shuts the harness down after the last test, before static destruction.
class HarnessEnvironment : public ::testing::Environment {
public:
    void TearDown() override { Harness::shutDown(); }
};

inline ::testing::Environment* const harnessEnvironment = ::testing::AddGlobalTestEnvironment(new HarnessEnvironment);

}  // namespace gui
