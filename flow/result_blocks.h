#pragma once
// One message block of a screen: laid out (the source lines go in from line
// `first` on, all left-justified between `left` and `right`, and textFixer
// wraps them while gWindow holds the block's number), and painted.
#include <initializer_list>
#include <string>

#include "mainwindow/main_window.h"
#include "screens/text_layout.h"

namespace flowblocks {

inline void layOut(MainWindow& w, Int64 block, Int64 first, std::initializer_list<std::string> lines, Int64 left,
                   Int64 right, Int64 firstY, Int64 pitch, Int64 indent) {
    w.gWindow = block;
    w.gFirst(block) = first;
    Int64 i = first;
    for (const std::string& s : lines) {
        w.gMsg(i) = s;
        w.gLeft(i) = left;
        w.gRight(i) = right;
        w.gJustify(i) = 0;
        ++i;
    }
    w.gLast(block) = i - 1;
    screens::textFixer(w, firstY, pitch, indent);
}

// Draws the lines of message block `block`; returns the baseline of its last
// line, under which a screen places its content.
inline Int64 paint(const MainWindow& w, Graphics& g, Int64 block) {
    for (Int64 i = w.gFirst(block); i <= w.gLast(block); ++i)
        screens::textPrinter(w, g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
    return w.gY(w.gLast(block));
}

}  // namespace flowblocks
