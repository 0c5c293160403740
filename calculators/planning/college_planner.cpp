// College Planner: the cost of the first college year and the level and
// growing monthly savings that pay for four years, and the two screens.
#include "calculators/planning/college_planner.h"

#include <string>

#include "calculators/planning/college_planner_values.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

namespace planning {

// Loads boxes 1 to 5 into window registers, builds the plan from them, and solves only when
// checkCollegePlan accepts. paintCollege later reads the same registers back for its echo lines.
// On a rejection, applyVerdict decides what follows and the three result registers keep their
// earlier values.
void collegeResults(MainWindow& w) {
    w.gWealth = w.gBoxVal(1);
    w.gRR = w.gBoxVal(2);
    w.gMean(1) = w.gBoxVal(3);
    w.gPV = w.gBoxVal(4);
    w.gR = w.gBoxVal(5);

    const CollegePlan p{w.gWealth, w.gRR, w.gMean(1), w.gPV, w.gR};
    CollegeSavings s;
    Verdict r = checkCollegePlan(p);
    // solveCollegePlan needs checkCollegePlan to have accepted the plan first. Its own rejection
    // then replaces r.
    if (r.accepted()) r = solveCollegePlan(p, s);
    if (!applyVerdict(w, r)) return;
    // The register names do not match their contents: gDuration takes the first-year cost, gFV the
    // level saving and gX the first growing saving. paintCollege reads them back under these
    // names.
    w.gDuration = s.firstYearCost;
    w.gFV = s.level;
    w.gX = s.growing;
}

// Draws the data screen (labels beside the boxes, plus a warning when gCheck names a box) or the
// results screen. Any other screen draws nothing. L is where the shared text blocks end, and
// everything below is placed from it.
void paintCollege(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 screen = w.gWindow;
    if (screen != 1 && screen != 2) return;
    const Int64 L = flowblocks::paint(w, g, screen);
    const Int64 width = w.width();

    if (screen == 1) {
        static const char* const labels[5] = {
            "Current cost of one year of college (e.g., 25000):",
            "Assumed annual growth rate of cost (if 5% a year, enter 5):",
            "Number of years until begin college (e.g., 17):",
            "Amount already saved for college (e.g., 7500):",
            "Assumed after-tax annual rate of return on investments (if 7%, enter 7):",
        };
        // The labels are 30 pixels apart starting at L + 35, one per box in box order.
        for (Int64 k = 0; k < 5; ++k) screens::textPrinter(w, g, labels[k], w.gXpixel, width, L + 35 + 30 * k, 0);
        screens::showBoxes(w, g, page);
        // A gCheck of 0 or more marks a rejected box, and its warning goes 30 pixels below the
        // lowest box.
        if (w.gCheck >= 0) screens::printWarning(w, g, w.gMaxY + 30);
        return;
    }

    const Int64 y0 = L + 50;
    const Int64 right = width - page.rightMargin;
    const double years = w.gMean(1);
    // Whole years show without decimals and others with two, so 17 shows as 17 while 17.5 gets two
    // decimals.
    const std::string yearsText = screens::formatNumber(years, fractional(years) ? 2 : 0);
    // Lines 6 and 9 echo inputs, which a huge number lengthens.
    auto line = [&](const std::string& label, Int64 x, Int64 y, const std::string& value) {
        screens::labelAndValue(w, g, label, x, value, right, y);
    };
    line("Current cost of 1 year of college:", 30, y0, "$" + screens::formatNumber(w.gWealth, 2));
    line("Assumed annual growth rate of cost:", 30, y0 + 30, screens::formatNumber(w.gRR, 2) + "%");
    line("Number of years until begin college:", 30, y0 + 60, yearsText + " years");
    line("Amount already saved for college:", 30, y0 + 90, "$" + screens::formatNumber(w.gPV, 2));
    line("Assumed after-tax annual rate of return on investments:", 30, y0 + 120, screens::formatNumber(w.gR, 2) + "%");
    // Only the three computed figures are blue; the colour goes back to black after the last of
    // them.
    g.setForeColor(kBlue);
    line("Cost of first year of college " + yearsText + " years from now:", 30, y0 + 150,
         "$" + screens::formatNumber(w.gDuration, 2));
    // This heading line has an empty value. The two plans under it are indented to x = 50.
    line("Needed monthly saving, beginning one month from now", 30, y0 + 180, "");
    line("if you save a constant amount every month:", 50, y0 + 200, "$" + screens::formatNumber(w.gFV, 2));
    line("if you increase your saving each year at a " + screens::formatNumber(w.gRR, 2) + "% annual rate:", 50, y0 + 220,
         "$" + screens::formatNumber(w.gX, 2));
    g.setForeColor(kBlack);
}

}  // namespace planning
