// Buy or Lease a Car? on the window: the results routine, the data screen
// and the results screen.
#include "calculators/planning/buy_or_lease.h"

#include "calculators/planning/buy_or_lease_values.h"
#include "calculators/planning/labelled_screens.h"
#include "calculators/timevalue/level_payments.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

namespace planning {

// Copies boxes 1, 2, 5 and 6 into the window's fields before the check, so those four change even
// when the lease is rejected; boxes 3 and 4 reach only the lease inputs.
void buyLeaseResults(MainWindow& w) {
    w.gPV = w.gBoxVal(1);
    w.gWealth = w.gBoxVal(2);
    w.gX = w.gBoxVal(5);
    w.gFV = w.gBoxVal(6);
    lease::Inputs in;
    in.price = w.gPV;
    in.immediate = w.gWealth;
    in.perYear = w.gBoxVal(3);
    in.count = w.gBoxVal(4);
    in.payment = w.gX;
    in.residual = w.gFV;

    const lease::Result r = lease::implicitRate(in);
    // On a rejection the verdict is applied and the routine stops, leaving gK, gN, gR and gName1
    // as they were.
    if (!applyVerdict(w, r.check)) return;
    // Stored only after acceptance, as whole numbers: per-year feeds the frequency word, and the
    // count goes to the graph module's gN.
    w.gK = toInt64(in.perYear);
    graphModule.gN = toInt64(in.count);
    w.gR = r.annual;
    w.gName1 = timevalue::frequencyWord(w.gK);
}

void paintBuyLease(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 screen = w.gWindow;
    // Only the data screen (1) and the results screen (2) draw anything here.
    if (screen != 1 && screen != 2) return;
    const Int64 width = w.width();
    const Int64 L = flowblocks::paint(w, g, screen);

    if (screen == 1) {
        // One label per box, in box order 1 to 6, the order buyLeaseResults reads them.
        static const char* const labels[6] = {
            "Price of car, if purchased with cash (e.g., 25000):",
            "Immediate payment, if lease (e.g., $1000):",
            "Number of periodic lease payments per year (1 if annual, 12 if monthly):",
            "Total number of periodic lease payments (e.g., 36):",
            "Size of periodic lease payments (e.g., 500):",
            "Final residual payment (e.g., 12500):",
        };
        paintLabelledBoxes(w, g, page, L, labels);
        return;
    }

    // Result rows start 30 below the height L that the flow blocks return and sit 25 apart; each
    // label starts at x = 30 and each value is drawn against the page's right margin.
    const Int64 y0 = L + 30;
    const Int64 edge = width - page.rightMargin;
    auto line = [&](const std::string& label, const std::string& value, Int64 y) {
        screens::textPrinter(w, g, label, 30, width, y, 0);
        screens::textPrinter(w, g, value, 30, edge, y, 2);
    };
    line("Price of car:", "$" + screens::formatNumber(w.gPV, 2), y0);
    line("Immediate lease payment:", "$" + screens::formatNumber(w.gWealth, 2), y0 + 25);
    line("Number of lease payments per year:", Str(w.gK), y0 + 50);
    line("Total number of " + w.gName1 + "payments:", Str(graphModule.gN), y0 + 75);
    line("Periodic lease payments:", "$" + screens::formatNumber(w.gX, 2), y0 + 100);
    line("Final residual payment:", "$" + screens::formatNumber(w.gFV, 2), y0 + 125);
    // Only the solved rate is blue; black is set again after it.
    g.setForeColor(kBlue);
    line("Implicit interest rate on lease:", screens::formatNumber(w.gR, 2) + "%", y0 + 150);
    g.setForeColor(kBlack);
}

}  // namespace planning
