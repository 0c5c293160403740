#pragma once
// Building blocks of the calculators' first screens, shared by their set-up
// routines (see the firstScreen field of the calculator table).
#include <string>
#include <vector>

#include "framework/checked.h"

class MainWindow;

namespace screens {

// Builds screen 1 of calculator gProgram: every control hidden, the main
// and "Data" buttons placed, the radio buttons off, then the calculator's
// own first screen from its row; called by the menu commands.
void startProgram(MainWindow& w);

inline constexpr Int64 kNoXpixel = -1;       // the screen leaves gXpixel as it was
inline constexpr Int64 kCentredXpixel = -2;  // (Width - 500) / 2, rounded
inline constexpr Int64 kAtXpixel = -1;       // a radio button standing at gXpixel

// A radio button of a box-column screen: its left x and its top below gMinY.
struct Radio {
    Int64 index;
    Int64 left;
    Int64 topOffset;
};

// The first screen of a calculator whose inputs stand in one box column.
struct ColumnScreen {
    Int64 code;
    Int64 xpixel;
    Int64 offset;     // gMinY below the last description line
    Int64 boxes;
    Int64 solvedBox;  // hidden box of the quantity to compute; 0 when none
    std::vector<Radio> radios;
    Int64 preset;     // radio button on at first; -1 when none
    Int64 choice;     // gChoice that goes with it
};

// `count` radio buttons from `first` on, one under the other from row
// `firstRow`, 30 pixels apart.
std::vector<Radio> radioColumn(Int64 first, Int64 count, Int64 left, Int64 firstRow);

// Description, one box column and its radio buttons.
void boxColumnScreen(MainWindow& w, const ColumnScreen& s);

// Stores the description text that the row of calculator `program` names as
// message block 1 and wraps it; `cashFlows` goes to the description routine.
void writeDescription(MainWindow& w, Int64 program, Int64 cashFlows = 0);

// Puts the empty edit field on box 1 of a layout, ready for typing.
void fieldOnFirstBox(MainWindow& w, Int64 limit);

// Empties and shows boxes 1 to gNumBoxes.
void emptyBoxes(MainWindow& w);

// Adds an unwrapped line to message block 1, 60 pixels under the line before
// it; returns its baseline.
Int64 appendQuestion(MainWindow& w, const std::string& text);

}  // namespace screens
