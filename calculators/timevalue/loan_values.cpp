#include "calculators/timevalue/loan_values.h"

#include <cmath>

#include "calculators/level_rate.h"
#include "calculators/timevalue/level_payments.h"
#include "framework/text.h"

namespace timevalue {

double toCents(double v) { return 0.01 * Round(100 * v); }

double annuityFactor(double i, double N) { return i == 0 ? N : -std::expm1(-N * std::log1p(i)) / i; }

double loanAmount(double R, double K, double N, double X) {
    const double i = 0.01 * R / K;
    return R == 0 ? N * X : toCents(X * annuityFactor(i, N));
}

double loanPayment(double amount, double R, double K, double N) {
    const double i = 0.01 * R / K;
    return R == 0 ? 0.01 * Round(100 * amount / N) : toCents(amount / annuityFactor(i, N));
}

bool balanceLeftWithin(double amount, double R, double K, double N, double X, double limit) {
    const double i = 0.01 * R / K;
    const double gap = amount - X * annuityFactor(i, N);  // the balance's value today
    if (gap == 0) return true;
    return std::log(std::fabs(gap)) + N * std::log1p(i) <= std::log(limit);
}

double loanPaymentsNeeded(double amount, double R, double K, double X) {
    const double i = 0.01 * R / K;
    return R == 0 ? amount / X : -std::log(1 - 0.01 * amount * R / (K * X)) / std::log(1 + i);
}

double loanDurationYears(double amount, double R, double K, double N, double X) {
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

double loanInterest(double balance, double R, double K) { return 0.01 * Round(100 * balance * 0.01 * R / K); }

Verdict checkLoan(const LoanEntries& e, Int64 solveFor) {
    if (solveFor != kSolveAmount && e.amount <= 0) return {1, "The amount borrowed must be a positive number."};
    if (solveFor != kSolveRate && e.ratePercent <= -100)
        return {2, "Please choose an interest rate that is larger than -100%."};
    if (solveFor != kSolvePerYear && e.perYear <= 0)
        return {3, "Please choose a positive value for the number of payments per year."};
    if (solveFor != kSolvePerYear && fractional(e.perYear))
        return {3, "The number of payments per year must be an integer (whole) number."};
    if (solveFor != kSolveCount && e.count <= 0)
        return {4, "Please choose a positive value for the total number of payments."};
    if (solveFor != kSolveCount && fractional(e.count))
        return {4, "The total number of payments must be an integer (whole) number."};
    // The results step runs through the loan table once.
    if (solveFor != kSolveCount && e.count > static_cast<double>(kMaxTableRows))
        return {4, "The total number of payments must not be larger than 100,000."};
    if (solveFor != kSolvePayment && e.payment <= 0) return {5, "The periodic loan payments must be positive."};
    return {};
}

Verdict solveLoan(LoanTerms& t, Int64 solveFor) {
    const double amount = t.amount;
    const double R = t.ratePercent;
    const double K = static_cast<double>(t.perYear);
    const double N = static_cast<double>(t.count);
    const double X = t.payment;
    const double i = 0.01 * R / K;
    const double B = overflowBound();

    Verdict v;
    switch (solveFor) {
        case kSolveRate: {
            const double a = K * X / 100;
            if (a > amount && std::log(a - amount) > std::log(a) - N * std::log(1 + 100 / K))
                v = {5, "The annual interest rate is larger than 10,000%!"};
            break;
        }
        case kSolveAmount:
        case kSolvePayment:
            if (N * std::log(1 + i) > B) v = {1, "Please choose a smaller interest rate."};
            if (-N * std::log(1 + i) > B) v = {1, "Please choose a larger interest rate."};
            break;
        case kSolveCount:
            if (0.01 * R * amount >= K * X)
                v = {4, "These payments don't cover the interest and thus are not large enough to ever pay off this loan!"};
            break;
        case kSolvePerYear:
            if (R >= 0 && amount > N * X)
                v = {4, "Unless the loan rate is negative, the sum of the payments cannot be less than the amount borrowed!"};
            if (R > 0 && N * X == amount)
                v = {4, "Because the sum of the payments equals the amount borrowed, this loan must be repaid immediately!"};
            if (R == 0 && Round(amount) != Round(N * X))
                v = {4, "If the interest rate is 0%, the sum of the payments must equal the amount borrowed!"};
            if (X > R * amount && std::log(1 - R * amount / X) > -N * std::log(1 + R))
                v = {4, "The payments are so large relative to the amount borrowed that you must wait more than 100 years between payments!"};
            break;
        default:
            break;
    }
    if (!v.accepted()) return v;

    switch (solveFor) {
        case kSolveAmount: {
            const double solved = loanAmount(R, K, N, X);
            // The duration is a sum over the amount: none for a loan of $0.00.
            if (solved == 0) return {5, "Please choose larger periodic payments."};
            t.amount = solved;
            break;
        }
        case kSolveRate: {
            if (std::fabs(amount - N * X) < 0.0001) {
                t.ratePercent = 0;
                break;
            }
            // Newton from the perpetuity rate X / amount, which lies above the
            // answer; the solver keeps every step above -100% and ends.
            // The solved annual rate must be one the rate box would accept:
            // above -100%, also when the rate per period is.
            const std::optional<double> r = calc::levelRate(X, 0, N, amount, 1e-6 * std::fabs(amount), X / amount);
            if (!r || !std::isfinite(100 * *r * K) || 100 * *r * K <= -100)
                return {5, "No interest rate above -100% repays this loan with these payments."};
            t.ratePercent = 100 * *r * K;
            break;
        }
        case kSolvePerYear: {
            if (R == 0) {
                t.perYear = 1;
                break;
            }
            // The payments fix the rate per period j; then m = (R / 100) / j.
            // One payment a year is where the search starts.
            const std::optional<double> j = calc::levelRate(X, 0, N, amount, 1e-6 * std::fabs(amount), 0.01 * R);
            const double m = j ? 0.01 * R / *j : 0;
            if (!j || !(m > 0) || !(m < 1e15))
                return {4, "No number of payments per year repays this loan at this interest rate."};
            if (m < 0.5) return {4, "Please choose more payments or smaller payments."};
            const Int64 perYear = toInt64(Round(m));
            // The answer is a whole number of payments a year, and the table
            // runs the loan at that frequency, ending with the balance the
            // rounding leaves. Where that balance is larger than the loan
            // (0.75 a year shown as 1: 60,000 payments of 40,000 on 200,000 at
            // 15% leave one past the range of numbers), table and answer
            // would not describe this loan: refused instead.
            if (!balanceLeftWithin(amount, R, static_cast<double>(perYear), N, X, amount))
                return {5, "Please choose different periodic payments."};
            t.perYear = perYear;
            break;
        }
        case kSolveCount: {
            const double S = loanPaymentsNeeded(amount, R, K, X);
            const double count = S == std::floor(S) ? S : std::ceil(S);
            if (!(count <= static_cast<double>(kMaxTableRows))) return {4, "Please choose larger periodic payments."};
            t.count = toInt64(count);
            break;
        }
        case kSolvePayment:
            // A payment of an exact half cent (1001.10 / 60 = 16.685) rounds up.
            t.payment = loanPayment(amount, R, K, N);
            break;
        default:
            break;
    }
    return {};
}

LoanTableRows::State LoanTableRows::start() const { return {amount, 0, 0}; }

std::vector<double> LoanTableRows::key() const { return {14, amount, R, K, X}; }

LoanTableRows::Row LoanTableRows::next(State& s, Int64) const {
    const double interest = loanInterest(s[0], R, K);
    s[2] += interest;
    s[1] += X;
    const double principal = X - interest;
    s[0] -= principal;
    return {interest, principal};
}

}  // namespace timevalue
