// The About screen: what it draws, its web-address hot zone, and the way
// there from a calculator and back (6 px per character on the test surface).
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

// Colour the paint test expects for both the About title and the underline beneath the address.
const Color kAboutBlue = RGB(23, 33, 204);
const std::string kAddress = "https://www.example.com/quorvel/";

// Each test starts from a reset application run through both startup stages, so the window opens
// on the About screen; TearDown resets again so no window or chart state carries into the next
// test.
class About : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        _EarlyStartup();
        _LateStartup();
    }
    void TearDown() override { resetApplication(); }
    // Every test reaches the one shared window through this accessor instead of holding its own
    // reference across a reset.
    MainWindow& w() { return shared::MainWindow(); }

    // A "Bonds" results screen as the screen flow leaves it.
    void showBondsResults() {
        MainWindow& m = w();
        // Code 15 is the one the Bonds paint routine handles (see the events tests); gPrint 1 is
        // set so the return trip can be seen to clear it.
        m.gProgram = 15;
        m.gWindow = 2;
        m.gPrint = 1;
        m.setTitle("Bonds");
        m.OkayButton().setVisible(true);
        m.OkayButton().setCaption("Reinvest");
        // Left and width differ from the design values (570, 60), so the return must bring back
        // recorded numbers rather than defaults.
        m.OkayButton().setLeft(480);
        m.OkayButton().setWidth(90);
        // One control of each kind is shown with a caption, value or text, so that hiding and
        // restoring can be checked kind by kind.
        m.ColorButton(0).setVisible(true);
        m.ColorButton(0).setCaption("Data");
        m.choiceButton(1).setVisible(true);
        m.choiceButton(1).setValue(true);
        m.editBox().setVisible(true);
        m.editBox().setText("6.5");
        m.ResultsScrollBar().setVisible(true);
        m.ResultsScrollBar().setMaximum(20);
        m.ResultsScrollBar().setValue(7);
        // A mixed pattern across the three group boxes, which closing disables all at once, so
        // restoring has to tell them apart.
        m.GroupBox1(0).setEnabled(false);
        m.GroupBox1(1).setEnabled(true);
        m.GroupBox1(2).setEnabled(false);
        // A box value outside the saved controls; the About trip must leave it as it was.
        m.gBoxVal(3) = 50;
    }
    // Besides the controls set in showBondsResults, it checks that untouched ones (ColorButton 1,
    // choiceButton 0) stayed hidden.
    void expectBondsResultsBack() {
        MainWindow& m = w();
        EXPECT_EQ(m.gProgram, 15);
        EXPECT_EQ(m.gWindow, 2);
        EXPECT_EQ(m.title(), "Bonds");
        EXPECT_TRUE(m.OkayButton().visible());
        EXPECT_EQ(m.OkayButton().caption(), "Reinvest");
        EXPECT_EQ(m.OkayButton().left(), 480);
        EXPECT_EQ(m.OkayButton().width(), 90);
        EXPECT_TRUE(m.ColorButton(0).visible());
        EXPECT_EQ(m.ColorButton(0).caption(), "Data");
        EXPECT_FALSE(m.ColorButton(1).visible());
        EXPECT_TRUE(m.choiceButton(1).visible());
        EXPECT_TRUE(m.choiceButton(1).value());
        EXPECT_FALSE(m.choiceButton(0).visible());
        EXPECT_TRUE(m.editBox().visible());
        EXPECT_EQ(m.editBox().text(), "6.5");
        // Focus returns to the edit box because the record holds it as visible.
        EXPECT_EQ(m.focusedControl(), &m.editBox());
        EXPECT_TRUE(m.ResultsScrollBar().visible());
        EXPECT_EQ(m.ResultsScrollBar().value(), 7);
        EXPECT_FALSE(m.GroupBox1(0).enabled());
        EXPECT_TRUE(m.GroupBox1(1).enabled());
        EXPECT_FALSE(m.GroupBox1(2).enabled());
        EXPECT_EQ(m.gBoxVal(3), 50);
        // Printing waits for the next accepted calculation.
        EXPECT_EQ(m.gPrint, 0);
        // Menu enabling is evaluated again here, because the check reads the Print item itself
        // rather than gPrint.
        App().Event_EnableMenuItems();
        EXPECT_FALSE(Print().enabled());
    }
    // The state that hiding leaves: the loop bounds match the control counts, 4 colour buttons
    // (0..3), 9 radio buttons (0..8) and 3 group boxes (0..2).
    void expectAllControlsHidden() {
        MainWindow& m = w();
        EXPECT_FALSE(m.OkayButton().visible());
        EXPECT_FALSE(m.ResultsScrollBar().visible());
        EXPECT_FALSE(m.editBox().visible());
        for (Int64 i = 0; i <= 3; ++i) EXPECT_FALSE(m.ColorButton(i).visible()) << i;
        for (Int64 i = 0; i <= 8; ++i) EXPECT_FALSE(m.choiceButton(i).visible()) << i;
        for (Int64 i = 0; i <= 2; ++i) EXPECT_FALSE(m.GroupBox1(i).enabled()) << i;
    }
    // Lives as long as the fixture; tests read its opened addresses and invalidated rectangles.
    ScopedTestPlatform tp;
};

