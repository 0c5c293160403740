#include "help/help_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "help/help_layout.h"
#include "help/help_texts.h"
#include "mainwindow/main_window.h"
#include "screens/text_layout.h"

namespace {

// Shown for a calculator screen that has no help text of its own; no screen
// of the finished program should ever need it.
const std::vector<std::string> kNoText = {"There is no help text for this screen."};

}  // namespace

void paintHelp(const MainWindow& w, Graphics& g) {
    std::vector<std::string> text = help::helpText(help::helpKey(w), w.gName1, w.gName2);
    if (text.empty()) text = kNoText;
    const std::vector<std::string> source = help::helpSource(text, w.gCheck >= 0);
    // The text ends above the "Okay" button, which sits at the bottom edge.
    const Int64 bottom = std::min(w.OkayButton().top(), w.height()) - 4;
    const help::HelpPage page = help::fitHelp(g, source, w.width(), bottom);
    const Int64 size = g.textSize();
    g.setTextSize(page.textSize);
    for (const help::HelpLine& l : page.lines) screens::textPrinter(w, g, l.text, l.left, l.right, l.y, l.justify);
    g.setTextSize(size);
}
