#pragma once
// Annuities arithmetic: present value, future value and duration of n
// payments at the end of each period that start at x and grow at a constant
// rate. Numbers in, numbers out.
#include <array>
#include <vector>

#include "flow/verdict.h"
#include "framework/checked.h"

namespace timevalue {

struct AnnuityValues {
    double presentValue;
    double futureValue;  // at the last payment
    double durationYears;
};

// First payment x one period from today, then growth of growthPercent a
// year; an annual interest rate of ratePercent; perYear payments a year, n in
// all (n >= 1, perYear >= 1). The sums run over the n payments, so the cost
// grows with n; callers bound it. A value beyond the range of numbers is not
// finite, nor is one whose parts pass it where its rounding could change
// the digits shown.
AnnuityValues growingAnnuity(double x, double growthPercent, double ratePercent, Int64 perYear, Int64 n);

// The five boxes of the Annuities data screen, as typed.
struct AnnuityEntries {
    double payment;        // box 1: size of the first payment
    double growthPercent;  // box 2: annual growth rate of the payments
    double perYear;        // box 3: payments a year
    double count;          // box 4: total number of payments
    double ratePercent;    // box 5: effective annual interest rate
};

// The checks of the data screen, in the order the user meets them. The
// count is bounded by the longest table (level_payments.h).
Verdict checkAnnuity(const AnnuityEntries& e);

// The values of accepted entries, or the rate to change when one of them is
// beyond the range of numbers: the growth of the payments, or the interest
// rate (near -100% for today's value, large for the future value), whichever
// weighs more.
Verdict valueAnnuity(const AnnuityEntries& e, AnnuityValues& out);

// The annuity table row by row, at the per-period interest rate i, with
// payments starting at x and growing at the per-period rate g, perYear a
// year. Its state is the row shown: the years so far, a running sum of
// 1 / perYear (1/12 steps show as 0.08, 0.17, 0.25, ...), and the value at
// payment k of the payments made so far, each grown at the interest rate.
struct AnnuityTableRows {
    double x, i, g, perYear;

    using State = std::array<double, 2>;  // years, future value
    State start() const;
    std::vector<double> key() const;
    void next(State& s, Int64 k) const;
};

}  // namespace timevalue
