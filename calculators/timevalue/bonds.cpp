// Bonds: price from yield to maturity or yield from price, with the Macaulay
// duration; its results screen and the reinvestment table.
#include <cmath>
#include <string>

#include "calculators/timevalue/level_payments.h"
#include "calculators/timevalue/bond_values.h"
#include "charts/graph_module.h"
#include "framework/text.h"
#include "calculators/timevalue/tables.h"
#include "calculators/timevalue/timevalue.h"
#include "mainwindow/main_window.h"

namespace {

bool fractional(double v) { return v > std::floor(v); }

}  // namespace

void bondResults(MainWindow& w) {
    if (w.gChoice == 1) w.gPV = w.gBoxVal(6);
    if (w.gChoice == 2) w.gR = w.gBoxVal(5);
    const double k = w.gBoxVal(1);
    const double n = w.gBoxVal(2);
    w.gX = w.gBoxVal(3);
    w.gWealth = w.gBoxVal(4);
    w.gCheck = -1;

    auto reject = [&w](Int64 box, const char* message) {
        w.gCheck = box;
        w.gWarning = message;
    };
    const double c = w.gX;
    const double M = w.gWealth;
    if (k <= 0) return reject(1, "Please choose a positive value for the number of coupons per year.");
    if (fractional(k)) return reject(1, "The number of coupons per year must be an integer (whole) number.");
    if (n <= 0) return reject(2, "Please choose a positive value for the total number of coupons.");
    if (fractional(n)) return reject(2, "The total number of coupons must be an integer (whole) number.");
    // The duration sums over every coupon.
    if (n > static_cast<double>(timevalue::kMaxTableRows))
        return reject(2, "The total number of coupons must not be larger than 100,000.");
    if (c <= 0 && M <= 0) return reject(3, "Please choose a postive value for either the coupons or maturation value.");
    if (w.gChoice == 1 && w.gPV <= 0) return reject(6, "The bond's price must be a positive number.");
    if (w.gChoice == 2 && w.gR <= -100) return reject(5, "Please choose a yield to maturity that is larger than -100%.");

    w.gK = toInt64(k);
    graphModule.gN = toInt64(n);
    w.gName1 = timevalue::frequencyWord(w.gK);

    const double K = static_cast<double>(w.gK);
    const double N = static_cast<double>(graphModule.gN);
    const double B = timevalue::overflowBound();
    if (w.gChoice == 1) {
        const double a = K * c / 100;
        if (w.gPV < a && std::log(a - w.gPV) > std::log(a) - N * std::log(1 + 100 / K))
            reject(3, "The yield to maturity is larger than 10,000%!");
    }
    if (w.gChoice == 2) {
        const double yIn = 0.01 * w.gR / K;
        if (N * std::log(1 + yIn) > B) reject(5, "Please choose a smaller interest rate.");
        if (-N * std::log(1 + yIn) > B) reject(5, "Please choose a larger yield to maturity.");
    }
    if (w.gCheck >= 0) return;

    double y = 0;
    double P = 0;
    if (w.gChoice == 2) {
        y = 0.01 * w.gR / K;
        P = y == 0 ? 0.01 * Round(100 * c * N + 100 * M) : 0.01 * Round(100 * timevalue::levelPrice(c, M, N, y));
    } else if (w.gChoice == 1) {
        P = w.gPV;
        if (std::fabs(P - N * c - M) >= 0.0001) {
            // Newton from a par-like first guess; the solver falls back to
            // bisection where Newton leaves the range or stalls.
            const double y0 = (c + (M - P) / (K * N)) / (0.5 * P + 0.5 * M);
            if (!timevalue::solveLevelYield(c, M, N, P, y0, y) || !std::isfinite(100 * y * K))
                return reject(6, "No yield to maturity gives this price; please check the coupons, maturation value and price.");
        }
    } else {
        return;
    }

    // A price that rounds to $0.00 leaves the duration (a sum over the
    // price) undefined; it comes of a yield so high that every payment is
    // worth less than half a cent.
    if (P == 0)
        return reject(5, "At this yield the bond's price rounds to $0.00, so its duration is undefined; please choose a smaller yield to maturity.");
    const double D = timevalue::bondDurationPeriods(c, M, graphModule.gN, P, y);
    if (!std::isfinite(D))
        return reject(w.gChoice == 2 ? 5 : 6, "The duration of this bond is too large to compute; please check the coupons, maturation value and price.");
    w.gDuration = D / K;
    w.gR = 100 * y * K;
    if (w.gChoice == 2) {
        w.gPV = P;
        w.gBoxEntry(6) = 1;
        w.gBoxVal(6) = w.gPV;
    } else {
        w.gBoxEntry(5) = 1;
        w.gBoxVal(5) = w.gR;
    }
}

namespace {

// "$1,234.50", and "-$1,234.50" for a negative amount.
std::string money(MainWindow& w, double v) {
    const std::string s = w.formatNumber(v, 2);
    if (Left(s, 1) == "-") return "-$" + Mid(s, 2);
    return "$" + s;
}

}  // namespace

