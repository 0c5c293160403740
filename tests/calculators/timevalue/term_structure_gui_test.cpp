// Term Structure in the real window: the results rows with the forward rate
// in blue; a forward-rate line that echoes huge maturities keeps clear of
// its value on the window and on paper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/table.h"
#include "tests/calculators/timevalue/timevalue_gui.h"
#include "tests/support/printed_page.h"

namespace {

using namespace tvgui;

// The texts of the window and of its printed page that overlap or leave
// their surface; the page is kept as `name`.
std::string textFaults(MainWindow& w, const std::string& name) {
    QImage page;
    const std::string faults = printed::textFaults(w, page);
    keep(page, name.c_str());
    return faults;
}

TEST(TermStructureGui, ResultsScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("TermStructure"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 16);
    enterBox(h, 1, "2");
    enterBox(h, 2, "5");
    enterBox(h, 3, "1");
    enterBox(h, 4, "4");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    EXPECT_NEAR(w.gMean(7), 6.01, 0.005);

    const QImage img = h.grab();
    keep(img, "term_structure.png");
    const int l = static_cast<int>(w.gY(w.gLast(2)));
    // Four black rows, then the blue forward rate with its value at 610.
    for (int row = 0; row < 4; ++row) {
        EXPECT_GT(countIn(img, 30, l + 38 + 30 * row, 610, l + 53 + 30 * row, isInk), 100) << row;
        EXPECT_EQ(countIn(img, 30, l + 38 + 30 * row, 610, l + 53 + 30 * row, isBlue), 0) << row;
    }
    EXPECT_GT(countIn(img, 30, l + 158, 610, l + 173, isBlue), 100);
    EXPECT_GT(countIn(img, 570, l + 158, 610, l + 173, isBlue), 20);
    EXPECT_EQ(countIn(img, 612, l + 158, 639, l + 173, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

// Maturities echoed at their longest (the exponent form) beside a forward
// rate as long: the label keeps clear of the value, drawn smaller or, on
// paper, on two lines.
TEST(TermStructureGui, EchoedMaturitiesKeepClearOfTheRate) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    const char* const zeros[][4] = {
        {"1e300", "1e300", "1e308", "1e300"},
        {"1e100", "1", "1e308", "5"},
        {"1e308", "1e15", "1e300", "5"},
    };
    int n = 0;
    for (const auto& entries : zeros) {
        ASSERT_TRUE(h.triggerMenu("TermStructure"));
        for (Int64 k = 1; k <= 4; ++k) enterBox(h, k, entries[k - 1]);
        ASSERT_TRUE(h.pressOkay());
        ASSERT_EQ(w.gWindow, 2) << w.gWarning;
        keep(h.grab(), ("term_structure_echo_" + std::to_string(++n) + ".png").c_str());
        EXPECT_EQ(textFaults(w, "term_structure_echo_page_" + std::to_string(n) + ".png"), "")
            << entries[0] << " " << entries[2];
    }
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
