#include "framework/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

// The mask language of Format, decided once for the whole program:
//   "-"   at the front: a minus sign for a negative value; without it the
//         magnitude alone is written. A value that rounds to zero at the
//         mask's precision never shows a minus sign.
//   "0"   a digit place that always shows a digit; "#" one that shows only
//         significant digits. Before the point a whole part of zero still
//         shows one "0" ("#.##" of 0.5 gives "0.5"); more whole digits than
//         places are all written.
//   ","   anywhere before the point: thousands separators.
//   "."   the decimal point, always written when the mask has one (so
//         "#.##" of 5 gives "5."); the places after it give the decimals,
//         rounded half away from zero on the exact binary value; "#" places
//         drop trailing zeros.
//   "e+"  at the end: one whole digit, the decimals as above, then "e", the
//         exponent's sign and at least two exponent digits ("1.5e+13").
//         When "#" places leave no decimals the point goes too ("2e+13").
// NaN prints "NaN" and the infinities "Inf" and "-Inf", whatever the mask.

namespace {

struct Mask {
    bool minus = false;        // leading "-": show a minus sign for negatives
    int intZeros = 0;          // "0" places before the point: digits always shown
    bool grouping = false;     // "," before the point: thousands separators
    bool point = false;        // the mask has a decimal point
    int decZeros = 0;          // "0" places after the point
    int decHashes = 0;         // "#" places after the "0" places
    bool exponent = false;     // "e+" ending
};

Mask parse(const std::string& m) {
    Mask k;
    std::size_t i = 0;
    if (i < m.size() && m[i] == '-') {
        k.minus = true;
        ++i;
    }
    for (; i < m.size() && m[i] != '.' && m[i] != 'e'; ++i) {
        if (m[i] == '0') ++k.intZeros;
        else if (m[i] == ',') k.grouping = true;
    }
    if (i < m.size() && m[i] == '.') {
        k.point = true;
        for (++i; i < m.size() && m[i] != 'e'; ++i) {
            if (m[i] == '0') ++k.decZeros;
            else if (m[i] == '#') ++k.decHashes;
        }
    }
    if (i < m.size() && m[i] == 'e') k.exponent = true;
    return k;
}

// Fixed or scientific digits with the given precision. std::to_chars is
// exact like printf but, unlike it, never follows the process locale, so the
// point stays a point whatever locale the GUI toolkit has switched to.
std::string chars(double a, std::chars_format how, int precision) {
    std::vector<char> buf(static_cast<std::size_t>(precision) + 400);
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, how, precision);
    return std::string(buf.data(), r.ptr);
}

