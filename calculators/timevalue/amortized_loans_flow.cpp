/*
 * Runs the main button of Amortized Loans across its three screens, each branch chosen by the
 * current w.gWindow. On the data screen it hands loanResults to enterResults together with the
 * results screen's opening lines and two hint blocks, and only if that succeeds does it set up the
 * results screen. On the results screen it lays out the table's heading as block 5 and sets up
 * scrolling over the payment rows. On the table screen it goes back to the results without working
 * anything out again. amortizedData undoes the results screen's changes to the buttons when the
 * user returns to the data.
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

// What the main button does on each screen of Amortized Loans: data (1) to
// results (2), results to the loan table (5) and back.
void flowAmortized(MainWindow& w) {
    const Int64 windowWidth = w.width();
    if (w.gWindow == 1) {
        // The opening lines start 180 below the last line of block 1, and the two hint blocks are
        // indented 50. When enterResults reports false, none of the results-screen setup below
        // runs.
        if (!timevalue::enterResults(
                w, loanResults, w.gY(w.gLast(1)) + 180,
                {"A conventional amortized loan (or other constant cash flow) has",
                 "several numerical attributes.  For the loan that you analyzed,"},
                {{.lines = {"If you want to see how increased monthly payments will repay the loan early, click the Data",
                            "button to return to the previous window.  Then click the radio button for the total number",
                            "of payments and enter a larger amount in the box for the size of the monthly payment."},
                  .firstY = 20,
                  .indent = 50},
                 {.lines = {"If you want to see a table showing the periodic interest payments,",
                            "principal payments, and unpaid balance, click the Table button."},
                  .firstY = 20,
                  .indent = 50}}))
            return;
        // This must follow enterResults, because placeLoanNotes reads the position of block 2's
        // last line to put the duration note and blocks 3 and 4 155 below it.
        timevalue::placeLoanNotes(w);
        // The five solve-for radio buttons have no use on the results screen; amortizedData shows
        // them again.
        for (Int64 i = 0; i <= 4; ++i) w.choiceButton(i).setVisible(false);
        w.invalidate();
        w.OkayButton().setCaption("Table");
        w.ColorButton(0).setVisible(true);
        w.gPrint = 1;
    } else if (w.gWindow == 2) {
        // The heading goes in the block after block 4's last line, so it follows whatever the
        // results screen laid out.
        flowblocks::layOut(w, 5, w.gLast(4) + 1,
                           {"A $" + screens::formatNumber(w.gPV, 2) + " loan at a " + screens::formatNumber(w.gR, 2) + "% annual percentage rate,",
                            "repaid in " + Str(graphModule.gN) + " " + w.gName1 + "installments:"},
                           10, windowWidth - 10, 24, 15, 50);
        // There are N + 1 rows: one for each payment plus the "Total" row, which paintAmortized
        // draws when the last row in view is N + 1.
        flow::tableScrollSetUp(w, 5, graphModule.gN + 1);
        timevalue::markFirstHalf(w, graphModule.gN);
        // This is the same left edge that paintAmortized gives the five columns on screen.
        w.gXpixel = timevalue::fiveColumnLeft(w);
        w.invalidate();
        w.ColorButton(0).setVisible(false);
        w.OkayButton().setCaption("Results");
    } else if (w.gWindow == 5) {
        // The loan's values are still in the registers, so the results screen repaints without
        // solving again.
        w.gWindow = 2;
        w.invalidate();
        w.OkayButton().setCaption("Table");
        w.ResultsScrollBar().setVisible(false);
        w.ColorButton(0).setVisible(true);
    }
}

namespace timevalue {

// The solve-for choice comes back with the data screen.
void amortizedData(MainWindow& w, Int64) {
    // The choice buttons come back because the data screen asks which attribute to solve for.
    flow::doAgain(w);
    for (Int64 i = 0; i <= 4; ++i) w.choiceButton(i).setVisible(true);
    w.ResultsScrollBar().setVisible(false);
    w.ColorButton(0).setVisible(false);
}

}  // namespace timevalue
