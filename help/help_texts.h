#pragma once
// Finding the help text of a calculator screen. The texts themselves are the
// calculators' own words, named by their rows in the calculator table; this
// is the lookup, the values inserted into them and the warning sentence.
#include <string>
#include <vector>

#include "framework/checked.h"

class MainWindow;

namespace help {

// Which help text applies: the calculator and its help screen, which is the
// screen number unless the calculator's row picks it from the window.
struct HelpKey {
    Int64 program = 0;
    Int64 screen = 0;
    friend bool operator==(const HelpKey&, const HelpKey&) = default;
};

// The key of the Help screen in w: the calculator underneath (gPrevProgram)
// and the help screen its row picks, else gWindow.
HelpKey helpKey(const MainWindow& w);

// Where a window value goes, a help text's line holds one of these.
inline constexpr const char* kName1Slot = "{gName1}";
inline constexpr const char* kName2Slot = "{gName2}";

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
