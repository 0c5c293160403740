#pragma once
// The description texts that open the first screen of every calculator.
#include <string>
#include <vector>

#include "framework/checked.h"

namespace screens {

// Source lines of the description text of calculator `program`, in order. A
// line that opens a new paragraph begins with Chr(13). `cashFlows` is the
// number of cash flows written into line 2 of "Present/Future Value" (11) and
// "Implicit Return" (12); the other texts ignore it. Empty for a calculator
// without a description text ("Technical Analysis" writes its own).
std::vector<std::string> descriptionText(Int64 program, Int64 cashFlows = 0);

}  // namespace screens
