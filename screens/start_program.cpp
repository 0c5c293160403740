#include <algorithm>
#include <string>
#include <vector>

#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/descriptions.h"

// The first screen of every calculator.

namespace {

constexpr Int64 kNoXpixel = -1;     // the screen leaves gXpixel as it was
constexpr Int64 kCentredXpixel = -2;  // (Width - 500) / 2, rounded
constexpr Int64 kAtXpixel = -1;     // a radio button standing at gXpixel

// A radio button of a box-column screen: its left x and its top below gMinY.
struct Radio {
    Int64 index;
    Int64 left;
    Int64 topOffset;
};

// The first screen of a calculator whose inputs stand in one box column.
struct ColumnScreen {
    Int64 code;
    Int64 xpixel;
    Int64 offset;     // gMinY below the last description line
    Int64 boxes;
    Int64 solvedBox;  // hidden box of the quantity to compute; 0 when none
    std::vector<Radio> radios;
    Int64 preset;     // radio button on at first; -1 when none
    Int64 choice;     // gChoice that goes with it
};

std::vector<Radio> radioColumn(Int64 first, Int64 count, Int64 left, Int64 firstRow) {
    std::vector<Radio> r;
    for (Int64 i = 0; i < count; ++i) r.push_back({first + i, left, 30 * (firstRow + i)});
    return r;
}

const ColumnScreen* columnScreen(Int64 code) {
    static const std::vector<ColumnScreen> screens = {
        {3, kCentredXpixel, 30, 5, 5, radioColumn(0, 5, kAtXpixel, 0), 4, 4},
        {4, kCentredXpixel, 30, 5, 5, radioColumn(0, 5, kAtXpixel, 0), 4, 4},
        {5, 20, 30, 1, 0, {{0, 40, 60}, {1, 280, 60}, {2, 40, 90}, {3, 280, 90}}, 0, 0},
        {6, 20, 20, 5, 0, {}, -1, 0},
        {7, 20, 20, 10, 0, {}, -1, 0},
        {8, 20, 20, 6, 0, {}, -1, 0},
        {10, 20, 20, 6, 0, {}, -1, 0},
        {13, kNoXpixel, 17, 5, 0, {}, -1, 0},
        {14, kNoXpixel, 30, 5, 5, radioColumn(0, 5, 30, 0), 4, 4},
        {15, kNoXpixel, 20, 6, 6, {{0, 30, 120}, {1, 30, 150}}, 1, 2},
        {16, 20, 20, 4, 0, {}, -1, 0},
        {17, kNoXpixel, 30, 5, 5, radioColumn(0, 3, 30, 2), 2, 2},
        {19, 20, 20, 6, 0, {}, -1, 0},
        {22, kNoXpixel, 20, 6, 6, {{0, 30, 120}, {1, 30, 150}}, 1, 2},
    };
    for (const ColumnScreen& s : screens)
        if (s.code == code) return &s;
    return nullptr;
}

// Stores the calculator's description text as message block 1 and wraps it.
void writeDescription(MainWindow& w, Int64 program, Int64 cashFlows = 0) {
    const std::vector<std::string> lines = screens::descriptionText(program, cashFlows);
    const Int64 n = static_cast<Int64>(lines.size());
    for (Int64 i = 0; i < n; ++i) w.gMsg(i + 1) = lines[static_cast<std::size_t>(i)];
    w.description(n);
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
    w.setUpBoxes();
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
    if (s.code == 19) w.gType = 1;  // inputs only until a calculation is accepted
}

// "Present/Future Value": a row of times, a row of amounts, and the rate and
// date boxes under the last column; as many columns as the width allows.
void futureValueGrid(MainWindow& w) {
    w.gXpixel = 130;
    w.gHeight = w.editBox().height() + 3;
    w.gWidth = 45;
    // At least one cash flow, and no more than the box arrays hold.
    const Int64 n = std::clamp<Int64>(toInt64(Round(static_cast<double>(w.width() - w.gXpixel - 20)) /
                                              static_cast<double>(w.gWidth)),
                                      1, 24);
    graphModule.gN = n;
    writeDescription(w, 11, n);
    graphModule.gNumBoxes = 2 * n + 2;
    emptyBoxes(w);
    w.gMinX = w.gXpixel;
    w.gMaxX = w.gXpixel + n * w.gWidth;
    w.gMinY = w.gY(w.gLast(1)) + 30;
    for (Int64 k = 1; k <= n; ++k) {
        w.gBoxLeft(k) = (k - 1) * w.gWidth + w.gXpixel;
        w.gBoxTop(k) = w.gMinY;
        w.gBoxLeft(n + k) = w.gBoxLeft(k);
        w.gBoxTop(n + k) = w.gMinY + 50;
    }
    w.gBoxLeft(2 * n + 1) = w.gBoxLeft(n);
    w.gBoxTop(2 * n + 1) = w.gMinY + 95;
    w.gBoxLeft(2 * n + 2) = w.gBoxLeft(n);
    w.gBoxTop(2 * n + 2) = w.gMinY + 125;
    w.gMaxY = w.gBoxTop(2 * n + 2) + w.gHeight;
    fieldOnFirstBox(w, 5);
    w.gBoxShow = 1;
    w.gBoxNumber = 1;
    w.gType = 1;
}

// "Implicit Return": four pairs of rows (times over amounts), gM cash flows
// to a pair, and the price box under the last column.
void implicitReturnGrid(MainWindow& w) {
    w.gXpixel = 130;
    w.gHeight = w.editBox().height() + 3;
    w.gWidth = 90;
    // At least one column, and no more than the box arrays hold.
    w.gM = std::clamp<Int64>(
        toInt64(Round(static_cast<double>(w.width() - w.gXpixel - 30)) / static_cast<double>(w.gWidth)), 1, 6);
    graphModule.gN = 4 * w.gM;
    graphModule.gNumBoxes = 2 * graphModule.gN + 1;
    writeDescription(w, 12, graphModule.gN);
    emptyBoxes(w);
    w.gMinX = w.gXpixel;
    w.gMaxX = w.gXpixel + w.gM * w.gWidth;
    w.gMinY = w.gY(w.gLast(1)) + 17;
    for (Int64 i = 1; i <= w.gM; ++i) {
        for (Int64 r = 0; r < 4; ++r) {
            const Int64 time = r * w.gM + i;
            w.gBoxLeft(time) = w.gXpixel + (i - 1) * w.gWidth;
            w.gBoxTop(time) = w.gMinY + 50 * r;
        }
        for (Int64 r = 0; r < 4; ++r) {
            const Int64 amount = (4 + r) * w.gM + i;
            w.gBoxLeft(amount) = w.gXpixel + (i - 1) * w.gWidth;
            w.gBoxTop(amount) = w.gBoxTop(amount - 4 * w.gM) + w.gHeight;
        }
    }
    const Int64 price = graphModule.gNumBoxes;
    w.gBoxLeft(price) = w.gBoxLeft(price - 1);
    w.gBoxTop(price) = w.gBoxTop(price - 1) + w.gHeight + 30;
    w.gMaxY = w.gBoxTop(price) + w.gHeight;
    fieldOnFirstBox(w, 10);
    w.gBoxNumber = 1;
    w.gBoxShow = 1;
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

void stocksMultiSetup(MainWindow& w) {
    for (Int64 i = 0; i <= 8; ++i) w.choiceButton(i).setVisible(true);
    w.GroupBox1(0).setEnabled(true);
    w.GroupBox1(1).setEnabled(true);
    writeDescription(w, 18);
    // In a window so narrow that the wrapped text fills every message line,
    // its last lines give way to the two questions rather than have them
    // written past the arrays.
    w.gLast(1) = std::min(w.gLast(1), w.gMsg.upper() - 2);
    w.GroupBox1(0).setTop(appendQuestion(w, "How many dividend growth rates do you want to use?") + 10);
    w.GroupBox1(1).setTop(appendQuestion(w, "How frequently are dividends paid?") + 10);
    for (Int64 b = 0; b <= 1; ++b) {
        GroupBox& frame = w.GroupBox1(b);
        frame.setWidth(400);
        frame.setLeft(toInt64(Floor(static_cast<double>(w.width() - frame.width()) / 2.0)));
    }
    const Int64 stageTop = w.GroupBox1(0).top() + 8;
    for (Int64 i = 0; i <= 4; ++i) {
        w.choiceButton(i).setTop(stageTop);
        w.choiceButton(i).setLeft(w.GroupBox1(0).left() + 5 + 80 * i);
        w.choiceButton(i).setGroup(1);
    }
    const Int64 frequencyLeft[4] = {5, 90, 215, 310};
    for (Int64 i = 5; i <= 8; ++i) {
        w.choiceButton(i).setTop(w.GroupBox1(1).top() + 8);
        w.choiceButton(i).setLeft(w.GroupBox1(1).left() + frequencyLeft[i - 5]);
        w.choiceButton(i).setGroup(2);
    }
    w.choiceButton(0).setValue(true);
    w.choiceButton(5).setValue(true);
    w.gChoice = 1;
    w.gK = 1;
    w.gName1 = "annual";
    w.gName2 = "years";
    // No input box on this screen: a click where an earlier calculator's
    // boxes stood must not reach them.
    w.gBoxShow = 0;
}

void technicalIntro(MainWindow& w) {
    w.gXpixel = 40;
    w.OkayButton().setCaption("Begin");
    const char* captions[4] = {"Bull", "Bear", "Support", "Resist"};
    for (Int64 i = 0; i <= 3; ++i) {
        PushButton& b = w.ColorButton(i);
        b.setWidth(80);
        b.setLeft(toInt64(Round(static_cast<double>(w.width() - 395) / 2.0 + 105.0 * static_cast<double>(i))));
        b.setVisible(true);
        b.setCaption(captions[i]);
    }
    for (Int64 i = 0; i <= 5; ++i) {
        w.choiceButton(i).setLeft(w.gXpixel + 265);
        w.choiceButton(i).setTop(130 + 25 * i);
    }
    w.gNum = 5;
    w.gMoves = 0;
    graphModule.gN = 0;
    graphModule.gFirstObs = 1;
    graphModule.gLastObs = 100;
    graphModule.gXaxis = 18;
    graphModule.gYaxis = 20;
    graphModule.gGraphLeft(1) = (w.width() - 300) / 2;
    graphModule.gGraphTop(1) = 150;
    graphModule.gGraphRight(1) = graphModule.gGraphLeft(1) + 300;
    graphModule.gGraphBottom(1) = 415;
    if (w.height() - 50 < graphModule.gGraphBottom(1)) graphModule.gGraphBottom(1) = w.height() - 50;
    for (Int64 n = 1; n <= 2; ++n) {
        graphModule.gMinPlotX(n) = 0;
        graphModule.gMaxPlotX(n) = 100;
        graphModule.gMajorXMarks(n) = 5;
        graphModule.gXDecimals(n) = 0;
        graphModule.gMinPlotY(n) = 40;
        graphModule.gMaxPlotY(n) = 60;
        graphModule.gMajorYMarks(n) = 4;
        graphModule.gYDecimals(n) = 0;
        graphModule.gMinorXMarks(n) = 0;
        graphModule.gMinorYMarks(n) = 0;
        graphModule.gChartType(n) = 5;
        graphModule.gXAxisLabel(n) = "Day";
        graphModule.gYAxisLabel(n) = " Price";
        graphModule.gGraphTitle(n) = "";
    }
    w.gType = 0;
    // Loading example chart 0 into graph 1 (technicalButton) arrives with the
    // Technical Analysis calculator.
    w.gBoxShow = 0;
}

void meanVarianceSetup(MainWindow& w) {
    writeDescription(w, 21);
    w.gXpixel = 50;
    const Int64 y = w.gY(w.gLast(1)) + 40;
    TextField& field = w.editBox();
    field.setLimitText(1);
    field.setLeft(w.gXpixel + 365);
    field.setWidth(80);
    field.setTop(y);
    field.setText("");
    field.setVisible(true);
    field.setFocus();
    struct Frame {
        Int64 top, width, left;
    };
    const Frame frames[3] = {{y + 23, 150, w.gXpixel + 340}, {y + 87, 350, w.gXpixel + 90}, {y + 127, 350, w.gXpixel + 90}};
    const Int64 secondLeft[3] = {90, 210, 210};
    for (Int64 b = 0; b <= 2; ++b) {
        GroupBox& frame = w.GroupBox1(b);
        frame.setTop(frames[b].top);
        frame.setWidth(frames[b].width);
        frame.setLeft(frames[b].left);
    }
    for (Int64 b = 0; b <= 2; ++b) {
        const GroupBox& frame = w.GroupBox1(b);
        RadioButton& first = w.choiceButton(2 * b);
        RadioButton& second = w.choiceButton(2 * b + 1);
        first.setTop(frame.top() + 8);
        first.setLeft(frame.left() + 10);
        second.setTop(first.top());
        second.setLeft(frame.left() + secondLeft[b]);
        first.setGroup(b + 1);
        second.setGroup(b + 1);
    }
    for (Int64 b = 0; b <= 2; ++b) w.GroupBox1(b).setEnabled(true);
    for (Int64 i = 0; i <= 5; ++i) w.choiceButton(i).setVisible(true);
    w.choiceButton(0).setValue(true);
    w.choiceButton(2).setValue(true);
    w.choiceButton(4).setValue(true);
    w.gChoice = 1;
    w.gK = 1;
    w.gM = 1;
    // No input box on this screen (see stocksMultiSetup).
    w.gBoxShow = 0;
}

}  // namespace

void MainWindow::startProgram() {
    closeControls();
    PushButton& ok = OkayButton();
    ok.setCaption("Okay");
    ok.setLeft(width() - 70);
    ok.setWidth(60);
    ok.setVisible(true);
    PushButton& data = ColorButton(0);
    data.setCaption("Data");
    data.setLeft(ok.left() - 70);
    data.setWidth(60);
    for (Int64 i = 0; i <= 8; ++i) {
        choiceButton(i).setValue(false);
        // One group unless a setup screen splits the buttons into several.
        choiceButton(i).setGroup(0);
    }
    gWindow = 1;
    gPrint = 0;

    if (const ColumnScreen* s = columnScreen(gProgram))
        boxColumnScreen(*this, *s);
    else if (gProgram == 11)
        futureValueGrid(*this);
    else if (gProgram == 12)
        implicitReturnGrid(*this);
    else if (gProgram == 18)
        stocksMultiSetup(*this);
    else if (gProgram == 20)
        technicalIntro(*this);
    else if (gProgram == 21)
        meanVarianceSetup(*this);

    gCheck = -1;
    invalidate();
}
