#include "flow/okay_button.h"

#include "calculators/table.h"
#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"

// The main button's shared steps: the commit and rejection of typed entries,
// the way back to the data screen and a table's scroll bar.

namespace flow {

bool getValue(MainWindow& w) {
    const Int64 k = w.gBoxNumber;
    const bool taken = screens::commitField(w);
    w.invalidate(w.gBoxLeft(k) - 1, w.gBoxTop(k) - 1, w.gWidth + 2, w.gHeight + 2);
    w.editBox().setVisible(false);
    return taken;
}

void badEntry(MainWindow& w) {
    TextField& field = w.editBox();
    // A rejected entry that is no input box (gCheck 0: the number of risky
    // assets typed into the field itself) keeps the field where it is, and
    // so does a refused text, left for the user to correct.
    const bool refusedText = w.gCheck == w.gBoxNumber && field.modified();
    if (w.gCheck >= 1 && w.gCheck <= graphModule.gNumBoxes && !refusedText) screens::placeField(w, w.gCheck);
    field.setVisible(true);
    field.setFocus();
}

void doAgain(MainWindow& w) {
    w.gWindow = calc::row(w.gProgram).dataWindow;
    w.gBoxShow = 1;
    w.invalidate();
    w.OkayButton().setCaption("Okay");
    w.editBox().setVisible(true);
    w.editBox().setFocus();
}

bool validationStep(MainWindow& w, void (*resultsRoutine)(MainWindow&), bool commitFirst) {
    if (commitFirst && !getValue(w)) return false;
    resultsRoutine(w);
    return w.gCheck < 0;
}

void rejectionStep(MainWindow& w, Int64 stripTop) {
    badEntry(w);
    w.invalidate(0, stripTop, w.width(), 25);
}

void tableScrollSetUp(MainWindow& w, Int64 block, Int64 rows) {
    const Int64 bottom = w.gY(w.gLast(block));
    // Each row takes 15 pixels; a window too low for that still shows one.
    w.gNumLines = (w.height() - 90 - bottom) / 15;
    if (w.gNumLines < 1) w.gNumLines = 1;
    if (w.gNumLines < rows) {
        ScrollBar& bar = w.ResultsScrollBar();
        bar.setTop(bottom + 50);
        bar.setHeight(15 * w.gNumLines + 5);
        bar.setMaximum(rows - w.gNumLines + 1);
        bar.setValue(1);
        bar.setVisible(true);
    }
}

}  // namespace flow
