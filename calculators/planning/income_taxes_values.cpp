#include "calculators/planning/income_taxes_values.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace planning {

namespace {

constexpr double kRates[8] = {0, 0.10, 0.12, 0.22, 0.24, 0.32, 0.35, 0.37};

// Bracket tops 1..6 by filing status; index 0 is the zero below bracket 1.
constexpr Int64 kTops[4][7] = {
    {0, 9950, 40525, 86375, 164925, 209425, 523600},
    {0, 19900, 81050, 172750, 329850, 418850, 628300},
    {0, 9950, 40525, 86375, 164925, 209425, 314150},
    {0, 14200, 54200, 86350, 164900, 209400, 523600},
};

void checkStatus(Int64 status) {
    if (status < 0 || status > 3) throw std::out_of_range("filing status outside 0..3");
}

}  // namespace

const char* filingStatusLabel(Int64 status) {
    checkStatus(status);
    static const char* const labels[4] = {
        "single",
        "married filing jointly, or qualifying widow(er)",
        "married filing separately",
        "head of household",
    };
    return labels[status];
}

double taxRate(Int64 bracket) {
    if (bracket < 1 || bracket > 7) throw std::out_of_range("tax bracket outside 1..7");
    return kRates[bracket];
}

Int64 bracketTop(Int64 status, Int64 bracket) {
    checkStatus(status);
    if (bracket < 0 || bracket > 6) throw std::out_of_range("bracket top outside 0..6");
    return kTops[status][bracket];
}

Verdict checkIncome(double income) {
    if (income <= 0) return {1, "You don't pay income taxes unless your income is greater than 0!"};
    return {};
}

Tax federalTax(double income, Int64 status) {
    checkStatus(status);
    Int64 k = 7;
    for (Int64 j = 1; j <= 6; ++j) {
        if (income <= static_cast<double>(kTops[status][j])) {
            k = j;
            break;
        }
    }
    double owed = 0;
    if (k == 1) {
        owed = kRates[1] * income;
    } else {
        owed = static_cast<double>(kTops[status][1]) * kRates[1];
        for (Int64 j = 2; j <= k - 1; ++j)
            owed += static_cast<double>(kTops[status][j] - kTops[status][j - 1]) * kRates[j];
        owed += (income - static_cast<double>(kTops[status][k - 1])) * kRates[k];
    }
    return {owed, kRates[k]};
}

double averageTaxRate(double owed, double income, double marginal) {
    const double average = 100 * owed / income;
    if (std::isfinite(average) && owed >= DBL_MIN) return average;
    // A tax past a hundredth of the largest double: the ratio first.
    if (owed >= DBL_MIN) return 100 * (owed / income);
    // A tax below the smallest normal double has lost its digits, or all of
    // them; its income lies deep in the first bracket, where the average rate
    // is the marginal one.
    return 100 * marginal;
}

}  // namespace planning
