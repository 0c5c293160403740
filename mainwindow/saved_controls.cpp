// The saved-controls record around the About and Help screens: which
// controls showed, the main button's caption, place and width, and the title.
#include "app/app.h"
#include "mainwindow/main_window.h"

void app::recordControls() {
    MainWindow& w = shared::MainWindow();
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

void MainWindow::closeControls() {
    OkayButton().setVisible(false);
    ResultsScrollBar().setVisible(false);
    for (Int64 i = 0; i <= 3; ++i) ColorButton(i).setVisible(false);
    for (Int64 i = 0; i <= 8; ++i) choiceButton(i).setVisible(false);
    for (Int64 i = 0; i <= 2; ++i) GroupBox1(i).setEnabled(false);
    editBox().setVisible(false);
}

void MainWindow::restoreWindow() {
    gProgram = gPrevProgram;
    for (Int64 i = 0; i <= 3; ++i)
        if (gControlStatus(i + 1) == 1) ColorButton(i).setVisible(true);
    for (Int64 i = 0; i <= 8; ++i)
        if (gControlStatus(i + 5) == 1) choiceButton(i).setVisible(true);
    // The Help screen shows the main button itself, so hide it first.
    OkayButton().setVisible(false);
    if (gControlStatus(14) == 1) OkayButton().setVisible(true);
    if (gControlStatus(15) == 1) ResultsScrollBar().setVisible(true);
    if (gControlStatus(16) == 1) {
        editBox().setVisible(true);
        editBox().setFocus();
    }
    OkayButton().setLeft(gControlStatus(17));
    OkayButton().setWidth(gControlStatus(18));
    for (Int64 i = 0; i <= 2; ++i)
        if (gControlStatus(i + 19) == 1) GroupBox1(i).setEnabled(true);
    OkayButton().setCaption(gControlMsg);
    setTitle(gControlTitle);
    invalidate();
}
