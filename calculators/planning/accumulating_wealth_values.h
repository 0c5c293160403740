#pragma once
// Accumulating Wealth: a saving plan with a deposit at the start of every
// month, the first one today, each deposit larger than the one before by a
// steady monthly growth rate, the balance earning a monthly return. Plain
// arithmetic: the checks of the five quantities and the solution for the
// one that is asked for.
//
// Spending Wealth shares the horizon checks, the monthly rates and the rate
// solver declared here.
#include <functional>
#include <optional>
#include <string>

#include "flow/verdict.h"
#include "framework/checked.h"

namespace planning {

// Longest horizon the two wealth plans accept or find. Their sums run month
// by month and a solved rate evaluates them a few dozen times, a few hundred
// for short plans: twelve thousand months keep a press within a frame.
inline constexpr Int64 kMaxHorizonYears = 1000;
inline constexpr Int64 kMaxMonths = 12 * kMaxHorizonYears;

// Monthly growth factor, 1 + the monthly rate, equivalent to an effective
// annual rate typed in percent; and back to the annual percent.
double monthlyFactor(double annualPercent);
double annualPercent(double monthlyFactor);

// The horizon tests both wealth plans run first on box 1, in their order,
// then the upper bound.
Verdict checkHorizon(double years);

// A monotone function of a growth factor a = 1 + rate, with its slope, and
// the months summed to work them out.
struct ValueSlope {
    double value = 0;
    double slope = 0;
    Int64 months = 0;
};

// What a rate solve found: the annual rate in percent, or nothing; and, when
// nothing, whether a rate past the largest a box holds could still meet the
// target.
struct SolvedRate {
    std::optional<double> annual;
    bool pastLargest = false;
};

// The annual rate, in percent, at whose monthly factor a = 1 + the monthly
// rate the monotone, convex F equals the target: the root itself, found
// where F comes within relTol x target of it.
//
// The tolerance decides whether there is a rate, not which figure shows.
// Newton's method on f (F with its slope) from `start` until an iterate
// lies inside the band. It goes on while it makes progress: its first step
// may overshoot the root, every later one must come closer to the target.
// If it leaves the positive factors, meets a number that is not finite,
// stops getting closer or runs out of steps, a bisection on ln(a) from
// about -100% to a factor whose twelfth power is still a double. Either
// point is then carried on to the root (roots::carryToRoot), so that the two
// decimals shown are the root's, not those of the first point inside the
// band.
//
// Where that finds no rate (F leaves the range of doubles before it reaches
// the target, as for a saving of 1e-300 that must grow to 3000, or the root
// lies nearer -100% than the doubles near 1 reach), the same bisection on
// lnF (ln F at u = ln a) minus ln target, from far below any root a plan
// can have up to the monthly factor of the largest rate a box can hold, on
// to its root as well.
//
// A root above -100% is a rate: one whose percent rounds to -100 is -100.
//
// `months` is the most months a value of F sums, so that no power of a in F
// is higher. Newton's steps on F, once the first has overshot far, move ln a
// by about 1 / months each: past a bound on the months summed, Newton on
// ln F against ln a takes over, which reaches the band in a few dozen
// steps. `sharesValues`: F reads a through a rounded quotient, so that
// neighbouring factors can share one value of F.
SolvedRate solveAnnualRate(const std::function<ValueSlope(double)>& f, const std::function<double(double)>& lnF,
                           double target, double relTol, double start, Int64 months, bool sharesValues);

// ln of the sum over j = 0..n-1 of x^j y^(n-1-j), for positive x and y given
// by their logs and n >= 1: the larger of x^(n-1) and y^(n-1) taken out, so
// that the sum left lies between 1 and n however far apart x and y are, and
// x and y may lie past the range of doubles. Both wealth plans' sums where
// they leave it.
double lnPowerSum(double lnX, double lnY, Int64 n);

// Quantities of a saving plan, by box.
struct SavingPlan {
    double horizon = 0;  // box 1, years (months / 12 when solved)
    double saving = 0;   // box 2, the first monthly deposit, made today
    double growth = 0;   // box 3, annual growth rate of the deposit, percent
    double ret = 0;      // box 4, annual rate of return, percent
    double wealth = 0;   // box 5, wealth at the end of the horizon
};

// The solve-for choice: the solved box is the choice + 1.
enum SavingChoice : Int64 { kSaveHorizon = 0, kSaveSaving = 1, kSaveGrowth = 2, kSaveReturn = 3, kSaveWealth = 4 };

// Wealth at the end of `months` months per dollar of the first deposit, with
// monthly factors a = 1 + r of the return and b = 1 + g of the deposit: the
// sum over k = 1..months of a^k b^(months - k). The slopes are its
// derivatives in a and b.
struct SavingFactor {
    double value = 0;
    double slopeR = 0;
    double slopeG = 0;
};
SavingFactor savingFactor(double a, double b, Int64 months);
// ln of savingFactor(a, b, months).value from ln a and ln b, finite for any
// positive a and b where the sum itself overflows or underflows.
double lnSavingFactor(double lnA, double lnB, Int64 months);

// Whether the positive `value` reaches `target`, one of them added up in
// doubles: where `rounding`, a bound on the rounding of the one added up,
// and that of the two amounts typed (the wealth and the monthly amount the
// sum is a multiple of) could make up the difference, it does. The horizon
// searches of both wealth plans.
bool reachesWithinRounding(double value, double target, double rounding);

// Months of the horizon search: n steps of a month of return and the next
// deposit until the balance just after a deposit reaches the wealth, to
// within the rounding of adding it up; -1 when it is not reached within
// kMaxMonths.
Int64 monthsToReach(double saving, double a, double b, double wealth);

// The validation of the typed quantities in the calculator's order; the
// solved one is not tested.
Verdict checkSavingPlan(const SavingPlan& p, Int64 choice);

// Solves for the chosen quantity and writes it into p; on a target that no
// finite answer meets, returns the rejection to show instead and leaves p
// alone. Call it after checkSavingPlan has accepted p.
Verdict solveSavingPlan(SavingPlan& p, Int64 choice);

}  // namespace planning

