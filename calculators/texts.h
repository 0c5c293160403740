#pragma once
// The form of a calculator's words, which live in its folder beside its code
// (<calculator>_texts.cpp) and which its row in the calculator table names:
// the description text that opens its first screen and the help texts of its
// screens. Also the help paragraphs several calculators share word for word.
#include <string>
#include <vector>

#include "framework/checked.h"

namespace calc {

// Source lines of running text, in order. The line breaks here never show:
// the lines of a paragraph flow together and are wrapped again to the
// window's width. A line whose first character is Chr(13) ("\r") opens a new
// paragraph; the others run on from the line before.
using Lines = std::vector<std::string>;

// The help text of one screen: the screen number it explains (or, for a
// calculator whose row picks its help screen from the window, that pick) and
// its source lines, 2 to 10 of them. Where a window value goes, a line holds
// the placeholder {gName1} or {gName2} (see help/help_texts.h).
struct HelpText {
    Int64 screen = 0;
    Lines lines;
};
using HelpTexts = std::vector<HelpText>;

// Help paragraphs shown word for word on more than one calculator's screens.
// The solve-for choice of a data screen.
const Lines& solveForHelp();
// A results screen that shows the solved variable in blue.
const Lines& resultsHelp();
// The same for the stock models, whose inputs are "numerical values".
const Lines& stockResultsHelp();

}  // namespace calc