// Adds one unit in the last place of a digit string; returns true when the
// carry ran off the front (the string then reads 1000...).
bool increment(std::string& digits) {
    for (std::size_t j = digits.size(); j-- > 0;) {
        if (digits[j] != '9') {
            ++digits[j];
            return false;
        }
        digits[j] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Whole and fraction digits of |a| rounded half away from zero to `decimals`
// places. The exact binary value is written out to 60 places beyond the ones
// kept, so cutting that text and rounding by hand is exact.
void fixedDigits(double a, int decimals, std::string& whole, std::string& frac) {
    std::string s = chars(a, std::chars_format::fixed, decimals + 60);
    std::size_t dot = s.find('.');
    std::string digits = s.substr(0, dot) + s.substr(dot + 1, static_cast<std::size_t>(decimals));
    if (s[dot + 1 + static_cast<std::size_t>(decimals)] >= '5') increment(digits);
    std::size_t wholeLen = digits.size() - static_cast<std::size_t>(decimals);
    whole = digits.substr(0, wholeLen);
    frac = digits.substr(wholeLen);
}

// The same for the exponent form: one leading digit, `decimals` more, and
// the power of ten.
void scientificDigits(double a, int decimals, std::string& lead, std::string& frac, int& exponent) {
    std::string s = chars(a, std::chars_format::scientific, decimals + 60);
    std::size_t e = s.find('e');
    exponent = std::atoi(s.c_str() + e + 1);
    std::string mant = s.substr(0, e);  // d.ddd...
    std::string digits = mant.substr(0, 1) + mant.substr(2, static_cast<std::size_t>(decimals));
    if (mant[2 + static_cast<std::size_t>(decimals)] >= '5' && increment(digits)) {
        digits.pop_back();  // 9.99 became 10.0: one digit more, one power up
        ++exponent;
    }
    lead = digits.substr(0, 1);
    frac = digits.substr(1);
}

std::string exponentText(int exponent) {
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return std::string("e") + (exponent < 0 ? "-" : "+") + digits;
}

std::string group(const std::string& whole) {
    std::string out;
    std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

// "#" places after the point show only significant digits.
std::string trimFraction(std::string f, const Mask& k) {
    while (static_cast<int>(f.size()) > k.decZeros && f.back() == '0') f.pop_back();
    return f;
}

bool allZero(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
}

}  // namespace

std::string Format(double v, const std::string& mask) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
    Mask k = parse(mask);
    int decimals = k.decZeros + k.decHashes;
    std::string body, lead, frac;
    bool zero = false;
    if (k.exponent) {
        int exponent = 0;
        scientificDigits(std::fabs(v), decimals, lead, frac, exponent);
        zero = allZero(lead + frac);
        frac = trimFraction(frac, k);
        body = lead + (k.point && !frac.empty() ? "." + frac : "") + exponentText(exponent);
    } else {
        fixedDigits(std::fabs(v), decimals, lead, frac);
        zero = allZero(lead + frac);
        frac = trimFraction(frac, k);
        // Leading zeros go, down to the "0" places of the mask and never
        // below one digit.
        std::size_t keep = static_cast<std::size_t>(std::max(k.intZeros, 1));
        while (lead.size() > keep && lead[0] == '0') lead.erase(0, 1);
        while (lead.size() < static_cast<std::size_t>(k.intZeros)) lead.insert(lead.begin(), '0');
        if (k.grouping) lead = group(lead);
        body = lead + (k.point ? "." + frac : "");
    }
    bool negative = v < 0 && !zero;
    return (negative && k.minus ? "-" : "") + body;
}

std::string Str(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
    if (v == 0) return "0";
    return chars(v, std::chars_format::general, 15);
}

std::string Str(Int64 v) { return std::to_string(v); }

// Reads, after leading blanks, an optional sign, digits with at most one
// point, and an exponent only when digits follow its "e". Beyond the range
// of a double the result is an infinity (or 0 for a vanishing magnitude).
double Val(const std::string& s) {
    std::size_t i = 0, n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t start = i;
    auto isDigit = [&](std::size_t k) { return k < n && std::isdigit(static_cast<unsigned char>(s[k])); };
    std::size_t digits = 0, intDigits = 0, leadingFracZeros = 0;
    bool significant = false;
    for (; isDigit(i); ++i, ++digits)
        if (significant || s[i] != '0') significant = true, ++intDigits;
    if (i < n && s[i] == '.') {
        for (++i; isDigit(i); ++i, ++digits) {
            if (!significant && s[i] == '0' && intDigits == 0) ++leadingFracZeros;
            else significant = true;
        }
    }
    if (digits == 0) return 0;
    std::size_t end = i;
    long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (isDigit(j)) {
            for (; isDigit(j); ++j) exponent = std::min(exponent * 10 + (s[j] - '0'), 100000L);
            if (expNegative) exponent = -exponent;
            end = j;
        }
    }
    double value = 0;
    auto r = std::from_chars(s.data() + start, s.data() + end, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        long magnitude = intDigits > 0 ? static_cast<long>(intDigits) - 1 + exponent
                                       : exponent - static_cast<long>(leadingFracZeros) - 1;
        value = magnitude > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

double Round(double v) { return std::round(v); }
double Floor(double v) { return std::floor(v); }
double Ceil(double v) { return std::ceil(v); }

std::string Chr(Int64 code) {
    if (code < 0 || code > 127) return "";
    return std::string(1, static_cast<char>(code));
}

Int64 Len(const std::string& s) { return static_cast<Int64>(s.size()); }

std::string Left(const std::string& s, Int64 n) {
    if (n <= 0) return "";
    return s.substr(0, static_cast<std::size_t>(std::min<Int64>(n, Len(s))));
}

std::string Right(const std::string& s, Int64 n) {
    if (n <= 0) return "";
    Int64 k = std::min<Int64>(n, Len(s));
    return s.substr(static_cast<std::size_t>(Len(s) - k));
}

std::string Mid(const std::string& s, Int64 start) { return Mid(s, start, Len(s)); }

std::string Mid(const std::string& s, Int64 start, Int64 n) {
    if (start < 1) start = 1;
    if (start > Len(s) || n <= 0) return "";
    return s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(std::min<Int64>(n, Len(s) - start + 1)));
}

Int64 InStr(const std::string& s, const std::string& find) { return InStr(1, s, find); }

Int64 InStr(Int64 start, const std::string& s, const std::string& find) {
    if (start < 1) start = 1;
    if (start > Len(s) + 1) return 0;
    std::size_t p = s.find(find, static_cast<std::size_t>(start - 1));
    return p == std::string::npos ? 0 : static_cast<Int64>(p) + 1;
}

namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}
}  // namespace

double Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine()); }
void seedRnd(unsigned long seed) { engine().seed(seed); }
