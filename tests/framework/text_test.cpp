// The program's text and number functions: mask formatting, Str, Val and the
// rounding functions. Expected texts are worked out by hand from the mask
// rules written at the top of framework/text.cpp.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

#include "framework/text.h"

namespace {

struct FormatCase {
    double value;
    const char* mask;
    const char* expected;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Format, MaskTable) {
    const FormatCase cases[] = {
        // Grouping, "#" whole places, a whole part of zero.
        {1234567.891, "-###,###,###,##0.00", "1,234,567.89"},
        {-1234567.891, "-###,###,###,##0.00", "-1,234,567.89"},
        {999.995, "-###,###,###,##0.00", "1,000.00"},  // 999.995 is stored a hair above
        {0.0, "-###,###,###,###", "0"},
        {0.4, "-###,###,###,###", "0"},
        {123.0, "-###,###,###,###", "123"},
        {1234.5, "-###,###,###,###", "1,235"},     // exact half: away from zero
        {-1234.5, "-###,###,###,###", "-1,235"},
        {2.5, "-###,###,###,###", "3"},
        {-2.5, "-###,###,###,###", "-3"},
        {0.125, "-###,###,###,##0.00", "0.13"},    // exact binary half
        {1.005, "-###,###,###,##0.00", "1.00"},    // stored as 1.00499999...
        {1e12, "-###,###,###,##0.00", "1,000,000,000,000.00"},
        {123456.0, "-###", "123456"},              // more digits than places
        // A value that rounds to zero shows no minus sign.
        {-0.4, "-###,###,###,###", "0"},
        {-0.004, "-###,###,###,##0.00", "0.00"},
        {-0.0, "-###,###,###,##0.00", "0.00"},
        // "#" places after the point show only significant digits; the point
        // itself stays.
        {5.0, "-############.##", "5."},
        {5.1, "-############.##", "5.1"},
        {5.125, "-############.##", "5.13"},
        {0.5, "-############.##", "0.5"},
        {-0.004, "-############.##", "0."},
        {1.23456, "-############.####", "1.2346"},
        // No leading "-": the magnitude alone.
        {-42.0, "###", "42"},
        // "0" places before the point pad.
        {7.0, "000", "007"},
        {1.5, "0.0", "1.5"},
        // Exponent form.
        {1.5e12, "-0.00000000e+", "1.50000000e+12"},
        {-2.5e13, "-0.00000000e+", "-2.50000000e+13"},
        {1.234567894e15, "-0.00000000e+", "1.23456789e+15"},
        {1.000000005e12, "-0.00000000e+", "1.00000001e+12"},  // exact half, away
        {9.999999999e12, "-0.00000000e+", "1.00000000e+13"},  // carry into the exponent
        {1e100, "-0.00000000e+", "1.00000000e+100"},
        {0.00012, "-0.00e+", "1.20e-04"},
        {0.0, "-0.00e+", "0.00e+00"},
        {2e13, "-#.########e+", "2e+13"},
        {1.25e13, "-#.########e+", "1.25e+13"},
        {-1.23456789012e13, "-#.########e+", "-1.23456789e+13"},
        // Defined texts for values that are not numbers.
        {kNaN, "-###,###,###,##0.00", "NaN"},
        {kInf, "-###,###,###,##0.00", "Inf"},
        {-kInf, "-0.00000000e+", "-Inf"},
        {kNaN, "-#.########e+", "NaN"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(Format(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
}

TEST(Format, HugeValuesInAFixedMaskWriteAllTheirDigits) {
    std::string s = Format(1e300, "-###");
    EXPECT_EQ(s.size(), 301u);
    EXPECT_EQ(s.substr(0, 4), "1000");
    EXPECT_EQ(Format(-std::numeric_limits<double>::max(), "-#,###").front(), '-');
}

TEST(Str, WritesShortestUsefulText) {
    EXPECT_EQ(Str(0.0), "0");
    EXPECT_EQ(Str(-0.0), "0");
    EXPECT_EQ(Str(12.0), "12");
    EXPECT_EQ(Str(-3.25), "-3.25");
    EXPECT_EQ(Str(0.1 + 0.2), "0.3");
    EXPECT_EQ(Str(1e20), "1e+20");
    EXPECT_EQ(Str(kNaN), "NaN");
    EXPECT_EQ(Str(-kInf), "-Inf");
    EXPECT_EQ(Str(Int64{-17}), "-17");
    EXPECT_EQ(Str(Int64{1234567890123}), "1234567890123");
}

TEST(Val, ReadsTheLongestNumericPrefix) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"42", 42},           {"  -3.5abc", -3.5}, {"+.5", 0.5},       {"7.", 7},       {"1.2.3", 1.2},
        {"12-3", 12},         {"1e3", 1000},       {"2.5E-1", 0.25},   {"1e", 1},       {"1e+", 1},
        {"3 4", 3},           {"", 0},             {" ", 0},           {"abc", 0},      {".", 0},
        {"-", 0},             {"--5", 0},          {"+-5", 0},         {"$5", 0},       {"0.000", 0},
        {"1234567890123", 1234567890123.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Val, BeyondTheRangeOfADoubleGivesInfinityOrZero) {
    EXPECT_EQ(Val("1e400"), kInf);
    EXPECT_EQ(Val("-1e400"), -kInf);
    EXPECT_EQ(Val(std::string(400, '9')), kInf);
    EXPECT_EQ(Val("1e-400"), 0.0);
    EXPECT_EQ(Val("0.0000001e-320"), 0.0);
}

// A C++ locale with a decimal comma and point grouping, built here so that
// no installed locale is needed.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Makes a C locale with a decimal comma available to setlocale: an installed
// one if there is one, else one compiled with localedef into a directory of
// its own (LOCPATH), from the locale sources that setup-deps.sh installs.
// Returns the name that setlocale accepted, or an empty text; built is the
// directory made for it, if any.
std::string commaCLocale(std::string& why, std::string& built) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) return name;
    char dir[] = "/tmp/qfp_localeXXXXXX";
    if (!mkdtemp(dir)) {
        why = "no temporary directory";
        return "";
    }
    built = dir;
    const std::string command =
        std::string("localedef -i de_DE -f UTF-8 ") + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
    // localedef warns on some sources yet writes the locale; what counts is
    // whether setlocale takes it.
    (void)std::system(command.c_str());
    setenv("LOCPATH", dir, 1);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return "de_DE.UTF-8";
    why = std::string("localedef could not build de_DE.UTF-8 in ") + dir + " (is the locales package installed?)";
    return "";
}

void expectPointsStayPoints() {
    EXPECT_DOUBLE_EQ(Val("3.25"), 3.25);
    EXPECT_DOUBLE_EQ(Val("1234.5e-1"), 123.45);
    EXPECT_EQ(Format(1234.5, "-###,##0.00"), "1,234.50");
    EXPECT_EQ(Format(-0.015, "-0.00000000e+"), "-1.50000000e-02");
    EXPECT_EQ(Str(0.5), "0.5");
}

TEST(Val, IgnoresTheProcessLocale) {
    // A toolkit may switch the process locale to the user's; decimal points
    // must stay points for reading and writing, under the C++ global locale
    // and under the C locale alike.
    const std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    std::ostringstream probe;
    probe << 1.5;
    ASSERT_EQ(probe.str(), "1,5") << "the comma locale is not in effect";
    expectPointsStayPoints();
    std::locale::global(savedGlobal);

    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    std::string why, built;
    const std::string name = commaCLocale(why, built);
    if (!name.empty()) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",") << name;
        expectPointsStayPoints();
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!built.empty()) {
        unsetenv("LOCPATH");
        std::filesystem::remove_all(built);
    }
    EXPECT_FALSE(name.empty()) << why;
}

TEST(Rounding, HalvesGoAwayFromZero) {
    EXPECT_EQ(Round(2.5), 3);
    EXPECT_EQ(Round(-2.5), -3);
    EXPECT_EQ(Round(0.49999999999999994), 0);
    EXPECT_EQ(Round(269.5), 270);
    EXPECT_EQ(Floor(-10.5), -11);
    EXPECT_EQ(Ceil(-10.5), -10);
}

TEST(Strings, OneBasedFunctions) {
    EXPECT_EQ(Chr(13), "\r");
    EXPECT_EQ(Chr(300), "");
    EXPECT_EQ(Len("abc"), 3);
    EXPECT_EQ(Left("abc", 2), "ab");
    EXPECT_EQ(Left("abc", 9), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abcdef", 5), "ef");
    EXPECT_EQ(Mid("abc", 7), "");
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(InStr("abc", "x"), 0);
}

}  // namespace
