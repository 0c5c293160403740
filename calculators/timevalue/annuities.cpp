// Annuities: a growing annuity of N end-of-period payments, m a year, valued
// at an effective annual interest rate; its results screen and the table of
// its growing future value.
#include <cmath>
#include <string>

#include "calculators/timevalue/level_payments.h"
#include "calculators/timevalue/annuity_values.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "calculators/timevalue/tables.h"
#include "calculators/timevalue/results_screen.h"
#include "calculators/timevalue/timevalue.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

namespace {

// The table of the annuity in the registers.
timevalue::AnnuityTableRows annuityTable(const MainWindow& w) {
    // The annual percentages become per-period rates for K payments a year. The interest rate is
    // in gR and the growth rate in gRR, in the order the table's key lists them after the payment.
    const double K = static_cast<double>(w.gK);
    return {w.gX, screens::rateFixer(w.gR, K), screens::rateFixer(w.gRR, K), K};
}

}  // namespace

// All five boxes are read, because Annuities has no solve-for choice. The registers take box 1
// (first payment), box 2 (growth) and box 5 (interest rate) before anything is checked, so they
// keep the new entries even when the check refuses them.
void annuityResults(MainWindow& w) {
    w.gX = w.gBoxVal(1);
    w.gRR = w.gBoxVal(2);
    w.gR = w.gBoxVal(5);
    const timevalue::AnnuityEntries e{w.gX, w.gRR, w.gBoxVal(3), w.gBoxVal(4), w.gR};
    // The check refuses a zero payment, growth or interest rates at or below -100%, fractional or
    // non-positive counts, and more than kMaxTableRows payments.
    if (!applyVerdict(w, timevalue::checkAnnuity(e))) return;

    // The counts are stored before the annuity is valued, so they stay even when valueAnnuity then
    // refuses it.
    w.gK = toInt64(e.perYear);
    graphModule.gN = toInt64(e.count);
    w.gName1 = timevalue::frequencyWord(w.gK);

    timevalue::AnnuityValues a{};
    // valueAnnuity refuses when the present value, future value or duration does not come out
    // finite, and names box 2 or box 5 as the one to change.
    if (!applyVerdict(w, timevalue::valueAnnuity(e, a))) return;
    w.gPV = a.presentValue;
    w.gFV = a.futureValue;
    w.gDuration = a.durationYears;
    // These marks let the table screen start each page from a nearby stored state instead of from
    // payment 1.
    timevalue::keepRowMarks(w, annuityTable(w), graphModule.gN);
}

void paintAnnuities(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 screen = w.gWindow;
    if (screen != 1 && screen != 2 && screen != 5) return;

    const Int64 L = flowblocks::paint(w, g, screen);
    const Int64 width = w.width();

    if (screen == 1) {
        const char* labels[5] = {
            "Size of first payment (if $1,000/month, enter 1000):",
            "Annual growth rate of annuity payment (if 5% a year, enter 5):",
            "Number of payments per year (if monthly, enter 12):",
            "Total number of payments (if 60 monthly payments, enter 60):",
            "Effective annual interest rate (if 7.25%, enter 7.25):",
        };
        // The labels sit 30 apart, starting 30 below the opening lines.
        for (Int64 k = 0; k < 5; ++k) screens::textPrinter(w, g, labels[k], 30, width, L + 30 + 30 * k, 0);
        screens::showBoxes(w, g, page);
        if (w.gCheck >= 0) screens::printWarning(w, g, w.gMaxY + 30);
        return;
    }

    if (screen == 2) {
        const Int64 y0 = L + 30;
        const Int64 e1 = width - page.rightMargin;
        // The three answers line up on an edge set by box 4's position, not on the window's right
        // margin used for the entries.
        const Int64 e2 = w.gBoxLeft(4) + w.gWidth + 30 - page.rightMargin;
        auto row = [&](const std::string& label, const std::string& value, Int64 y, Int64 edge) {
            screens::textPrinter(w, g, label, 30, width, y, 0);
            screens::textPrinter(w, g, value, 30, edge, y, 2);
        };
        std::string years;
        if (w.gK == 1) {
            years = Str(graphModule.gN);
        } else {
            // Example: 60 monthly payments give 5.00, which is cut to "5"; 18 monthly payments
            // give "1.50", which is kept.
            years = screens::formatNumber(static_cast<double>(graphModule.gN) / static_cast<double>(w.gK), 2);
            if (Right(years, 3) == ".00") years = Left(years, Len(years) - 3);
        }
        row("Size of first " + w.gName1 + " payment:", "$" + screens::formatNumber(w.gX, 2), y0, e1);
        row("Annual growth rate of annuity payment:", screens::formatNumber(w.gRR, 2) + "%", y0 + 30, e1);
        row("Number of payments per year:", Str(w.gK), y0 + 60, e1);
        row("Total number of payments:", Str(graphModule.gN), y0 + 90, e1);
        row("Effective annual interest rate:", screens::formatNumber(w.gR, 2) + "%", y0 + 120, e1);
        // Only the present and future values are blue; the duration below them is printed in
        // black.
        g.setForeColor(kBlue);
        row("Present value of this cash flow:", "$" + screens::formatNumber(w.gPV, 2), y0 + 150, e2);
        row("Future value of this cash flow in " + years + " years:", "$" + screens::formatNumber(w.gFV, 2), y0 + 180, e2);
        g.setForeColor(kBlack);
        row("Duration of this cash flow:", screens::formatNumber(w.gDuration, 2) + " years", y0 + 210, e2);

        // The duration note and block 3 where placeAnnuityNotes put them.
        timevalue::paintDurationNote(w, g);

        // The pointer to the Table button is of no use on paper.
        if (!page.paper) {
            g.setForeColor(kBlue);
            flowblocks::paint(w, g, 3);
            g.setForeColor(kBlack);
        }
        return;
    }

    // The annuity table.
    const Int64 rowAt = L + 30;
    // The heads are right-aligned at 130, 280 and 430, each over two lines, matching the cells
    // printed below them.
    screens::textPrinter(w, g, "payment", 30, 130, rowAt, 2);
    screens::textPrinter(w, g, "number", 30, 130, rowAt + 15, 2);
    screens::textPrinter(w, g, "year", 30, 280, rowAt + 15, 2);
    screens::textPrinter(w, g, "future", 30, 430, rowAt, 2);
    screens::textPrinter(w, g, "value", 30, 430, rowAt + 15, 2);

    Int64 y = L + 50;
    const Int64 N = graphModule.gN;
    // There are N rows and, unlike the loan table, no "Total" row.
    const auto [first, last] = timevalue::pagedRows(w, g, N, y);

    // Only the rows in view are worked out, from the mark before them.
    const timevalue::AnnuityTableRows table = annuityTable(w);
    timevalue::AnnuityTableRows::State row = timevalue::stateAfter(w, table, first - 1);
    for (Int64 k = first; k <= last; ++k) {
        // next advances the state to payment k, and its two parts are the year and the future
        // value so far. With one payment a year, the year column prints the payment number
        // instead.
        table.next(row, k);
        const auto [year, fv] = row;
        y += 15;
        screens::textPrinter(w, g, Str(k), 30, 130, y, 2);
        screens::textPrinter(w, g, w.gK == 1 ? Str(k) : screens::formatNumber(year, 2), 30, 280, y, 2);
        screens::textPrinter(w, g, timevalue::cell(fv), 30, 430, y, 2);
    }
}

// Under the answers, 240 below the opening lines: the duration's line.
void timevalue::placeAnnuityNotes(MainWindow& w) { placeNotes(w, w.gY(w.gLast(2)) + 240, 30, 3); }
