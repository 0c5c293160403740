// The figure a duration shows from what is known of it: an exact ratio's,
// rounded half away from zero; the one inside strict bounds where the
// computed value lies on or past them; the side a finer computation tells
// where an edge lies within the rounding. Expected texts worked by hand
// from the ratios.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculators/timevalue/duration_figure.h"
#include "screens/formatting.h"

namespace {

using timevalue::DurationFacts;
using timevalue::shownDuration;
using timevalue::YearsRatio;

TEST(DurationFigure, ShownFromWhatIsKnown) {
    const double justAbove15 = std::nextafter(0.015, 1.0);  // 0.015 is no double: this lies above 3/200
    const double justBelow5 = std::nextafter(0.005, 0.0);   // and this below 1/200
    const struct {
        const char* what;
        double years, error;
        DurationFacts facts;
        int side;  // what a finer computation tells
        const char* shown;
    } cases[] = {
        {"3/200 exactly, though the double nearest lies below", 0.01, 0, {YearsRatio{3, 200}, {}, {}}, 0, "0.02"},
        {"5/8 exactly from a value a unit below", 0.62499999999999989, 1e-15, {YearsRatio{20, 32}, {}, {}}, 0, "0.63"},
        {"1,735.625 exactly", 1735.6249999999998, 0, {YearsRatio{13885, 8}, {}, {}}, 0, "1,735.63"},
        {"strictly below 3/200, computed above it", justAbove15, 1e-17, {{}, {}, YearsRatio{3, 200}}, 0, "0.01"},
        {"strictly below 0.375, computed on it", 0.375, 0, {{}, {}, YearsRatio{12, 32}}, 0, "0.37"},
        {"strictly above 1/200, computed below it", justBelow5, 1e-17, {{}, YearsRatio{1, 200}, {}}, 0, "0.01"},
        {"strictly above -3/200, computed below it", -justAbove15, 1e-17, {{}, YearsRatio{-3, 200}, {}}, 0,
         "-0.01"},
        {"a bound far from the figure changes nothing", 6.0441419738033391, 1e-13, {{}, {}, YearsRatio{10, 1}}, 0,
         "6.04"},
        {"an edge within the rounding, above it", 2.0049999999999999, 1e-14, {}, 1, "2.01"},
        {"an edge within the rounding, below it", 2.0050000000000003, 1e-14, {}, -1, "2.00"},
        {"an edge within the rounding that nothing decides", 2.0049999999999999, 1e-14, {}, 0, "2.00"},
        {"a negative edge within the rounding, above it", -2.0050000000000003, 1e-14, {}, 1, "-2.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int told = c.side;
        const double shown = shownDuration(c.years, c.error, c.facts, [told](YearsRatio) { return told; });
        EXPECT_EQ(screens::formatNumber(shown, 2), c.shown);
        // The double shown lies next to the value or the ratio.
        EXPECT_NEAR(shown, c.facts.exact ? c.facts.exact->a / c.facts.exact->b : c.years, 1e-12);
    }
}

// A value computed beyond a bound by more than its error shows the figure
// next to the bound, on the bound's side: the first one inside it.
TEST(DurationFigure, AValueFarPastABoundShowsTheFigureInsideIt) {
    const struct {
        double years;
        DurationFacts facts;
        const char* shown;
    } cases[] = {
        {0.004, {{}, YearsRatio{1, 200}, {}}, "0.01"},  // strictly above 0.005: at least the figure 0.01
        {0.02, {{}, {}, YearsRatio{3, 200}}, "0.01"},   // strictly below 0.015: at most 0.01
        {-0.02, {{}, YearsRatio{-3, 200}, {}}, "-0.01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.years);
        EXPECT_EQ(screens::formatNumber(shownDuration(c.years, 1e-17, c.facts, {}), 2), c.shown);
    }
}

// The edge handed to the finer computation is the one between the two
// figures within reach, in years.
TEST(DurationFigure, AsksAboutTheEdgeWithinReach) {
    YearsRatio asked{0, 0};
    shownDuration(11.135000000000126, 1e-12, {}, [&](YearsRatio q) {
        asked = q;
        return 1;
    });
    EXPECT_EQ(asked.a / asked.b, 11.135);
    EXPECT_EQ(asked.a, 2227);
}

}  // namespace
