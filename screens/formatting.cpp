// Number formatting and entry cleaning.
#include <cmath>
#include <string>

#include "calculators/table.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/formatting.h"

namespace {
// Largest magnitude written in full; beyond it the exponent form is used.
const double kLargestPlain = std::pow(10.0, 12.0);
}  // namespace

namespace screens {

std::string formatNumber(double x, Int64 decimals) {
    std::string s;
    if (std::fabs(x) <= kLargestPlain) {
        switch (decimals) {
            case 0: s = Format(x, "-###,###,###,###"); break;
            case 1: s = Format(x, "-###,###,###,##0.0"); break;
            case 2: s = Format(x, "-###,###,###,##0.00"); break;
            case 3: s = Format(x, "-###,###,###,##0.000"); break;
            case 4: s = Format(x, "-###,###,###,##0.0000"); break;
            default: break;  // no caller asks for other counts
        }
    } else {
        s = Format(x, "-0.00000000e+");
    }
    if (Left(s, 1) == ",") s.erase(0, 1);
    if (Left(s, 2) == "-,") s.erase(1, 1);
    return s;
}

double shownHalfUnit(double x, Int64 decimals) {
    if (std::fabs(x) <= kLargestPlain) return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
    // The exponent form keeps eight decimals of its leading digit.
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 8);
}

std::string formatBox(const MainWindow& w, double x) {
    std::string s;
    if (std::fabs(x) <= kLargestPlain)
        s = Format(x, calc::row(w.gProgram).boxDecimals == 4 ? "-############.####" : "-############.##");
    else
        s = Format(x, "-#.########e+");
    if (Right(s, 1) == ".") s.pop_back();
    return s;
}

namespace {

bool isDigit(const std::string& s, std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

// The minus sign U+2212, as typeset text writes it, becomes "-".
std::string plainMinus(const std::string& s) {
    static const std::string kMinusSign = "\xE2\x88\x92";
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, kMinusSign.size(), kMinusSign) == 0) {
            out += '-';
            i += kMinusSign.size() - 1;
        } else {
            out += s[i];
        }
    }
    return out;
}

// An accounting negative: the number stands between "(" and ")".
bool inParentheses(const std::string& s) {
    const std::size_t first = s.find_first_of("0123456789"), last = s.find_last_of("0123456789");
    if (first == std::string::npos) return false;
    const std::size_t open = s.find('('), close = s.rfind(')');
    return open < first && close != std::string::npos && close > last;
}

}  // namespace

std::string textCheck(const std::string& typed) {
    const std::string s = plainMinus(typed);
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if ((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-') {
            out += c;
        } else if (c == 'e' || c == 'E') {
            // An exponent letter only between a number and its digits.
            const bool afterNumber = i > 0 && (isDigit(s, i - 1) || s[i - 1] == '.');
            const std::size_t digit = (i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) ? i + 2 : i + 1;
            if (afterNumber && isDigit(s, digit)) out += 'e';
        }
    }
    if (inParentheses(s)) {
        if (out.empty() || (out[0] != '-' && out[0] != '+')) out.insert(out.begin(), '-');
        else if (out[0] == '+') out[0] = '-';
    }
    return out;
}

double rateFixer(double a, double b) { return std::pow(1.0 + 0.01 * a, 1.0 / b) - 1.0; }

}  // namespace screens
