#include "calculators/planning/loan_shopper_values.h"

#include <cfloat>
#include <cmath>

#include "calculators/numeric/level_rate.h"
#include "calculators/numeric/scaled_level_rate.h"
#include "calculators/shown_span.h"
#include "calculators/numeric/typed_amounts.h"
#include "calculators/numeric/wide_range.h"
#include "framework/text.h"

namespace planning::loanshop {

namespace {

// Far more dates than any accepted loan yields (20); only a guard that the
// lists always end.
constexpr std::size_t kDateLimit = 100;

// What m payments J are worth at the periodic loan rate h, not 0: J (1 -
// (1 + h)^-m) / h.
double stillDue(double J, double h, double m) {
    const double lg = -m * std::log1p(h);  // ln (1 + h)^-m
    const double plain = (J / h) * -std::expm1(lg);
    if (std::isfinite(plain)) return plain;
    // J / h passes the largest double at a rate of a few units of the
    // smallest; (1 + h)^-m does at a negative rate, while the value is
    // finite: (1 + h)^-m - 1 = e^lg (1 - e^-lg).
    const double share = -std::expm1(lg) / h;
    if (std::isfinite(share) && share > 0 && std::isfinite(J * share)) return J * share;
    if (lg > 0 && J > 0) return calc::timesExp(J, calc::lnExpm1Size(lg) - std::log(-h));
    return plain;
}

// A date's rate r whose annual percentage passes the largest double: the box
// whose value carried it there. Either the payments a year, or what is paid
// against a net amount small beside it: the final payment (the penalty, or a
// balance the fees leave little against) or the payments (the loan rate, or
// again the fees).
Verdict rateTooLarge(const Inputs& in, double t, double J, double balance, const calc::ScaledStream& s, double k,
                     double r) {
    if (t > 1 && std::isfinite(100 * r)) return {4, "Please choose fewer payments per year."};
    const char* const fees = "Please choose smaller loan fees.";
    // In logs: at such rates the payments are worth about J / r and the
    // final payment P / r^k, both perhaps below the smallest double.
    const double u = std::log1p(r);
    if (std::log(std::fabs(s.last)) - k * u > std::log(std::fabs(s.payment)) - u) {
        if (in.penalty >= balance) return {6, "Please choose a smaller prepayment penalty."};
        return {5, fees};
    }
    if (J >= in.amount) return {2, "Please choose a smaller loan rate."};
    return {5, fees};
}

}  // namespace

double paymentsPerYear(const Inputs& in) { return std::trunc(in.perYear); }

// As typed: 365 a year for 1.4 years are 511 payments.
double paymentCount(const Inputs& in) { return calc::truncatedProduct(paymentsPerYear(in), in.years); }

Verdict check(const Inputs& in) {
    if (in.amount <= 0) return {1, "The size of the loan must be a positive number."};
    if (in.rate <= -100) return {2, "Please choose a loan rate larger than -100%."};
    if (in.years <= 0) return {3, "Please choose a positive value for the length of the mortgage."};
    if (in.years > 100) return {3, "Please choose a mortgage of no more than 100 years."};
    if (paymentsPerYear(in) < 1) return {4, "Please choose a positive value for the number of payments each year."};
    // The rates are those at which the payments are worth what the borrower
    // receives; with nothing received there is no such rate.
    if (in.fees >= in.amount) return {5, "The loan fees must be smaller than the amount borrowed."};
    return {};
}

std::vector<double> prepayDates(double t, double N) {
    std::vector<double> d;
    if (!(t >= 1) || !std::isfinite(N)) return d;
    d.push_back(t);
    const double Y = std::ceil(N / t);
    double step = t;
    if (Y > 20) {
        for (int k = 2; k <= 5; ++k) d.push_back(d.back() + t);
        for (int k = 0; k < 5; ++k) d.push_back(d.back() + 2 * t);
        // The smallest multiple of 5t that is at least a tenth of what is
        // left after the fifteenth year.
        step = 5 * t;
        for (std::size_t k = 0; (N - 15 * t) / 10 > step && k < kDateLimit; ++k) step += 5 * t;
    }
    while (std::trunc(d.back()) < N && d.size() < kDateLimit) d.push_back(d.back() + step);
    if (d.back() > N) d.pop_back();
    if ((d.empty() ? 0.0 : d.back()) < N) d.push_back(N);
    return d;
}

// In cents by design: every later step (balances, prepayment sums, the
// rates) works from the payment as the borrower pays it.
double levelPayment(double A, double h, double N) {
    double J;
    if (h == 0) J = A / N;
    else J = A * h / -std::expm1(-N * std::log1p(h));  // A h / (1 - (1 + h)^-N)
    // Past a hundredth of the largest double a payment has no cents left to
    // round to.
    if (!std::isfinite(100 * J)) return J;
    // At 0% its half cents are those of the amount over N as typed.
    return (h == 0 ? calc::hundredthsAsTyped(A, N) : Round(100 * J)) * 0.01;
}

Table table(const Inputs& in) {
    Table tab;
    tab.check = check(in);
    if (tab.check.box >= 0) return tab;

    const double A = in.amount, F = in.fees, Q = in.penalty;
    const double t = paymentsPerYear(in);
    const double N = paymentCount(in);
    // At most 100 years: only payments a year past a hundredth of the
    // largest double count more payments than a double holds.
    if (!std::isfinite(N)) {
        tab.check = {4, "Please choose fewer payments per year."};
        return tab;
    }
    // A loan that ends before its first payment has no date to repay on:
    // its table is empty (and its payment would divide by zero payments).
    if (N < 1) return tab;
    double h = in.rate / (100 * t);
    // Past a hundredth of the largest double a year's payments would take
    // the rate to 0 with them.
    if (!std::isfinite(100 * t)) h = in.rate / 100 / t;
    const double J = levelPayment(A, h, N);
    // The payment is at least the amount times the periodic rate, or the
    // amount over the number of payments.
    if (!std::isfinite(J) || !std::isfinite(t * J)) {
        if (h > 1) tab.check = {2, "Please choose a smaller loan rate."};
        else tab.check = {1, "Please choose a smaller amount borrowed."};
        return tab;
    }

    double start = h + (F + Q) / (100 * t * A);
    if (!std::isfinite(start)) start = h + F / (100 * t * A) + Q / (100 * t * A);
    if (!std::isfinite(start)) start = h;
    for (double k : prepayDates(t, N)) {
        Row row;
        row.date = k;
        row.annual = t * J;
        if (k == N) row.balance = 0;  // no penalty at maturity
        else if (h == 0) row.balance = A - k * J;
        else row.balance = J == 0 ? 0.0 : stillDue(J, h, N - k);
        // Only a loan rate close to -100% leaves a balance so large: the
        // few cents it rounds its payment up to, discounted back steeply.
        if (!std::isfinite(row.balance)) {
            tab.rows.clear();
            if (h < 0) tab.check = {2, "Please choose a larger loan rate."};
            else tab.check = {1, "Please choose a smaller amount borrowed."};
            return tab;
        }
        // Paid with the k-th payment: the balance and the penalty. Where the
        // net amount or the final payment passes the largest double, the
        // search runs on halves.
        calc::ScaledStream s{J, k == N ? 0.0 : row.balance + Q, A - F, 0};
        if (!std::isfinite(s.last) || !std::isfinite(s.target))
            s = {J / 2, k == N ? 0.0 : row.balance / 2 + Q / 2, A / 2 - F / 2, -1};
        // Within 0.1% of the net amount, searched from the rate before, then
        // on to the root.
        const calc::ScaledStream given = s;
        const std::optional<double> rate = calc::scaledLevelRate(
            s, k, 0.001, [start](const calc::ScaledStream&) { return start; },
            [t](double r) { return calc::shownSpan(100 * t, r); });
        // A root past every rate a double holds is no "no rate": the box
        // that took it there.
        const calc::PastTheRates past = rate ? calc::PastTheRates::No : calc::rootPastTheRates(given, k);
        if (past != calc::PastTheRates::No) {
            tab.rows.clear();
            if (past == calc::PastTheRates::AboveTheLargest)
                tab.check = rateTooLarge(in, t, J, row.balance, given, k, DBL_MAX);
            else tab.check = {F < 0 ? 5 : (Q < 0 ? 6 : 2), "The implicit rate is too close to -100% to show."};
            return tab;
        }
        if (rate) {
            double annual = 100 * t * *rate;
            if (!std::isfinite(annual)) annual = 100 * (t * *rate);
            if (!std::isfinite(annual)) {
                tab.rows.clear();
                tab.check = rateTooLarge(in, t, J, row.balance, s, k, *rate);
                return tab;
            }
            row.rateFound = true;
            row.rate = annual;
            row.periodic = *rate;
            row.worth = std::ldexp(calc::levelPrice(s.payment, s.last, k, *rate), -s.shift);
            start = *rate;
        }
        tab.rows.push_back(row);
    }
    return tab;
}

}  // namespace planning::loanshop
