#pragma once
// Services of the desktop outside the window: fonts, the display, the
// browser, printing, text measuring and the report of unexpected errors.
// One implementation is the Qt backend; the tests install their own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics.h"

class Window;

// One printed page, open until finish() or abandon().
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual Graphics& page() = 0;
    // Ends the page and sends the job.
    virtual void finish() = 0;
    // Drops the job without printing.
    virtual void abandon() = 0;
};

struct Size {
    Int64 width = 0, height = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual std::vector<std::string> fontNames() = 0;
    // Size of the main display, the first one listed.
    virtual Size displaySize() = 0;
    virtual void openURL(const std::string& url) = 0;
    // Shows the print dialog; nullptr when the user cancels, or when nothing
    // can be printed (the backend has told the user why).
    virtual std::unique_ptr<PrintJob> printDialog() = 0;
    // An off-screen picture of w by h pixels, for measuring text.
    virtual std::unique_ptr<Graphics> newPicture(Int64 w, Int64 h) = 0;
    // The fixed report shown when a handler fails unexpectedly.
    virtual void reportError(const std::string& detail) = 0;
    // A window has been built; the backend shows it.
    virtual void windowCreated(Window& w) = 0;
    // A window is about to go away.
    virtual void windowDestroyed(Window& w) = 0;
};

Platform& platform();
// Installs p (not owned) as the platform; returns the previous one.
Platform* setPlatform(Platform* p);

// Runs one event handler (every handler and paint the backend delivers goes
// through here); an exception that escapes it is reported and the program
// goes on. The handler starts with the upper vector state cleared
// (framework/cpu_state.h), so its arithmetic runs at full speed whatever
// ran before it.
void guarded(const std::function<void()>& handler);
