// Annuities: a growing annuity of N end-of-period payments, m a year, valued
// at an effective annual interest rate; its results screen and the table of
// its growing future value.
#include <cmath>
#include <string>

#include "calculators/timevalue/level_payments.h"
#include "charts/graph_module.h"
#include "framework/text.h"
#include "calculators/timevalue/tables.h"
#include "mainwindow/main_window.h"

namespace {

bool fractional(double v) { return v > std::floor(v); }

}  // namespace

void MainWindow::annuityResults() {
    gX = gBoxVal(1);
    gRR = gBoxVal(2);
    const double m = gBoxVal(3);
    const double n = gBoxVal(4);
    gR = gBoxVal(5);
    gCheck = -1;

    auto reject = [this](Int64 box, const char* message) {
        gCheck = box;
        gWarning = message;
    };
    if (gX == 0) return reject(1, "The present and future value of zero is zero!");
    if (gRR <= -100) return reject(2, "Please choose a growth rate that is larger than -100%.");
    if (fractional(m)) return reject(3, "The number of payments per year must be an integer (whole) number.");
    if (m < 1) return reject(3, "Please choose a positive value for the number of payments per year.");
    if (fractional(n)) return reject(4, "The total number of payments must be an integer (whole) number.");
    if (n < 1) return reject(4, "Please choose a positive value for the total number of payments.");
    // The table of the payments is recomputed on every repaint.
    if (n > static_cast<double>(timevalue::kMaxTableRows))
        return reject(4, "The total number of payments must not be larger than 100,000.");
    if (gR <= -100) return reject(5, "Please choose an interest rate that is larger than -100%.");

    gK = toInt64(m);
    graphModule.gN = toInt64(n);
    gName1 = timevalue::frequencyWord(gK);

    const double i = rateFixer(gR, static_cast<double>(gK));
    const double g = rateFixer(gRR, static_cast<double>(gK));
    const double v = (1 + g) / (1 + i);
    const Int64 N = graphModule.gN;

    double S = 1;
    double D = 1;
    if (gR == gRR) {
        S = static_cast<double>(N);
        D = static_cast<double>(N) * static_cast<double>(N + 1) / 2;
    } else {
        for (Int64 k = 2; k <= N; ++k) {
            const double term = std::pow(v, static_cast<double>(k - 1));
            S += term;
            D += static_cast<double>(k) * term;
        }
    }
    gPV = S * gX / (1 + i);
    gFV = std::pow(1 + i, static_cast<double>(N)) * gPV;
    gDuration = ((D * gX / (1 + i)) / gPV) / static_cast<double>(gK);
}

void MainWindow::paintAnnuities(Graphics& g) {
    const Int64 w = gWindow;
    if (w != 1 && w != 2 && w != 5) return;

    for (Int64 i = gFirst(w); i <= gLast(w); ++i) textPrinter(g, gMsg(i), gLeft(i), gRight(i), gY(i), gJustify(i));
    const Int64 L = gY(gLast(w));
    const Int64 width = this->width();

    if (w == 1) {
        const char* labels[5] = {
            "Size of first payment (if $1,000/month, enter 1000):",
            "Annual growth rate of annuity payment (if 5% a year, enter 5):",
            "Number of payments per year (if monthly, enter 12):",
            "Total number of payments (if 60 monthly payments, enter 60):",
            "Effective annual interest rate (if 7.25%, enter 7.25):",
        };
        for (Int64 k = 0; k < 5; ++k) textPrinter(g, labels[k], 30, width, L + 30 + 30 * k, 0);
        showBoxes(g);
        if (gCheck >= 0) printWarning(g, gMaxY + 30);
        return;
    }

    if (w == 2) {
        const Int64 y0 = L + 30;
        const Int64 e1 = width - graphModule.gRightMargin;
        const Int64 e2 = gBoxLeft(4) + gWidth + 30 - graphModule.gRightMargin;
        auto row = [&](const std::string& label, const std::string& value, Int64 y, Int64 edge) {
            textPrinter(g, label, 30, width, y, 0);
            textPrinter(g, value, 30, edge, y, 2);
        };
        std::string years;
        if (gK == 1) {
            years = Str(graphModule.gN);
        } else {
            years = formatNumber(static_cast<double>(graphModule.gN) / static_cast<double>(gK), 2);
            if (Right(years, 3) == ".00") years = Left(years, Len(years) - 3);
        }
        row("Size of first " + gName1 + " payment:", "$" + formatNumber(gX, 2), y0, e1);
        row("Annual growth rate of annuity payment:", formatNumber(gRR, 2) + "%", y0 + 30, e1);
        row("Number of payments per year:", Str(gK), y0 + 60, e1);
        row("Total number of payments:", Str(graphModule.gN), y0 + 90, e1);
        row("Effective annual interest rate:", formatNumber(gR, 2) + "%", y0 + 120, e1);
        g.setForeColor(kBlue);
        row("Present value of this cash flow:", "$" + formatNumber(gPV, 2), y0 + 150, e2);
        row("Future value of this cash flow in " + years + " years:", "$" + formatNumber(gFV, 2), y0 + 180, e2);
        g.setForeColor(kBlack);
        row("Duration of this cash flow:", formatNumber(gDuration, 2) + " years", y0 + 210, e2);

        const Int64 base = y0 + 210;
        for (Int64 i = gDurFirst; i <= gDurLast; ++i) {
            gDurLeft(i) = 30;
            gDurY(i) = base + 15 * i;
            textPrinter(g, gDurMsg(i), gDurLeft(i), gDurRight(i), gDurY(i), gDurJustify(i));
        }

        // The pointer to the Table button is of no use on paper.
        if (gPrinting != 1) {
            g.setForeColor(kBlue);
            for (Int64 i = gFirst(3); i <= gLast(3); ++i) {
                gY(i) = gDurY(gDurLast) + 30 + 15 * (i - gFirst(3));
                textPrinter(g, gMsg(i), gLeft(i), gRight(i), gY(i), gJustify(i));
            }
            g.setForeColor(kBlack);
        }
        return;
    }

    // The annuity table.
    const Int64 rowAt = L + 30;
    textPrinter(g, "payment", 30, 130, rowAt, 2);
    textPrinter(g, "number", 30, 130, rowAt + 15, 2);
    textPrinter(g, "year", 30, 280, rowAt + 15, 2);
    textPrinter(g, "future", 30, 430, rowAt, 2);
    textPrinter(g, "value", 30, 430, rowAt + 15, 2);

    Int64 y = L + 50;
    const Int64 N = graphModule.gN;
    const auto [first, last] = timevalue::pagedRows(*this, g, N, y);

    const double i = rateFixer(gR, static_cast<double>(gK));
    const double gr = rateFixer(gRR, static_cast<double>(gK));
    double year = 0;
    double fv = 0;
    for (Int64 k = 1; k <= N; ++k) {
        year += 1.0 / static_cast<double>(gK);
        fv = (1 + i) * fv + gX * std::pow(1 + gr, static_cast<double>(k - 1));
        if (k >= first && k <= last) {
            y += 15;
            textPrinter(g, Str(k), 30, 130, y, 2);
            textPrinter(g, gK == 1 ? Str(k) : formatNumber(year, 2), 30, 280, y, 2);
            textPrinter(g, formatNumber(fv, 2), 30, 430, y, 2);
        }
    }
}
