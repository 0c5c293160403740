/*
 * Paints either five-box planner from a FiveBoxPlanner description. gWindow picks the screen. The
 * data screen shows the boxes with each label beside them. The results screen asks p.results for
 * five lines and prints them 25 pixels apart, with the line at index gChoice in blue.
 */
#include "calculators/planning/five_box_planner.h"

#include "flow/result_blocks.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/text_layout.h"

namespace planning {

void paintFiveBoxPlanner(const MainWindow& w, Graphics& g, const screens::Page& page, const FiveBoxPlanner& p) {
    const Int64 screen = w.gWindow;
    if (screen != 1 && screen != 2) return;
    flowblocks::paint(w, g, screen);
    const Int64 width = w.width();
    const Int64 right = width - page.rightMargin;

    if (screen == 1) {
        screens::showBoxes(w, g, page);
        for (Int64 k = 0; k < 5; ++k)
            screens::textPrinter(w, g, p.boxLabels[static_cast<std::size_t>(k)], w.gXpixel + 30, right,
                                 w.gMinY + 12 + 30 * k, 0);
        if (w.gCheck >= 0) screens::printWarning(w, g, w.gMaxY + 30);
        return;
    }

    // Results start below the last block of screen 2.
    const Int64 L = w.gY(w.gLast(2));
    const std::array<FiveBoxPlanner::Line, 5> lines = p.results(w);
    for (Int64 k = 0; k < 5; ++k) {
        const Int64 y = L + 50 + 25 * k;
        const FiveBoxPlanner::Line& line = lines[static_cast<std::size_t>(k)];
        // Black is restored after every line, so only the line at index gChoice is blue. A gChoice
        // outside 0 to 4 leaves every line black.
        if (k == w.gChoice) g.setForeColor(kBlue);
        screens::textPrinter(w, g, line.label, 30, width, y, 0);
        screens::textPrinter(w, g, line.value, 30, right, y, 2);
        g.setForeColor(kBlack);
    }
}

}  // namespace planning
