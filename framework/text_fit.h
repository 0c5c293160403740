#pragma once
// Keeping one line of text on its drawing surface: a line that would start
// left of the surface or end past its right edge is drawn at the largest
// text size that fits, down to a smallest size, at the same anchor (left
// end, centre or right end). A line too wide even then starts at the left
// edge.
#include <string>

#include "framework/graphics.h"

// s without the blanks that end it: a wrapped line's closing blanks take
// width but show nothing, so they may hang past the edge.
std::string withoutTrailingBlanks(const std::string& s);

struct FittedText {
    Int64 x = 0;       // where the text starts
    Int64 size = 0;    // the text size to draw it at
    bool fits = true;  // false: too wide even at the smallest size
};

// Justification codes as in the message lines: 0 starts at left, 1 is
// centred between left and right, 2 ends at right. The surface's current
// text size is where the search starts; the surface is left at that size.
// lo and hi are the surface's usable x range.
FittedText fitText(Graphics& g, const std::string& s, Int64 left, Int64 right, Int64 justify, Int64 lo, Int64 hi,
                   Int64 smallest = 9);
