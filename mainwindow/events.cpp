// Paint dispatch and the window's mouse, key, scroll-bar and button events.
// Handlers never draw: they change state and ask for a repaint.
#include "calculators/table.h"
#include "framework/platform.h"
#include "mainwindow/about_text.h"
#include "mainwindow/main_window.h"
#include "mainwindow/shell.h"
#include "screens/boxes.h"

void MainWindow::Event_Paint(Graphics& g) {
    const screens::Page page = screens::Page::screen();
    g.setForeColor(kBlack);
    g.setTextFont(gFont);
    g.setTextSize(page.textSize);
    graphModule.gRightMargin = page.rightMargin;

    if (const auto paint = calc::row(gProgram).paint) paint(*this, g, page);
}

bool MainWindow::Event_MouseDown(Int64 x, Int64 y) {
    if (x >= width() || y >= height()) return false;
    // About's own clicks: the download address, or back to the calculator.
    if (gProgram == calc::None) {
        // Nothing on screen yet.
    } else if (gProgram == calc::About) {
        const Int64 base = gAboutY(about::kAddressLine);
        if (gURLleft < x && x < gURLright - 5 && base - 12 < y && y < base + 3)
            platform().openURL(about::kDownloadAddress);
        else if (calc::isCalculator(gPrevProgram))
            mainwindow::restoreWindow(*this);
    } else if (const auto click = calc::row(gProgram).mouseDown) {
        click(*this, x, y);
    } else if (calc::isCalculator(gProgram) && gBoxShow == 1 && gMinX < x && x < gMaxX && gMinY < y && y < gMaxY) {
        screens::EditBoxes(*this, x, y);
    }
    return false;
}

Rect MainWindow::focusFrame(const Control& c) const {
    if (&c == &editBox()) return screens::fieldFrame(*this);
    return Window::focusFrame(c);
}

bool MainWindow::Event_KeyDown(const std::string&) {
    if (gProgram == calc::About && calc::isCalculator(gPrevProgram)) mainwindow::restoreWindow(*this);
    return false;
}

void MainWindow::ResultsScrollBar_ValueChanged(ScrollBar&) {
    mainwindow::markRowsAbovePage(*this);
    invalidate();
}

void mainwindow::markRowsAbovePage(MainWindow& w) {
    const ScrollBar& bar = w.ResultsScrollBar();
    if (!bar.visible()) return;
    // The page starts at the scroll bar's value, or above it near the end.
    markRowsTo(w, bar.value() - 1);
}

void mainwindow::markRowsTo(MainWindow& w, Int64 row) {
    // The idle work on a table screen is its marks; each step runs through
    // more rows or ends it, so `row` steps are enough.
    for (Int64 step = 0; step <= row && w.gRowMarks.rows < row && w.runIdleStep(); ++step) {
    }
}

// The buttons: each runs the step the calculator's row names for it.

void MainWindow::OkayButton_Action(PushButton&) {
    if (const auto step = calc::row(gProgram).okay) step(*this);
}

void MainWindow::ColorButton_Action(PushButton& sender) {
    if (sender.name() != "ColorButton" || sender.index() < 0 || sender.index() > 3) return;
    if (const auto step = calc::row(gProgram).secondary) step(*this, sender.index());
}

void MainWindow::choiceButton_Action(RadioButton& sender) {
    if (sender.name() != "choiceButton" || sender.index() < 0 || sender.index() > 8) return;
    if (&choiceButton(sender.index()) != &sender) return;
    if (const auto choose = calc::row(gProgram).choice) choose(*this, sender.index());
}
