// Opening the window: fitting to the display, centring, the body font, the
// About text wrapped once, and the duration note wrapped once when a results
// screen first shows it (6 px per character here).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "calculators/table.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"
#include "mainwindow/shell.h"
#include "screens/text_layout.h"

namespace {

class Open : public ::testing::Test {
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
    MainWindow& start() {
        _EarlyStartup();
        _LateStartup();
        return shared::MainWindow();
    }
    ScopedTestPlatform tp;
};

TEST_F(Open, FitsAndCentresOnTheDisplay) {
    struct Case {
        Int64 dw, dh;
        Int64 width, height, left, top, okayTop;
    };
    const Case cases[] = {
        {1280, 800, 640, 480, 320, 160, 450},
        {1281, 801, 640, 480, 320, 160, 450},  // half pixels dropped
        {620, 800, 640, 480, -10, 160, 450},   // 620 is not below 600
        {619, 800, 640, 480, -11, 160, 450},   // Floor(-10.5)
        {590, 800, 550, 480, 20, 160, 450},
        {1280, 430, 640, 390, 320, 20, 360},
        {1280, 460, 640, 480, 320, -10, 450},
        {100, 50, 200, 100, -50, -25, 70},     // held at the minimum size
    };
    for (const Case& c : cases) {
        resetApplication();
        tp.platform.display = {c.dw, c.dh};
        MainWindow& w = start();
        SCOPED_TRACE(std::to_string(c.dw) + " x " + std::to_string(c.dh));
        EXPECT_EQ(w.width(), c.width);
        EXPECT_EQ(w.height(), c.height);
        EXPECT_EQ(w.left(), c.left);
        EXPECT_EQ(w.top(), c.top);
        EXPECT_EQ(w.OkayButton().top(), c.okayTop);
        EXPECT_EQ(w.OkayButton().width(), 60);
        EXPECT_EQ(w.OkayButton().height(), 20);
    }
}

TEST_F(Open, BodyFontIsTheFirstInstalledCandidate) {
    struct Case {
        std::vector<std::string> installed;
        const char* font;
    };
    const Case cases[] = {
        {{"Helvetica", "Geneva", "Arial"}, "geneva"},
        {{"Palatino", "Arial"}, "arial"},
        {{"PALATINO"}, "palatino"},
        {{"Times", "Courier"}, "roman"},
        {{}, "roman"},
    };
    for (const Case& c : cases) {
        resetApplication();
        tp.platform.fonts = c.installed;
        EXPECT_EQ(start().gFont, c.font);
    }
}

TEST_F(Open, FontAvailableIgnoresCaseButNotSpelling) {
    tp.platform.fonts = {"Geneva", "DejaVu Sans"};
    start();
    EXPECT_TRUE(mainwindow::fontAvailable("geneva"));
    EXPECT_TRUE(mainwindow::fontAvailable("DEJAVU SANS"));
    EXPECT_FALSE(mainwindow::fontAvailable("genev"));
    EXPECT_FALSE(mainwindow::fontAvailable(""));
}

TEST_F(Open, StartsOnTheAboutScreenWithNothingToReturnTo) {
    graphModule.gGraphTextHeight(0) = 5;
    MainWindow& w = start();
    EXPECT_EQ(w.gProgram, 1);
    EXPECT_EQ(w.gPrevProgram, 0);
    EXPECT_EQ(w.gPrinting, 0);
    EXPECT_EQ(w.gPrint, 0);
    EXPECT_EQ(w.gWindow, 2);
    EXPECT_EQ(w.title(), "Quorvel's Financial Package");
    for (Int64 i = 1; i <= 3; ++i) EXPECT_EQ(graphModule.gGraphTextHeight(i), 9);
    EXPECT_EQ(graphModule.gGraphTextHeight(0), 5);
    // The raw lines stay as sources: About 1..12, duration note 13..17.
    EXPECT_EQ(w.gFirst(1), 1);
    EXPECT_EQ(w.gLast(1), 12);
    EXPECT_EQ(w.gFirst(2), 13);
    EXPECT_EQ(w.gLast(2), 17);
    EXPECT_EQ(w.gMsg(8), "https://www.example.com/quorvel/");
    EXPECT_EQ(w.gRight(1), 540);
    EXPECT_EQ(w.gRight(13), 610);
    EXPECT_EQ(w.gMsg(13), "(An asset's duration is a present-value weighted average of how soon the cash flow");
    EXPECT_EQ(w.gMsg(17), "is approximately equal (with opposite sign) to the asset's duration.)");
}

TEST_F(Open, AboutTextPutsTheAddressOnLineEight) {
    MainWindow& w = start();
    EXPECT_EQ(w.gAboutFirst, 1);
    EXPECT_EQ(w.gAboutLast, 12);
    // Version line, empty line, two description lines, empty line, two
    // contact lines, the address, empty line, three lines of usage notice.
    EXPECT_EQ(w.gAboutMsg(1), "Version 1.0 ");
    EXPECT_EQ(w.gAboutJustify(1), 1);
    for (Int64 i : {2, 5, 9}) EXPECT_EQ(w.gAboutMsg(i), " ") << i;
    EXPECT_EQ(w.gAboutMsg(3).rfind("This program wlil calculate", 0), 0u);
    EXPECT_EQ(w.gAboutMsg(4).find("want to make. "), w.gAboutMsg(4).size() - 14);
    EXPECT_EQ(w.gAboutMsg(6).rfind("For news", 0), 0u);
    EXPECT_EQ(w.gAboutMsg(7).find("below: "), w.gAboutMsg(7).size() - 7);
    EXPECT_EQ(w.gAboutMsg(8), " https://www.example.com/quorvel/ ");
    EXPECT_EQ(w.gAboutJustify(8), 1);  // from the lone mark that opened it
    EXPECT_EQ(w.gAboutJustify(10), 1);
    EXPECT_EQ(w.gAboutJustify(12), 1);
    for (Int64 i = 1; i <= 12; ++i) {
        EXPECT_EQ(w.gAboutY(i), 80 + 20 * (i - 1)) << i;
        EXPECT_EQ(w.gAboutRight(i), 540) << i;
        EXPECT_EQ(w.gAboutLeft(i), 100) << i;
    }
    // Line 8 is 34 characters, 204 px: left = Round((100 + 540 - 204) / 2);
    // the address alone is 32 characters, 192 px.
    EXPECT_EQ(w.gURLleft, 218);
    EXPECT_EQ(w.gURLright, 410);
    EXPECT_EQ(w.gURLbottom, 220);
}

// Lays out a one-line block for screen `window` of calculator `program`, as
// the main button does when it enters that screen.
void layOutBlock(MainWindow& w, Int64 program, Int64 window) {
    w.gProgram = program;
    w.gWindow = window;
    w.gFirst(window) = 1;
    w.gLast(window) = 1;
    w.gMsg(1) = "Price";
    w.gLeft(1) = 20;
    w.gRight(1) = 600;
    w.gJustify(1) = 0;
    screens::textFixer(w, 32, 15, 50);
}

TEST_F(Open, DurationNoteIsOneParagraphOfFiveLinesWrappedWhenFirstShown) {
    MainWindow& w = start();
    // Stored as source lines at opening; nothing on the About screen shows it.
    EXPECT_EQ(w.gFirst(2), 13);
    EXPECT_EQ(w.gLast(2), 17);
    EXPECT_EQ(w.gMsg(14), "is received.  The longer the asset's duration, the more sensitive is its price to");
    EXPECT_EQ(w.gDurLast, 0);
    // Neither a data screen nor a results screen without the note wraps it.
    layOutBlock(w, calc::Bonds, 1);
    layOutBlock(w, calc::Accumulating, 2);
    EXPECT_EQ(w.gDurLast, 0);

    // A results screen that shows it: wrapped as at opening, to the
    // opening's width.
    layOutBlock(w, calc::Bonds, 2);
    EXPECT_EQ(w.gDurFirst, 1);
    EXPECT_EQ(w.gDurLast, 5);
    std::string joined;
    for (Int64 i = 1; i <= 5; ++i) {
        EXPECT_EQ(w.gDurLeft(i), 20);
        EXPECT_EQ(w.gDurRight(i), 610);
        EXPECT_EQ(w.gDurJustify(i), 0);
        EXPECT_EQ(w.gDurY(i), 100 + 15 * (i - 1));
        EXPECT_LT(static_cast<Int64>(w.gDurMsg(i).size() - 1) * 6, 590) << i;  // the line fits, its last blank aside
        joined += w.gDurMsg(i);
    }
    EXPECT_EQ(joined,
              "(An asset's duration is a present-value weighted average of how soon the cash flow "
              "is received.  The longer the asset's duration, the more sensitive is its price to "
              "interest-rate fluctuations.  In particular, the percentage change in an asset's price "
              "resulting from a one-percentage-point change in the asset's required return "
              "is approximately equal (with opposite sign) to the asset's duration.) ");

    // Once only: a paint routine's own left x and baselines stay.
    w.gDurY(1) = 400;
    layOutBlock(w, calc::Stocks, 2);
    EXPECT_EQ(w.gDurY(1), 400);
}

TEST_F(Open, ANarrowWindowKeepsOnlyTheLinesThatFit) {
    tp.platform.display = {400, 800};  // the window becomes 360 wide
    MainWindow& w = start();
    EXPECT_EQ(w.width(), 360);
    EXPECT_EQ(w.gAboutLast, 14);
    for (const Int64 program : {calc::Annuities, calc::AmortizedLoans, calc::Bonds, calc::Stocks, calc::StocksMulti}) {
        resetApplication();
        MainWindow& again = start();
        layOutBlock(again, program, program == calc::StocksMulti ? 3 : 2);
        EXPECT_EQ(again.gDurLast, 5) << program;
        EXPECT_EQ(again.gDurRight(1), 330) << program;
    }
    EXPECT_TRUE(tp.platform.errors.empty());
}

}  // namespace
