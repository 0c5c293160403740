/*
 * Runs the main button of Annuities: data screen (1) to results (2), results to the annuity table
 * (5), and back to the results. The data branch hands annuityResults to enterResults with the
 * opening lines and a single hint block; only if that succeeds does it place the duration note,
 * show ColorButton(0) and turn the button into "Table". The results branch lays out the table's
 * heading and sets up scrolling over N rows. annuitiesData only restarts and hides ColorButton(0),
 * since this calculator shows no solve-for buttons.
 */
#include "charts/graph_module.h"
#include "flow/okay_button.h"
#include "flow/result_blocks.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "calculators/timevalue/results_screen.h"
#include "calculators/timevalue/tables.h"
#include "calculators/timevalue/timevalue.h"
#include "screens/formatting.h"

// What the main button does on each screen of Annuities: data (1) to results
// (2), results to the annuity table (5) and back.
void flowAnnuities(MainWindow& w) {
    const Int64 windowWidth = w.width();
    if (w.gWindow == 1) {
        // The results screen's lines start 10 below the lowest entry box, and the Table hint is
        // indented 20.
        if (!timevalue::enterResults(w, annuityResults, w.gMaxY + 10,
                                     {"The present value and future value of an annuity that pays a specified",
                                      "amount each period, beginning at the end of the current period:"},
                                     {{.lines = {"If you want to see a table showing the growing value of this",
                                                 "annuity over time, click the Table button."},
                                       .firstY = 100,
                                       .indent = 20}}))
            return;
        // placeAnnuityNotes reads block 2's last line, so it must come after enterResults has laid
        // that block out.
        timevalue::placeAnnuityNotes(w);
        w.invalidate();
        w.ColorButton(0).setVisible(true);
        w.OkayButton().setCaption("Table");
        w.gPrint = 1;
    } else if (w.gWindow == 2) {
        // The heading follows block 3, the Table hint that placeAnnuityNotes placed.
        flowblocks::layOut(w, 5, w.gLast(3) + 1,
                           {"The future value of a $" + screens::formatNumber(w.gX, 2) + " annuity with " + Str(graphModule.gN) +
                                " " + w.gName1 + "payments,",
                            "at a " + screens::formatNumber(w.gR, 2) + "% interest rate:"},
                           20, windowWidth - 20, 24, 15, 20);
        // One row per payment, with no totals row, matching paintAnnuities' pagedRows over N.
        flow::tableScrollSetUp(w, 5, graphModule.gN);
        timevalue::markFirstHalf(w, graphModule.gN);
        w.invalidate();
        w.OkayButton().setCaption("Results");
        w.ColorButton(0).setVisible(false);
    } else if (w.gWindow == 5) {
        // The values are still in the registers, so the results screen repaints without valuing
        // the annuity again.
        w.gWindow = 2;
        w.invalidate();
        w.ResultsScrollBar().setVisible(false);
        w.ColorButton(0).setVisible(true);
        w.OkayButton().setCaption("Table");
    }
}

namespace timevalue {

void annuitiesData(MainWindow& w, Int64) {
    flow::doAgain(w);
    w.invalidate();
    w.ColorButton(0).setVisible(false);
}

}  // namespace timevalue
