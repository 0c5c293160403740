/*
 * Finds and fills the help text shown for the calculator under the Help screen. helpKey picks the
 * calculator and screen, and storedHelpLines looks that key up in the calculator's table row.
 * helpText then copies the stored lines with both placeholders replaced by filled.
 */
#include "help/help_texts.h"

#include "calculators/table.h"
#include "mainwindow/main_window.h"

namespace help {

HelpKey helpKey(const MainWindow& w) {
    const calc::Row& row = calc::row(w.gPrevProgram);
    // A row without a helpScreen function uses the window's screen number gWindow.
    return {w.gPrevProgram, row.helpScreen ? row.helpScreen(w) : w.gWindow};
}

const std::vector<std::string>* storedHelpLines(HelpKey key) {
    const auto texts = calc::row(key.program).help;
    if (texts == nullptr) return nullptr;
    for (const calc::HelpText& t : texts())
        if (t.screen == key.screen) return &t.lines;
    return nullptr;
}

namespace {

// Fills both placeholders in one forward pass, so that an inserted value is
// never read again: a value that looks like a placeholder stays as it is.
std::string filled(const std::string& line, const std::string& name1, const std::string& name2) {
    const std::string slot1 = kName1Slot;
    const std::string slot2 = kName2Slot;
    std::string out;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line.compare(at, slot1.size(), slot1) == 0) {
            out += name1;
            at += slot1.size();
        } else if (line.compare(at, slot2.size(), slot2) == 0) {
            out += name2;
            at += slot2.size();
        } else {
            // Near the end fewer characters remain than a slot holds, so compare cannot match and
            // the tail is copied one character at a time.
            out += line[at++];
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> helpText(HelpKey key, const std::string& name1, const std::string& name2) {
    const std::vector<std::string>* stored = storedHelpLines(key);
    if (stored == nullptr) return {};
    std::vector<std::string> lines;
    lines.reserve(stored->size());
    for (const std::string& line : *stored) lines.push_back(filled(line, name1, name2));
    return lines;
}

}  // namespace help
