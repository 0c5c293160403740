#pragma once
// Federal Income Taxes: the tax owed under the 2021 schedule of seven
// marginal rates, with its bracket tops for the four filing statuses.
#include "calculators/planning/accumulating_wealth_values.h"

namespace planning {

// Filing statuses, the index of their radio buttons.
enum FilingStatus : Int64 { kSingle = 0, kMarriedJointly = 1, kMarriedSeparately = 2, kHeadOfHousehold = 3 };

// Label of a filing status, as the screens show it.
const char* filingStatusLabel(Int64 status);

// Rate of bracket k, 1..7, as a fraction.
double taxRate(Int64 bracket);
// Largest income, in whole dollars, still in bracket k, 1..6, of a status;
// bracket 0 has top 0.
Int64 bracketTop(Int64 status, Int64 bracket);

struct Tax {
    double owed = 0;      // dollars, unrounded
    double marginal = 0;  // rate of the income's bracket, as a fraction
};

// The one test: a positive income.
Verdict checkIncome(double income);

// Tax on a positive taxable income; an income equal to a bracket top stays
// in the lower bracket.
Tax federalTax(double income, Int64 status);

// The average tax rate, in percent, of a tax owed on a positive income.
double averageTaxRate(double owed, double income, double marginal);

}  // namespace planning
