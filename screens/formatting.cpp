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

std::string formatBox(const MainWindow& w, double x) {
    std::string s;
    if (std::fabs(x) <= kLargestPlain)
        s = Format(x, calc::row(w.gProgram).boxDecimals == 4 ? "-############.####" : "-############.##");
    else
        s = Format(x, "-#.########e+");
    if (Right(s, 1) == ".") s.pop_back();
    return s;
}

std::string textCheck(const std::string& s) {
    std::string out;
    for (char c : s)
        if ((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-') out += c;
    return out;
}

double rateFixer(double a, double b) { return std::pow(1.0 + 0.01 * a, 1.0 / b) - 1.0; }

}  // namespace screens
