#pragma once
// Bonds arithmetic: duration at a yield, and the reinvestment table (the
// future value of the coupons reinvested at another rate, and the bond's
// price then). Numbers in, numbers out. Price and yield themselves come from
// calc::levelPrice and calc::levelRate (calculators/numeric/level_rate.h).
#include "calculators/timevalue/level_payments.h"
#include "flow/verdict.h"
#include "framework/checked.h"

namespace timevalue {

// Duration in periods of n coupons c and M at maturity bought for P, at the
// per-period yield y: the flows' periods weighted by their values at y, over
// P. The plain sum runs over the coupons until the rest cannot change it, at
// most 4,096 of them; callers bound n.
//
// Where the plain sum passes the range of the doubles, or would take more
// coupons, or a solved yield lies so near -100% a period that the doubles
// next to it are far apart in 1 + y, it is formed from the flows' shares of
// P, and the figure comes with how far it may lie from what it stands for,
// in periods: `error`, a bound on its rounding, and, for a yield solved to
// within `tolerance` times P of the price (0: the yield is exact), `spread`,
// how far the durations at the yields whose value lies within that
// tolerance lie from it. The duration is then the one at the yield where
// the flows are worth P exactly, or not a number where none is found near
// y. Both are 0 for the plain sum, and for the shares that stand in for it
// where a coupon, or its ratio to P, lies among the subnormal doubles.
struct BondDuration {
    double periods = 0;
    double error = 0;
    double spread = 0;
    // The plain sum's terms' sizes added up, over P: each term's rounding
    // is a share of it (0 where the shares of the price gave the figure).
    double size = 0;
};
BondDuration bondDuration(double c, double M, Int64 n, double P, double y, double tolerance = 0);

// Coupons c received at the end of each of the first i periods, grown at
// the per-period rate r (> -1) to the i-th: c ((1 + r)^i - 1) / r, written
// with expm1/log1p so that small rates keep their digits. Beyond the range
// of numbers it is infinite; where the power alone passes it, not a number
// if its rounding could change the cents shown.
double couponsGrown(double c, double r, Int64 i);

// The reinvestment table row by row: after coupon i, the coupons received so
// far grown at the per-period rate r, the bond's price at r with the coupons
// still to come, their total, and the realized annual rate of return on the
// price P paid, in percent, with perYear coupons a year. Each row is worked
// out from its closed form, not from the row before, so rounding does not
// grow from row to row (at a high rate a backward recurrence multiplies it
// by 1 + r on every row). A value beyond the range of numbers, or a realized
// rate that does not exist (a negative total), is not finite; the table
// shows a dash for it.
class BondReinvestment {
public:
    BondReinvestment(double c, double M, Int64 n, double r, double P, double perYear);
    // Moves to coupon i (1 to n): a row costs the same wherever it lies.
    void moveTo(Int64 i);
    // Moves on to the next coupon (the first call gives coupon 1).
    void next();
    Int64 coupon() const;
    double coupons() const;
    double bond() const;
    double total() const;
    double realizedPercent() const;

private:
    // The realized rate where the total passes the range of the doubles.
    double realizedFromLogs(double periods) const;

    double c_, M_;
    Int64 n_;
    double r_, P_, K_;
    Int64 i_ = 0;
    double coupons_ = 0;
    double bond_ = 0;
};

// The solve-for choice: the yield from the price, or the price from the
// yield.
enum BondSolve : Int64 { kSolveYield = 1, kSolvePrice = 2 };

// The six boxes of the Bonds data screen; of the last two, only the one
// given is read.
struct BondEntries {
    double perYear;       // box 1: coupons a year
    double count;         // box 2: total number of coupons
    double coupon;        // box 3: size of each coupon
    double maturation;    // box 4: maturation value
    double yieldPercent;  // box 5: annual yield to maturity (given when the price is solved)
    double price;         // box 6: price (given when the yield is solved)
};

// The checks of the data screen, in the order the user meets them.
Verdict checkBond(const BondEntries& e, Int64 solveFor);

struct BondSolution {
    double price;          // to the cent when solved
    double worth;          // the flows' worth at the yield: the price before its rounding
    double yieldPercent;   // annual yield to maturity
    double durationYears;  // Macaulay duration
};

// For accepted entries (whole counts): plausibility of the value to solve
// for (every test runs, the last one that fails is reported), then price or
// yield and the duration, or the box to change when no answer exists as a
// number.
Verdict solveBond(const BondEntries& e, Int64 solveFor, BondSolution& out);

// The reinvestment rate typed on the results screen, rounded to hundredths
// of a percent; a rejection is reported on box 6, which only marks it.
Verdict checkReinvestmentRate(double ratePercent);

}  // namespace timevalue
