#include "framework/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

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

// Digits of |v| rounded half away from zero to `decimals` places, as
// "<whole>.<fraction>". glibc prints the exact binary value when asked for
// enough digits, so cutting that text and rounding by hand is exact.
std::string roundedDigits(double a, int decimals) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals + 60, a);
    std::string s(buf);
    std::size_t dot = s.find('.');
    std::string whole = s.substr(0, dot);
    std::string frac = s.substr(dot + 1);
    bool up = frac[static_cast<std::size_t>(decimals)] >= '5';
    std::string digits = whole + frac.substr(0, static_cast<std::size_t>(decimals));
    if (up) {
        int j = static_cast<int>(digits.size()) - 1;
        while (j >= 0 && digits[static_cast<std::size_t>(j)] == '9') digits[static_cast<std::size_t>(j--)] = '0';
        if (j < 0) digits.insert(digits.begin(), '1');
        else ++digits[static_cast<std::size_t>(j)];
    }
    std::size_t wholeLen = digits.size() - static_cast<std::size_t>(decimals);
    return digits.substr(0, wholeLen) + "." + digits.substr(wholeLen);
}

std::string group(const std::string& whole) {
    std::string out;
    int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += whole[static_cast<std::size_t>(i)];
    }
    return out;
}

std::string fraction(std::string f, const Mask& k) {
    // "#" places show only significant digits.
    while (static_cast<int>(f.size()) > k.decZeros && !f.empty() && f.back() == '0') f.pop_back();
    return f;
}

bool allZero(const std::string& s) {
    for (char c : s)
        if (c != '0' && c != '.' && c != ',') return false;
    return true;
}

}  // namespace

std::string Format(double v, const std::string& mask) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
    Mask k = parse(mask);
    int decimals = k.decZeros + k.decHashes;
    bool negative = v < 0;
    std::string body;
    if (k.exponent) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", decimals, std::fabs(v));
        std::string s(buf);
        std::size_t e = s.find('e');
        std::string mant = s.substr(0, e);
        int exp = std::atoi(s.c_str() + e + 1);
        std::size_t dot = mant.find('.');
        std::string whole = dot == std::string::npos ? mant : mant.substr(0, dot);
        std::string frac = dot == std::string::npos ? "" : fraction(mant.substr(dot + 1), k);
        negative = negative && !allZero(mant);
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "e%+03d", exp);
        body = whole + (k.point ? "." + frac : "") + ebuf;
    } else {
        std::string r = roundedDigits(std::fabs(v), decimals);
        std::size_t dot = r.find('.');
        std::string whole = r.substr(0, dot);
        std::string frac = fraction(r.substr(dot + 1), k);
        negative = negative && !allZero(r);
        // Leading zeros go, down to the "0" places of the mask; a whole part
        // of zero still shows one digit.
        std::size_t keep = std::max<std::size_t>(static_cast<std::size_t>(std::max(k.intZeros, 1)), 1);
        while (whole.size() > keep && whole[0] == '0') whole.erase(0, 1);
        while (static_cast<int>(whole.size()) < k.intZeros) whole.insert(whole.begin(), '0');
        if (k.grouping) whole = group(whole);
        body = whole + (k.point ? "." + frac : "");
    }
    return (negative && k.minus ? "-" : "") + body;
}

std::string Str(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

std::string Str(Int64 v) { return std::to_string(v); }

double Val(const std::string& s) {
    std::size_t i = 0, n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t start = i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0;
    std::size_t end = i;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
            end = j;
        }
    }
    std::string prefix = s.substr(start, end - start);
    return std::strtod(prefix.c_str(), nullptr);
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
