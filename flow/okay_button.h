#pragma once
// The steps that the calculators' branches of the main button share: commit
// the typed entry, validate, reject, return to the data screen, and set up
// a table's scroll bar.
#include "framework/checked.h"

class MainWindow;

namespace flow {

// Commits the edit field into the current box gBoxNumber (see
// screens::commitField) and hides the field; false when the entry was
// refused, with gCheck and gWarning set.
bool getValue(MainWindow& w);

// Puts editBox, shown and focused, on the rejected box gCheck with that
// box's value as text; a rejection in no box keeps the field where it is,
// and a refused entry keeps its text.
void badEntry(MainWindow& w);

// Back to the data screen with the boxes shown, the main button captioned
// "Okay" and the field focused; the values stay as they were.
void doAgain(MainWindow& w);

// Validation: getValue (when commitFirst), then the results routine; true
// when the inputs are accepted (gCheck < 0).
bool validationStep(MainWindow& w, void (*resultsRoutine)(MainWindow&), bool commitFirst = true);

// Rejection: badEntry, then a repaint of the warning strip alone.
void rejectionStep(MainWindow& w, Int64 stripTop);

// Scroll bar and gNumLines for the table under message block `block` with
// the given row count.
void tableScrollSetUp(MainWindow& w, Int64 block, Int64 rows);

}  // namespace flow
