#include <cmath>

#include "calculators/timevalue/bond_values.h"
#include "charts/graph_module.h"
#include "flow/result_blocks.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "calculators/timevalue/timevalue.h"

// What the main button does on each screen of Bonds: data (1) to results (2),
// where the entry field takes a reinvestment rate; "Reinvest" to the
// reinvestment table (5), and back.
void flowBonds(MainWindow& w) {
    const Int64 windowWidth = w.width();
    if (w.gWindow == 1) {
        if (!w.validationStep(bondResults)) {
            w.rejectionStep(w.gY(w.gLast(1)) + 205);
            return;
        }
        w.gBoxShow = 0;
        flowblocks::layOut(w, 2, w.gLast(1) + 1,
                           {"A bond (or other constant cash flow plus a lump-sum at maturity)",
                            "has several numerical attributes.  For the bond you analyzed,"},
                           30, windowWidth - 30, 32, 15, 50);
        // Block 3's baselines are set by the paint routine, under the
        // duration note; the first baseline given here only serves the wrap.
        flowblocks::layOut(w, 3, w.gLast(2) + 1,
                           {"If you want to calculate the future values of the bond and reinvested coupons",
                            "for a specified interest rate, enter this interest rate and click the Reinvest button."},
                           30, windowWidth - 30, 20, 15, 50);
        w.gWindow = 2;
        w.invalidate();
        w.choiceButton(0).setVisible(false);
        w.choiceButton(1).setVisible(false);
        w.OkayButton().setCaption("Reinvest");
        w.ColorButton(0).setVisible(true);
        w.editBox().setVisible(true);
        w.editBox().setText(Str(w.gRR));
        w.editBox().setFocus();
        w.gPrint = 1;
    } else if (w.gWindow == 2) {
        TextField& field = w.editBox();
        // A rejected rate stays in the field, which keeps the focus; only the
        // warning strip is repainted.
        auto rejectRate = [&](const char* message) {
            w.gCheck = 6;
            w.gWarning = message;
            field.setFocus();
            w.invalidate(0, w.gY(w.gLast(3)) + 40, windowWidth, 25);
        };
        const char* const tooLow = "Please choose a future interest rate that is larger than -100%.";
        const double typed = 0.01 * Round(100 * Val(field.text()));
        if (!std::isfinite(typed)) {
            // A rate beyond the range of numbers (such as 1e999) would fill
            // the table with undefined values; the typed text stays for
            // correction and the last rate is kept.
            return rejectRate(typed < 0 ? tooLow : "Please choose a smaller future interest rate.");
        }
        w.gRR = typed;
        field.setText(Str(w.gRR));
        if (w.gRR <= -100) return rejectRate(tooLow);
        w.gCheck = -1;
        w.gWindow = 5;
        // The reinvested coupons at the last coupon, as the table's last row
        // shows them.
        w.gFV = timevalue::couponsGrown(w.gX, 0.01 * w.gRR / static_cast<double>(w.gK), graphModule.gN);
        w.gName2 = w.formatNumber(w.gPV, 2);
        flowblocks::layOut(w, 5, w.gLast(3) + 1,
                           {"The future value of a $" + w.gName2 + " bond with " + Str(graphModule.gN) + " " + w.gName1 +
                                "coupons",
                            "and a $" + w.formatNumber(w.gWealth, 2) + " maturation value, at a " + w.formatNumber(w.gRR, 2) +
                                "% future interest rate:"},
                           10, windowWidth - 10, 24, 15, 30);
        w.tableScrollSetUp(5, graphModule.gN);
        field.setVisible(false);
        w.invalidate();
        w.ColorButton(0).setVisible(false);
        w.OkayButton().setCaption("Results");
    } else if (w.gWindow == 5) {
        w.gWindow = 2;
        w.invalidate();
        w.editBox().setVisible(true);
        w.editBox().setText(Str(w.gRR));
        w.OkayButton().setCaption("Reinvest");
        w.ColorButton(0).setVisible(true);
        w.ResultsScrollBar().setVisible(false);
        w.editBox().setFocus();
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
