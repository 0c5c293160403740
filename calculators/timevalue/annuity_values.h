#pragma once
// Annuities arithmetic: present value, future value and duration of n
// payments at the end of each period that start at x and grow at a constant
// rate. Numbers in, numbers out.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "flow/verdict.h"
#include "framework/checked.h"

namespace timevalue {

struct AnnuityValues {
    double presentValue;
    double futureValue;  // at the last payment
    double durationYears;
};

// The powers v^1, v^2, v^3, ... of a double v > 0 in turn, each the double
// std::pow(v, j) returns, most of them at a small part of a pow's cost.
//
// Each power is carried as hi + lo, the last one times v: the product hi v
// split exactly into p + e (Dekker's, in halves of 26 bits: an fma is a
// library call on x86-64), then lo v added. (This needs doubles rounded to
// nearest, and no a b + c fused by the compiler, as the build has it.)
// Where hi stays within 2^+-960, nothing on the way passes the largest
// double (what does leaves hi infinite or not a number), and a product
// below the normal doubles errs by 2^-1075 at most, under 2^-110 of the
// power; so a step errs by some 3 u^2 (u = 2^-53) of the power, the
// roundings of lo v + e, and after j steps hi + lo lies within j 2^-103 of
// v^j: within j 2^-50 units in its last place, less than 2^-10 of one
// while j < 2^40. Where adding 8/7 of lo to hi leaves hi (not a power of
// two), |lo| is at most 7/16 of a unit (and a trifle, 2^-51 of that, for
// the rounding of 8/7 lo): v^j lies within 0.439 units of hi and every
// other double more than 0.56 units from it. So hi is the nearest double to
// v^j and what any pow that errs by less than 0.56 units returns (glibc's
// errs by a few hundredths of a unit over half a unit at most). Elsewhere,
// one power in eight or so, pow gives it: near a midpoint between two
// doubles, at a power of two (the unit below it is half as large), and for
// good once hi leaves that range or j reaches 2^40.
class PowersOf {
public:
    explicit PowersOf(double v) : v_(v) { split(v, vHi_, vLo_); }

    double next() {
        ++j_;
        if (carried_) {
            double hHi = 0, hLo = 0;
            split(hi_, hHi, hLo);
            const double p = hi_ * v_;
            const double e = ((hHi * vHi_ - p) + hHi * vLo_ + hLo * vHi_) + hLo * vLo_;
            const double rest = lo_ * v_ + e;
            hi_ = p + rest;
            lo_ = rest - (hi_ - p);
            // 2^-960 <= hi < 2^960 (a negative power takes pow's path).
            const auto bits = std::bit_cast<std::uint64_t>(hi_);
            constexpr std::uint64_t lowest = (1023ULL - 960) << 52, highest = (1023ULL + 960) << 52;
            carried_ = bits - lowest < highest - lowest && j_ < (Int64{1} << 40);
            const bool twoPower = (bits & ((1ULL << 52) - 1)) == 0;
            if (carried_ && !twoPower && hi_ + (8.0 / 7) * lo_ == hi_) return hi_;
        }
        return powAt(v_, j_);
    }

private:
    // Out of line and marked cold, so that the loop that carries the power
    // keeps it in registers rather than saving them around a call.
    [[gnu::noinline, gnu::cold]] static double powAt(double v, Int64 j) { return std::pow(v, static_cast<double>(j)); }

    // a = hi + lo, each with half of a's digits (Veltkamp), for |a| < 2^996.
    static void split(double a, double& hi, double& lo) {
        const double c = 134217729.0 * a;  // 2^27 + 1
        hi = c - (c - a);
        lo = a - hi;
    }

    double v_, vHi_ = 0, vLo_ = 0;  // v and its halves
    double hi_ = 1, lo_ = 0;        // v^j
    Int64 j_ = 0;
    bool carried_ = true;  // whether hi_ + lo_ still holds v^j that closely
};

// The sums of v^(k-1) and of k v^(k-1) over k = 1 .. n (n >= 1), to the
// last bit as adding the terms std::pow gives, in turn, makes them. They stop
// where no later term could change them.
struct PowerSums {
    double plain, weighted;
};
PowerSums powerSums(double v, Int64 n);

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
class AnnuityTableWalk;
struct AnnuityTableRows {
    double x, i, g, perYear;

    using State = std::array<double, 2>;  // years, future value
    State start() const;
    std::vector<double> key() const;
    void next(State& s, Int64 k) const;
    // Row k from the growth (1 + g)^(k-1) as std::pow gives it.
    void next(State& s, Int64 k, double growth) const {
        s[0] += 1.0 / perYear;
        double payment = x * growth;
        if (!std::isfinite(payment)) payment = farPayment(k);
        s[1] = (1 + i) * s[1] + payment;
    }
    AnnuityTableWalk walk() const;

private:
    // Payment k where x (1 + g)^(k-1) passes the largest double on the way.
    double farPayment(Int64 k) const;
};

// The rows in turn from row 1, each bit for bit what next() makes, with the
// growth carried from row to row (PowersOf) instead of a pow a row: a walk
// through 100,000 rows costs a fraction of what a pow a row does. Rows out
// of turn take next()'s own pow.
class AnnuityTableWalk {
public:
    explicit AnnuityTableWalk(const AnnuityTableRows& rows)
        // PowersOf takes a positive finite base.
        : rows_(rows), powers_(1 + rows.g), done_(1 + rows.g > 0 && std::isfinite(1 + rows.g) ? 0 : -1) {}

    void next(AnnuityTableRows::State& s, Int64 k) {
        if (k != done_ + 1) {
            done_ = -1;
            rows_.next(s, k);
            return;
        }
        done_ = k;
        // (1 + g)^0 is 1, as pow gives it for any base.
        rows_.next(s, k, k == 1 ? 1.0 : powers_.next());
    }

private:
    AnnuityTableRows rows_;
    PowersOf powers_;
    Int64 done_;  // the rows walked in turn; -1 once one came out of turn
};

}  // namespace timevalue
