#pragma once
// The words of the stock and option calculators, one <calculator>_texts.cpp
// each: the description text that opens the first screen and the help texts
// of the screens. The calculator table names them.
#include "calculators/texts.h"

class MainWindow;

namespace stocks {

calc::Lines dividendDiscountDescription(Int64 cashFlows);
const calc::HelpTexts& dividendDiscountHelp();

calc::Lines multiStageDescription(Int64 cashFlows);
const calc::HelpTexts& multiStageHelp();

// Stocks (Price/Earnings) has a single screen, so its help texts are keyed
// by what that screen shows.
inline constexpr Int64 kInputsOnly = 1;    // no results shown yet
inline constexpr Int64 kResultsShown = 2;  // results shown

calc::Lines priceEarningsDescription(Int64 cashFlows);
const calc::HelpTexts& priceEarningsHelp();
// Which of its help texts the window shows, from gType (2 while results are
// shown).
Int64 priceEarningsHelpScreen(const MainWindow& w);

calc::Lines optionsDescription(Int64 cashFlows);
const calc::HelpTexts& optionsHelp();

}  // namespace stocks
