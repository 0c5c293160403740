/*
 * Sets up the first screens of the Stocks calculators and handles their radio buttons. The choice
 * handlers dispatch on gWindow. On window 1 of the multi-stage model the buttons set the number of
 * growth stages and the payment frequency. On window 2 of that model, and on window 1 of the
 * dividend-discount model, they move the solve-for box through solvefor::leaveSolvedBox and
 * showCandidates. The state lives in the MainWindow fields gChoice, gM, gK, gName1 and gName2, and
 * stocksMultiFirstScreen seeds them with values that match the buttons it checks.
 */
#include "calculators/stocks/stocks_screens.h"

#include <algorithm>

#include "calculators/table.h"
#include "flow/solve_for.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/first_screen.h"

using solvefor::Switch;

namespace {

void stocksDividendSwitch(MainWindow& w, Int64 index) {
    // The radio index and the current gChoice are both shifted by 3, so the three choices map to
    // boxes 3 to 5. When leaveSolvedBox returns false, gChoice stays as it was and no candidates
    // are shown.
    const Switch s{index + 3, w.gChoice + 3, 3, 5,
                   Rect{w.gMinX - 1, w.gBoxTop(3) - 1, w.gWidth + 2, 3 * w.gHeight + 32}};
    if (!solvefor::leaveSolvedBox(w, s)) return;
    w.gChoice = index;
    solvefor::showCandidates(w, s);
}

void stocksMultiSwitch(MainWindow& w, Int64 index) {
    // The two offsets differ because gM stores index + 1. For example, index 1 gives box 12 and
    // sets gM to 2, and the next switch maps that gM back to box 2 + 10 = 12.
    const Switch s{index + 11, w.gM + 10, 11, 12,
                   Rect{w.gBoxLeft(11) - 1, w.gBoxTop(11) - 1, w.gWidth + 2, 2 * w.gHeight + 32}};
    if (!solvefor::leaveSolvedBox(w, s)) return;
    w.gM = index + 1;
    solvefor::showCandidates(w, s);
}

void stocksMultiFrequency(MainWindow& w, Int64 index) {
    struct Frequency {
        Int64 perYear;
        const char* word;
        const char* period;
    };
    static const Frequency frequencies[4] = {
        {1, "annual", "years"}, {2, "semi-annual", "half-years"}, {4, "quarterly", "quarters"}, {12, "monthly", "months"}};
    // Indices 0 to 4 are the stage-count buttons, which store 1 to 5 in gChoice. Indices 5 to 8
    // are the frequency buttons, read from the table at index - 5; for example, 7 gives 4 per
    // year, "quarterly" and "quarters".
    if (index <= 4) {
        w.gChoice = index + 1;
    } else {
        const Frequency& f = frequencies[index - 5];
        w.gK = f.perYear;
        w.gName1 = f.word;
        w.gName2 = f.period;
    }
    // The Okay button shows once both a stage count and a frequency are set;
    // stocksMultiFirstScreen seeds both, so any click here reveals it.
    if (w.gChoice > 0 && w.gK > 0) w.OkayButton().setVisible(true);
}

}  // namespace

namespace stocks {

void stocksDividendChoice(MainWindow& w, Int64 index) {
    // Only the first three buttons act, and only on window 1; other indices and windows are
    // ignored.
    if (w.gWindow == 1 && index <= 2) stocksDividendSwitch(w, index);
}

void stocksMultiFirstScreen(MainWindow& w) {
    for (Int64 i = 0; i <= 8; ++i) w.choiceButton(i).setVisible(true);
    w.GroupBox1(0).setEnabled(true);
    w.GroupBox1(1).setEnabled(true);
    screens::writeDescription(w, calc::StocksMulti);
    // In a window so narrow that the wrapped text fills every message line,
    // its last lines give way to the two questions rather than have them
    // written past the arrays.
    w.gLast(1) = std::min(w.gLast(1), w.gMsg.upper() - 2);
    w.GroupBox1(0).setTop(screens::appendQuestion(w, "How many dividend growth rates do you want to use?") + 10);
    w.GroupBox1(1).setTop(screens::appendQuestion(w, "How frequently are dividends paid?") + 10);
    for (Int64 b = 0; b <= 1; ++b) {
        GroupBox& frame = w.GroupBox1(b);
        frame.setWidth(400);
        // Each 400-pixel frame is centred; in a 601-pixel window, Floor(201 / 2.0) puts its left
        // edge at 100.
        frame.setLeft(toInt64(Floor(static_cast<double>(w.width() - frame.width()) / 2.0)));
    }
    // The stage buttons sit 8 pixels below their frame's top and 80 pixels apart; the frequency
    // buttons use the uneven offsets in frequencyLeft.
    const Int64 stageTop = w.GroupBox1(0).top() + 8;
    for (Int64 i = 0; i <= 4; ++i) {
        w.choiceButton(i).setTop(stageTop);
        w.choiceButton(i).setLeft(w.GroupBox1(0).left() + 5 + 80 * i);
        w.choiceButton(i).setGroup(1);
    }
    const Int64 frequencyLeft[4] = {5, 90, 215, 310};
    for (Int64 i = 5; i <= 8; ++i) {
        w.choiceButton(i).setTop(w.GroupBox1(1).top() + 8);
        w.choiceButton(i).setLeft(w.GroupBox1(1).left() + frequencyLeft[i - 5]);
        w.choiceButton(i).setGroup(2);
    }
    w.choiceButton(0).setValue(true);
    w.choiceButton(5).setValue(true);
    w.gChoice = 1;
    w.gK = 1;
    w.gName1 = "annual";
    w.gName2 = "years";
    // No input box on this screen: a click where an earlier calculator's
    // boxes stood must not reach them.
    w.gBoxShow = 0;
}

void stocksMultiChoice(MainWindow& w, Int64 index) {
    if (w.gWindow == 1)
        stocksMultiFrequency(w, index);
    else if (w.gWindow == 2 && index <= 1)
        stocksMultiSwitch(w, index);
}

void stockPEFirstScreen(MainWindow& w) {
    screens::boxColumnScreen(w, {calc::StockPE, 20, 20, 6, 0, {}, -1, 0});
    w.gType = 1;  // inputs only until a calculation is accepted
}

}  // namespace stocks
