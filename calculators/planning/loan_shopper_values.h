#pragma once
// "Loan Shopper": what a loan with fees and a prepayment penalty really
// costs when it is repaid early. For each of a list of prepayment dates, the
// balance then due and the implicit annual rate: the rate at which the
// payments made up to that date, plus the balance and the penalty paid on
// it, are worth the amount borrowed less the fees.
#include <string>
#include <vector>

#include "flow/verdict.h"
#include "framework/checked.h"

namespace planning::loanshop {

// The six boxes of the data screen.
struct Inputs {
    double amount = 0;   // box 1, amount borrowed
    double rate = 0;     // box 2, annual loan rate, percent
    double years = 0;    // box 3, length of the loan; fractions allowed
    double perYear = 0;  // box 4, payments a year; truncated toward zero
    double fees = 0;     // box 5, paid when the loan is made
    double penalty = 0;  // box 6, paid with the balance on any date before maturity
};

// The tests of the data screen, in the order the user meets them.
Verdict check(const Inputs& in);

// Payments a year: the box value truncated toward zero.
double paymentsPerYear(const Inputs& in);
// Number of payments: payments a year times the length, truncated.
double paymentCount(const Inputs& in);

// Prepayment dates, in payments made, for t payments a year and N payments
// in all: every year for loans of up to 20 years; for longer ones the first
// five years, every other year to the fifteenth, then a wider step that
// reaches maturity in about ten more dates. The last date is always N;
// N = 0 gives none. At most 20 dates for any loan of up to 100 years.
std::vector<double> prepayDates(double t, double N);

// The level payment of A borrowed at periodic rate h over N payments,
// rounded to cents.
double levelPayment(double A, double h, double N);

struct Row {
    double date = 0;      // payments made when the loan is repaid
    double annual = 0;    // payments a year x the payment
    double balance = 0;   // after that date's payment, before the penalty
    bool rateFound = false;
    double rate = 0;      // implicit annual rate, percent, when found
    double periodic = 0;  // the periodic rate found
    double worth = 0;     // what the payments and the final payment are worth at it
};

struct Table {
    Verdict check;  // box -1 when the inputs are accepted
    std::vector<Row> rows;
};

// Validates, then builds the table, one row a date; a loan shorter than one
// payment period is accepted and has no row. Each date's rate search starts
// from the rate found for the date before (the first from the loan rate plus
// the fees and the penalty spread over a hundred years). A rate exists where
// the search comes within 0.1% of the net amount, and the rate shown is the
// root there; a date for which no rate exists has rateFound false.
Table table(const Inputs& in);

}  // namespace planning::loanshop