// On the startup About screen, paint must emit exactly 14 operations: the title text, the
// underline, then the twelve About lines.
TEST_F(About, FirstPaintDrawsTheTitleTheUnderlineAndTheWrappedText) {
    RecordingGraphics g;
    w().Event_Paint(g);
    ASSERT_GE(g.ops.size(), 2u);
    const DrawOp& title = g.ops[0];
    EXPECT_EQ(title.kind, DrawOp::Kind::Text);
    EXPECT_EQ(title.text, "Quorvel's Financial Package");
    EXPECT_EQ(title.color, kAboutBlue);
    EXPECT_EQ(title.size, 36);
    EXPECT_EQ(title.font, "Times");
    EXPECT_EQ(title.y, 50);
    EXPECT_EQ(title.x, 77);  // 27 characters of 18 px centred between 10 and 630

    // The underline spans gURLleft 218 to gURLright 410 at y 223, three pixels below the address
    // baseline of 220.
    const DrawOp& underline = g.ops[1];
    EXPECT_EQ(underline.kind, DrawOp::Kind::Line);
    EXPECT_EQ(underline.color, kAboutBlue);
    EXPECT_EQ(underline.x, 218);
    EXPECT_EQ(underline.x2, 410);
    EXPECT_EQ(underline.y, 223);
    EXPECT_EQ(underline.y2, 223);

    // Then the twelve wrapped lines, black in the body font at size 12.
    ASSERT_EQ(g.ops.size(), 14u);
    // Op k holds About line k - 1, so baselines run 80, 100, ... and the twelfth line (k = 13)
    // sits at 80 + 20 * 11 = 300.
    for (std::size_t k = 2; k < g.ops.size(); ++k) {
        const DrawOp& op = g.ops[k];
        EXPECT_EQ(op.kind, DrawOp::Kind::Text);
        EXPECT_EQ(op.color, kBlack);
        EXPECT_EQ(op.size, 12);
        EXPECT_EQ(op.font, "geneva");
        EXPECT_EQ(op.y, 80 + 20 * static_cast<Int64>(k - 2));
    }
    const DrawOp* address = g.findText(" " + kAddress + " ");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->x, 218);
    EXPECT_EQ(address->y, 220);
    EXPECT_EQ(g.ops[2].x, 100 + (440 - 72) / 2);  // "Version 1.0 " centred
    EXPECT_EQ(g.ops[4].x, 100);                   // description, left
    // The fore colour is black once paint ends, even though the title and underline were drawn in
    // blue.
    EXPECT_EQ(g.foreColor(), kBlack);
}

// At startup no calculator lies behind the About screen, so Print and Help stay off while the
// About item stays on.
TEST_F(About, AtStartUpPrintAndHelpAreDisabled) {
    App().Event_EnableMenuItems();
    EXPECT_FALSE(Print().enabled());
    EXPECT_FALSE(WindowHelp().enabled());
    EXPECT_TRUE(AppleAboutQVL().enabled());
}

// The address list is cleared before each click so every point is judged alone; a mouse-down here
// returns false whether or not it opens the address.
TEST_F(About, HotZoneBoundsAreStrict) {
    // Zone: 218 < x < 405 and 208 < y < 223.
    struct Click {
        Int64 x, y;
        bool opens;
    };
    // Each edge is excluded: x 218 and 405 and y 208 and 223 open nothing, while one pixel inside
    // them does; x 409 is still under the underline, which reaches 410, but past the zone's right
    // bound.
    const Click clicks[] = {
        {219, 215, true}, {404, 215, true}, {300, 209, true}, {300, 222, true},
        {218, 215, false}, {405, 215, false}, {409, 215, false},  // still under the underline
        {300, 208, false}, {300, 223, false}, {50, 50, false},
    };
    for (const Click& c : clicks) {
        tp.platform.openedURLs.clear();
        EXPECT_FALSE(w().Event_MouseDown(c.x, c.y));
        EXPECT_EQ(tp.platform.openedURLs.size(), c.opens ? 1u : 0u) << c.x << ", " << c.y;
    }
}

