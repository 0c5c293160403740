// The Help screen over the calculators: opening it from the menu, what it
// draws for every calculator screen, the warning, and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/stocks/stocks_texts.h"
#include "calculators/table.h"
#include "calculators/timevalue/timevalue_texts.h"
#include "help/help_texts.h"
#include "tests/help/help_words.h"
#include "tests/screens/calculator_fixture.h"

namespace {

std::string joinedWords(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + " ";
    return s;
}

struct Screen {
    std::string item;  // menu item of the calculator
    Int64 code;
    Int64 screen;  // screen number, or what the single screen shows for 11 and 19
};

// Every calculator screen that the calculator table names a help text for.
std::vector<Screen> tableScreens() {
    std::vector<Screen> out;
    for (const calc::Row& r : calc::table())
        if (r.help != nullptr)
            for (const calc::HelpText& t : r.help()) out.push_back({r.menuItem, r.code, t.screen});
    return out;
}

// Rows name their help texts as their calculators are built: a row with a
// paint routine names the texts of its screens; the About and Help screens
// and the empty row name none.
TEST(HelpKeys, BuiltCalculatorsNameTheTextsOfTheirScreens) {
    for (const calc::Row& r : calc::table()) {
        SCOPED_TRACE(r.code);
        if (r.menu == calc::Menu::None) {
            EXPECT_EQ(r.help, nullptr);
            EXPECT_EQ(r.helpScreen, nullptr);
        } else if (r.paint != nullptr) {
            ASSERT_NE(r.help, nullptr);
            EXPECT_FALSE(r.help().empty());
        }
    }
}

class HelpScreenTest : public CalculatorTest {
protected:
    // Puts the open calculator on the screen the key names.
    void showScreen(const Screen& s) {
        if (s.code == calc::FutureValue) {
            w().gType = s.screen == timevalue::kInputsOnly ? 1 : 2;
            w().gX = s.screen == timevalue::kDatedValueShown ? 5 : 0;
        } else if (s.code == calc::StockPE) {
            w().gType = s.screen == stocks::kResultsShown ? 2 : 1;
        } else {
            w().gWindow = s.screen;
        }
    }
    // Bonds opened and calculated: its results screen, with Print on.
    void calculateBond() {
        choose("Bonds");
        enterBox(1, "2");
        enterBox(2, "20");
        enterBox(3, "50");
        enterBox(4, "1000");
        enterBox(5, "14.25");
        press();
    }
    // Paints the window on a recording surface of its size.
    RecordingGraphics paint() {
        RecordingGraphics g(w().width(), w().height());
        w().Event_Paint(g);
        return g;
    }
    // Every text drawn lies inside the window and above the main button.
    void expectInside(const RecordingGraphics& g) {
        for (const DrawOp* op : g.texts()) {
            std::string visible = op->text;
            while (!visible.empty() && visible.back() == ' ') visible.pop_back();
            EXPECT_GE(op->x, 0) << op->text;
            EXPECT_LE(op->x + static_cast<Int64>(visible.size()) * op->size / 2, w().width()) << op->text;
            EXPECT_GE(op->y, op->size) << op->text;
            EXPECT_LT(op->y, w().OkayButton().top()) << op->text;
        }
    }
    std::string drawnText(const RecordingGraphics& g) {
        std::string s;
        for (const DrawOp* op : g.texts()) s += op->text + " ";
        return s;
    }
};

TEST_F(HelpScreenTest, CalculatorsNotBuiltYetSayThereIsNoHelpText) {
    for (const calc::Row& r : calc::table()) {
        if (r.menu == calc::Menu::None || r.help != nullptr) continue;
        SCOPED_TRACE(r.menuItem);
        choose(r.menuItem);
        choose("WindowHelp");
        ASSERT_EQ(w().gProgram, 2);
        const RecordingGraphics g = paint();
        ASSERT_EQ(g.texts().size(), 1u);
        EXPECT_EQ(g.texts()[0]->text, "There is no help text for this screen. ");
        expectInside(g);
        press();
        EXPECT_EQ(w().gProgram, r.code);
    }
}

TEST_F(HelpScreenTest, EveryCalculatorScreenShowsItsWholeTextInsideTheWindow) {
    for (const Screen& s : tableScreens()) {
        SCOPED_TRACE(testing::Message() << s.item << " screen " << s.screen);
        choose(s.item);
        ASSERT_EQ(w().gProgram, s.code);
        showScreen(s);
        w().gName1 = "quarterly";
        w().gName2 = s.code == 15 ? "1,000.00" : "quarters";
        const std::string title = w().title();
        const Int64 window = w().gWindow;

        choose("WindowHelp");
        ASSERT_EQ(w().gProgram, 2);
        EXPECT_EQ(w().gPrevProgram, s.code);
        EXPECT_EQ(w().title(), "Help");
        const RecordingGraphics g = paint();
        ASSERT_FALSE(g.texts().empty());
        expectInside(g);
        for (const DrawOp* op : g.texts()) {
            EXPECT_EQ(op->color, kBlack);
            EXPECT_EQ(op->size, 12);
            EXPECT_EQ(op->font, w().gFont);
        }
        const help::HelpKey key = help::helpKey(w());
        EXPECT_EQ(key, (help::HelpKey{s.code, s.screen}));
        const std::vector<std::string> text = help::helpText(key, w().gName1, w().gName2);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(wordsOf(drawnText(g)), wordsOf(joinedWords(text)));

        press();
        EXPECT_EQ(w().gProgram, s.code);
        EXPECT_EQ(w().gWindow, window);
        EXPECT_EQ(w().title(), title);
    }
}

TEST_F(HelpScreenTest, ASmallWindowShrinksTheTextToFitAndKeepsEveryWord) {
    resetApplication();
    tp.platform.display = {320, 240};
    _EarlyStartup();
    _LateStartup();
    ASSERT_LT(w().width(), 640);
    choose("AmortizedLoans");
    w().gWindow = 2;
    w().gCheck = 3;  // the warning too: the longest page there is
    choose("WindowHelp");
    const RecordingGraphics g = paint();
    ASSERT_FALSE(g.texts().empty());
    expectInside(g);
    EXPECT_LT(g.texts().front()->size, 12);
    const std::vector<std::string> text = help::helpText({14, 2}, "", "");
    EXPECT_EQ(wordsOf(drawnText(g)), wordsOf(joinedWords(text) + help::kWarningSentence));
}

TEST_F(HelpScreenTest, RejectedInputAddsTheWarningAfterABlankLine) {
    choose("Bonds");
    press();  // every box empty: the first is rejected
    ASSERT_GE(w().gCheck, 0);
    const Int64 box = w().gCheck;
    const std::string warning = w().gWarning;
    const Int64 fieldLeft = w().editBox().left(), fieldTop = w().editBox().top();

    choose("WindowHelp");
    const RecordingGraphics g = paint();
    const std::vector<const DrawOp*> texts = g.texts();
    ASSERT_GE(texts.size(), 2u);
    // The warning sentence wraps like the text; at this width it is one line,
    // two pitches below the text's last line.
    const DrawOp* last = texts.back();
    EXPECT_EQ(last->text, std::string(help::kWarningSentence) + " ");
    EXPECT_EQ(last->x, 30);
    EXPECT_EQ(last->y, texts[texts.size() - 2]->y + 40);
    EXPECT_EQ(last->color, kBlack);

    press();
    EXPECT_EQ(w().gProgram, 15);
    EXPECT_EQ(w().gCheck, box);
    EXPECT_EQ(w().gWarning, warning);
    EXPECT_TRUE(w().editBox().visible());
    EXPECT_EQ(w().editBox().left(), fieldLeft);
    EXPECT_EQ(w().editBox().top(), fieldTop);
    EXPECT_NE(paint().findText(warning), nullptr);
}

TEST_F(HelpScreenTest, WarningIsShownForBoxZeroAndNotWhenAccepted) {
    for (Int64 check : {-1, 0, 1}) {
        choose("Options");
        w().gCheck = check;
        choose("WindowHelp");
        const RecordingGraphics g = paint();
        EXPECT_EQ(g.findText(std::string(help::kWarningSentence) + " ") != nullptr, check >= 0) << check;
        press();
    }
}

TEST_F(HelpScreenTest, ReturnRestoresTheControlsAndLeavesPrintOff) {
    calculateBond();
    ASSERT_EQ(w().gWindow, 2);
    ASSERT_EQ(w().gPrint, 1);
    const std::string caption = w().OkayButton().caption();
    const bool dataShown = w().ColorButton(0).visible();
    const bool fieldShown = w().editBox().visible();
    const Int64 left = w().OkayButton().left();

    choose("WindowHelp");
    App().Event_EnableMenuItems();
    EXPECT_FALSE(Print().enabled());
    EXPECT_FALSE(WindowHelp().enabled());
    EXPECT_FALSE(AppleAboutQVL().enabled());
    EXPECT_TRUE(menuItem("Bonds").enabled());
    EXPECT_TRUE(w().OkayButton().visible());
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
    EXPECT_EQ(w().OkayButton().left(), w().width() - 70);
    EXPECT_FALSE(w().ColorButton(0).visible());
    EXPECT_FALSE(w().editBox().visible());

    press();
    EXPECT_EQ(w().gProgram, 15);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().title(), "Bonds");
    EXPECT_EQ(w().OkayButton().caption(), caption);
    EXPECT_EQ(w().OkayButton().left(), left);
    EXPECT_EQ(w().ColorButton(0).visible(), dataShown);
    EXPECT_EQ(w().editBox().visible(), fieldShown);
    App().Event_EnableMenuItems();
    EXPECT_FALSE(Print().enabled());  // until the next successful calculation
    EXPECT_TRUE(WindowHelp().enabled());

