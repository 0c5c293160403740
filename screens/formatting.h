#pragma once
// Number formatting and entry cleaning.
#include <string>

#include "framework/checked.h"

class MainWindow;

namespace screens {

// A result number with thousands separators and 0 to 4 decimals; the
// exponent form beyond 10^12.
std::string formatNumber(double x, Int64 decimals);

// Half a unit of the last digit formatNumber(x, decimals) shows: the
// numbers within it of x show as x does, or as a neighbour of it.
double shownHalfUnit(double x, Int64 decimals);

// An input box's value as the box shows it: the decimals of the calculator
// on screen, no trailing ".", the exponent form beyond 10^12.
std::string formatBox(const MainWindow& w, double x);

// s with every character removed but the digits, ".", "+", "-" and an
// exponent's "e" (one that stands between a number and its digits): "$1,000"
// gives "1000" and "2.5e3" stays. A number in parentheses, "(1.5)", and one
// signed with the minus sign U+2212 read as negative.
std::string textCheck(const std::string& s);

// The rate per period of an annual rate of a percent compounded b times a
// year.
double rateFixer(double a, double b);

}  // namespace screens
