// The verdict of a calculator's checks and its one way into the window.
#include <gtest/gtest.h>

#include <cmath>

#include "flow/verdict.h"
#include "mainwindow/main_window.h"

namespace {

TEST(Verdict, RejectionSetsTheBoxAndTheMessageAcceptanceOnlyTheBox) {
    MainWindow w;
    w.gCheck = -1;
    w.gWarning = "";
    EXPECT_FALSE(applyVerdict(w, {4, "The total number of payments must be an integer (whole) number."}));
    EXPECT_EQ(w.gCheck, 4);
    EXPECT_EQ(w.gWarning, "The total number of payments must be an integer (whole) number.");

    // Box 0 is a rejection too: the entry typed into the field itself.
    EXPECT_FALSE(applyVerdict(w, {0, "No more than 8 risky assets, please."}));
    EXPECT_EQ(w.gCheck, 0);
    EXPECT_EQ(w.gWarning, "No more than 8 risky assets, please.");

    // The strip is drawn only while gCheck >= 0: an acceptance leaves the
    // last message's text where it was.
    EXPECT_TRUE(applyVerdict(w, {}));
    EXPECT_EQ(w.gCheck, -1);
    EXPECT_EQ(w.gWarning, "No more than 8 risky assets, please.");
}

// Values beyond the range of numbers, and values that are none, count as
// whole.
TEST(Verdict, FractionalIsTrueOnlyForAFractionalPart) {
    const struct {
        double v;
        bool fractional;
    } cases[] = {
        {12, false}, {0, false},   {-3, false},  {9999999999, false}, {INFINITY, false},
        {0.5, true}, {12.25, true}, {-2.5, true}, {1e-9, true},        {NAN, false},
    };
    for (const auto& c : cases) EXPECT_EQ(fractional(c.v), c.fractional) << c.v;
}

}  // namespace
