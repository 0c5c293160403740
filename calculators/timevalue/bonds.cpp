// Bonds: price from yield to maturity or yield from price, with the Macaulay
// duration; its results screen and the reinvestment table.
#include <cmath>
#include <string>

#include "calculators/timevalue/level_payments.h"
#include "calculators/timevalue/bond_values.h"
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

void bondResults(MainWindow& w) {
    if (w.gChoice == timevalue::kSolveYield) w.gPV = w.gBoxVal(6);
    if (w.gChoice == timevalue::kSolvePrice) w.gR = w.gBoxVal(5);
    w.gX = w.gBoxVal(3);
    w.gWealth = w.gBoxVal(4);
    const timevalue::BondEntries e{w.gBoxVal(1), w.gBoxVal(2), w.gX, w.gWealth, w.gR, w.gPV};
    if (!applyVerdict(w, timevalue::checkBond(e, w.gChoice))) return;

    // The counts are kept also when the bond is then refused.
    w.gK = toInt64(e.perYear);
    graphModule.gN = toInt64(e.count);
    w.gName1 = timevalue::frequencyWord(w.gK);
    if (w.gChoice != timevalue::kSolveYield && w.gChoice != timevalue::kSolvePrice) return;

    timevalue::BondSolution s{};
    if (!applyVerdict(w, timevalue::solveBond(e, w.gChoice, s))) return;
    w.gDuration = s.durationYears;
    w.gWorth = s.worth;
    w.gR = s.yieldPercent;
    if (w.gChoice == timevalue::kSolvePrice) {
        w.gPV = s.price;
        w.gBoxEntry(6) = 1;
        w.gBoxVal(6) = w.gPV;
    } else {
        w.gBoxEntry(5) = 1;
        w.gBoxVal(5) = w.gR;
    }
}

namespace {

// "$1,234.50", and "-$1,234.50" for a negative amount.
std::string money(double v) {
    const std::string s = screens::formatNumber(v, 2);
    if (Left(s, 1) == "-") return "-$" + Mid(s, 2);
    return "$" + s;
}

}  // namespace

void paintBonds(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 screen = w.gWindow;
    if (screen != 1 && screen != 2 && screen != 5) return;

    const Int64 L = flowblocks::paint(w, g, screen);
    const Int64 width = w.width();
    const Int64 valueEdge = width - page.rightMargin;

    if (screen == 1) {
        screens::textPrinter(w, g, "Number of coupons per year (if semi-annual, enter 2):", 30, width, L + 30, 0);
        screens::textPrinter(w, g, "Total number of coupons (if 20 semi-annual coupons, enter 20):", 30, width, L + 60, 0);
        screens::textPrinter(w, g, "Size of periodic coupons (if $50 every six months, enter 50):", 30, width, L + 90, 0);
        screens::textPrinter(w, g, "Maturation value of bond (if $1000, enter 1000):", 30, width, L + 120, 0);
        screens::showBoxes(w, g, page);
        screens::textPrinter(w, g, "Annual yield to maturity (if 14.25%, enter 14.25):", 60, width, w.gMinY + 132, 0);
        screens::textPrinter(w, g, "Price of bond (if $986.75, enter 986.75):", 60, width, w.gMinY + 162, 0);
        if (w.gCheck >= 0) screens::printWarning(w, g, L + 220);
        return;
    }

    if (screen == 2) {
        const Int64 y0 = L + 30;
        auto row = [&](const std::string& label, const std::string& value, Int64 y) {
            screens::textPrinter(w, g, label, 30, width, y, 0);
            screens::textPrinter(w, g, value, 30, valueEdge, y, 2);
        };
        row("Number of coupons per year:", Str(w.gK), y0);
        row("Total number of " + w.gName1 + "coupons:", Str(graphModule.gN), y0 + 25);
        row("Size of " + w.gName1 + "coupons:", money(w.gX), y0 + 50);
        row("Maturation value of bond:", money(w.gWealth), y0 + 75);
        if (w.gChoice == 1) g.setForeColor(kBlue);
        row("Annual yield to maturity:", screens::formatNumber(w.gR, 2) + "%", y0 + 100);
        g.setForeColor(kBlack);
        if (w.gChoice == 2) g.setForeColor(kBlue);
        row("Price of bond:", money(w.gPV), y0 + 125);
        g.setForeColor(kBlack);
        row("Duration of this bond:", screens::formatNumber(w.gDuration, 2) + " years", y0 + 150);

        // The duration note and block 3 where the step that opened the
        // screen put them (placeBondNotes).
        timevalue::paintDurationNote(w, g);

        g.setForeColor(kBlue);
        flowblocks::paint(w, g, 3);
        g.setForeColor(kBlack);

        const Int64 L3 = w.gY(w.gLast(3));
        screens::textPrinter(w, g, "Future annual interest rate earned on reinvested", 30, width, L3 + 15, 0);
        screens::textPrinter(w, g, "coupons and used to price this bond (if 8.25%, enter 8.25):", 30, width, L3 + 30, 0);
        // The entry field is not printed: the rate in force is written out
        // instead, the last one committed with "Reinvest", not text typed
        // since (which may not even be a number).
        if (page.paper) screens::textPrinter(w, g, screens::formatNumber(w.gRR, 2) + "%", 30, valueEdge, L3 + 30, 2);
        if (w.gCheck >= 0) screens::printWarning(w, g, L3 + 60);
        return;
    }

    // The reinvestment table, centred; on paper 75 px further left.
    const Int64 x = timevalue::fiveColumnLeft(w) - page.shift(75);
    timevalue::fiveColumnHeads(w, g, x, L + 30,
                               {{"coupon", "number"},
                                {"future value", "of coupons ($)"},
                                {"bond", "price ($)"},
                                {"total", "future value ($)"},
                                {"realized rate", "of return (%)"}});

    Int64 t = L + 50;
    const Int64 n = graphModule.gN;
    const auto [first, last] = timevalue::pagedRows(w, g, n, t);

    const double K = static_cast<double>(w.gK);
    const double c = w.gX;
    const double M = w.gWealth;
    // The realized rate is that of the flows' worth, not of its cents.
    const double P = w.gWorth;
    const double r = 0.01 * w.gRR / K;
    // Only the rows in view are worked out, each from its closed form.
    timevalue::BondReinvestment table(c, M, n, r, P, K);
    for (Int64 i = first; i <= last; ++i) {
        table.moveTo(i);
        t += 15;
        const std::string cells[5] = {Str(i), timevalue::cell(table.coupons()), timevalue::cell(table.bond()),
                                      timevalue::cell(table.total()), timevalue::cell(table.realizedPercent())};
        for (int c = 0; c < 5; ++c) timevalue::fiveColumnCell(w, g, x, c, cells[c], t);
    }
}

void timevalue::placeBondNotes(MainWindow& w) {
    const Int64 L = w.gY(w.gLast(2));
    placeNotes(w, L + 185, 30, 3);
    // The entry field takes the reinvestment rate beside its label.
    w.editBox().setTop(w.gY(w.gLast(3)) + 15);
}
