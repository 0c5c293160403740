// Paint dispatch and the window's mouse, key and scroll-bar events.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "calculators/timevalue/timevalue.h"
#include "app/app.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

// Same start as the About tests: a reset, then both startup stages, so each test begins on the
// About screen.
class Events : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        _EarlyStartup();
        _LateStartup();
    }
    void TearDown() override { resetApplication(); }
    MainWindow& w() { return shared::MainWindow(); }

    // A box column of two boxes, 70 by 18, at x 540..610 and y 100..118 and
    // 130..148, with editBox on box 1 holding "12".
    void twoBoxes(Int64 program) {
        MainWindow& m = w();
        m.gProgram = program;
        // The box count is kept in the shared chart module, not in the window.
        graphModule.gNumBoxes = 2;
        m.gWidth = 70;
        m.gHeight = 18;
        for (Int64 k = 1; k <= 2; ++k) {
            // Box k's top is 100 + 30 (k - 1), giving 100 and 130; each box is 18 high, so a 12 px
            // gap lies between them.
            m.gBoxLeft(k) = 540;
            m.gBoxTop(k) = 100 + 30 * (k - 1);
            m.gBoxVisible(k) = 1;
            m.gBoxEntry(k) = 0;
        }
        // These four values bound the whole grid; the click test treats all four as exclusive.
        m.gMinX = 540;
        m.gMaxX = 610;
        m.gMinY = 100;
        m.gMaxY = 148;
        m.gBoxShow = 1;
        m.gBoxNumber = 1;
        // userSetText passes through the 2-character typing limit, so "12" is kept whole; a click
        // that moves to box 2 stores it as box 1's value.
        m.editBox().userSetText("12");
    }
    ScopedTestPlatform tp;
};

// Turns every recorded op (kind, text, both points, colour, font, size) into one line, so two
// recordings compare as strings and a failure shows which op differs.
std::string describe(const RecordingGraphics& g) {
    std::ostringstream out;
    for (const DrawOp& op : g.ops)
        out << static_cast<int>(op.kind) << ' ' << op.text << ' ' << op.x << ',' << op.y << ' ' << op.x2 << ','
            << op.y2 << ' ' << op.color.red << '/' << op.color.green << '/' << op.color.blue << ' ' << op.font << ' '
            << op.size << '\n';
    return out.str();
}

// For codes with no paint routine (0, 9, 99, -1), paint draws nothing but still resets the surface
// to black, gFont and size 12, and sets the chart right margin from 150 to 30.
TEST_F(Events, PaintSetsUpTheSurfaceAndCodesWithoutARoutineDrawNothing) {
    for (Int64 code : {0, 9, 99, -1}) {
        w().gProgram = code;
        graphModule.gRightMargin = 150;
        RecordingGraphics g;
        g.setForeColor(RGB(1, 2, 3));
        g.setTextFont("Courier");
        g.setTextSize(9);
        w().Event_Paint(g);
        EXPECT_TRUE(g.ops.empty()) << code;
        EXPECT_EQ(g.foreColor(), kBlack);
        EXPECT_EQ(g.textFont(), w().gFont);
        EXPECT_EQ(g.textSize(), 12);
        EXPECT_EQ(graphModule.gRightMargin, 30);
    }
}

// Each time-value code is checked against calling its routine directly on a surface set up as
// paint sets it up (black, gFont, size 12), so any difference must come from the dispatch.
TEST_F(Events, PaintCallsTheTimeValueRoutineOfTheCurrentCode) {
    using Routine = void (*)(const MainWindow&, Graphics&, const screens::Page&);
    const struct {
        Int64 code;
        Routine routine;
    } table[] = {
        {11, paintFutureValue}, {12, paintIRR},   {13, paintAnnuities},
        {14, paintAmortized},   {15, paintBonds}, {16, paintTermStructure},
    };
    for (const auto& t : table) {
        App().invokeMenu("FutureValue");  // any calculator's first screen gives the state a data screen has
        w().gProgram = t.code;
        w().gWindow = 1;
        RecordingGraphics viaDispatch, direct;
        w().Event_Paint(viaDispatch);
        direct.setForeColor(kBlack);
        direct.setTextFont(w().gFont);
        direct.setTextSize(12);
        t.routine(w(), direct, screens::Page::screen());
        EXPECT_EQ(describe(viaDispatch), describe(direct)) << t.code;
    }
}

// Only x below 640 and y below 480 count as inside: (640, 10) and (10, 480) leave the About screen
// alone, while (639, 479), outside the address zone, returns to code 15.
TEST_F(Events, ClicksOutsideTheWindowAreIgnored) {
    MainWindow& m = w();
    m.gProgram = 15;
    App()._AppleAboutQVL_Action();
    m.Event_MouseDown(640, 10);
    m.Event_MouseDown(10, 480);
    EXPECT_EQ(m.gProgram, 1);
    m.Event_MouseDown(639, 479);
    EXPECT_EQ(m.gProgram, 15);
}

