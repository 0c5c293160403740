// The main button of the two-screen planning calculators: a rejection
// repaints only the warning strip, an acceptance opens the results screen
// with its block, "Data" leads back with every input as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calculators/planning/planning_paint_fixture.h"

namespace {

// One row per calculator; each test runs every row through the same steps. The loops bound the
// radio buttons by lastRadio, so -1 checks none. Pitch is the expected gap in pixels between the
// first two lines of block 2, and it is checked only when that block has more than one line.
struct Calculator {
    const char* item;
    std::vector<const char*> good;  // boxes 1..5 accepted (the solved box skipped)
    const char* bad;                // box 1 rejected
    Int64 lastRadio;                // -1: no radio buttons
    std::string block;              // block 2, its wrapped lines joined
    Int64 pitch;
};

// TaxRates gives a single good value, so enterAndPress types only box 1 before pressing.
const Calculator kCalculators[] = {
    {"Accumulating", {"10", "100", "5", "7"}, "-1", 4, "Here are the results with your assumptions: ", 15},
    {"Spending", {"20", "500000", "7", "2"}, "-1", 4, "Here are the results with your assumptions: ", 15},
    {"TaxRates", {"45000"}, "-1", 3, "Here are the results with your assumptions: ", 15},
    {"College", {"25000", "5", "17", "7500", "7"}, "-1", -1,
     "Here is how much you need to save each month to pay for four years of college if you begin saving a month "
     "from now and keep saving until the beginning of the fourth year of college. ",
     20},
};

class PlanningFlow : public PlanningTest {};

TEST_F(PlanningFlow, RejectionRepaintsOnlyTheStrip) {
    // SetUp runs again for each row, so no calculator starts from the state the previous one left.
    for (const Calculator& c : kCalculators) {
        SetUp();
        start(c.item);
        if (std::string(c.item) == "TaxRates") paint();  // its paint places the strip
        enterBox(1, c.bad);
        press();
        EXPECT_EQ(w().gCheck, 1) << c.item;
        // The strip spans the full 640-pixel width and is 25 pixels high, starting 10 pixels below
        // gMaxY.
        const Rect strip = lastRepaint();
        EXPECT_EQ(strip.x, 0);
        EXPECT_EQ(strip.y, w().gMaxY + 10);
        EXPECT_EQ(strip.w, 640);
        EXPECT_EQ(strip.h, 25);
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().OkayButton().caption(), "Okay");
        EXPECT_EQ(w().gPrint, 0);
        // Rejection keeps the input screen: its radio buttons, box and typed "-1" stay as they
        // were.
        for (Int64 i = 0; i <= c.lastRadio; ++i) EXPECT_TRUE(w().choiceButton(i).visible());
        EXPECT_TRUE(w().editBox().visible());
        EXPECT_EQ(w().editBox().text(), "-1");
    }
}

TEST_F(PlanningFlow, AcceptanceOpensTheResultsScreen) {
    for (const Calculator& c : kCalculators) {
        SetUp();
        start(c.item);
        enterAndPress(c.good);
        ASSERT_EQ(w().gCheck, -1) << c.item << ": " << w().gWarning;
        EXPECT_EQ(w().gWindow, 2);
        EXPECT_EQ(w().gBoxShow, 0);
        EXPECT_EQ(w().gPrint, 1);
        EXPECT_EQ(w().OkayButton().caption(), "Data");
        EXPECT_FALSE(w().editBox().visible());
        for (Int64 i = 0; i <= 8; ++i) EXPECT_FALSE(w().choiceButton(i).visible()) << c.item << " " << i;
        // Block 2's lines are numbered straight after block 1's. Its first line sits at y 32 on
        // the results screen.
        EXPECT_EQ(w().gFirst(2), w().gLast(1) + 1);
        EXPECT_EQ(blockText(2), c.block);
        EXPECT_EQ(w().gY(w().gFirst(2)), 32);
        if (w().gLast(2) > w().gFirst(2)) {
            EXPECT_EQ(w().gY(w().gFirst(2) + 1), 32 + c.pitch);
        }
        EXPECT_FALSE(w().ColorButton(0).visible());
        EXPECT_FALSE(w().ResultsScrollBar().visible());
    }
}

TEST_F(PlanningFlow, DataLeadsBackWithEveryInput) {
    for (const Calculator& c : kCalculators) {
        SetUp();
        start(c.item);
        enterAndPress(c.good);
        // The box number, values and choice are read before "Data" is pressed, so the input screen
        // can be compared against them afterwards.
        const Int64 current = w().gBoxNumber;
        const Int64 first = w().gFirst(2), last = w().gLast(2);
        std::vector<double> values;
        for (Int64 k = 1; k <= 5; ++k) values.push_back(w().gBoxVal(k));
        const Int64 choice = w().gChoice;

        press();  // "Data"
        EXPECT_EQ(w().gWindow, 1);
        EXPECT_EQ(w().gBoxShow, 1);
        EXPECT_EQ(w().gPrint, 1);
        EXPECT_EQ(w().OkayButton().caption(), "Okay");
        EXPECT_TRUE(w().editBox().visible());
        EXPECT_EQ(w().gBoxNumber, current);
        EXPECT_EQ(w().gChoice, choice);
        // Back on the input screen, only buttons 0..lastRadio reappear; the rest stay hidden.
        for (Int64 i = 0; i <= 8; ++i) EXPECT_EQ(w().choiceButton(i).visible(), i <= c.lastRadio) << c.item << " " << i;
        for (Int64 k = 1; k <= 5; ++k) EXPECT_EQ(w().gBoxVal(k), values[static_cast<std::size_t>(k - 1)]);

        // Pressing again with the same inputs must rebuild a block 2 with the same first and last
        // line numbers.
        press();  // "Okay" again, nothing changed
        EXPECT_EQ(w().gWindow, 2);
        EXPECT_EQ(w().gFirst(2), first);
        EXPECT_EQ(w().gLast(2), last);
    }
}

TEST_F(PlanningFlow, OtherScreenNumbersIgnoreThePress) {
    start("College");
    // A screen number other than 1 or 2 is set directly. The press must change neither the screen
    // nor the button caption.
    w().gWindow = 3;
    press();
    EXPECT_EQ(w().gWindow, 3);
    EXPECT_EQ(w().OkayButton().caption(), "Okay");
}

}  // namespace
