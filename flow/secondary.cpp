#include "framework/text.h"
#include "mainwindow/main_window.h"

// The secondary push buttons: "Data" back to the data screen.

void MainWindow::ColorButton_Action(PushButton& sender) {
    if (sender.name() != "ColorButton" || sender.index() < 0 || sender.index() > 3) return;
    switch (gProgram) {
    case 7:  // Retirement Planner, from the table or the graph screen
        doAgain();
        invalidate();
        ResultsScrollBar().setVisible(false);
        ColorButton(0).setVisible(false);
        break;
    case 13:  // Annuities
        doAgain();
        invalidate();
        ColorButton(0).setVisible(false);
        break;
    case 14:  // Amortized Loans: the solve-for choice comes back
        doAgain();
        for (Int64 i = 0; i <= 4; ++i) choiceButton(i).setVisible(true);
        ResultsScrollBar().setVisible(false);
        ColorButton(0).setVisible(false);
        break;
    case 15: {  // Bonds: the field served for the reinvestment rate
        choiceButton(0).setVisible(true);
        choiceButton(1).setVisible(true);
        ResultsScrollBar().setVisible(false);
        ColorButton(0).setVisible(false);
        TextField& field = editBox();
        field.setLeft(gBoxLeft(gBoxNumber) + 2);
        field.setTop(gBoxTop(gBoxNumber) + 2);
        field.setText(gBoxEntry(gBoxNumber) == 0 ? " " : formatBox(gBoxVal(gBoxNumber)));
        doAgain();
        break;
    }
    // The example-chart buttons of Technical Analysis (20) arrive with that
    // calculator.
    case 21:  // Mean-Variance Analysis
        doAgain();
        ColorButton(0).setVisible(false);
        break;
    default:
        break;
    }
}
