// The saved-controls record around the About and Help screens: which
// controls showed, the main button's caption, place and width, and the title.
// Written and read here, so its slots are numbered in one place.
#include "mainwindow/main_window.h"
#include "mainwindow/shell.h"

void mainwindow::recordControls(MainWindow& w) {
    for (Int64 k = 1; k <= 21; ++k) w.gControlStatus(k) = 0;
    for (Int64 i = 0; i <= 3; ++i)
        if (w.ColorButton(i).visible()) w.gControlStatus(i + 1) = 1;
    for (Int64 i = 0; i <= 8; ++i)
        if (w.choiceButton(i).visible()) w.gControlStatus(i + 5) = 1;
    if (w.OkayButton().visible()) w.gControlStatus(14) = 1;
    if (w.ResultsScrollBar().visible()) w.gControlStatus(15) = 1;
    if (w.editBox().visible()) w.gControlStatus(16) = 1;
    w.gControlStatus(17) = w.OkayButton().left();
    w.gControlStatus(18) = w.OkayButton().width();
    for (Int64 i = 0; i <= 2; ++i)
        if (w.GroupBox1(i).enabled()) w.gControlStatus(i + 19) = 1;
    w.gControlMsg = w.OkayButton().caption();
    w.gControlTitle = w.title();
}

void mainwindow::closeControls(MainWindow& w) {
    w.OkayButton().setVisible(false);
    w.ResultsScrollBar().setVisible(false);
    for (Int64 i = 0; i <= 3; ++i) w.ColorButton(i).setVisible(false);
    for (Int64 i = 0; i <= 8; ++i) w.choiceButton(i).setVisible(false);
    for (Int64 i = 0; i <= 2; ++i) w.GroupBox1(i).setEnabled(false);
    w.editBox().setVisible(false);
}

void mainwindow::restoreWindow(MainWindow& w) {
    w.gProgram = w.gPrevProgram;
    for (Int64 i = 0; i <= 3; ++i)
        if (w.gControlStatus(i + 1) == 1) w.ColorButton(i).setVisible(true);
    for (Int64 i = 0; i <= 8; ++i)
        if (w.gControlStatus(i + 5) == 1) w.choiceButton(i).setVisible(true);
    // The Help screen shows the main button itself, so hide it first.
    w.OkayButton().setVisible(false);
    if (w.gControlStatus(14) == 1) w.OkayButton().setVisible(true);
    if (w.gControlStatus(15) == 1) w.ResultsScrollBar().setVisible(true);
    if (w.gControlStatus(16) == 1) {
        w.editBox().setVisible(true);
        w.editBox().setFocus();
    }
    w.OkayButton().setLeft(w.gControlStatus(17));
    w.OkayButton().setWidth(w.gControlStatus(18));
    for (Int64 i = 0; i <= 2; ++i)
        if (w.gControlStatus(i + 19) == 1) w.GroupBox1(i).setEnabled(true);
    w.OkayButton().setCaption(w.gControlMsg);
    w.setTitle(w.gControlTitle);
    markRowsAbovePage(w);
    w.invalidate();
}
