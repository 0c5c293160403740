#include <cmath>

#include "calculators/timevalue/bond_values.h"
#include "calculators/numeric/typed_amounts.h"
#include "calculators/timevalue/results_screen.h"
#include "calculators/timevalue/tables.h"
#include "charts/graph_module.h"
#include "flow/okay_button.h"
#include "flow/result_blocks.h"
#include "flow/verdict.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "calculators/timevalue/timevalue.h"
#include "screens/boxes.h"
#include "screens/formatting.h"

// What the main button does on each screen of Bonds: data (1) to results (2),
// where the entry field takes a reinvestment rate; "Reinvest" to the
// reinvestment table (5), and back.
void flowBonds(MainWindow& w) {
    const Int64 windowWidth = w.width();
    if (w.gWindow == 1) {
        if (!timevalue::enterResults(
                w, bondResults, w.gY(w.gLast(1)) + 205,
                {"A bond (or other constant cash flow plus a lump-sum at maturity)",
                 "has several numerical attributes.  For the bond you analyzed,"},
                {{.lines = {"If you want to calculate the future values of the bond and reinvested coupons",
                            "for a specified interest rate, enter this interest rate and click the Reinvest button."},
                  .firstY = 20,
                  .indent = 50}}))
            return;
        timevalue::placeBondNotes(w);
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
        // To a hundredth of a percent as typed (1.005 is 1.01); a rate too
        // large to have hundredths stays as it is.
        const double entered = Val(field.text());
        const double hundredths = 0.01 * calc::hundredthsAsTyped(entered, 1);
        const double typed = std::isfinite(hundredths) ? hundredths : entered;
        // A rate beyond the range of numbers leaves the typed text for
        // correction and keeps the last rate.
        if (std::isfinite(typed)) {
            w.gRR = typed;
            field.setText(Str(w.gRR));
        }
        if (!applyVerdict(w, timevalue::checkReinvestmentRate(typed))) {
            // A rejected rate stays in the field, which keeps the focus; only
            // the warning strip is repainted.
            field.setFocus();
            w.invalidate(0, w.gY(w.gLast(3)) + 40, windowWidth, 25);
            return;
        }
        w.gWindow = 5;
        // The reinvested coupons at the last coupon, as the table's last row
        // shows them.
        w.gFV = timevalue::couponsGrown(w.gX, 0.01 * w.gRR / static_cast<double>(w.gK), graphModule.gN);
        w.gName2 = screens::formatNumber(w.gPV, 2);
        flowblocks::layOut(w, 5, w.gLast(3) + 1,
                           {"The future value of a $" + w.gName2 + " bond with " + Str(graphModule.gN) + " " + w.gName1 +
                                "coupons",
                            "and a $" + screens::formatNumber(w.gWealth, 2) + " maturation value, at a " + screens::formatNumber(w.gRR, 2) +
                                "% future interest rate:"},
                           10, windowWidth - 10, 24, 15, 30);
        flow::tableScrollSetUp(w, 5, graphModule.gN);
        w.gXpixel = timevalue::fiveColumnLeft(w);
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
    screens::placeField(w, w.gBoxNumber);
    flow::doAgain(w);
}

}  // namespace timevalue
