// What the main button does on each screen of Retirement Planner: data (1)
// to the age table (2), and between the table and the chart (3).
#include "calculators/planning/retirement.h"
#include "charts/graph_module.h"
#include "flow/okay_button.h"
#include "flow/result_blocks.h"
#include "mainwindow/main_window.h"

namespace planning {

void flowRetirement(MainWindow& w) {
    if (w.gWindow == 1) {
        if (!flow::validationStep(w, retirementResults)) {
            flow::rejectionStep(w, w.gMaxY + 10);
            return;
        }
        w.gBoxShow = 0;
        flowblocks::layOut(w, 2, w.gLast(1) + 1,
                           {"Here, at various ages, are your annual income, annual spending, and wealth:"}, 20,
                           w.width() - 20, 32, 15, 20);
        flow::tableScrollSetUp(w, 2, graphModule.gN);
        w.invalidate();
        w.ColorButton(0).setVisible(true);
        w.OkayButton().setCaption("Graph");
        w.gPrint = 1;
    } else if (w.gWindow == 2) {
        w.gWindow = 3;
        w.invalidate();
        w.ResultsScrollBar().setVisible(false);
        w.OkayButton().setCaption("Table");
    } else if (w.gWindow == 3) {
        w.gWindow = 2;
        // Back at the first row, as on the first arrival.
        flow::tableScrollSetUp(w, 2, graphModule.gN);
        w.invalidate();
        w.OkayButton().setCaption("Graph");
    }
}

}  // namespace planning
