// Federal Income Taxes: the tax, average and marginal rate of one taxable
// income under the filing status chosen, and the two screens drawn.
#include "calculators/planning/income_taxes.h"

#include <string>

#include "calculators/planning/income_taxes_values.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/formatting.h"
#include "screens/text_layout.h"

namespace planning {

// Reads taxable income from box 1 into gX and stores the tax owed in gFV and the marginal rate, as
// a fraction, in gPV, where paintTaxes reads them. For example, a single filer with 50000 lands in
// bracket 3 (40525 < 50000 <= 86375) and owes 995 + 3669 + 9475 × 0.22 = 6748.5, at a marginal
// rate of 0.22.
void taxResults(MainWindow& w) {
    w.gX = w.gBoxVal(1);
    // A rejected income stops here, so gFV and gPV keep their earlier values.
    if (!applyVerdict(w, checkIncome(w.gX))) return;
    const Tax t = federalTax(w.gX, w.gChoice);
    w.gFV = t.owed;
    w.gPV = t.marginal;
}

// Only screens 1 (data) and 2 (results) are drawn; L is the baseline under the block that
// flowblocks paints.
void paintTaxes(const MainWindow& w, Graphics& g, const screens::Page& page) {
    const Int64 screen = w.gWindow;
    if (screen != 1 && screen != 2) return;
    const Int64 L = flowblocks::paint(w, g, screen);
    const Int64 width = w.width();

    if (screen == 1) {
        const Int64 size = g.textSize();
        screens::textPrinter(w, g, "Taxable income (if $45,000, enter 45000):", w.gXpixel, width, L + 35, 0);
        screens::textPrinter(w, g, "Filing status:", w.gXpixel, width, L + 65, 0);
        for (Int64 i = 0; i <= 3; ++i) {
            const RadioButton& b = w.choiceButton(i);
            // Each filing-status label starts 20 pixels right of its radio button and ends at 110,
            // on a baseline one text size below the button's top.
            screens::textPrinter(w, g, filingStatusLabel(i), b.left() + 20, b.left() + 110, b.top() + size, 0);
        }
        screens::showBoxes(w, g, page);
        // The warning goes under the lower row of buttons, not at a fixed row.
        if (w.gCheck >= 0) screens::printWarning(w, g, taxesDataBottom(w, size) + 30);
        return;
    }

    const Int64 right = width - page.rightMargin;
    // The average rate comes from averageTaxRate, which falls back on the marginal rate in gPV for
    // tiny taxes; the marginal rate is shown in percent.
    const std::string rows[5][2] = {
        {"Filing status:", filingStatusLabel(w.gChoice)},
        {"Taxable income:", "$" + screens::formatNumber(w.gX, 2)},
        {"Taxes:", "$" + screens::formatNumber(w.gFV, 2)},
        {"Average tax rate:", screens::formatNumber(averageTaxRate(w.gFV, w.gX, w.gPV), 2) + "%"},
        {"Marginal tax rate:", screens::formatNumber(100 * w.gPV, 2) + "%"},
    };
    for (Int64 k = 0; k < 5; ++k) {
        if (k == 2) g.setForeColor(kBlue);
        // Rows are 30 pixels apart from L + 50; the label is left-aligned at x 30 and the value is
        // drawn in mode 2 against the right margin.
        screens::textPrinter(w, g, rows[k][0], 30, width, L + 50 + 30 * k, 0);
        screens::textPrinter(w, g, rows[k][1], 30, right, L + 50 + 30 * k, 2);
    }
    g.setForeColor(kBlack);
}

}  // namespace planning

// The warning strip lies below the lower row of radio buttons, whose labels
// are drawn at the body text size.
Int64 planning::taxesDataBottom(const MainWindow& w, Int64 textSize) { return textSize + w.choiceButton(3).top() + 10; }
