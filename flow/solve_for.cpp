#include "flow/solve_for.h"

#include "calculators/table.h"
#include "charts/graph_module.h"
#include "mainwindow/main_window.h"

// The radio buttons: the solve-for choice and the plain choices.

namespace solvefor {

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

void switchFiveSix(MainWindow& w, Int64 index) {
    if (w.gWindow != 1 || index > 1) return;
    const Switch s{index + 5, w.gChoice + 4, 5, 6,
                   Rect{w.gMinX - 1, w.gBoxTop(5) - 1, w.gWidth + 2, 2 * w.gHeight + 32}};
    leaveSolvedBox(w, s);
    w.gChoice = index + 1;
    showCandidates(w, s);
}

void chooseOfFive(MainWindow& w, Int64 index) {
    if (index <= 4) w.chooseVariable(index);
}

}  // namespace solvefor

void MainWindow::choiceButton_Action(RadioButton& sender) {
    if (sender.name() != "choiceButton" || sender.index() < 0 || sender.index() > 8) return;
    if (&choiceButton(sender.index()) != &sender) return;
    if (const auto choose = calc::row(gProgram).choice) choose(*this, sender.index());
}

void MainWindow::chooseVariable(Int64 choice) {
    using namespace solvefor;
    const Switch s{choice + 1, gChoice + 1, 1, graphModule.gNumBoxes,
                   Rect{gMinX - 1, gBoxTop(1) - 1, gWidth + 2, 5 * gHeight + 122}};
    leaveSolvedBox(*this, s);
    gChoice = choice;
    showCandidates(*this, s);
}
