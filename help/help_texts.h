#pragma once
// The texts of the Help screen: one fixed text for every screen of every
// calculator, chosen by the calculator that was open and the screen it was on.
#include <string>
#include <vector>

#include "framework/checked.h"

namespace help {

// Which help text applies. Most calculators are keyed by their screen number.
// "Present/Future Value" (11) and "Stocks (Price/Earnings)" (19) have a
// single screen, so their key says what that screen shows instead.
struct HelpKey {
    Int64 program = 0;
    Int64 screen = 0;
    friend bool operator==(const HelpKey&, const HelpKey&) = default;
};

// Screen selectors of the two single-screen calculators.
inline constexpr Int64 kInputsOnly = 1;         // 11 and 19: no results shown yet
inline constexpr Int64 kResultsShown = 2;       // 19: results shown
inline constexpr Int64 kPresentValueShown = 2;  // 11: results for valuation date 0
inline constexpr Int64 kDatedValueShown = 3;    // 11: results for any other date

// The key for calculator `program` showing screen `window`. `type` (2 while
// results are shown) and `valuationDate` matter only for 11 and 19.
HelpKey helpKey(Int64 program, Int64 window, Int64 type, double valuationDate);

// One entry of the table: its key and its source lines as stored. A line
// whose first character is Chr(13) opens a new paragraph; the others run on
// from the line before. Where a window value goes, a line holds the
// placeholder kName1Slot or kName2Slot.
struct HelpEntry {
    HelpKey key;
    std::vector<std::string> lines;
};

inline constexpr const char* kName1Slot = "{gName1}";
inline constexpr const char* kName2Slot = "{gName2}";

// Every entry, Planning calculators first, in calculator and screen order.
const std::vector<HelpEntry>& helpTable();

// The stored lines for `key`, or nullptr when the key has no text.
const std::vector<std::string>* storedHelpLines(HelpKey key);

// The source lines to show for `key`, with the placeholders replaced by
// `name1` and `name2` (the window's gName1 and gName2). Empty when the key
// has no text.
std::vector<std::string> helpText(HelpKey key, const std::string& name1, const std::string& name2);

// Appended while an input of the calculator underneath stands rejected.
inline constexpr const char* kWarningSentence =
    "You need to change the invalid entry.  Otherwise, the calculations are meaningless.";

// At most this many source lines per text, so that a text and the two
// warning lines fill the twelve-row source table at most.
inline constexpr std::size_t kMaxSourceLines = 10;

}  // namespace help