// Opening the address leaves the About screen in front of Bonds: gProgram stays 1 with 15
// remembered, no repaint is asked for, and the controls stay hidden.
TEST_F(About, TheHotZoneOpensTheOneFixedAddressAndTheScreenStays) {
    showBondsResults();
    App()._AppleAboutQVL_Action();
    tp.platform.invalidations.clear();
    w().Event_MouseDown(300, 215);
    ASSERT_EQ(tp.platform.openedURLs.size(), 1u);
    EXPECT_EQ(tp.platform.openedURLs[0], kAddress);
    // As well as matching exactly, the opened string must begin with the site prefix, which rfind
    // at position 0 checks.
    EXPECT_EQ(tp.platform.openedURLs[0].rfind("https://www.example.com/", 0), 0u);
    EXPECT_EQ(w().gProgram, 1);
    EXPECT_EQ(w().gPrevProgram, 15);
    EXPECT_TRUE(tp.platform.invalidations.empty());
    expectAllControlsHidden();
}

// gPrevProgram is 0 after startup, so there is nothing to go back to: a click outside the zone and
// a key both keep gProgram at 1 and ask for no repaint.
TEST_F(About, AtStartUpClicksAndKeysDoNotLeave) {
    tp.platform.invalidations.clear();
    w().Event_MouseDown(50, 400);
    EXPECT_FALSE(w().Event_KeyDown("x"));
    EXPECT_EQ(w().gProgram, 1);
    EXPECT_TRUE(tp.platform.invalidations.empty());
    EXPECT_TRUE(tp.platform.openedURLs.empty());
}

// Choosing About from a calculator remembers its code in gPrevProgram, clears gPrint, sets the
// About title, hides every control and invalidates the whole 640 by 480 window once; a key then
// returns with one more invalidation.
TEST_F(About, FromACalculatorAndBackByKey) {
    showBondsResults();
    tp.platform.invalidations.clear();
    EXPECT_FALSE(App()._AppleAboutQVL_Action());
    EXPECT_EQ(w().gProgram, 1);
    EXPECT_EQ(w().gPrevProgram, 15);
    EXPECT_EQ(w().gPrint, 0);
    EXPECT_EQ(w().title(), "About Quorvel's Financial Package");
    ASSERT_EQ(tp.platform.invalidations.size(), 1u);
    EXPECT_EQ(tp.platform.invalidations[0], (Rect{0, 0, 640, 480}));
    expectAllControlsHidden();

    // The About screen paints over the calculator's state.
    RecordingGraphics g;
    w().Event_Paint(g);
    EXPECT_NE(g.findText("Quorvel's Financial Package"), nullptr);

    tp.platform.invalidations.clear();
    // A key on the About screen over a calculator returns false and goes back to that calculator.
    EXPECT_FALSE(w().Event_KeyDown("a"));
    expectBondsResultsBack();
    EXPECT_EQ(tp.platform.invalidations.size(), 1u);
}

// The Okay button is recorded as hidden, so returning leaves it hidden but still restores its
// caption.
TEST_F(About, FromACalculatorAndBackByAClickOutsideTheAddress) {
    showBondsResults();
    w().OkayButton().setVisible(false);  // a screen whose main button is hidden
    App()._AppleAboutQVL_Action();
    w().Event_MouseDown(218, 215);  // on the zone's left bound: outside it
    EXPECT_EQ(w().gProgram, 15);
    EXPECT_FALSE(w().OkayButton().visible());
    EXPECT_EQ(w().OkayButton().caption(), "Reinvest");
    EXPECT_EQ(w().title(), "Bonds");
    EXPECT_TRUE(w().editBox().visible());
}

// A second About action while About is showing sees gProgram 1, so gPrevProgram becomes 0; entry
// 14 of the record stays 1 and entry 17 keeps its earlier value, and the Okay button shown by hand
// is not hidden.
TEST_F(About, ChosenAgainWhileShowingForgetsTheCalculator) {
    showBondsResults();
    App()._AppleAboutQVL_Action();
    // Entry 17 of the record holds the Okay button's left, as the saved-controls test shows with
    // 495.
    const Int64 recordedLeft = w().gControlStatus(17);
    w().OkayButton().setVisible(true);  // nothing may be recorded or hidden now
    App()._AppleAboutQVL_Action();
    EXPECT_EQ(w().gProgram, 1);
    EXPECT_EQ(w().gPrevProgram, 0);
    EXPECT_EQ(w().gControlStatus(14), 1);
    EXPECT_EQ(w().gControlStatus(17), recordedLeft);
    EXPECT_TRUE(w().OkayButton().visible());
    // With gPrevProgram now 0, neither a key nor a click leaves the About screen.
    w().Event_KeyDown("a");
    w().Event_MouseDown(50, 400);
    EXPECT_EQ(w().gProgram, 1);
    EXPECT_EQ(w().title(), "About Quorvel's Financial Package");
}

}  // namespace
