#pragma once
// The outcome of a calculator's checks, and its one way into the window.
// The checks themselves are plain functions beside each calculator's
// arithmetic (numbers in, verdict out); the results routine hands their
// verdict to applyVerdict, and the main button reads gCheck.
#include <cmath>
#include <string>

#include "framework/checked.h"

class MainWindow;

// The input box to correct and the message for the warning strip, or box -1
// when the inputs are accepted. Box 0 marks a rejected entry that is in no
// box (typed into the edit field itself).
struct Verdict {
    Int64 box = -1;
    std::string message;

    bool accepted() const { return box < 0; }
};

// Whether a box value has a fractional part: the test of every check that
// asks for an integer (whole) number. A value that is not a number has none.
inline bool fractional(double v) { return v > std::floor(v); }

// gCheck = the verdict's box (-1 on acceptance); on a rejection gWarning =
// its message, while an acceptance leaves gWarning's last text alone (it is
// drawn only while gCheck >= 0). Nothing else changes: moving the edit field
// and repainting the strip belong to the main button's rejection step.
// Returns whether the inputs were accepted.
bool applyVerdict(MainWindow& w, const Verdict& v);
