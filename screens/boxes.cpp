#include "calculators/table.h"
#include "charts/graph_module.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"

// Input boxes: layout, click commit, drawing, and the warning strip.


void MainWindow::setUpBoxes() {
    const Int64 n = graphModule.gNumBoxes;
    gHeight = editBox().height() + 3;
    const calc::Row& calculator = calc::row(gProgram);
    gWidth = calculator.boxWidth;
    for (Int64 k = 1; k <= n; ++k) {
        gBoxEntry(k) = 0;
        gBoxVal(k) = 0;
        gBoxVisible(k) = 1;
    }
    gMinX = width() - 30 - gWidth;
    gMaxX = gMinX + gWidth;
    for (Int64 k = 1; k <= n; ++k) {
        gBoxLeft(k) = gMinX;
        gBoxTop(k) = gMinY + 30 * (k - 1);
    }
    gMaxY = gBoxTop(n) + gHeight;
    TextField& field = editBox();
    field.setText("");
    field.setLimitText(calculator.boxDigits);
    field.setLeft(gBoxLeft(1) + 2);
    field.setTop(gBoxTop(1) + 2);
    field.setWidth(gWidth - 3);
    field.setVisible(true);
    field.setFocus();
    gBoxNumber = 1;
    gBoxShow = 1;
}

void MainWindow::EditBoxes(Int64 x, Int64 y) {
    for (Int64 i = 1; i <= graphModule.gNumBoxes; ++i) {
        const bool hit = gBoxVisible(i) == 1 && gBoxLeft(i) < x && x < gBoxLeft(i) + gWidth && gBoxTop(i) < y &&
                         y < gBoxTop(i) + gHeight;
        if (!hit || i == gBoxNumber) continue;
        const Int64 c = gBoxNumber;
        TextField& field = editBox();
        const std::string text = field.text();
        if (text.empty() || text == " ") {
            gBoxEntry(c) = 0;
            gBoxVal(c) = 0;
        } else {
            gBoxEntry(c) = 1;
            gBoxVal(c) = Val(textCheck(text));
        }
        field.setLeft(gBoxLeft(i) + 2);
        field.setTop(gBoxTop(i) + 2);
        field.setText(gBoxEntry(i) == 1 ? formatBox(gBoxVal(i)) : " ");
        invalidate(gBoxLeft(c) - 1, gBoxTop(c) - 1, gWidth + 2, gHeight + 2);
        gBoxNumber = i;
    }
}

void MainWindow::showBoxes(Graphics& g, Int64 paperShift) {
    const Int64 shift = gPrinting == 1 ? paperShift : 0;
    for (Int64 k = 1; k <= graphModule.gNumBoxes; ++k) {
        if (gBoxVisible(k) != 1) continue;
        const Int64 left = gBoxLeft(k) - shift;
        if (gBoxShow == 1) {
            g.setForeColor(RGB(255, 255, 255));
            g.fillRect(left + 1, gBoxTop(k) + 1, gWidth - 2, gHeight - 2);
        }
        g.setForeColor(kBlack);
        g.drawRect(left, gBoxTop(k), gWidth, gHeight);
        const std::string text = gBoxEntry(k) == 0 ? std::string() : formatBox(gBoxVal(k));
        // A long value is drawn smaller, as small as it takes, to stay
        // inside its box: a repaint of the box alone must take all of it
        // away, and nothing of it may reach the next box or a label.
        columnPrinter(g, text, left, left + gWidth, gBoxTop(k) + gHeight - 3, 1, left + 1, left + gWidth - 1, 1);
    }
}

void MainWindow::printWarning(Graphics& g, Int64 y) {
    g.setForeColor(kBlue);
    g.setTextSize(14);
    g.setTextFont(gFont);
    // Centred over the window, also on the printer page.
    textPrinter(g, gWarning, 0, width(), y, 1);
    g.setForeColor(kBlack);
    g.setTextSize(12);
}
