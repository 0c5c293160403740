#pragma once
// Amortized Loans arithmetic: the amount, payment, number of payments and
// duration of a level-payment loan, and the interest of a table row. Rates
// are annual percentages R compounded K times a year. Numbers in, numbers
// out. The rate itself is solved by calc::levelRate (calculators/numeric/level_rate.h).
#include <array>
#include <vector>

#include "calculators/timevalue/level_payments.h"
#include "flow/verdict.h"
#include "framework/checked.h"

namespace timevalue {

// Today's value of N payments of 1 at the per-period rate i (> -1):
// (1 - (1 + i)^-N) / i, with expm1/log1p, so that a rate too small to change
// 1 + i (1e-7% a year paid a hundred million times a year) still gives about
// N instead of 0.
double annuityFactor(double i, double N);

// Amount that N payments X repay (to the cent when R != 0).
double loanAmount(double R, double K, double N, double X);

// Payment that repays `amount` in N payments, to the cent. With R = 0 the
// amount is scaled to cents before dividing (100 x amount / N), so that an
// exact half cent rounds up.
double loanPayment(double amount, double R, double K, double N);

// Whether the balance left after N payments X at K a year on `amount`,
// amount (1 + i)^N less the payments grown to then, is at most `limit` in
// size (negative when the payments overpay). Compared in logarithms, since
// that balance can be far beyond the range of numbers (a frequency rounded
// to a whole number at which the payments no longer fit the loan).
bool balanceLeftWithin(double amount, double R, double K, double N, double X, double limit);

// Number of payments X that repay `amount`, as a real number (the last
// payment may be a part one), within 20 units of 2^-53 of itself where the
// products stay among the normal doubles. Not finite when X does not cover
// the interest, nor where products pass the ends of the doubles and the
// whole number of payments it rounds up to cannot be told.
double loanPaymentsNeeded(double amount, double R, double K, double X);

// Duration in years of N payments X a period on `amount`. Where products
// pass the ends of the doubles, not a number if its rounding could change
// the digits shown.
double loanDurationYears(double amount, double R, double K, double N, double X);

// Interest of one period on `balance`, to the cent. Scaled to cents first, so
// that an exact half cent (10% of 4,695.45) rounds up.
double loanInterest(double balance, double R, double K);

// The solve-for choice: the attribute computed from the other four.
enum LoanSolve : Int64 { kSolveAmount = 0, kSolveRate = 1, kSolvePerYear = 2, kSolveCount = 3, kSolvePayment = 4 };

// The five attributes as the data screen gives them (boxes 1 to 5); the
// solved one is not read from its box and is left out of the checks.
struct LoanEntries {
    double amount;       // box 1
    double ratePercent;  // box 2: annual rate
    double perYear;      // box 3: payments a year
    double count;        // box 4: total number of payments
    double payment;      // box 5: size of the periodic payment
};

// The checks of the data screen, in the order the user meets them.
Verdict checkLoan(const LoanEntries& e, Int64 solveFor);

// An accepted loan, its counts whole, and its duration once solved.
struct LoanTerms {
    double amount;
    double ratePercent;
    Int64 perYear;
    Int64 count;
    double payment;
    double durationYears = 0;
};

// Plausibility of the attribute to solve for: every test runs, and the last
// one that fails is the one reported. Then the attribute itself, written
// into `t` (the rest of `t` stays), and the loan's duration, or the box to
// change when no answer exists as a number or the loan table could not show
// it.
Verdict solveLoan(LoanTerms& t, Int64 solveFor);

// The loan table row by row: payments X, K a year, on `amount` at the annual
// rate R. Its state is the unpaid balance and the totals paid and of
// interest so far; each row's interest is rounded to the cent, so the
// balance carries that rounding from row to row.
struct LoanTableRows {
    double amount, R, K, X;

    using State = std::array<double, 3>;  // balance, total paid, total interest
    struct Row {
        double interest, principal;
    };
    State start() const;
    std::vector<double> key() const;
    Row next(State& s, Int64) const;
};

}  // namespace timevalue
