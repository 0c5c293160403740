#include <string>
#include <vector>

#include "calculators/table.h"
#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "mainwindow/shell.h"
#include "screens/boxes.h"
#include "screens/first_screen.h"
#include "screens/text_layout.h"

// The first screen of every calculator: the part all share, then the
// calculator's own set-up from the table.

namespace screens {

std::vector<Radio> radioColumn(Int64 first, Int64 count, Int64 left, Int64 firstRow) {
    std::vector<Radio> r;
    for (Int64 i = 0; i < count; ++i) r.push_back({first + i, left, 30 * (firstRow + i)});
    return r;
}

// Stores the calculator's description text as message block 1 and wraps it.
void writeDescription(MainWindow& w, Int64 program, Int64 cashFlows) {
    const auto describe = calc::row(program).description;
    const std::vector<std::string> lines = describe ? describe(cashFlows) : std::vector<std::string>{};
    const Int64 n = static_cast<Int64>(lines.size());
    for (Int64 i = 0; i < n; ++i) w.gMsg(i + 1) = lines[static_cast<std::size_t>(i)];
    description(w, n);
}

// Puts the empty edit field on box 1 of a layout, ready for typing.
void fieldOnFirstBox(MainWindow& w, Int64 limit) {
    TextField& field = w.editBox();
    field.setText("");
    field.setLimitText(limit);
    field.setLeft(w.gBoxLeft(1) + 2);
    field.setTop(w.gBoxTop(1) + 2);
    field.setWidth(w.gWidth - 3);
    field.setVisible(true);
    field.setFocus();
}

void emptyBoxes(MainWindow& w) {
    for (Int64 k = 1; k <= graphModule.gNumBoxes; ++k) {
        w.gBoxEntry(k) = 0;
        w.gBoxVal(k) = 0;
        w.gBoxVisible(k) = 1;
    }
}

void boxColumnScreen(MainWindow& w, const ColumnScreen& s) {
    writeDescription(w, s.code);
    if (s.xpixel == kCentredXpixel)
        w.gXpixel = toInt64(Round(static_cast<double>(w.width() - 500) / 2.0));
    else if (s.xpixel != kNoXpixel)
        w.gXpixel = s.xpixel;
    w.gMinY = w.gY(w.gLast(1)) + s.offset;
    graphModule.gNumBoxes = s.boxes;
    setUpBoxes(w);
    if (s.solvedBox > 0) w.gBoxVisible(s.solvedBox) = 0;
    for (const Radio& r : s.radios) {
        RadioButton& b = w.choiceButton(r.index);
        b.setTop(w.gMinY + r.topOffset);
        b.setLeft(r.left == kAtXpixel ? w.gXpixel : r.left);
        b.setVisible(true);
    }
    if (s.preset >= 0) {
        w.choiceButton(s.preset).setValue(true);
        w.gChoice = s.choice;
    }
}

// Adds an unwrapped line to message block 1, 60 pixels under the line before
// it; returns its baseline.
Int64 appendQuestion(MainWindow& w, const std::string& text) {
    const Int64 before = w.gLast(1);
    const Int64 line = before + 1;
    w.gLast(1) = line;
    w.gMsg(line) = text;
    w.gLeft(line) = 30;
    w.gRight(line) = w.width();
    w.gJustify(line) = 0;
    w.gY(line) = w.gY(before) + 60;
    return w.gY(line);
}

void startProgram(MainWindow& w) {
    mainwindow::closeControls(w);
    PushButton& ok = w.OkayButton();
    ok.setCaption("Okay");
    ok.setLeft(w.width() - 70);
    ok.setWidth(60);
    ok.setVisible(true);
    PushButton& data = w.ColorButton(0);
    data.setCaption("Data");
    data.setLeft(ok.left() - 70);
    data.setWidth(60);
    for (Int64 i = 0; i <= 8; ++i) {
        w.choiceButton(i).setValue(false);
        // One group unless a setup screen splits the buttons into several.
        w.choiceButton(i).setGroup(0);
    }
    w.gWindow = 1;
    w.gPrint = 0;

    if (const auto setUp = calc::row(w.gProgram).firstScreen) setUp(w);

    w.gCheck = -1;
    w.invalidate();
}

}  // namespace screens
