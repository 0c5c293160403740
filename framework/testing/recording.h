#pragma once
// A drawing surface that records every call, with deterministic text widths
// (each character is half the text size wide) unless the test supplies real
// ones, and a platform for tests that needs no display.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics.h"
#include "framework/platform.h"
#include "framework/window.h"

struct DrawOp {
    enum class Kind { Text, Line, Rect, FillRect, FillOval };
    Kind kind;
    std::string text;           // Text only
    Int64 x = 0, y = 0;         // Text: start and baseline; Line: from; shapes: top left
    Int64 x2 = 0, y2 = 0;       // Line: to; shapes: width and height
    Color color;
    std::string font;
    Int64 size = 0;
    bool bold = false;
    bool underline = false;
    Int64 penWidth = 1;
};

// Width of s in the font family at the text size (bold or not), in pixels:
// how a test that links a real font backend lends its widths to the
// recording surface.
using TextMeasure = std::function<double(const std::string& family, Int64 size, bool bold, const std::string& s)>;

class RecordingGraphics : public Graphics {
public:
    explicit RecordingGraphics(Int64 w = 640, Int64 h = 480) : w_(w), h_(h) {}

    void setForeColor(Color c) override { color_ = c; }
    Color foreColor() const override { return color_; }
    void setPenWidth(Int64 w) override { pen_ = w; }
    void setTextFont(const std::string& f) override { font_ = f; }
    std::string textFont() const override { return font_; }
    void setTextSize(Int64 s) override { size_ = s; }
    Int64 textSize() const override { return size_; }
    void setBold(bool b) override { bold_ = b; }
    void setUnderline(bool u) override { underline_ = u; }

    // Deterministic metric: every character is half the text size wide;
    // with measure set, the width it gives.
    double stringWidth(const std::string& s) override {
        if (measure) return measure(font_, size_, bold_, s);
        return static_cast<double>(s.size()) * static_cast<double>(size_) / 2.0;
    }
    void drawString(const std::string& s, Int64 x, Int64 y) override { push(DrawOp::Kind::Text, s, x, y, 0, 0); }
    void drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) override { push(DrawOp::Kind::Line, "", x1, y1, x2, y2); }
    void drawRect(Int64 x, Int64 y, Int64 w, Int64 h) override { push(DrawOp::Kind::Rect, "", x, y, w, h); }
    void fillRect(Int64 x, Int64 y, Int64 w, Int64 h) override { push(DrawOp::Kind::FillRect, "", x, y, w, h); }
    void fillOval(Int64 x, Int64 y, Int64 w, Int64 h) override { push(DrawOp::Kind::FillOval, "", x, y, w, h); }
    Int64 width() const override { return w_; }
    Int64 height() const override { return h_; }

    std::vector<DrawOp> ops;
    TextMeasure measure;

    // Helpers for assertions.
    std::vector<const DrawOp*> texts() const;
    const DrawOp* findText(const std::string& s) const;  // first exact match
    std::vector<const DrawOp*> lines() const;
    void clear() { ops.clear(); }

private:
    void push(DrawOp::Kind k, const std::string& s, Int64 x, Int64 y, Int64 x2, Int64 y2) {
        ops.push_back(DrawOp{k, s, x, y, x2, y2, color_, font_, size_, bold_, underline_, pen_});
    }
    Int64 w_, h_;
    Color color_{0, 0, 0};
    std::string font_;
    Int64 size_ = 12;
    bool bold_ = false, underline_ = false;
    Int64 pen_ = 1;
};

class RecordingPrintJob : public PrintJob {
public:
    RecordingGraphics graphics{612, 792};
    bool finished = false, abandoned = false;
    Graphics& page() override { return graphics; }
    void finish() override { finished = true; }
    void abandon() override { abandoned = true; }
};

// A platform without a display. Fonts, display size and the print dialog's
// answer are set by the test; URLs, errors and repaint requests are recorded.
class TestPlatform : public Platform {
public:
    std::vector<std::string> fonts{"Geneva", "Arial"};
    Size display{1280, 800};
    std::vector<std::string> openedURLs;
    std::vector<std::string> errors;
    // The next print dialog: confirmed (a job is returned) or cancelled.
    bool printConfirmed = true;
    std::vector<std::shared_ptr<RecordingPrintJob>> printJobs;
    // Repaint requests of the current window, in order.
    std::vector<Rect> invalidations;
    // Real text widths for the pictures and printed pages it hands out
    // (the half-size rule when empty); a window surface of the test's own
    // takes them from here too.
    TextMeasure measure;

    std::vector<std::string> fontNames() override { return fonts; }
    Size displaySize() override { return display; }
    void openURL(const std::string& url) override { openedURLs.push_back(url); }
    std::unique_ptr<PrintJob> printDialog() override;
    std::unique_ptr<Graphics> newPicture(Int64 w, Int64 h) override;
    void reportError(const std::string& detail) override { errors.push_back(detail); }
    void windowCreated(Window& w) override;
    void windowDestroyed(Window&) override {}

    // There is no event loop here: a test runs a window's idle work itself,
    // step by step as the backend's idle calls would (guarded, so a failure
    // is reported as theirs is), up to `steps` steps or until it is done.
    // Returns the steps run.
    Int64 runIdleWork(Window& w, Int64 steps = 1'000'000);
};

// Installs a TestPlatform for the life of the object.
class ScopedTestPlatform {
public:
    ScopedTestPlatform() : previous_(setPlatform(&platform)) {}
    ~ScopedTestPlatform() { setPlatform(previous_); }
    TestPlatform platform;

private:
    Platform* previous_;
};
