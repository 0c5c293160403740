/*
 * Runs the solve-for switches. Each builds a Switch naming the box to hide, the box hidden until
 * now, the candidate range and a repaint rectangle. leaveSolvedBox then commits any entry typed in
 * the box being hidden and moves the field away. Only when that succeeds is gChoice updated and
 * showCandidates called.
 */
#include "flow/solve_for.h"

#include "charts/graph_module.h"
#include "flow/okay_button.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"

// The solve-for switches that the calculators' radio buttons run.

namespace solvefor {

bool leaveSolvedBox(MainWindow& w, const Switch& s) {
    // With the field elsewhere there is nothing typed to commit.
    if (s.newSolved != w.gBoxNumber) return true;
    if (!flow::getValue(w)) {
        // A refused entry stays for correction, and the choice stays as it
        // was: radio i stands for candidate box firstCandidate + i.
        w.choiceButton(s.newSolved - s.firstCandidate).setValue(false);
        w.choiceButton(s.oldSolved - s.firstCandidate).setValue(true);
        flow::badEntry(w);
        w.invalidate();
        return false;
    }
    // The old solved box becomes visible again, so the field can sit there.
    screens::placeField(w, s.oldSolved);
    w.editBox().setVisible(true);
    return true;
}

void showCandidates(MainWindow& w, const Switch& s) {
    for (Int64 k = s.firstCandidate; k <= s.lastCandidate; ++k) w.gBoxVisible(k) = k == s.newSolved ? 0 : 1;
    w.invalidate(s.repaint.x, s.repaint.y, s.repaint.w, s.repaint.h);
    w.editBox().setFocus();
}

void switchFiveSix(MainWindow& w, Int64 index) {
    if (w.gWindow != 1 || index > 1) return;
    // Radio index 1 gives newSolved 6; a previous gChoice of 1 gives oldSolved 1 + 4 = 5.
    const Switch s{index + 5, w.gChoice + 4, 5, 6,
                   Rect{w.gMinX - 1, w.gBoxTop(5) - 1, w.gWidth + 2, 2 * w.gHeight + 32}};
    if (!leaveSolvedBox(w, s)) return;
    w.gChoice = index + 1;
    showCandidates(w, s);
}

void chooseOfFive(MainWindow& w, Int64 index) {
    if (index <= 4) chooseVariable(w, index);
}

void chooseVariable(MainWindow& w, Int64 choice) {
    const Switch s{choice + 1, w.gChoice + 1, 1, graphModule.gNumBoxes,
                   Rect{w.gMinX - 1, w.gBoxTop(1) - 1, w.gWidth + 2, 5 * w.gHeight + 122}};
    if (!leaveSolvedBox(w, s)) return;
    w.gChoice = choice;
    showCandidates(w, s);
}

}  // namespace solvefor
