/*
 * Wires College Planner's main button to the shared two-screen flow. Okay runs collegeResults, and
 * the results screen gains one text block, laid out just below the last block of screen 1.
 */
#include "calculators/planning/college_planner.h"
#include "calculators/planning/planning_flow.h"
#include "flow/result_blocks.h"
#include "mainwindow/main_window.h"

namespace {

void savingBlock(MainWindow& w) {
    flowblocks::layOut(w, 2, w.gLast(1) + 1,
                       {"Here is how much you need to save each month to pay for four years of",
                        "college if you begin saving a month from now and keep",
                        "saving until the beginning of the fourth year of college."},
                       20, w.width() - 20, 32, 20, 40);
}

}  // namespace

// "Okay" computes the two saving plans; "Data" leads back to the boxes.
void planning::flowCollege(MainWindow& w) { twoScreenOkay(w, {collegeResults, savingBlock, -1, false}); }
