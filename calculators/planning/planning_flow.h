#pragma once
// The main button of the two-screen planning calculators: "Okay" on the data
// screen calculates and opens the results screen, "Data" there leads back
// with every input as it was.
#include "framework/checked.h"

class MainWindow;

namespace planning {

struct TwoScreens {
    // Validates and computes, leaving gCheck and gWarning.
    void (*results)(MainWindow&) = nullptr;
    // Lays out message block 2, the results text, while gWindow is 2.
    void (*resultsBlock)(MainWindow&) = nullptr;
    // choiceButton(0..lastRadio) are hidden on the results screen and shown
    // again on the way back; -1 when the calculator has none.
    Int64 lastRadio = -1;
    // Hide the edit field on acceptance in so many words (getValue has
    // already hidden it; some calculators say so again).
    bool hideField = false;
};

// One press of the main button on screen 1 or 2; any other screen ignores it.
void twoScreenOkay(MainWindow& w, const TwoScreens& s);

// Message block 2 of one line, "Here are the results with your
// assumptions:", as the three calculators with a solve-for or status
// choice lay it out.
void assumptionsBlock(MainWindow& w);

}  // namespace planning