    // Twice in a row: the same screen each time.
    choose("WindowHelp");
    press();
    choose("WindowHelp");
    press();
    EXPECT_EQ(w().gProgram, 15);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().OkayButton().caption(), caption);
}

TEST_F(HelpScreenTest, ReinvestmentTableHelpShowsTheBondsPrice) {
    calculateBond();
    type("8.25");
    press();  // "Reinvest"
    ASSERT_EQ(w().gWindow, 5);
    choose("WindowHelp");
    // Price 777.05 (the bond's worked value), with two decimals.
    EXPECT_NE(drawnText(paint()).find("$777.05*(1"), std::string::npos);
    press();
    EXPECT_EQ(w().gWindow, 5);
}

TEST_F(HelpScreenTest, PresentValueHelpFollowsWhatTheScreenShows) {
    choose("FutureValue");
    choose("WindowHelp");
    EXPECT_NE(drawnText(paint()).find("In the top row of boxes"), std::string::npos);
    press();
    w().gType = 2;
    w().gX = 0;
    choose("WindowHelp");
    EXPECT_NE(drawnText(paint()).find("Shown (in blue) is the present value"), std::string::npos);
    press();
    w().gX = -2;
    choose("WindowHelp");
    EXPECT_NE(drawnText(paint()).find("at the bottom of the window"), std::string::npos);
    press();
}

