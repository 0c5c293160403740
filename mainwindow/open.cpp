// Opening the window: fit and centre it, choose the body font, lay out the
// fixed texts, and start on the About screen.
#include <algorithm>
#include <cctype>
#include <string>

#include "calculators/table.h"
#include "charts/graph_module.h"
#include "framework/platform.h"
#include "framework/text.h"
#include "mainwindow/about_text.h"
#include "mainwindow/duration_note.h"
#include "mainwindow/main_window.h"
#include "mainwindow/shell.h"
#include "screens/text_layout.h"

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void MainWindow::Event_Open() {
    // Fit to a small display, keeping 40 pixels free, but never below the
    // window's minimum size: a window of no size could show nothing.
    const Size display = platform().displaySize();
    if (display.width < width() - 40) setWidth(std::max(display.width - 40, minWidth));
    if (display.height < height() - 40) {
        setHeight(std::max(display.height - 40, minHeight));
        OkayButton().setTop(height() - 30);
    }
    setTop(toInt64(Floor(static_cast<double>(display.height - height()) / 2.0)));
    setLeft(toInt64(Floor(static_cast<double>(display.width - width()) / 2.0)));

    gFont = "roman";
    for (const char* candidate : {"geneva", "arial", "palatino"}) {
        if (mainwindow::fontAvailable(candidate)) {
            gFont = candidate;
            break;
        }
    }

    for (Int64 i = 1; i <= 3; ++i) graphModule.gGraphTextHeight(i) = 9;
    // The screens' text: 12 pixels, labels fitted down to 9, charts in 9.
    textStyles.clear();
    for (const Int64 size : {12, 11, 10, 9}) textStyles.push_back({gFont, size});

    gPrevProgram = calc::None;
    gProgram = calc::About;
    gPrinting = 0;

    // The About text; wrapped with code 1 it goes to the About arrays.
    const std::string CR = Chr(13);
    const std::string aboutLines[12] = {
        about::kVersionLine,
        CR,
        CR + "This program wlil calculate the home dividend and intrinsic value of a home",
        "for various assumptions that you want to make.",
        CR,
        CR + about::kContactLine,
        CR,
        about::kDownloadAddress,
        CR,
        CR + about::kUsageNotice1,
        about::kUsageNotice2,
        about::kUsageNotice3,
    };
    const Int64 aboutJustify[12] = {1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1};
    gWindow = 1;
    gFirst(1) = 1;
    gLast(1) = 12;
    for (Int64 i = 1; i <= 12; ++i) {
        gMsg(i) = aboutLines[i - 1];
        gLeft(i) = 100;
        gRight(i) = width() - 100;
        gJustify(i) = aboutJustify[i - 1];
    }
    screens::textFixer(*this, 80, 20, 100);

    // The duration note shown under the duration line of several results
    // screens. Nothing on the About screen shows it: it is wrapped, to this
    // width, when a results screen that shows it is first laid out.
    gWindow = 2;
    gFirst(2) = gLast(1) + 1;
    for (Int64 k = 0; k < 5; ++k) {
        const Int64 i = gFirst(2) + k;
        gMsg(i) = duration::kNote[k];
        gLeft(i) = 20;
        gRight(i) = width() - 30;
        gJustify(i) = 0;
    }
    gLast(2) = gFirst(2) + 4;
    durationNoteRight = width() - 30;
}

bool mainwindow::fontAvailable(const std::string& name) {
    for (const std::string& installed : platform().fontNames())
        if (sameIgnoringCase(installed, name)) return true;
    return false;
}
