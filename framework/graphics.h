#pragma once
// The drawing surface every paint routine draws on: the window, a printer
// page, an off-screen picture, or the recording surface of the tests.
#include <string>

#include "framework/checked.h"

struct Color {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color RGB(int r, int g, int b) { return Color{r, g, b}; }

// The program's two ink colours: answers, warnings and chart points in blue,
// everything else in black.
inline constexpr Color kBlue = RGB(23, 33, 204);
inline constexpr Color kBlack = RGB(0, 0, 0);

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void setForeColor(Color c) = 0;
    virtual Color foreColor() const = 0;
    virtual void setPenWidth(Int64 w) = 0;
    virtual void setTextFont(const std::string& family) = 0;
    virtual std::string textFont() const = 0;
    // Text size in pixels.
    virtual void setTextSize(Int64 size) = 0;
    virtual Int64 textSize() const = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setUnderline(bool underline) = 0;

    // Width of s in the current font and size, in pixels (not rounded).
    virtual double stringWidth(const std::string& s) = 0;
    // The same width, for a string that is measured but not drawn (the
    // candidate lines of word wrapping): a surface that keeps strings shaped
    // for drawing them keeps only the width of this one.
    virtual double measureOnly(const std::string& s) { return stringWidth(s); }
    // Draws s with its baseline at y, starting at x.
    virtual void drawString(const std::string& s, Int64 x, Int64 y) = 0;
    virtual void drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) = 0;
    virtual void drawRect(Int64 x, Int64 y, Int64 w, Int64 h) = 0;
    virtual void fillRect(Int64 x, Int64 y, Int64 w, Int64 h) = 0;
    virtual void fillOval(Int64 x, Int64 y, Int64 w, Int64 h) = 0;

    virtual Int64 width() const = 0;
    virtual Int64 height() const = 0;
};
