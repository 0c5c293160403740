/*
 * Small numeric helpers for the level-payment calculators: a compounding bound, a logarithmic
 * check of a value against payments at 10,000% a year, rounding to cents, a test of a duration
 * worked out at 0%, and the frequency word.
 */
#include "calculators/timevalue/level_payments.h"

#include <cmath>

#include "framework/text.h"
#include "screens/formatting.h"

namespace timevalue {

double overflowBound() { return std::log(std::pow(10.0, 30.0)); }

bool belowValueAtTenThousandPercent(double value, double X, double K, double N) {
    const double a = K * X / 100;
    // a - value > a (1 + 100/K)^-N taken in logarithms, so a large N never forms the power; value
    // < a keeps the logarithm's argument positive.
    if (!std::isinf(a)) return value < a && std::log(a - value) > std::log(a) - N * std::log(1 + 100 / K);
    if (a < 0) return false;
    // ln(a - value) = ln a + ln(1 - value / a), and value / a = e^(ln value - ln a).
    const double lnA = std::log(K) + std::log(X) - std::log(100.0);
    return std::log1p(-std::exp(std::log(value) - lnA)) > -N * std::log(1 + 100 / K);
}

double toCents(double v) {
    const double cents = 0.01 * Round(100 * v);
    return std::isfinite(cents) ? cents : v;
}

bool durationAtZeroStands(double atZero, double atRoot) {
    // Within a billionth it stands even where the two decimals could round apart.
    if (std::fabs(atRoot - atZero) <= 1e-9 * std::fabs(atZero)) return true;
    return screens::formatNumber(atZero, 2) == screens::formatNumber(atRoot, 2);
}

std::string frequencyWord(Int64 perYear) {
    switch (perYear) {
        case 1: return "annual ";
        case 2: return "semi-annual ";
        case 4: return "quarterly ";
        case 12: return "monthly ";
        default: return "";
    }
}

}  // namespace timevalue
