/*
 * Runs the main button of the two-screen planning calculators. On screen 1 the given results
 * routine validates and computes; a rejection goes to rejectionStep, while acceptance switches to
 * screen 2, lays out the results block and renames the button "Data". On screen 2 doAgain leads
 * back and the choice buttons reappear.
 */
#include "calculators/planning/planning_flow.h"

#include "flow/okay_button.h"
#include "flow/result_blocks.h"
#include "mainwindow/main_window.h"

namespace planning {

void twoScreenOkay(MainWindow& w, const TwoScreens& s) {
    if (w.gWindow == 1) {
        if (!flow::validationStep(w, s.results)) {
            flow::rejectionStep(w, w.gMaxY + 10);
            return;
        }
        w.gBoxShow = 0;
        if (s.hideField) w.editBox().setVisible(false);
        // gWindow must already be 2 when resultsBlock runs, since that routine lays out block 2
        // for the results screen.
        w.gWindow = 2;
        s.resultsBlock(w);
        w.invalidate();
        w.OkayButton().setCaption("Data");
        for (Int64 i = 0; i <= s.lastRadio; ++i) w.choiceButton(i).setVisible(false);
        w.gPrint = 1;
    } else if (w.gWindow == 2) {
        flow::doAgain(w);
        for (Int64 i = 0; i <= s.lastRadio; ++i) w.choiceButton(i).setVisible(true);
    }
}

void assumptionsBlock(MainWindow& w) {
    flowblocks::layOut(w, 2, w.gLast(1) + 1, {"Here are the results with your assumptions:"}, 30, w.width(), 32, 15, 50);
}

}  // namespace planning
