#include "calculators/table.h"
#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"

// The main button and the commit and rejection of typed entries.

void MainWindow::OkayButton_Action(PushButton&) {
    if (const auto step = calc::row(gProgram).okay) step(*this);
}

void MainWindow::getValue() {
    const Int64 k = gBoxNumber;
    TextField& field = editBox();
    const std::string text = field.text();
    gBoxEntry(k) = (text.empty() || text == " ") ? 0 : 1;
    gBoxVal(k) = Val(textCheck(text));
    invalidate(gBoxLeft(k) - 1, gBoxTop(k) - 1, gWidth + 2, gHeight + 2);
    field.setVisible(false);
}

void MainWindow::badEntry() {
    TextField& field = editBox();
    // A rejected entry that is no input box (gCheck 0: the number of risky
    // assets typed into the field itself) keeps the field where it is.
    if (gCheck >= 1 && gCheck <= graphModule.gNumBoxes) {
        const Int64 k = gCheck;
        field.setLeft(gBoxLeft(k) + 2);
        field.setTop(gBoxTop(k) + 2);
        field.setText(gBoxEntry(k) == 0 ? " " : formatBox(gBoxVal(k)));
        gBoxNumber = k;
    }
    field.setVisible(true);
    field.setFocus();
}

void MainWindow::doAgain() {
    gWindow = calc::row(gProgram).dataWindow;
    gBoxShow = 1;
    invalidate();
    OkayButton().setCaption("Okay");
    editBox().setVisible(true);
    editBox().setFocus();
}

bool MainWindow::validationStep(void (*resultsRoutine)(MainWindow&), bool commitFirst) {
    if (commitFirst) getValue();
    resultsRoutine(*this);
    return gCheck < 0;
}

void MainWindow::rejectionStep(Int64 stripTop) {
    badEntry();
    invalidate(0, stripTop, width(), 25);
}

void MainWindow::tableScrollSetUp(Int64 w, Int64 rows) {
    const Int64 bottom = gY(gLast(w));
    // Each row takes 15 pixels; a window too low for that still shows one.
    gNumLines = (height() - 90 - bottom) / 15;
    if (gNumLines < 1) gNumLines = 1;
    if (gNumLines < rows) {
        ScrollBar& bar = ResultsScrollBar();
        bar.setTop(bottom + 50);
        bar.setHeight(15 * gNumLines + 5);
        bar.setMaximum(rows - gNumLines + 1);
        bar.setValue(1);
        bar.setVisible(true);
    }
}
