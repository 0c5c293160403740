#pragma once
// Amortized Loans arithmetic: the amount, payment, number of payments and
// duration of a level-payment loan, and the interest of a table row. Rates
// are annual percentages R compounded K times a year. Numbers in, numbers
// out. The rate itself is solved by solveLevelYield (level_payments.h).
#include <cmath>

#include "calculators/timevalue/level_payments.h"
#include "framework/text.h"

namespace timevalue {

// Rounded to the cent.
inline double toCents(double v) { return 0.01 * Round(100 * v); }

// Amount that N payments X repay (to the cent when R != 0).
inline double loanAmount(double R, double K, double N, double X) {
    const double i = 0.01 * R / K;
    return R == 0 ? N * X : toCents((K * X / (0.01 * R)) * (1 - std::pow(1 + i, -N)));
}

// Payment that repays `amount` in N payments, to the cent. With R = 0 the
// amount is scaled to cents before dividing (100 x amount / N), so that an
// exact half cent rounds up.
inline double loanPayment(double amount, double R, double K, double N) {
    const double i = 0.01 * R / K;
    return R == 0 ? 0.01 * Round(100 * amount / N) : toCents((0.01 * amount * R / K) / (1 - std::pow(1 + i, -N)));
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
    const double head = (X / amount) * (1 + ip);
    const double tail = N - N * X / (ip * amount);
    if (N * std::log(1 + ip) < overflowBound()) return (head * (1 - std::pow(1 + ip, -N)) / (ip * ip) + tail) / K;
    return (head / (ip * ip) + tail) / K;
}

// Interest of one period on `balance`, to the cent. Scaled to cents first, so
// that an exact half cent (10% of 4,695.45) rounds up.
inline double loanInterest(double balance, double R, double K) { return 0.01 * Round(100 * balance * 0.01 * R / K); }

}  // namespace timevalue
