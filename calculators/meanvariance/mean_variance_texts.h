#pragma once
// The words of Mean-Variance Analysis: the description text that opens its
// setup screen and the help texts of its screens. The calculator table names
// them.
#include "calculators/texts.h"

namespace meanvariance {

calc::Lines meanVarianceDescription(Int64 cashFlows);
const calc::HelpTexts& meanVarianceHelp();

}  // namespace meanvariance