void paintBonds(MainWindow& w, Graphics& g) {
    const Int64 screen = w.gWindow;
    if (screen != 1 && screen != 2 && screen != 5) return;

    for (Int64 i = w.gFirst(screen); i <= w.gLast(screen); ++i) w.textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
    const Int64 L = w.gY(w.gLast(screen));
    const Int64 width = w.width();
    const Int64 valueEdge = width - graphModule.gRightMargin;

    if (screen == 1) {
        w.textPrinter(g, "Number of coupons per year (if semi-annual, enter 2):", 30, width, L + 30, 0);
        w.textPrinter(g, "Total number of coupons (if 20 semi-annual coupons, enter 20):", 30, width, L + 60, 0);
        w.textPrinter(g, "Size of periodic coupons (if $50 every six months, enter 50):", 30, width, L + 90, 0);
        w.textPrinter(g, "Maturation value of bond (if $1000, enter 1000):", 30, width, L + 120, 0);
        w.showBoxes(g);
        w.textPrinter(g, "Annual yield to maturity (if 14.25%, enter 14.25):", 60, width, w.gMinY + 132, 0);
        w.textPrinter(g, "Price of bond (if $986.75, enter 986.75):", 60, width, w.gMinY + 162, 0);
        if (w.gCheck >= 0) w.printWarning(g, L + 220);
        return;
    }

    if (screen == 2) {
        const Int64 y0 = L + 30;
        auto row = [&](const std::string& label, const std::string& value, Int64 y) {
            w.textPrinter(g, label, 30, width, y, 0);
            w.textPrinter(g, value, 30, valueEdge, y, 2);
        };
        row("Number of coupons per year:", Str(w.gK), y0);
        row("Total number of " + w.gName1 + "coupons:", Str(graphModule.gN), y0 + 25);
        row("Size of " + w.gName1 + "coupons:", money(w, w.gX), y0 + 50);
        row("Maturation value of bond:", money(w, w.gWealth), y0 + 75);
        if (w.gChoice == 1) g.setForeColor(kBlue);
        row("Annual yield to maturity:", w.formatNumber(w.gR, 2) + "%", y0 + 100);
        g.setForeColor(kBlack);
        if (w.gChoice == 2) g.setForeColor(kBlue);
        row("Price of bond:", money(w, w.gPV), y0 + 125);
        g.setForeColor(kBlack);
        row("Duration of this bond:", w.formatNumber(w.gDuration, 2) + " years", y0 + 150);

        for (Int64 i = w.gDurFirst; i <= w.gDurLast; ++i) {
            w.gDurLeft(i) = 30;
            w.gDurY(i) = L + 185 + 15 * i;
            w.textPrinter(g, w.gDurMsg(i), w.gDurLeft(i), w.gDurRight(i), w.gDurY(i), w.gDurJustify(i));
        }

        g.setForeColor(kBlue);
        for (Int64 i = w.gFirst(3); i <= w.gLast(3); ++i) {
            w.gY(i) = w.gDurY(w.gDurLast) + 30 + 15 * (i - w.gFirst(3));
            w.textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
        }
        g.setForeColor(kBlack);

        const Int64 L3 = w.gY(w.gLast(3));
        w.textPrinter(g, "Future annual interest rate earned on reinvested", 30, width, L3 + 15, 0);
        w.textPrinter(g, "coupons and used to price this bond (if 8.25%, enter 8.25):", 30, width, L3 + 30, 0);
        w.editBox().setTop(L3 + 15);
        // The entry field is not printed: the rate in force is written out
        // instead, the last one committed with "Reinvest", not text typed
        // since (which may not even be a number).
        if (w.gPrinting == 1) w.textPrinter(g, w.formatNumber(w.gRR, 2) + "%", 30, valueEdge, L3 + 30, 2);
        if (w.gCheck >= 0) w.printWarning(g, L3 + 60);
        return;
    }

    // The reinvestment table, centred; on paper 75 px further left.
    const Int64 x = timevalue::fiveColumnLeft(w, 75);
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
    const double P = w.gPV;
    const double r = 0.01 * w.gRR / K;
    // Only the rows in view are worked out, each from its closed form.
    timevalue::BondReinvestment table(c, M, n, r, P, K);
    for (Int64 i = first; i <= last; ++i) {
        table.moveTo(i);
        t += 15;
        w.textPrinter(g, Str(i), x, x + 59, t, 1);
        w.textPrinter(g, timevalue::cell(w, table.coupons()), x + 90, x + 169, t, 2);
        w.textPrinter(g, timevalue::cell(w, table.bond()), x + 210, x + 279, t, 2);
        w.textPrinter(g, timevalue::cell(w, table.total()), x + 310, x + 389, t, 2);
        w.textPrinter(g, timevalue::cell(w, table.realizedPercent()), x + 420, x + 499, t, 2);
    }
    if (w.gPrinting == 1) w.gXpixel += 75;
}
