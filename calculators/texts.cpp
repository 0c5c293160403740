/*
 * Holds shared help texts that calculators reuse for a solve-for choice and for a results screen.
 * Each text is built once, on its first call, as a function-local static and returned by
 * reference, so a caller may keep that reference for the rest of the program.
 */
#include "calculators/texts.h"

namespace calc {

const Lines& solveForHelp() {
    static const Lines lines = {
        "Select one of these variables by clicking on its radio button.  The program",
        "will calculate the value of that variable after you enter values for all",
        "of the other variables in their boxes and then click the Okay button.",
    };
    return lines;
}

const Lines& resultsHelp() {
    static const Lines lines = {
        "Here (in blue) is the value of the variable you selected, using the values that you entered in the other boxes.  With",
        "the Data button, you can go back, change the values in the boxes and then see how these changes",
        "affect the answer.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity",
        "analysis, to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
    };
    return lines;
}

// Differs from resultsHelp only in its first two lines, which speak of the numerical values
// specified rather than the values entered in boxes; the last two lines are the same.
const Lines& stockResultsHelp() {
    static const Lines lines = {
        "Here (in blue) is the value of the variable you selected, calculated from the numerical values that you specified.  With",
        "the Data button, you can change these numerical values and then see how the changes",
        "affect your answer.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity",
        "analysis, to see if the answer is reasonably robust or depends critically on certain key assumptions.)",
    };
    return lines;
}

}  // namespace calc
