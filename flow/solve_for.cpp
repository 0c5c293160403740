#include "charts/graph_module.h"
#include "mainwindow/main_window.h"

// The radio buttons: the solve-for choice and the plain choices.

namespace {

// One solve-for switch: the box that becomes the solved one, the box solved
// until now, the candidate boxes, and the rectangle that shows them.
struct Switch {
    Int64 newSolved;
    Int64 oldSolved;
    Int64 firstCandidate;
    Int64 lastCandidate;
    Rect repaint;
};

// Moves the field off the box about to be hidden (committing what was typed
// there first) and onto the box solved until now.
void leaveSolvedBox(MainWindow& w, const Switch& s) {
    if (s.newSolved != w.gBoxNumber) return;
    w.getValue();
    w.gBoxNumber = s.oldSolved;
    TextField& field = w.editBox();
    field.setLeft(w.gBoxLeft(w.gBoxNumber) + 2);
    field.setTop(w.gBoxTop(w.gBoxNumber) + 2);
    field.setText(w.gBoxEntry(w.gBoxNumber) == 0 ? " " : w.formatBox(w.gBoxVal(w.gBoxNumber)));
    field.setVisible(true);
}

void showCandidates(MainWindow& w, const Switch& s) {
    for (Int64 k = s.firstCandidate; k <= s.lastCandidate; ++k) w.gBoxVisible(k) = k == s.newSolved ? 0 : 1;
    w.invalidate(s.repaint.x, s.repaint.y, s.repaint.w, s.repaint.h);
    w.editBox().setFocus();
}

// Bonds and Options: boxes 5 and 6, the record one above the radio index.
void switchFiveSix(MainWindow& w, Int64 index) {
    const Switch s{index + 5, w.gChoice + 4, 5, 6,
                   Rect{w.gMinX - 1, w.gBoxTop(5) - 1, w.gWidth + 2, 2 * w.gHeight + 32}};
    leaveSolvedBox(w, s);
    w.gChoice = index + 1;
    showCandidates(w, s);
}

void stocksDividendSwitch(MainWindow& w, Int64 index) {
    const Switch s{index + 3, w.gChoice + 3, 3, 5,
                   Rect{w.gMinX - 1, w.gBoxTop(3) - 1, w.gWidth + 2, 3 * w.gHeight + 32}};
    leaveSolvedBox(w, s);
    w.gChoice = index;
    showCandidates(w, s);
}

void stocksMultiSwitch(MainWindow& w, Int64 index) {
    const Switch s{index + 11, w.gM + 10, 11, 12,
                   Rect{w.gBoxLeft(11) - 1, w.gBoxTop(11) - 1, w.gWidth + 2, 2 * w.gHeight + 32}};
    leaveSolvedBox(w, s);
    w.gM = index + 1;
    showCandidates(w, s);
}

void stocksMultiSetup(MainWindow& w, Int64 index) {
    struct Frequency {
        Int64 perYear;
        const char* word;
        const char* period;
    };
    static const Frequency frequencies[4] = {
        {1, "annual", "years"}, {2, "semi-annual", "half-years"}, {4, "quarterly", "quarters"}, {12, "monthly", "months"}};
    if (index <= 4) {
        w.gChoice = index + 1;
    } else {
        const Frequency& f = frequencies[index - 5];
        w.gK = f.perYear;
        w.gName1 = f.word;
        w.gName2 = f.period;
    }
    if (w.gChoice > 0 && w.gK > 0) w.OkayButton().setVisible(true);
}

}  // namespace

void MainWindow::choiceButton_Action(RadioButton& sender) {
    if (sender.name() != "choiceButton" || sender.index() < 0 || sender.index() > 8) return;
    if (&choiceButton(sender.index()) != &sender) return;
    const Int64 index = sender.index();
    switch (gProgram) {
    case 3:
    case 4:
    case 14:
        if (index <= 4) chooseVariable(index);
        break;
    case 5:
        gChoice = index;
        break;
    case 15:
    case 22:
        if (gWindow == 1 && index <= 1) switchFiveSix(*this, index);
        break;
    case 17:
        if (gWindow == 1 && index <= 2) stocksDividendSwitch(*this, index);
        break;
    case 18:
        if (gWindow == 1)
            stocksMultiSetup(*this, index);
        else if (gWindow == 2 && index <= 1)
            stocksMultiSwitch(*this, index);
        break;
    case 20:
        // A reason for the chart picked on the test screen; 6 is "no idea".
        if (index <= 5) {
            gM = index + 1;
            if (gChoice > 0) OkayButton().setVisible(true);
        }
        break;
    case 21:
        if (index <= 1)
            gChoice = index + 1;
        else if (index <= 3)
            gK = index - 1;
        else if (index <= 5)
            gM = index - 3;
        break;
    default:
        break;
    }
}

void MainWindow::chooseVariable(Int64 choice) {
    const Switch s{choice + 1, gChoice + 1, 1, graphModule.gNumBoxes,
                   Rect{gMinX - 1, gBoxTop(1) - 1, gWidth + 2, 5 * gHeight + 122}};
    leaveSolvedBox(*this, s);
    gChoice = choice;
    showCandidates(*this, s);
}
