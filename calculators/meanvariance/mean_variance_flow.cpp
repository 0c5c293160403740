// Mean-Variance Analysis: its first screen (the setup questions), the radio
// buttons, what the main button and "Data" do on each screen.
#include "calculators/meanvariance/mean_variance_screens.h"

#include "calculators/table.h"
#include "flow/okay_button.h"
#include "mainwindow/main_window.h"
#include "screens/first_screen.h"

namespace meanvariance {

// Builds the setup screen: a one-character edit box for the asset count and three frames, each
// holding a pair of radio buttons. Buttons 2b and 2b + 1 share frame b and group b + 1, and the
// first button of each pair starts selected, matching gChoice, gK and gM set to 1 below.
void meanVarianceFirstScreen(MainWindow& w) {
    screens::writeDescription(w, calc::MeanVariance);
    w.gXpixel = 50;
    const Int64 y = w.gY(w.gLast(1)) + 40;
    TextField& field = w.editBox();
    field.setLimitText(1);
    field.setLeft(w.gXpixel + 365);
    field.setWidth(80);
    field.setTop(y);
    field.setText("");
    field.setVisible(true);
    field.setFocus();
    struct Frame {
        Int64 top, width, left;
    };
    const Frame frames[3] = {{y + 23, 150, w.gXpixel + 340}, {y + 87, 350, w.gXpixel + 90}, {y + 127, 350, w.gXpixel + 90}};
    // These are the offsets of the second button from its frame's left edge, one per frame.
    const Int64 secondLeft[3] = {90, 210, 210};
    for (Int64 b = 0; b <= 2; ++b) {
        GroupBox& frame = w.GroupBox1(b);
        frame.setTop(frames[b].top);
        frame.setWidth(frames[b].width);
        frame.setLeft(frames[b].left);
    }
    for (Int64 b = 0; b <= 2; ++b) {
        const GroupBox& frame = w.GroupBox1(b);
        RadioButton& first = w.choiceButton(2 * b);
        RadioButton& second = w.choiceButton(2 * b + 1);
        first.setTop(frame.top() + 8);
        first.setLeft(frame.left() + 10);
        second.setTop(first.top());
        second.setLeft(frame.left() + secondLeft[b]);
        first.setGroup(b + 1);
        second.setGroup(b + 1);
    }
    for (Int64 b = 0; b <= 2; ++b) w.GroupBox1(b).setEnabled(true);
    for (Int64 i = 0; i <= 5; ++i) w.choiceButton(i).setVisible(true);
    w.choiceButton(0).setValue(true);
    w.choiceButton(2).setValue(true);
    w.choiceButton(4).setValue(true);
    w.gChoice = 1;
    w.gK = 1;
    w.gM = 1;
    // No input box on this screen (see stocks::stocksMultiFirstScreen).
    w.gBoxShow = 0;
}

// Button 0 or 1 sets gChoice to 1 or 2 (safe asset yes or no), 2 or 3 sets gK (standard deviations
// or variances), and 4 or 5 sets gM (correlations or covariances). Higher indexes change nothing.
void meanVarianceChoice(MainWindow& w, Int64 index) {
    if (index <= 1)
        w.gChoice = index + 1;
    else if (index <= 3)
        w.gK = index - 1;
    else if (index <= 5)
        w.gM = index - 3;
}

void meanVarianceData(MainWindow& w, Int64) {
    flow::doAgain(w);
    w.ColorButton(0).setVisible(false);
}

ChartOverlay meanVarianceOverlay(const MainWindow& w) {
    // Without a safe asset the overlay is default-built; otherwise it is the market line at the
    // safe return gR.
    if (w.gChoice != 1) return {};
    return {ChartOverlay::Kind::MarketLine, w.gR};
}

// Screen 1 moves to the grid only when meanVarResults left gCheck negative. Screen 2 moves to the
// table only when validation accepts meanVarCalculation, and otherwise shows the rejection at
// gMaxY + 20. Screens 3 and 4 swap with each other, and the button's caption names the screen it
// leads to.
void flowMeanVariance(MainWindow& w) {
    switch (w.gWindow) {
    case 1:
        meanVarResults(w);
        if (w.gCheck >= 0) {
            w.editBox().setFocus();
            w.invalidate(0, w.gY(w.gLast(1)) + 250, w.width(), 25);
            return;
        }
        // The setup controls are hidden and disabled before the grid is drawn, and gBoxShow 1
        // turns on the box input.
        for (Int64 i = 0; i <= 5; ++i) w.choiceButton(i).setVisible(false);
        for (Int64 b = 0; b <= 2; ++b) w.GroupBox1(b).setEnabled(false);
        w.gWindow = 2;
        w.gBoxShow = 1;
        w.invalidate();
        break;
    case 2:
        if (!flow::validationStep(w, meanVarCalculation)) {
            flow::rejectionStep(w, w.gMaxY + 20);
            return;
        }
        w.gWindow = 3;
        w.gBoxShow = 0;
        w.invalidate();
        w.ColorButton(0).setVisible(true);
        w.OkayButton().setCaption("Graph");
        w.gPrint = 1;
        break;
    case 3:
        w.gWindow = 4;
        w.invalidate();
        w.OkayButton().setCaption("Results");
        w.ColorButton(0).setVisible(false);
        break;
    case 4:
        w.gWindow = 3;
        w.invalidate();
        w.OkayButton().setCaption("Graph");
        w.ColorButton(0).setVisible(true);
        break;
    default:
        break;
    }
}

}  // namespace meanvariance
