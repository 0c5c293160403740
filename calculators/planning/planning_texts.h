#pragma once
// The words of the Planning calculators, one <calculator>_texts.cpp each:
// the description text that opens the first screen and the help texts of the
// screens. The calculator table names them.
#include "calculators/texts.h"

namespace planning {

calc::Lines accumulatingDescription(Int64 cashFlows);
const calc::HelpTexts& accumulatingHelp();

calc::Lines spendingDescription(Int64 cashFlows);
const calc::HelpTexts& spendingHelp();

calc::Lines taxesDescription(Int64 cashFlows);
const calc::HelpTexts& taxesHelp();

calc::Lines collegeDescription(Int64 cashFlows);
const calc::HelpTexts& collegeHelp();

calc::Lines retirementDescription(Int64 cashFlows);
const calc::HelpTexts& retirementHelp();

calc::Lines buyLeaseDescription(Int64 cashFlows);
const calc::HelpTexts& buyLeaseHelp();

calc::Lines loanShopDescription(Int64 cashFlows);
const calc::HelpTexts& loanShopHelp();

}  // namespace planning
