// Amortized Loans: five attributes of a level-payment loan (amount, annual
// rate, payments a year, number of payments, payment); any four give the
// fifth. Its results screen and the loan table.
#include <cmath>
#include <string>

#include "calculators/timevalue/level_payments.h"
#include "calculators/timevalue/loan_values.h"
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

// The table of the loan in the registers.
timevalue::LoanTableRows loanTable(const MainWindow& w) { return {w.gPV, w.gR, static_cast<double>(w.gK), w.gX}; }

}  // namespace

void loanResults(MainWindow& w) {
    const Int64 choice = w.gChoice;
    if (choice != timevalue::kSolveAmount) w.gPV = w.gBoxVal(1);
    if (choice != timevalue::kSolveRate) w.gR = w.gBoxVal(2);
    if (choice != timevalue::kSolvePayment) w.gX = w.gBoxVal(5);
    const timevalue::LoanEntries e{w.gPV, w.gR, choice != timevalue::kSolvePerYear ? w.gBoxVal(3) : 0,
                                   choice != timevalue::kSolveCount ? w.gBoxVal(4) : 0, w.gX};
    if (!applyVerdict(w, timevalue::checkLoan(e, choice))) return;

    // The counts are kept also when the loan is then refused.
    w.gK = toInt64(e.perYear);
    graphModule.gN = toInt64(e.count);
    timevalue::LoanTerms t{w.gPV, w.gR, w.gK, graphModule.gN, w.gX};
    if (!applyVerdict(w, timevalue::solveLoan(t, choice))) return;

    w.gPV = t.amount;
    w.gR = t.ratePercent;
    w.gK = t.perYear;
    graphModule.gN = t.count;
    w.gX = t.payment;
    const double values[5] = {w.gPV, w.gR, static_cast<double>(w.gK), static_cast<double>(graphModule.gN), w.gX};
    if (choice >= 0 && choice <= 4) {
        w.gBoxEntry(choice + 1) = 1;
        w.gBoxVal(choice + 1) = values[choice];
    }

    w.gDuration = t.durationYears;
    w.gName1 = timevalue::frequencyWord(w.gK);
    timevalue::keepRowMarks(w, loanTable(w), graphModule.gN);
}

void paintAmortized(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 screen = w.gWindow;
    if (screen != 1 && screen != 2 && screen != 5) return;

    const Int64 L = flowblocks::paint(w, g, screen);
    const Int64 width = w.width();
    const Int64 valueEdge = width - page.rightMargin;

    if (screen == 1) {
        const char* labels[5] = {
            "Amount borrowed (if $100,000, enter 100000):",
            "Annual interest rate on loan (if 14.25%, enter 14.25):",
            "Number of payments per year (if monthly, enter 12):",
            "Total number of payments (if 60 monthly payments, enter 60):",
            "Size of periodic payments (if $1,000/month, enter 1000):",
        };
        screens::showBoxes(w, g, page);
        for (Int64 k = 0; k < 5; ++k) screens::textPrinter(w, g, labels[k], 60, valueEdge, w.gMinY + 12 + 30 * k, 0);
        if (w.gCheck >= 0) screens::printWarning(w, g, L + 195);
        return;
    }

    if (screen == 2) {
        const Int64 y0 = L + 30;
        const std::string values[5] = {
            "$" + screens::formatNumber(w.gPV, 2),
            screens::formatNumber(w.gR, 2) + "%",
            Str(w.gK),
            Str(graphModule.gN),
            "$" + screens::formatNumber(w.gX, 2),
        };
        const std::string labels[5] = {
            "Amount borrowed:",
            "Annual interest rate on loan:",
            "Number of payments per year:",
            "Total number of " + w.gName1 + "payments:",
            "Size of " + w.gName1 + "payments:",
        };
        for (Int64 row = 0; row < 5; ++row) {
            const Int64 y = y0 + 25 * row;
            if (row == w.gChoice) g.setForeColor(kBlue);
            screens::textPrinter(w, g, labels[row], 30, width, y, 0);
            screens::textPrinter(w, g, values[row], 30, valueEdge, y, 2);
            g.setForeColor(kBlack);
        }
        const Int64 base = y0 + 125;
        screens::textPrinter(w, g, "Duration of this loan:", 30, width, base, 0);
        screens::textPrinter(w, g, screens::formatNumber(w.gDuration, 2) + " years", 30, valueEdge, base, 2);
        g.setForeColor(kBlack);

        // The duration note and blocks 3 and 4 where placeLoanNotes put them.
        timevalue::paintDurationNote(w, g);

        // The hints about the Data and Table buttons are of no use on paper.
        if (!page.paper) {
            flowblocks::paint(w, g, 3);
            g.setForeColor(kBlue);
            flowblocks::paint(w, g, 4);
            g.setForeColor(kBlack);
        }
        return;
    }

    // The loan table, 510 px wide and centred; on paper 80 px further left.
    const Int64 x0 = timevalue::fiveColumnLeft(w) - page.shift(80);
    timevalue::fiveColumnHeads(w, g, x0, L + 30,
                               {{"payment", "number"},
                                {"total", "payment ($)"},
                                {"interest", "payment ($)"},
                                {"principal", "payment ($)"},
                                {"unpaid", "balance ($)"}});

    Int64 y = L + 50;
    const Int64 N = graphModule.gN;
    // The payments and the "Total" row.
    const auto [first, last] = timevalue::pagedRows(w, g, N + 1, y);

    // Only the payments in view are worked out, from the mark before them.
    const timevalue::LoanTableRows table = loanTable(w);
    timevalue::LoanTableRows::State state = timevalue::stateAfter(w, table, first - 1);
    for (Int64 j = first; j <= std::min(last, N); ++j) {
        const auto [interest, principal] = table.next(state, j);
        y += 15;
        const std::string cells[5] = {Str(j), screens::formatNumber(w.gX, 2), timevalue::cell(interest),
                                      timevalue::cell(principal), timevalue::cell(state[0])};
        for (int c = 0; c < 5; ++c) timevalue::fiveColumnCell(w, g, x0, c, cells[c], y);
    }
    if (last == N + 1) {
        // The state after the last payment: its totals.
        const auto [balance, totalPaid, totalInterest] = state;
        y += 15;
        // The payments of a loan near the largest double can add up past it.
        const std::string cells[4] = {"Total", timevalue::cell(totalPaid), timevalue::cell(totalInterest),
                                      screens::formatNumber(w.gPV, 2)};
        for (int c = 0; c < 4; ++c) timevalue::fiveColumnCell(w, g, x0, c, cells[c], y);
    }
}

// Under the answers, 155 below the opening lines: the duration's line.
void timevalue::placeLoanNotes(MainWindow& w) { placeNotes(w, w.gY(w.gLast(2)) + 155, 40, 4); }
