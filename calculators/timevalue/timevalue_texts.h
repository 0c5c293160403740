#pragma once
// The words of the time-value calculators, one <calculator>_texts.cpp each:
// the description text that opens the first screen and the help texts of the
// screens. The calculator table names them.
#include "calculators/texts.h"

class MainWindow;

namespace timevalue {

// Present/Future Value has a single screen, so its help texts are keyed by
// what that screen shows.
inline constexpr Int64 kInputsOnly = 1;         // no results shown yet
inline constexpr Int64 kPresentValueShown = 2;  // results for valuation date 0
inline constexpr Int64 kDatedValueShown = 3;    // results for any other date

// `cashFlows` is the number of cash flows its grid holds, written into
// line 2.
calc::Lines futureValueDescription(Int64 cashFlows);
const calc::HelpTexts& futureValueHelp();
// Which of its help texts the window shows, from gType (2 while results are
// shown) and the valuation date gX.
Int64 futureValueHelpScreen(const MainWindow& w);

// `cashFlows` as for Present/Future Value.
calc::Lines irrDescription(Int64 cashFlows);
const calc::HelpTexts& irrHelp();

calc::Lines annuitiesDescription(Int64 cashFlows);
const calc::HelpTexts& annuitiesHelp();

calc::Lines amortizedDescription(Int64 cashFlows);
const calc::HelpTexts& amortizedHelp();

calc::Lines bondsDescription(Int64 cashFlows);
const calc::HelpTexts& bondsHelp();

calc::Lines termStructureDescription(Int64 cashFlows);
const calc::HelpTexts& termStructureHelp();

}  // namespace timevalue
