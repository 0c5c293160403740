#pragma once
// The texts of Technical Analysis: the intro text by example chart, the test
// instructions, the reason labels, the closing text by the count of answers
// that gave a reason, and the help texts of its three screens.
#include <array>
#include <string>
#include <vector>

#include "calculators/texts.h"
#include "framework/checked.h"

namespace technical {

// The reason code of "no idea"; answers with any other reason are counted.
inline constexpr Int64 kNoIdea = 6;

// Seven source lines; the fifth opens the second paragraph with Chr(13).
// Lines 2 to 4 explain example chart `type` (0..4; others throw).
std::array<std::string, 7> introSourceLines(Int64 type);

// Six source lines of one paragraph.
const std::array<std::string, 6>& testInstructions();

// Labels of the reason buttons, reason codes 1..6 top to bottom.
const std::array<std::string, 6>& reasonLabels();

// 13 source lines when `counted` is 0, else 15; lines 5 and 9 open
// paragraphs with Chr(13). Line 13 is worded by the count.
std::vector<std::string> closingSourceLines(Int64 counted);

// The help texts of the intro, test and closing screens. The calculator has
// no description text: its intro screen writes its own.
const calc::HelpTexts& technicalHelp();

}  // namespace technical
