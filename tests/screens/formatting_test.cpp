// Number texts for results and boxes, entry cleaning and the periodic rate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mainwindow/main_window.h"
#include "screens/formatting.h"

namespace {

// Each row gives a value, a decimal count and the expected text. Values up to 1e12 in size are
// grouped with commas, and anything larger switches to an exponent form with eight decimals.
// Halves round away from zero: 0.5 gives "1", -0.5 gives "-1" and 999.5 gives "1,000". A negative
// value that rounds to zero loses its sign, as -0.3 and -0.004 show. Counts of 5 and -1 give an
// empty text.
TEST(FormatNumber, Table) {
    MainWindow w;
    struct Case {
        double x;
        Int64 decimals;
        const char* expected;
    };
    const Case cases[] = {
        {1234567.891, 0, "1,234,568"},
        {1234567.891, 1, "1,234,567.9"},
        {1234567.891, 2, "1,234,567.89"},
        {1234567.891, 3, "1,234,567.891"},
        {1234567.891, 4, "1,234,567.8910"},
        {-1234567.891, 2, "-1,234,567.89"},
        {0.0, 0, "0"},
        {0.5, 0, "1"},
        {-0.5, 0, "-1"},
        {-0.3, 0, "0"},       // rounds to zero: no minus sign
        {-0.004, 2, "0.00"},
        {0.07, 2, "0.07"},
        {999.5, 0, "1,000"},
        {123.456, 2, "123.46"},
        {1e12, 2, "1,000,000,000,000.00"},  // exactly the limit: still grouped
        {-1e12, 0, "-1,000,000,000,000"},
        {1.0000000001e12, 2, "1.00000000e+12"},  // just above: exponent form
        {1.0000000001e12, 0, "1.00000000e+12"},
        {-3.25e15, 4, "-3.25000000e+15"},
        {2.5e13, 7, "2.50000000e+13"},  // the exponent form ignores the count
        {5.0, 5, ""},
        {5.0, -1, ""},
    };
    // The failure message names both the value and the count, so a failing row can be found among
    // the cases.
    for (const Case& c : cases) EXPECT_EQ(screens::formatNumber(c.x, c.decimals), c.expected) << c.x << " / " << c.decimals;
}

// NaN and both infinities come out as fixed short texts rather than going through grouping or the
// exponent form.
TEST(FormatNumber, NotANumberGivesADefinedText) {
    MainWindow w;
    EXPECT_EQ(screens::formatNumber(std::nan(""), 2), "NaN");
    EXPECT_EQ(screens::formatNumber(std::numeric_limits<double>::infinity(), 0), "Inf");
    EXPECT_EQ(screens::formatNumber(-std::numeric_limits<double>::infinity(), 2), "-Inf");
}

// formatBox takes its decimals from the window's gProgram. Codes 3 and 15 round to two decimals
// and code 21 to four, for example 1.23456 gives "1.2346". Trailing zeros and the point are
// dropped, so 5.0 gives "5", and there are no separators. Large values take a trimmed exponent
// form, such as 3e13 giving "3e+13", while 1e12 under code 15 is still written out in full.
TEST(FormatBox, Table) {
    MainWindow w;
    struct Case {
        Int64 program;
        double x;
        const char* expected;
    };
    const Case cases[] = {
        {3, 5.0, "5"},
        {3, -5.0, "-5"},
        {3, 5.1, "5.1"},
        {3, 1234567.125, "1234567.13"},   // no separators; exact half away
        {3, 0.005, "0.01"},               // stored a hair above the half
        {3, -0.001, "0"},
        {3, 0.0, "0"},
        {15, 7.25, "7.25"},
        {15, 1e12, "1000000000000"},
        {21, 1.23456, "1.2346"},
        {21, 0.05, "0.05"},
        {21, 5.0, "5"},
        {3, 2.5e13, "2.5e+13"},
        {3, -1.23456789012e14, "-1.23456789e+14"},
        {3, 3e13, "3e+13"},
        {3, std::nan(""), "NaN"},
    };
    for (const Case& c : cases) {
        // formatBox reads the calculator code from the window, so it has to be set before each
        // call.
        w.gProgram = c.program;
        EXPECT_EQ(screens::formatBox(w, c.x), c.expected) << c.x << " under code " << c.program;
    }
}

// textCheck keeps digits, points and signs and drops every other character. It lowercases an
// exponent letter and keeps it only between a number and the digits or sign that follow it: "1e"
// and "e5" lose it, and "1 e5" becomes "15". A closed parenthesis pair turns into a leading minus
// and replaces any sign inside it. An unclosed "(" is dropped, and so is a pair with no number
// inside. The typeset minus sign becomes "-".
TEST(TextCheck, KeepsDigitsPointsSignsAndExponents) {
    const struct {
        const char* typed;
        const char* cleaned;
    } cases[] = {
        {"$1,234.50%", "1234.50"},
        {" -7.5 ", "-7.5"},
        {"1.2.3--+", "1.2.3--+"},
        {"", ""},
        {" ", ""},
        {"abc", ""},
        // An exponent's letter stands between a number and its digits.
        {"2.5e+13", "2.5e+13"},
        {"1E-03", "1e-03"},
        {"5.e2", "5.e2"},
        {"1e", "1"},
        {"e5", "5"},
        {"1e+", "1+"},
        {"1 e5", "15"},
        {"12 years", "12"},
        {"$3,000e2", "3000e2"},
        // Accounting negatives and the typeset minus sign.
        {"(1.5)", "-1.5"},
        {"($1,000.00)", "-1000.00"},
        {"(+2)", "-2"},
        {"(-2)", "-2"},
        {"(7.5%)", "-7.5"},
        {"(1.5", "1.5"},
        {"5 (annual)", "5"},
        {"\xE2\x88\x92" "2", "-2"},
        {"1.5e\xE2\x88\x92" "2", "1.5e-2"},
    };
    for (const auto& c : cases) EXPECT_EQ(screens::textCheck(c.typed), c.cleaned) << c.typed;
}

// rateFixer turns an annual percentage into the periodic rate r for which (1 + r)^periods equals 1
// + percent / 100. For example, 21 over 2 periods gives 0.1, because 1.1^2 is 1.21, and -50 over 2
// periods gives sqrt(0.5) - 1.
TEST(RateFixer, CompoundsBackToTheAnnualRate) {
    MainWindow w;
    EXPECT_NEAR(screens::rateFixer(7, 1), 0.07, 1e-15);
    EXPECT_EQ(screens::rateFixer(0, 12), 0.0);
    EXPECT_NEAR(screens::rateFixer(21, 2), 0.1, 1e-15);
    const double monthly = screens::rateFixer(12.68250301319698, 12);  // (1.01)^12 - 1
    EXPECT_NEAR(monthly, 0.01, 1e-14);
    EXPECT_NEAR(screens::rateFixer(-50, 2), std::sqrt(0.5) - 1, 1e-15);
}

}  // namespace
