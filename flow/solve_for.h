#pragma once
// Shared steps of the solve-for radio buttons: which box becomes the solved
// (hidden) one, and the move of the edit field off it.
#include "framework/checked.h"
#include "framework/window.h"

class MainWindow;

namespace solvefor {

// One solve-for switch: the box that becomes the solved one, the box solved
// until now, the candidate boxes, and the rectangle that shows them.
struct Switch {
    Int64 newSolved;
    Int64 oldSolved;
    Int64 firstCandidate;
    Int64 lastCandidate;
    Rect repaint;
};

// Moves the field off the box about to be hidden (committing what was typed
// there first) and onto the box solved until now. When the entry is refused
// the field stays with its text and the warning, the radio buttons go back
// to the old choice, and the result is false: the switch is not made.
bool leaveSolvedBox(MainWindow& w, const Switch& s);

// Shows every candidate but the solved one and repaints them.
void showCandidates(MainWindow& w, const Switch& s);

// Price or yield (Bonds, Options): boxes 5 and 6, the record one above the
// radio index; only on the data screen.
void switchFiveSix(MainWindow& w, Int64 index);

// The five-way choice of the level-payment screens (chooseVariable).
void chooseOfFive(MainWindow& w, Int64 index);

// Makes box choice + 1 the solved (hidden) box of the box column and shows
// every other box; gChoice = choice.
void chooseVariable(MainWindow& w, Int64 choice);

}  // namespace solvefor
