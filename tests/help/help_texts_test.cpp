// Finding a help text: the key of the screen under the Help screen, the
// lookup through the calculator table, the values inserted from the window,
// and the form every calculator's help texts keep.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calculators/table.h"
#include "help/help_texts.h"
#include "mainwindow/main_window.h"

namespace {

using help::HelpKey;

// Every calculator's help texts: 2 to 10 source lines of running text (no
// blank at either end, where it would double up with the blank that joins
// two lines), printable characters, no placeholder but the two the Help
// screen fills, and one text per help screen.
TEST(HelpTexts, EveryCalculatorsTextsKeepTheTableForm) {
    for (const calc::Row& r : calc::table()) {
        if (r.help == nullptr) continue;
        std::set<Int64> screens;
        for (const calc::HelpText& t : r.help()) {
            SCOPED_TRACE(testing::Message() << "key " << r.code << "/" << t.screen);
            EXPECT_TRUE(screens.insert(t.screen).second);
            EXPECT_GE(t.lines.size(), 2u);
            EXPECT_LE(t.lines.size(), help::kMaxSourceLines);
            ASSERT_FALSE(t.lines.empty());
            EXPECT_NE(t.lines[0].rfind('\r', 0), 0u) << "the first line opens the first paragraph itself";
            for (std::size_t i = 0; i < t.lines.size(); ++i) {
                const std::string& line = t.lines[i];
                const std::string body = line.rfind('\r', 0) == 0 ? line.substr(1) : line;
                ASSERT_FALSE(body.empty()) << "line " << i + 1;
                EXPECT_NE(body.front(), ' ') << "line " << i + 1;
                EXPECT_NE(body.back(), ' ') << "line " << i + 1;
                for (unsigned char ch : body) EXPECT_TRUE(ch >= 32 && ch < 127) << "line " << i + 1;
                // A brace only as part of a placeholder.
                std::string rest = body;
                for (const std::string slot : {help::kName1Slot, help::kName2Slot})
                    for (std::size_t at; (at = rest.find(slot)) != std::string::npos;) rest.erase(at, slot.size());
                EXPECT_EQ(rest.find_first_of("{}"), std::string::npos) << "line " << i + 1;
            }
            // Filled, a text changes exactly where it holds a placeholder.
            const HelpKey key{r.code, t.screen};
            bool slotted = false;
            for (const std::string& line : t.lines)
                slotted = slotted || line.find(help::kName1Slot) != std::string::npos ||
                          line.find(help::kName2Slot) != std::string::npos;
            EXPECT_EQ(help::helpText(key, "A", "B") != help::helpText(key, "", ""), slotted);
            EXPECT_EQ(help::storedHelpLines(key), &t.lines);
        }
    }
}

TEST(HelpTexts, ScreensWithoutATextHaveNone) {
    for (HelpKey k : {HelpKey{3, 3}, HelpKey{9, 1}, HelpKey{13, 3}, HelpKey{21, 5}, HelpKey{1, 1}, HelpKey{2, 1},
                      HelpKey{11, 4}, HelpKey{19, 3}, HelpKey{0, 0}, HelpKey{15, 0}}) {
        EXPECT_EQ(help::storedHelpLines(k), nullptr) << k.program << "/" << k.screen;
        EXPECT_TRUE(help::helpText(k, "x", "y").empty());
    }
}

TEST(HelpTexts, KeyIsTheScreenNumberUnlessTheRowPicksIt) {
    struct Case {
        Int64 program, window, type;
        double x;
        HelpKey expected;
    };
    const Case cases[] = {
        {3, 2, 0, 0.0, {3, 2}},
        {13, 5, 2, 7.0, {13, 5}},  // type and date matter only where the row picks
        {21, 4, 1, 0.0, {21, 4}},
    };
    MainWindow w;
    for (const Case& c : cases) {
        w.gPrevProgram = c.program;
        w.gWindow = c.window;
        w.gType = c.type;
        w.gX = c.x;
        EXPECT_EQ(help::helpKey(w), c.expected) << c.program << " " << c.window << " " << c.type << " " << c.x;
    }
}

TEST(HelpTexts, WarningSentence) {
    EXPECT_EQ(std::string(help::kWarningSentence).size(), 83u);
    EXPECT_NE(std::string(help::kWarningSentence).find("entry.  Otherwise"), std::string::npos);
}

}  // namespace
