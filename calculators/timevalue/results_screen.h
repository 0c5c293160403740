#pragma once
// "Okay" on the data screen of the level-payment calculators (Annuities,
// Amortized Loans, Bonds): the way from their data screen to their results
// screen, 2.
#include <initializer_list>
#include <string>

#include "framework/checked.h"

class Graphics;
class MainWindow;

namespace timevalue {

// A block drawn under the answers (blocks 3, 4): laid out here only to break
// it into lines; its paint routine places it under the duration note.
struct NoteBlock {
    std::initializer_list<std::string> lines;
    Int64 firstY;
    Int64 indent;
};

// The validation step with `results`. Rejected: the rejection step with the
// warning strip at stripTop, and false. Accepted: the boxes stop taking
// clicks, block 2 (`opening`, the lines over the answers) and the note
// blocks 3, 4, ... are laid out, gWindow is 2, and true: the caller then sets
// the controls of its results screen and asks for the repaint.
bool enterResults(MainWindow& w, void (*results)(MainWindow&), Int64 stripTop,
                  std::initializer_list<std::string> opening, std::initializer_list<NoteBlock> notes);

// Places what the results screen shows under its answers, once the screen
// is open: the duration note's lines (gDurLeft, gDurY) 15 pixels apart from
// `durationLine` + 15, then the note blocks 3 to lastBlock, each `gap` under
// the one above. Paint draws them where they are put.
void placeNotes(MainWindow& w, Int64 durationLine, Int64 gap, Int64 lastBlock);
// Draws the duration note's lines where placeNotes put them.
void paintDurationNote(const MainWindow& w, Graphics& g);

}  // namespace timevalue
