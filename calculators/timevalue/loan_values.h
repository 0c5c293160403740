#pragma once
// Amortized Loans arithmetic: the amount, payment, number of payments and
// duration of a level-payment loan, and the interest of a table row. Rates
// are annual percentages R compounded K times a year. Numbers in, numbers
// out. The rate itself is solved by calc::levelRate (calculators/level_rate.h).
#include <array>
#include <cmath>
#include <vector>

#include "calculators/timevalue/level_payments.h"
#include "flow/verdict.h"
#include "framework/text.h"

namespace timevalue {

// Rounded to the cent.
inline double toCents(double v) { return 0.01 * Round(100 * v); }

// Today's value of N payments of 1 at the per-period rate i (> -1):
// (1 - (1 + i)^-N) / i, with expm1/log1p, so that a rate too small to change
// 1 + i (1e-7% a year paid a hundred million times a year) still gives about
// N instead of 0.
inline double annuityFactor(double i, double N) { return i == 0 ? N : -std::expm1(-N * std::log1p(i)) / i; }

// Amount that N payments X repay (to the cent when R != 0).
inline double loanAmount(double R, double K, double N, double X) {
    const double i = 0.01 * R / K;
    return R == 0 ? N * X : toCents(X * annuityFactor(i, N));
}

// Payment that repays `amount` in N payments, to the cent. With R = 0 the
// amount is scaled to cents before dividing (100 x amount / N), so that an
// exact half cent rounds up.
inline double loanPayment(double amount, double R, double K, double N) {
    const double i = 0.01 * R / K;
    return R == 0 ? 0.01 * Round(100 * amount / N) : toCents(amount / annuityFactor(i, N));
}

// Whether the balance left after N payments X at K a year on `amount`,
// amount (1 + i)^N less the payments grown to then, is at most `limit` in
// size (negative when the payments overpay). Compared in logarithms, since
// that balance can be far beyond the range of numbers (a frequency rounded
// to a whole number at which the payments no longer fit the loan).
inline bool balanceLeftWithin(double amount, double R, double K, double N, double X, double limit) {
    const double i = 0.01 * R / K;
    const double gap = amount - X * annuityFactor(i, N);  // the balance's value today
    if (gap == 0) return true;
    return std::log(std::fabs(gap)) + N * std::log1p(i) <= std::log(limit);
}

// Number of payments X that repay `amount`, as a real number (the last
// payment may be a part one). Not finite when X does not cover the interest.
inline double loanPaymentsNeeded(double amount, double R, double K, double X) {
    const double i = 0.01 * R / K;
    return R == 0 ? amount / X : -std::log(1 - 0.01 * amount * R / (K * X)) / std::log(1 + i);
}

// Duration in years of N payments X a period on `amount`.
inline double loanDurationYears(double amount, double R, double K, double N, double X) {
    if (R == 0) return (N + 1) / (2 * K);
    const double ip = 0.01 * R / K;
    if (std::fabs(ip) < 1e-6) {
        // The closed form below subtracts terms of order N / ip that cancel
        // almost wholly; at such rates the same value is summed payment by
        // payment: sum t X v^t / amount + N (1 - X sum v^t / amount).
        const double lg = std::log1p(ip);
        double weighted = 0, plain = 0;
        for (double t = 1; t <= N; ++t) {
            const double v = std::exp(-t * lg);
            weighted += t * v;
            plain += v;
        }
        return (X * weighted / amount + N * (1 - X * plain / amount)) / K;
    }
    const double head = (X / amount) * (1 + ip);
    const double tail = N - N * X / (ip * amount);
    if (N * std::log(1 + ip) < overflowBound()) return (head * (1 - std::pow(1 + ip, -N)) / (ip * ip) + tail) / K;
    return (head / (ip * ip) + tail) / K;
}

// Interest of one period on `balance`, to the cent. Scaled to cents first, so
// that an exact half cent (10% of 4,695.45) rounds up.
inline double loanInterest(double balance, double R, double K) { return 0.01 * Round(100 * balance * 0.01 * R / K); }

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

// An accepted loan, its counts whole.
struct LoanTerms {
    double amount;
    double ratePercent;
    Int64 perYear;
    Int64 count;
    double payment;
};

// Plausibility of the attribute to solve for: every test runs, and the last
// one that fails is the one reported. Then the attribute itself, written
// into `t` (the rest of `t` stays), or the box to change when no answer
// exists as a number or the loan table could not show it.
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
    State start() const { return {amount, 0, 0}; }
    std::vector<double> key() const { return {14, amount, R, K, X}; }
    Row next(State& s, Int64) const {
        const double interest = loanInterest(s[0], R, K);
        s[2] += interest;
        s[1] += X;
        const double principal = X - interest;
        s[0] -= principal;
        return {interest, principal};
    }
};

}  // namespace timevalue
