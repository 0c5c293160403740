#pragma once
// Helpers for the time-value screenshots under the offscreen platform.
#include <QImage>
#include <QString>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "tests/support/gui_harness.h"

namespace tvgui {

// Text and lines are antialiased: a pixel counts as answer blue, overlay red
// or ink when it is close to that colour.
inline bool isBlue(QRgb p) { return qBlue(p) > 150 && qRed(p) < 120 && qGreen(p) < 120; }
inline bool isRed(QRgb p) { return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90; }
inline bool isInk(QRgb p) { return qGray(p) < 110 && !isBlue(p); }

inline int countIn(const QImage& img, int x0, int y0, int x1, int y1, bool (*pred)(QRgb)) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && pred(img.pixel(x, y))) ++n;
    return n;
}

// Clicks the middle of input box k and types text there.
inline void enterBox(gui::Harness& h, Int64 k, const std::string& text) {
    MainWindow& w = h.window();
    if (w.gBoxNumber != k)
        h.clickAt(static_cast<int>(w.gBoxLeft(k) + w.gWidth / 2), static_cast<int>(w.gBoxTop(k) + w.gHeight / 2));
    h.typeIntoEditBox(text);
}

// Enters each (box, text) in turn.
inline void enterBoxes(gui::Harness& h, std::initializer_list<std::pair<Int64, const char*>> boxes) {
    for (const auto& [k, text] : boxes) enterBox(h, k, text);
}

// Keeps a copy of the screenshot when QFP_SCREENSHOTS names a folder.
inline void keep(const QImage& img, const char* name) {
    if (const char* dir = std::getenv("QFP_SCREENSHOTS")) img.save(QString::fromStdString(std::string(dir) + "/" + name));
}

}  // namespace tvgui
