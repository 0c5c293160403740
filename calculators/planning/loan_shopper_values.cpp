#include "calculators/planning/loan_shopper_values.h"

#include <cmath>

#include "calculators/level_rate.h"
#include "framework/text.h"

namespace planning::loanshop {

namespace {

// Far more dates than any accepted loan yields (20); only a guard that the
// lists always end.
constexpr std::size_t kDateLimit = 100;

}  // namespace

double paymentsPerYear(const Inputs& in) { return std::trunc(in.perYear); }

double paymentCount(const Inputs& in) { return std::trunc(paymentsPerYear(in) * in.years); }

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

double levelPayment(double A, double h, double N) {
    double J;
    if (h == 0) J = A / N;
    else J = A * h / -std::expm1(-N * std::log1p(h));  // A h / (1 - (1 + h)^-N)
    return Round(100 * J) * 0.01;
}

Table table(const Inputs& in) {
    Table tab;
    tab.check = check(in);
    if (tab.check.box >= 0) return tab;

    const double A = in.amount, F = in.fees, Q = in.penalty;
    const double t = paymentsPerYear(in);
    const double N = paymentCount(in);
    // A loan that ends before its first payment has no date to repay on:
    // its table is empty (and its payment would divide by zero payments).
    if (N < 1) return tab;
    const double h = in.rate / (100 * t);
    const double J = levelPayment(A, h, N);
    const double target = A - F;
    const double tol = 0.001 * target;

    double start = h + (F + Q) / (100 * t * A);
    for (double k : prepayDates(t, N)) {
        Row row;
        row.date = k;
        row.annual = t * J;
        double P;  // paid with the k-th payment: balance and penalty
        if (k == N) {
            row.balance = 0;  // no penalty at maturity
            P = 0;
        } else if (h == 0) {
            row.balance = A - k * J;
            P = row.balance + Q;
        } else {
            // What the N - k payments still due are worth at the loan rate.
            row.balance = J == 0 ? 0.0 : (J / h) * -std::expm1(-(N - k) * std::log1p(h));
            P = row.balance + Q;
        }
        // Only a loan rate close to -100% discounts so steeply.
        if (!std::isfinite(row.balance) || !std::isfinite(row.annual) || !std::isfinite(P)) {
            tab.rows.clear();
            tab.check = {2, "Please choose a larger loan rate."};
            return tab;
        }
        const std::optional<double> rate = calc::levelRate(J, P, k, target, tol, start);
        const double annual = rate ? 100 * t * *rate : NAN;
        if (std::isfinite(annual)) {
            row.rateFound = true;
            row.rate = annual;
            start = *rate;
        }
        tab.rows.push_back(row);
    }
    return tab;
}

}  // namespace planning::loanshop
