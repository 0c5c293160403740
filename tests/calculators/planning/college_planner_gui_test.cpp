// College Planner in the real window: the worked plan, five black input
// lines and the four answer lines in blue; answer lines that echo huge
// inputs keep clear of their values on the window and on paper.
#include <gtest/gtest.h>

#include <string>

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

TEST(CollegePlannerGui, ResultsScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("College"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 6);
    const char* entries[5] = {"25000", "5", "17", "7500", "7"};
    for (Int64 k = 1; k <= 5; ++k) enterBox(h, k, entries[k - 1]);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2) << w.gWarning;
    EXPECT_NEAR(w.gX, 316.92, 0.005);

    const QImage img = h.grab();
    keep(img, "college_planner.png");
    const int y0 = static_cast<int>(w.gY(w.gLast(2))) + 50;
    for (int row = 0; row < 5; ++row) {
        const int y = y0 + 30 * row;
        EXPECT_GT(countIn(img, 30, y - 12, 610, y + 3, isInk), 50) << row;
        EXPECT_EQ(countIn(img, 30, y - 12, 610, y + 3, isBlue), 0) << row;
    }
    for (int y : {y0 + 150, y0 + 180, y0 + 200, y0 + 220}) EXPECT_GT(countIn(img, 30, y - 12, 610, y + 3, isBlue), 100);
    EXPECT_GT(countIn(img, 570, y0 + 208, 610, y0 + 223, isBlue), 20);
    EXPECT_EQ(countIn(img, 612, y0, 639, y0 + 223, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

// The growth rate and the years echoed in the answer lines at their longest
// (the exponent form), beside values as long: each label keeps clear of its
// value, drawn smaller or, on paper, on two lines.
TEST(CollegePlannerGui, EchoedInputsKeepClearOfTheirValues) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    const char* const plans[][5] = {
        {"1", "1e300", "1e-300", "1e270", "1e300"},
        {"1e300", "0", "1e300", "-1e300", "0"},
    };
    int n = 0;
    for (const auto& entries : plans) {
        ASSERT_TRUE(h.triggerMenu("College"));
        for (Int64 k = 1; k <= 5; ++k) enterBox(h, k, entries[k - 1]);
        ASSERT_TRUE(h.pressOkay());
        ASSERT_EQ(w.gWindow, 2) << w.gWarning;
        keep(h.grab(), ("college_echo_" + std::to_string(++n) + ".png").c_str());
        EXPECT_EQ(textFaults(w, "college_echo_page_" + std::to_string(n) + ".png"), "") << entries[1];
    }
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
