#include <cmath>

#include "calculators/table.h"
#include "charts/graph_module.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

// Input boxes: layout, click commit, drawing, and the warning strip.

namespace screens {

void setUpBoxes(MainWindow& w) {
    const Int64 n = graphModule.gNumBoxes;
    w.gHeight = w.editBox().height() + 3;
    const calc::Row& calculator = calc::row(w.gProgram);
    w.gWidth = calculator.boxWidth;
    for (Int64 k = 1; k <= n; ++k) {
        w.gBoxEntry(k) = 0;
        w.gBoxVal(k) = 0;
        w.gBoxVisible(k) = 1;
    }
    w.gMinX = w.width() - 30 - w.gWidth;
    w.gMaxX = w.gMinX + w.gWidth;
    for (Int64 k = 1; k <= n; ++k) {
        w.gBoxLeft(k) = w.gMinX;
        w.gBoxTop(k) = w.gMinY + 30 * (k - 1);
    }
    w.gMaxY = w.gBoxTop(n) + w.gHeight;
    TextField& field = w.editBox();
    field.setText("");
    field.setLimitText(calculator.boxDigits);
    field.setLeft(w.gBoxLeft(1) + 2);
    field.setTop(w.gBoxTop(1) + 2);
    field.setWidth(w.gWidth - 3);
    field.setVisible(true);
    field.setFocus();
    w.gBoxNumber = 1;
    w.gBoxShow = 1;
}

void EditBoxes(MainWindow& w, Int64 x, Int64 y) {
    for (Int64 i = 1; i <= graphModule.gNumBoxes; ++i) {
        const bool hit = w.gBoxVisible(i) == 1 && w.gBoxLeft(i) < x && x < w.gBoxLeft(i) + w.gWidth &&
                         w.gBoxTop(i) < y && y < w.gBoxTop(i) + w.gHeight;
        if (!hit || i == w.gBoxNumber) continue;
        const Int64 c = w.gBoxNumber;
        if (!commitField(w)) {
            // Each screen draws its warning strip in a place of its own.
            w.invalidate();
            return;
        }
        placeField(w, i);
        w.invalidate(w.gBoxLeft(c) - 1, w.gBoxTop(c) - 1, w.gWidth + 2, w.gHeight + 2);
    }
}

bool commitField(MainWindow& w) {
    const Int64 c = w.gBoxNumber;
    TextField& field = w.editBox();
    if (!field.modified()) return true;
    const std::string& text = field.text();
    if (text.empty() || text == " ") {
        w.gBoxEntry(c) = 0;
        w.gBoxVal(c) = 0;
    } else {
        const double v = Val(textCheck(text));
        if (!std::isfinite(v)) {
            applyVerdict(w, {c, "That number is too large to work with; please enter a smaller one."});
            return false;
        }
        w.gBoxEntry(c) = 1;
        w.gBoxVal(c) = v;
    }
    // The box now holds what the text says.
    field.setModified(false);
    return true;
}

void placeField(MainWindow& w, Int64 k) {
    TextField& field = w.editBox();
    field.setLeft(w.gBoxLeft(k) + 2);
    field.setTop(w.gBoxTop(k) + 2);
    field.setText(w.gBoxEntry(k) == 1 ? formatBox(w, w.gBoxVal(k)) : " ");
    w.gBoxNumber = k;
}

Rect fieldFrame(const MainWindow& w) {
    const TextField& field = w.editBox();
    const Rect own{field.left(), field.top(), field.width(), field.height()};
    const Int64 k = w.gBoxNumber;
    if (w.gBoxShow != 1 || k < 1 || k > graphModule.gNumBoxes || w.gBoxVisible(k) != 1) return own;
    const Rect box{w.gBoxLeft(k), w.gBoxTop(k), w.gWidth, w.gHeight};
    // Only a box the field stands in frames it: while the field moves to
    // another box it may not be there yet.
    const bool inside =
        box.x <= own.x && box.y <= own.y && own.x + own.w <= box.x + box.w && own.y + own.h <= box.y + box.h;
    return inside ? box : own;
}

BoxPlaces boxPlaces(const MainWindow& w) { return {w.gWidth, w.gBoxLeft}; }

void showBoxes(const MainWindow& w, Graphics& g, const Page& page, Int64 paperShift) {
    showBoxes(w, g, boxPlaces(w), page.shift(paperShift));
}

void showBoxes(const MainWindow& w, Graphics& g, const BoxPlaces& at, Int64 shift) {
    const Int64 width = at.width;
    for (Int64 k = 1; k <= graphModule.gNumBoxes; ++k) {
        if (w.gBoxVisible(k) != 1) continue;
        const Int64 left = at.left(k) - shift;
        if (w.gBoxShow == 1) {
            g.setForeColor(RGB(255, 255, 255));
            g.fillRect(left + 1, w.gBoxTop(k) + 1, width - 2, w.gHeight - 2);
        }
        g.setForeColor(kBlack);
        g.drawRect(left, w.gBoxTop(k), width, w.gHeight);
        const std::string text = w.gBoxEntry(k) == 0 ? std::string() : formatBox(w, w.gBoxVal(k));
        // A long value is drawn smaller, as small as it takes, to stay
        // inside its box: a repaint of the box alone must take all of it
        // away, and nothing of it may reach the next box or a label.
        columnPrinter(w, g, text, left, left + width, w.gBoxTop(k) + w.gHeight - 3, 1, left + 1,
                      left + width - 1, 1);
    }
}

void printWarning(const MainWindow& w, Graphics& g, Int64 y) {
    g.setForeColor(kBlue);
    g.setTextSize(14);
    g.setTextFont(w.gFont);
    // Centred over the window, also on the printer page.
    textPrinter(w, g, w.gWarning, 0, w.width(), y, 1);
    g.setForeColor(kBlack);
    g.setTextSize(12);
}

}  // namespace screens