// Only clicks strictly inside x 540..610 and y 100..148 move to box 2; each move stores "12" as
// box 1's value and puts the edit box at 132, two pixels below box 2's top of 130.
TEST_F(Events, ClicksStrictlyInsideTheBoxGridGoToTheBoxes) {
    struct Click {
        Int64 x, y;
        bool moves;
    };
    const Click clicks[] = {
        {575, 140, true},  {541, 131, true},  {609, 147, true},
        {540, 140, false}, {610, 140, false}, {575, 148, false}, {575, 100, false}, {300, 140, false},
    };
    for (const Click& c : clicks) {
        twoBoxes(15);
        EXPECT_FALSE(w().Event_MouseDown(c.x, c.y));
        EXPECT_EQ(w().gBoxNumber, c.moves ? 2 : 1) << c.x << ", " << c.y;
        if (c.moves) {
            EXPECT_EQ(w().gBoxVal(1), 12);
            EXPECT_EQ(w().editBox().top(), 132);
        }
    }
}

// Code 2 is Help, 20 a calculator with its own click handling, and 9 a code with no screen; then
// code 15 with gBoxShow 0 must also ignore a click on the grid.
TEST_F(Events, ScreensWithoutEditableBoxesIgnoreGridClicks) {
    // Help, a calculator with its own clicks, and a code no screen has.
    for (Int64 code : {2, 20, 9}) {
        twoBoxes(code);
        w().Event_MouseDown(575, 140);
        EXPECT_EQ(w().gBoxNumber, 1) << code;
    }
    twoBoxes(15);
    w().gBoxShow = 0;
    w().Event_MouseDown(575, 140);
    EXPECT_EQ(w().gBoxNumber, 1);
}

TEST_F(Events, TechnicalAnalysisPicksAChartOnlyInTheTestRounds) {
    MainWindow& m = w();
    // Graph 1 at x 100..400, y 20..157; graph 2 below it at y 168..305.
    m.gProgram = 20;
    for (Int64 k = 1; k <= 2; ++k) {
        graphModule.gGraphLeft(k) = 100;
        graphModule.gGraphRight(k) = 400;
    }
    graphModule.gGraphTop(1) = 20;
    graphModule.gGraphBottom(1) = 157;
    graphModule.gGraphTop(2) = 168;
    graphModule.gGraphBottom(2) = 305;
    m.OkayButton().setVisible(false);

    // The intro screen ("Begin"): a click on the chart changes nothing.
    m.OkayButton().setCaption("Begin");
    m.gChoice = 0;
    m.gM = 0;
    tp.platform.invalidations.clear();
    // On the Begin screen a click inside graph 1 changes nothing and asks for no repaint.
    EXPECT_FALSE(m.Event_MouseDown(200, 100));
    EXPECT_EQ(m.gChoice, 0);
    EXPECT_TRUE(tp.platform.invalidations.empty());

    // A test round with no reason chosen yet: graph 2 is picked, the button
    // stays hidden.
    m.OkayButton().setCaption("Okay");
    // (200, 200) lies in graph 2, since 168 < 200 < 305, so gChoice becomes 2 with one full-window
    // repaint; with gM 0 the Okay button stays hidden.
    EXPECT_FALSE(m.Event_MouseDown(200, 200));
    EXPECT_EQ(m.gChoice, 2);
    ASSERT_EQ(tp.platform.invalidations.size(), 1u);
    EXPECT_EQ(tp.platform.invalidations[0], (Rect{0, 0, 640, 480}));
    EXPECT_FALSE(m.OkayButton().visible());

    // The edges of a chart box and the gap between the boxes are outside.
    tp.platform.invalidations.clear();
    // x 100 and 400 and y 20, 157 and 305 are chart edges, and y 160 is in the gap between 157 and
    // 168; none of them changes gChoice or asks for a repaint.
    for (auto [x, y] : {std::pair<Int64, Int64>{100, 100}, {400, 100}, {200, 20}, {200, 157}, {200, 160}, {200, 305}})
        m.Event_MouseDown(x, y);
    EXPECT_EQ(m.gChoice, 2);
    EXPECT_TRUE(tp.platform.invalidations.empty());

    // With a reason chosen, picking a chart shows the button again.
    m.gM = 3;
    // One pixel inside graph 1's top-right corner, so gChoice becomes 1, and because gM is nonzero
    // the button shows.
    m.Event_MouseDown(399, 21);
    EXPECT_EQ(m.gChoice, 1);
    EXPECT_TRUE(m.OkayButton().visible());
}

// On a calculator screen (15) a key does nothing even with gPrevProgram set; on About a key
// returns only to a calculator, so gPrevProgram 2, the Help code, keeps About showing.
TEST_F(Events, KeysMatterOnlyOnTheAboutScreenOverACalculator) {
    twoBoxes(15);
    w().gPrevProgram = 13;
    tp.platform.invalidations.clear();
    EXPECT_FALSE(w().Event_KeyDown("q"));
    EXPECT_EQ(w().gProgram, 15);
    EXPECT_TRUE(tp.platform.invalidations.empty());

    // On the About screen, only a calculator is returned to.
    w().gProgram = 1;
    w().gPrevProgram = 2;
    w().Event_KeyDown("q");
    EXPECT_EQ(w().gProgram, 1);
}

// A user's move of the bar invalidates the full window exactly once.
TEST_F(Events, MovingTheScrollBarRepaintsTheWholeWindow) {
    ScrollBar& bar = w().ResultsScrollBar();
    bar.setMaximum(30);
    tp.platform.invalidations.clear();
    bar.userSetValue(5);
    ASSERT_EQ(tp.platform.invalidations.size(), 1u);
    EXPECT_EQ(tp.platform.invalidations[0], (Rect{0, 0, 640, 480}));
}

}  // namespace
