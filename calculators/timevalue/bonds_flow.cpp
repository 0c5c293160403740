#include <cmath>

#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "calculators/timevalue/timevalue.h"

// What the main button does on each screen of Bonds: data (1) to results (2),
// where the entry field takes a reinvestment rate; "Reinvest" to the
// reinvestment table (5), and back.
void MainWindow::flowBonds() {
    const Int64 w = width();
    if (gWindow == 1) {
        if (!validationStep(&MainWindow::bondResults)) {
            rejectionStep(gY(gLast(1)) + 205);
            return;
        }
        gWindow = 2;
        gBoxShow = 0;
        flowblocks::layOut(*this, 2, gLast(1) + 1,
                           {"A bond (or other constant cash flow plus a lump-sum at maturity)",
                            "has several numerical attributes.  For the bond you analyzed,"},
                           30, w - 30, 32, 15, 50);
        // Block 3's baselines are set by the paint routine, under the
        // duration note; the first baseline given here only serves the wrap.
        flowblocks::layOut(*this, 3, gLast(2) + 1,
                           {"If you want to calculate the future values of the bond and reinvested coupons",
                            "for a specified interest rate, enter this interest rate and click the Reinvest button."},
                           30, w - 30, 20, 15, 50);
        gWindow = 2;
        invalidate();
        choiceButton(0).setVisible(false);
        choiceButton(1).setVisible(false);
        OkayButton().setCaption("Reinvest");
        ColorButton(0).setVisible(true);
        editBox().setVisible(true);
        editBox().setText(Str(gRR));
        editBox().setFocus();
        gPrint = 1;
    } else if (gWindow == 2) {
        TextField& field = editBox();
        // A rejected rate stays in the field, which keeps the focus; only the
        // warning strip is repainted.
        auto rejectRate = [&](const char* message) {
            gCheck = 6;
            gWarning = message;
            field.setFocus();
            invalidate(0, gY(gLast(3)) + 40, w, 25);
        };
        const char* const tooLow = "Please choose a future interest rate that is larger than -100%.";
        const double typed = 0.01 * Round(100 * Val(field.text()));
        if (!std::isfinite(typed)) {
            // A rate beyond the range of numbers (such as 1e999) would fill
            // the table with undefined values; the typed text stays for
            // correction and the last rate is kept.
            return rejectRate(typed < 0 ? tooLow : "Please choose a smaller future interest rate.");
        }
        gRR = typed;
        field.setText(Str(gRR));
        if (gRR <= -100) return rejectRate(tooLow);
        gCheck = -1;
        gWindow = 5;
        gName2 = formatNumber(gPV, 2);
        flowblocks::layOut(*this, 5, gLast(3) + 1,
                           {"The future value of a $" + gName2 + " bond with " + Str(graphModule.gN) + " " + gName1 +
                                "coupons",
                            "and a $" + formatNumber(gWealth, 2) + " maturation value, at a " + formatNumber(gRR, 2) +
                                "% future interest rate:"},
                           10, w - 10, 24, 15, 30);
        tableScrollSetUp(5, graphModule.gN);
        field.setVisible(false);
        invalidate();
        ColorButton(0).setVisible(false);
        OkayButton().setCaption("Results");
    } else if (gWindow == 5) {
        gWindow = 2;
        invalidate();
        editBox().setVisible(true);
        editBox().setText(Str(gRR));
        OkayButton().setCaption("Reinvest");
        ColorButton(0).setVisible(true);
        ResultsScrollBar().setVisible(false);
        editBox().setFocus();
    }
}

namespace timevalue {

// The field served for the reinvestment rate: it goes back onto the box it
// left.
void bondsData(MainWindow& w, Int64) {
    w.choiceButton(0).setVisible(true);
    w.choiceButton(1).setVisible(true);
    w.ResultsScrollBar().setVisible(false);
    w.ColorButton(0).setVisible(false);
    TextField& field = w.editBox();
    field.setLeft(w.gBoxLeft(w.gBoxNumber) + 2);
    field.setTop(w.gBoxTop(w.gBoxNumber) + 2);
    field.setText(w.gBoxEntry(w.gBoxNumber) == 0 ? " " : w.formatBox(w.gBoxVal(w.gBoxNumber)));
    w.doAgain();
}

}  // namespace timevalue