TEST_F(HelpScreenTest, NoHelpOverAboutOrHelpAndNothingElseActsOnIt) {
    // On the About screen the command does nothing.
    ASSERT_EQ(w().gProgram, 1);
    choose("WindowHelp");
    EXPECT_EQ(w().gProgram, 1);

    choose("TermStructure");
    choose("WindowHelp");
    ASSERT_EQ(w().gProgram, 2);
    // Chosen again on the Help screen: nothing changes, the way back holds.
    choose("WindowHelp");
    EXPECT_EQ(w().gPrevProgram, 16);
    // Clicks and keys do nothing.
    w().Event_MouseDown(100, 100);
    w().Event_KeyDown("a");
    EXPECT_EQ(w().gProgram, 2);
    // The print dispatch draws nothing for the Help screen.
    tp.platform.printJobs.clear();
    App()._Print_Action();
    for (const auto& job : tp.platform.printJobs) EXPECT_TRUE(job->graphics.texts().empty());
    // Return presses "Okay" (the window's default button) and goes back.
    press();
    EXPECT_EQ(w().gProgram, 16);
}

TEST_F(HelpScreenTest, AScreenWithoutAHelpTextSaysSoInsteadOfStayingBlank) {
    choose("Bonds");
    w().gWindow = 4;  // Bonds has no screen 4
    choose("WindowHelp");
    const RecordingGraphics g = paint();
    ASSERT_EQ(g.texts().size(), 1u);
    EXPECT_EQ(g.texts()[0]->text, "There is no help text for this screen. ");
    expectInside(g);
    press();
    EXPECT_EQ(w().gProgram, 15);
}

TEST_F(HelpScreenTest, ACalculatorChosenOverHelpStartsAsUsual) {
    choose("Annuities");
    choose("WindowHelp");
    choose("Options");
    EXPECT_EQ(w().gProgram, 22);
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().title(), "Option Valuation");
    EXPECT_TRUE(w().editBox().visible());
}

}  // namespace
